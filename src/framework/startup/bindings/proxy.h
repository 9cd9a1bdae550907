#pragma once

#include <string>
#include <vector>

#include "framework/startup/bindings/inspector_parameter.h"

namespace Framework {

struct ProxyParameterItem {
    std::string name;
    InspectorParameter parameter;

    KAVEL_FIELDS(ProxyParameterItem, name, parameter)
};

/// Marks an object whose logic is in the game-logic module, which reads the script's name and its values from here.
class Proxy : public Engine::Component {
public:
    std::string script;
    std::vector<ProxyParameterItem> parameterItems;
    bool autoReflectBuild = false;  ///< Calls "Core.UI.Component"."Build" with the object when it is created.

    KAVEL_FIELDS(Proxy, script, parameterItems, autoReflectBuild)

private:
    void OnCreate() override;
};

}  // namespace Framework

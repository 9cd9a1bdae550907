#pragma once

#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"

namespace Framework {

/// The components of a screen under keys such as "normal/title.Text", so that nobody has to search for them. The tool
/// that exports a screen fills it.
class CompRefScriptable : public Engine::Component {
public:
    int UIGroup = 0;
    std::string UIGroupName;
    std::string ContentObjectPath;
    bool Preload = false;
    std::vector<std::string> Paths;  ///< The keys of `ComponentList`, one for one.
    std::vector<Engine::Ref<Engine::Component>> ComponentList;

    KAVEL_FIELDS(CompRefScriptable, UIGroup, UIGroupName, ContentObjectPath, Preload, Paths, ComponentList)

    int ChildCount() const { return static_cast<int>(Paths.size()); }
    /// Made anew at each call; of two equal keys the later wins. Throws `IndexError` when components are lacking.
    Engine::OrderedMap<std::string, Engine::Ref<Engine::Component>> Components() const;
};

/// What the export tool leaves on each node of a screen.
class XmlInfo : public Engine::Component {
public:
    bool IsBtn = false;
    bool AddToRoot = true;
    Engine::Ref<CompRefScriptable> CurCompRefScriptable;
    std::string CurName;

    KAVEL_FIELDS(XmlInfo, IsBtn, AddToRoot, CurCompRefScriptable, CurName)

    /// Takes everything but `IsBtn` from the other marker.
    void UpdateCompRefScriptable(const XmlInfo& other);
};

}  // namespace Framework

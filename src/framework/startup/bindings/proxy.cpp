/*
 * Passes the owning object, not this component, to the game logic, if the flag asks for it.
 */
#include "framework/startup/bindings/proxy.h"

#include "framework/startup/modules/global_script.h"

namespace Framework {

KAVEL_REGISTER(Proxy)

void Proxy::OnCreate() {
    if (autoReflectBuild) GlobalScript::CallHotFixStaticMethod("Core.UI.Component", "Build", {Engine::Ref(Owner())});
}

}  // namespace Framework

#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/visuals/text.h"

/// Switches for the pieces of a template, any of which may be missing. Main thread only.
namespace BattleAdjust::Tools {

inline void SetGameObjActive(Engine::Ref<Engine::SceneObject> obj, bool active) {
    if (obj && obj->ActiveSelf() != active) obj->SetActive(active);
}

/// Switches the second on if it is the first, and otherwise off.
inline void ActiveSameObj(Engine::Ref<Engine::SceneObject> activeObj, Engine::Ref<Engine::SceneObject> obj) {
    SetGameObjActive(obj, obj == activeObj);
}
inline void ActiveSameText(Engine::Ref<Engine::Text> activeText, Engine::Ref<Engine::Text> compareText) {
    if (compareText) SetGameObjActive(compareText->Owner(), compareText == activeText);
}

}  // namespace BattleAdjust::Tools

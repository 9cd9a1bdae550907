#pragma once

#include "engine/animation/clips/animation.h"
#include "engine/scene/scene_object.h"

/// The animation that brings an item view in: the one on `parent`, else the one on its first child.
inline Engine::Ref<Engine::Animation> FindLoadAnimation(const Engine::Transform& parent) {
    const auto own = parent.GetComponent<Engine::Animation>();
    return own || parent.ChildCount() == 0 ? own : parent.Child(0).GetComponent<Engine::Animation>();
}

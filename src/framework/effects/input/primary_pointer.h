#pragma once

#include "engine/base/application.h"
#include "engine/scene/input.h"

namespace Framework {

/// The one pointer of a gesture in this frame: the first touch on a phone, else the mouse with its left button.
struct PrimaryPointer {
    Engine::Vector2 position{0};
    bool began = false;
    bool held = false;
    bool ended = false;
    bool canceled = false;  ///< It ended because the system took the touch away.

    static PrimaryPointer Now() {
        using namespace Engine;
        if (!Application::Host().IsMobile()) {
            return {Input::MousePosition(), Input::WasMousePressed(), Input::IsMouseHeld(), Input::WasMouseReleased()};
        }
        if (Input::Touches().empty()) return {};
        const Touch& touch = Input::Touches().front();
        const bool canceled = touch.phase == TouchPhase::Canceled, ended = canceled || touch.phase == TouchPhase::Ended;
        return {touch.position, touch.phase == TouchPhase::Began, !ended, ended, canceled};
    }
};

}  // namespace Framework

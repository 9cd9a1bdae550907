#pragma once

#include <type_traits>
#include <utility>

#include "engine/scene/scene_object.h"

namespace Engine {

/// A component of an object that has a rectangle. A class that overrides a callback of a UI class calls the base's too.
/// Like all of the UI, main thread only.
class UiComponent : public Component {
public:
    /// Throws when the object was made with a plain transform.
    RectTransform& GetRectTransform() const { return *Owner().GetRectTransform(); }

protected:
    /// For setters: false when the field holds the value already.
    template <class T>
    static bool Assign(T& field, std::type_identity_t<T> value) {
        if (field == value) return false;
        field = std::move(value);
        return true;
    }
};

}  // namespace Engine

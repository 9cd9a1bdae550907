#pragma once

#include <concepts>

#include "engine/ui/canvas/canvas.h"

/// What the sorting components share. Main thread only.
namespace Framework::SortingOrders {

inline constexpr const char* kDefaultLayer = "Default";

/// Orders come from content and some add up on every use, so the sum stops at the ends of the range.
constexpr int Sum(std::same_as<int> auto... orders) { return Engine::ToInt((0.0 + ... + orders)); }

/// The nearest canvas on the object's parent or above it.
Engine::Ref<Engine::Canvas> CanvasAbove(const Engine::SceneObject& object);

/// Gives the object a canvas, if it has none, and that canvas a place of its own in the drawing order.
Engine::Canvas& Override(Engine::SceneObject& object, int order);

}  // namespace Framework::SortingOrders

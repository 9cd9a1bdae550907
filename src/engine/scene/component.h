#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/async/routine.h"
#include "engine/base/fields.h"
#include "engine/base/object.h"
#include "engine/base/type_registry.h"

namespace Engine {

class SceneObject;
class Transform;

/// A behaviour of a scene object, which owns it. Main thread only.
///
/// The engine catches what a callback throws, reports it and goes on. A callback may add, disable and destroy anything,
/// its own component included: memory is reclaimed only between frames.
class Component : public Object {
public:
    ~Component() override;

    KAVEL_FIELDS(Component, enabled_)

    /// Not for use in a constructor: a component is attached after it is made.
    SceneObject& Owner() const { return *owner_; }
    Transform& GetTransform() const;
    const std::string& Name() const;
    std::string ToString() const override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// True from just before `OnEnable` to just before `OnDisable`.
    bool IsActiveAndEnabled() const { return running_; }

    /// Short for the same calls on `Owner()`; defined in scene_object.h.
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;

    /// Runs the routine's first step at once. It is stopped when the object is deactivated or the component destroyed,
    /// so it may use `this` freely. On an inactive object it never runs.
    RunningRoutine StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls back after `delay` seconds of game time, no sooner than the next frame, also while the object is inactive.
    /// The call is dropped when the component is destroyed. `name` is what `CancelInvoke` knows it by.
    void Invoke(std::string name, std::function<void()> call, double delay);
    void InvokeRepeating(std::string name, std::function<void()> call, double delay, double interval);
    void CancelInvoke(std::string_view name);

    /// Tells the component that its fields were written through their `FieldInfo`, as an animation does.
    void NotifyFieldsChanged();

protected:
    Component();

    /// The first time the object is active, whether or not the component is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first `Update`.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`. References to the object and to its components are still true.
    virtual void OnDestroy() {}

    // These reach every component that has been created, enabled or not.
    virtual void OnFieldsChanged() {}
    /// The object, or one above it, got another parent.
    virtual void OnParentChanged() {}
    /// A direct child came, went or changed its place among its siblings.
    virtual void OnChildrenChanged() {}
    /// The rectangle of the object's `RectTransform` changed in its own space.
    virtual void OnRectChanged() {}

private:
    friend class SceneObject;
    friend class StepList;
    friend class Transform;
    friend class RectTransform;
    friend class FrameLoop;
    friend class Destruction;
    friend class ObjectBuilder;
    struct Timers;

    enum Step : std::uint8_t { kStart, kUpdate, kLateUpdate, kGui, kStepCount };

    // A step that is not overridden takes the component off that step's list, which is why nobody may call these.
    virtual void Update() { DropStep(kUpdate); }
    virtual void LateUpdate() { DropStep(kLateUpdate); }
    virtual void OnGui() { DropStep(kGui); }

    void DropStep(Step step);
    void JoinSteps();
    void RunStart();
    /// Brings the component in line with its own switch and its object's state.
    void Refresh();
    /// Everything of a destruction but making references false.
    void EndLife();
    void Call(void (Component::*callback)());
    void Schedule(std::string name, Routine routine);

    SceneObject* owner_ = nullptr;
    std::unique_ptr<Timers> timers_;
    std::array<std::int32_t, kStepCount> places_{-1, -1, -1, -1};
    std::uint8_t droppedSteps_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool ended_ = false;
};

}  // namespace Engine

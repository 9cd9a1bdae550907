#pragma once

#include <cstdint>
#include <memory>
#include <typeinfo>
#include <utility>

namespace NetMessage {

/// Implemented by a component that is built, right after it is made, from arguments of these types.
template <class... Args>
class IBuild {
public:
    virtual void OnBuild(Args... args) = 0;

protected:
    ~IBuild() = default;
};

/// The base of every network object. Components are held as `std::shared_ptr`, so a callback may dispose and drop the
/// one that calls it. Disposing ends a component's work and is not implied by dropping it. Main thread only.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual void Dispose() { instanceId_ = 0; }

    /// 0 once disposed.
    std::int64_t InstanceId() const { return instanceId_; }
    bool IsDisposed() const { return instanceId_ == 0; }

    bool IsFromPool() const { return isFromPool_; }
    /// True also revives a disposed component, under a new instance id.
    void SetIsFromPool(bool isFromPool);

    /// Null when there is none or it is gone: a component does not keep its owner alive.
    Component* Owner() const { return ownerLife_.expired() ? nullptr : owner_; }
    void SetOwner(Component* owner);
    template <class T>
    T* GetOwner() const {
        return dynamic_cast<T*>(Owner());
    }
    /// The owner, if it is an entity.
    class Entity* Entity() const { return ownerLife_.expired() ? nullptr : entity_; }

    /// Calls the `OnBuild` that takes exactly these types, if the component has one.
    template <class... Args>
    void Build(Args... args) {
        if (auto* target = dynamic_cast<IBuild<Args...>*>(this)) target->OnBuild(std::move(args)...);
    }

protected:
    /// The place to cast the owner once, where a cast for every message would cost too much.
    virtual void OnOwnerChanged() {}

    template <class Self>
    static std::shared_ptr<Self> Share(Self* self) {
        return std::static_pointer_cast<Self>(self->shared_from_this());
    }

private:
    std::int64_t instanceId_;
    Component* owner_ = nullptr;
    class Entity* entity_ = nullptr;
    std::weak_ptr<Component> ownerLife_;
    bool isFromPool_ = false;
};

/// A component class as a value.
struct ComponentType {
    const std::type_info& info;
    std::shared_ptr<Component> (*create)();

    template <class T>
    static ComponentType Of() {
        return {typeid(T), []() -> std::shared_ptr<Component> { return std::make_shared<T>(); }};
    }
};

}  // namespace NetMessage

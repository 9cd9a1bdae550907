#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

namespace Engine {

/// Names one engine object for good: a slot is reused, but never with the same generation.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  ///< 0 names nothing.

    bool IsAlive() const;
    auto operator<=>(const ObjectId&) const = default;
};

/// What a `Ref` can point to: scene objects, components and assets. Made, used and destroyed on the main thread.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return id_; }
    /// False once the object is destroyed. Its memory stays until the frame is over, so a running method may ask.
    bool IsAlive() const { return id_.IsAlive(); }
    virtual std::string ToString() const;

    /// How many objects are alive in the process.
    static std::size_t LiveCount();

protected:
    Object();
    /// Makes every reference to this object false.
    void Retire();

private:
    ObjectId id_;
};

namespace Detail {
struct Slot {
    Object* object;
    std::uint32_t generation;
};
extern constinit Slot* slots;
[[noreturn]] void ThrowMissingReference(const std::type_info& pointerType, bool destroyed);
}  // namespace Detail

inline bool ObjectId::IsAlive() const { return generation != 0 && Detail::slots[slot].generation == generation; }

/// A stored reference to an engine object, or to an interface that one implements. It owns nothing, is false once the
/// object is destroyed, and throws `MissingReferenceError` when it is followed then. Main thread only.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<Object> U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : pointer_(object), id_(object != nullptr ? object->Id() : ObjectId{}) {}
    template <std::derived_from<Object> U>
        requires std::convertible_to<U*, T*>
    Ref(U& object) : Ref(&object) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : pointer_(other.Get()), id_(other.Id()) {}

    /// `object` seen as a `T`; empty when it is none, destroyed or no `T`.
    static Ref Cast(Object* object) {
        Ref result;
        if (object != nullptr && object->IsAlive() && (result.pointer_ = dynamic_cast<T*>(object)) != nullptr) {
            result.id_ = object->Id();
        }
        return result;
    }

    template <class U>
    Ref<U> As() const {
        return Ref<U>::Cast(GetObject());
    }

    /// Null when empty or destroyed. The pointer is good until the frame ends: never keep it across a wait.
    T* Get() const { return id_.IsAlive() ? pointer_ : nullptr; }
    Object* GetObject() const { return id_.IsAlive() ? Detail::slots[id_.slot].object : nullptr; }
    ObjectId Id() const { return id_; }

    explicit operator bool() const { return id_.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!id_.IsAlive()) Detail::ThrowMissingReference(typeid(T*), id_.generation != 0);
        return pointer_;
    }

    /// References are equal when they name the same object, also after it is destroyed.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return id_ == other.Id();
    }
    bool operator==(const Object* object) const { return GetObject() == object; }
    /// An arbitrary but stable order, for use as a key.
    bool operator<(const Ref& other) const { return id_ < other.id_; }

    std::string ToString() const { return *this ? GetObject()->ToString() : "null"; }

private:
    T* pointer_ = nullptr;
    ObjectId id_;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

}  // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& ref) const noexcept { return ref.Id().slot; }
};

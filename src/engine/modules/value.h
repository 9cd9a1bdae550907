#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/base/object.h"

namespace Engine {
namespace Detail {

template <class T>
inline constexpr bool kIsSharedPointer = false;
template <class T>
inline constexpr bool kIsSharedPointer<std::shared_ptr<T>> = true;

template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;

/// A container declares `==` whether or not its elements have it.
template <class T>
constexpr bool CanCompare() {
    if constexpr (!std::equality_comparable<T>) {
        return false;
    } else if constexpr (requires { typename T::second_type; }) {
        return CanCompare<typename T::first_type>() && CanCompare<typename T::second_type>();
    } else if constexpr (requires { requires !std::same_as<typename T::value_type, T>; }) {
        return CanCompare<typename T::value_type>();
    } else {
        return true;
    }
}

}  // namespace Detail

/// Untyped data, for calls by name and for lists: none, an object, or a copy of anything else, a `Task` included.
/// Every kind of text becomes a `std::string`; apart from that a value is only ever what it was made from, so an `int`
/// is no `float`. Main thread only.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}

    /// An object is given as a `shared_ptr` (kept alive), a `Ref`, or a pointer (which must outlive the value).
    template <class T>
        requires(!std::same_as<T, Value>)
    Value(T value) {
        if constexpr (std::convertible_to<T, std::string_view>) {
            Keep(std::string(value));
        } else if constexpr (Detail::kIsSharedPointer<T>) {
            Hold(value.get());
            if (value) owner_ = std::move(value);
        } else if constexpr (Detail::kIsRef<T>) {
            Hold(value.Get());
        } else if constexpr (std::is_pointer_v<T>) {
            Hold(value);
        } else {
            Keep(std::move(value));
        }
    }

    /// False for none, and for an engine object that has been destroyed.
    explicit operator bool() const { return copy_.has_value() || HasObject(); }

    /// None when the value is no `T`. The value none is an empty pointer or `Ref` of any class.
    template <class T>
    std::optional<T> TryAs() const {
        if constexpr (std::same_as<T, Value>) {
            return *this;
        } else if constexpr (std::same_as<T, std::string_view>) {
            if (const auto* text = std::any_cast<std::string>(&copy_)) return *text;
        } else if constexpr (Detail::kIsSharedPointer<T>) {
            if (!*this) return T();
            if (auto* object = ObjectAs<typename T::element_type>()) return T(owner_, object);
        } else if constexpr (Detail::kIsRef<T>) {
            if (!*this) return T();
            if (const T object = T::Cast(engineObject_.Get())) return object;
        } else if constexpr (std::is_pointer_v<T>) {
            if (!*this) return T();
            if (auto* object = ObjectAs<std::remove_pointer_t<T>>()) return object;
        } else {
            if (const T* value = std::any_cast<T>(&copy_)) return *value;
        }
        return std::nullopt;
    }

    /// Throws `ArgumentError` when the value is no `T`.
    template <class T>
    T As() const {
        auto value = TryAs<T>();
        if (!value) ThrowIsNo(typeid(T));
        return std::move(*value);
    }

    /// Null unless this is an object of that class, or one that was given as such.
    template <class T>
    T* ObjectAs() const {
        if (engineObject_) return dynamic_cast<T*>(engineObject_.Get());
        if (!HasObject()) return nullptr;
        if (*given_.type == typeid(T)) return static_cast<T*>(given_.address);
        return *whole_.type == typeid(T) ? static_cast<T*>(whole_.address) : nullptr;
    }

    /// The class of the whole object, or the type of the copy; `void` for none.
    const std::type_info& Type() const { return HasObject() ? *whole_.type : copy_.type(); }
    /// The type that the value was made from, which for an object may be a base class.
    const std::type_info& GivenType() const { return HasObject() ? *given_.type : copy_.type(); }

    /// Identity: both name one object, or are copies of one `Value`, or are none. Two that were each made from 7
    /// differ.
    bool IsSame(const Value& other) const;
    /// The same, or made from one type whose `==` holds for them.
    bool Equals(const Value& other) const;

private:
    struct View {
        void* address = nullptr;
        const std::type_info* type = nullptr;
    };

    template <class T>
    void Keep(T value) {
        copy_ = std::move(value);
        serial_ = NextSerial();
        if constexpr (Detail::CanCompare<T>()) {
            equal_ = [](const Value& a, const Value& b) -> bool {
                return *std::any_cast<T>(&a.copy_) == *std::any_cast<T>(&b.copy_);
            };
        }
    }

    template <class T>
    void Hold(T* object) {
        static_assert(std::is_class_v<T> && !std::is_const_v<T>, "Pass a copy, or a pointer to a mutable object");
        if (object == nullptr) return;
        given_ = whole_ = {object, &typeid(T)};
        if constexpr (Detail::CanCompare<T>()) {
            equal_ = [](const Value& a, const Value& b) -> bool {
                return *static_cast<const T*>(a.given_.address) == *static_cast<const T*>(b.given_.address);
            };
        }
        if constexpr (std::is_polymorphic_v<T>) {
            whole_ = {dynamic_cast<void*>(object), &typeid(*object)};
            engineObject_ = dynamic_cast<Object*>(object);
        }
    }

    bool HasObject() const { return given_.address != nullptr && (engineObject_ || engineObject_.Id() == ObjectId{}); }
    [[noreturn]] void ThrowIsNo(const std::type_info& wanted) const;
    static std::uint64_t NextSerial();

    std::any copy_;
    std::uint64_t serial_ = 0;  ///< The identity of `copy_`.
    bool (*equal_)(const Value&, const Value&) = nullptr;
    View given_;
    View whole_;
    std::shared_ptr<void> owner_;
    Ref<Object> engineObject_;
};

}  // namespace Engine

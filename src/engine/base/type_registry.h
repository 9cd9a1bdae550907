#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/field_io.h"

namespace Engine {

/// One stored field of a class, for code that knows the class only at run time.
struct FieldInfo {
    std::string_view name;
    const std::type_info* type;
    std::function<void*(Object&)> address;
    void (*read)(void* value, const Json&, ReadContext&);
    void (*copy)(void* to, const void* from, const CopyOf&);

    /// The field of `object`; null when it is no `T`.
    template <class T>
    T* In(Object& object) const {
        return *type == typeid(T) ? static_cast<T*>(address(object)) : nullptr;
    }
};

/// A class of engine objects that content can name and the engine can copy.
struct TypeInfo {
    std::string name;                          ///< Without namespaces.
    std::vector<const std::type_info*> bases;  ///< Those with a field list.
    const std::type_info* type = nullptr;
    std::vector<FieldInfo> fields;
    std::unique_ptr<Object> (*create)() = nullptr;  ///< Null for a class that can't be made without arguments.
    bool (*isInstance)(const Object&) = nullptr;

    bool IsA(const std::type_info& base) const;
    const FieldInfo* FindField(std::string_view fieldName) const;

    /// Reads the keys of `json` into the object's fields, skipping the key "type".
    void ReadFields(Object& object, const Json& json, ReadContext& context) const;
    void CopyFields(Object& to, Object& from, const CopyOf& copyOf) const;

    template <class Base>
    std::unique_ptr<Base> Create() const {
        if (create == nullptr || !IsA(typeid(Base))) {
            throw ArgumentError(Format("A {0} can't be made as a {1}", name, TypeName(typeid(Base))));
        }
        return std::unique_ptr<Base>(static_cast<Base*>(create().release()));
    }
};

/// The registered classes. Of two with one name the later wins, so that a module loaded anew replaces its classes.
/// Main thread only.
namespace Types {

const TypeInfo& Add(TypeInfo type);
/// The class of that name among those that derive from `base`; null when there is none.
const TypeInfo* Find(std::string_view name, const std::type_info& base);
/// Throws when the class is not registered.
const TypeInfo& Of(const std::type_info& type);

template <class Value>
void ReadErased(void* value, const Json& json, ReadContext& context) {
    ReadValue(*static_cast<Value*>(value), json, context);
}

template <class Value>
void CopyErased(void* to, const void* from, const CopyOf& copyOf) {
    RemapReferences(*static_cast<Value*>(to) = *static_cast<const Value*>(from), copyOf);
}

template <class Class, class Value>
FieldInfo DescribeField(std::string_view name, Value Class::* member) {
    return {name, &typeid(Value), [member](Object& object) -> void* { return &(static_cast<Class&>(object).*member); },
            ReadErased<Value>, CopyErased<Value>};
}

template <std::derived_from<Object> T>
const TypeInfo& Register() {
    TypeInfo type{.name = TypeName(typeid(T)), .type = &typeid(T)};
    ForEachClassWithFields<T>([&]<class Base>(std::type_identity<Base>) { type.bases.push_back(&typeid(Base)); });
    ForEachField<T>([&](std::string_view name, auto member) { type.fields.push_back(DescribeField(name, member)); });
    type.isInstance = [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; };
    if constexpr (std::is_default_constructible_v<T>) {
        type.create = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
    }
    return Add(std::move(type));
}

}  // namespace Types
}  // namespace Engine

#define KAVEL_JOIN_NOW(a, b) a##b
#define KAVEL_JOIN(a, b) KAVEL_JOIN_NOW(a, b)
/// Evaluates an expression when its library is loaded.
#define KAVEL_AT_LOAD(...) \
    [[maybe_unused]] static const bool KAVEL_JOIN(kavelAtLoad, __COUNTER__) = ((void)(__VA_ARGS__), true);

/// Lets content name a class, and lets objects that carry it be copied. Stands once, in the class's source file.
#define KAVEL_REGISTER(Class) KAVEL_AT_LOAD(::Engine::Types::Register<Class>())

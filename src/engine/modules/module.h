#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/modules/value.h"

// What a loaded module says about itself. Modules are never unloaded, so a pointer to any of these stays good for the
// rest of the process. Main thread only.
namespace Engine {

using Arguments = std::vector<Value>;

enum class Access { Public, Private };

/// Which members a lookup sees: those whose access and whose kind are both named.
enum class Binding { Public = 1, NonPublic = 2, Static = 4, Instance = 8 };
constexpr Binding operator|(Binding a, Binding b) { return Binding(static_cast<int>(a) | static_cast<int>(b)); }
inline constexpr Binding kAnyPublic = Binding::Public | Binding::Static | Binding::Instance;

struct ModuleMethod {
    std::string name;
    Access access = Access::Public;
    bool isStatic = false;
    bool (*accepts)(const Arguments&) = nullptr;
    std::function<Value(const Value& target, const Arguments&)> call;

    /// A static method ignores the target. Throws `ArgumentError` for a wrong target or wrong arguments; what the
    /// method throws passes through. A method without a result gives none.
    Value Invoke(const Value& target = {}, const Arguments& arguments = {}) const;
};

struct ModuleProperty {
    ModuleMethod getter;  ///< Has the property's name.

    Value Get(const Value& target = {}) const { return getter.Invoke(target); }
};

struct ModuleType {
    std::string fullName;  ///< With dots between namespaces.
    Access access = Access::Public;
    const std::type_info* instanceType = nullptr;  ///< Null for a type that has only static members.
    std::vector<ModuleMethod> methods;
    std::vector<ModuleProperty> properties;

    /// Null when there is none. Throws `InvalidOperationError` when the name is overloaded.
    const ModuleMethod* FindMethod(std::string_view name, Binding binding = kAnyPublic) const;
    const ModuleProperty* FindProperty(std::string_view name, Binding binding = kAnyPublic) const;
    /// Calls the first public method of that name that takes these arguments. Throws `KeyNotFoundError` without one.
    Value InvokeMember(std::string_view name, const Value& target, const Arguments& arguments) const;
};

struct Module {
    std::string name;
    std::string fullName;  ///< For display: the name, the ABI and the build.
    std::deque<ModuleType> types;

    /// Exported or hidden, by its exact full name; null when there is none.
    const ModuleType* FindType(std::string_view typeName) const;
    std::vector<const ModuleType*> Types() const;
    std::vector<const ModuleType*> ExportedTypes() const;
};

}  // namespace Engine

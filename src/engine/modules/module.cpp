#include "engine/modules/module.h"

#include "engine/base/errors.h"
#include "engine/base/format.h"

namespace Engine {
namespace {

bool Matches(const ModuleMethod& method, std::string_view name, Binding binding) {
    const Binding needed = (method.access == Access::Public ? Binding::Public : Binding::NonPublic) |
                           (method.isStatic ? Binding::Static : Binding::Instance);
    return method.name == name && (binding | needed) == binding;
}

std::string Describe(const Arguments& arguments) {
    std::string text;
    for (const Value& argument : arguments) {
        text.append(text.empty() ? "" : ", ").append(argument ? TypeName(argument.Type()) : "none");
    }
    return text;
}

}  // namespace

Value ModuleMethod::Invoke(const Value& target, const Arguments& arguments) const {
    if (!accepts(arguments)) throw ArgumentError(Format("{0} does not take ({1})", name, Describe(arguments)));
    if (!isStatic && !target) throw ArgumentError(Format("{0} needs an object to be called on", name));
    return call(target, arguments);
}

const ModuleMethod* ModuleType::FindMethod(std::string_view name, Binding binding) const {
    const ModuleMethod* found = nullptr;
    for (const ModuleMethod& method : methods) {
        if (!Matches(method, name, binding)) continue;
        if (found != nullptr) throw InvalidOperationError(Format("The name {0}.{1} is ambiguous", fullName, name));
        found = &method;
    }
    return found;
}

const ModuleProperty* ModuleType::FindProperty(std::string_view name, Binding binding) const {
    for (const ModuleProperty& property : properties) {
        if (Matches(property.getter, name, binding)) return &property;
    }
    return nullptr;
}

Value ModuleType::InvokeMember(std::string_view name, const Value& target, const Arguments& arguments) const {
    for (const ModuleMethod& method : methods) {
        if (Matches(method, name, kAnyPublic) && method.accepts(arguments)) return method.Invoke(target, arguments);
    }
    throw KeyNotFoundError(Format("{0} has no public method {1}({2})", fullName, name, Describe(arguments)));
}

const ModuleType* Module::FindType(std::string_view typeName) const {
    for (const ModuleType& type : types) {
        if (type.fullName == typeName) return &type;
    }
    return nullptr;
}

std::vector<const ModuleType*> Module::Types() const {
    std::vector<const ModuleType*> all;
    for (const ModuleType& type : types) all.push_back(&type);
    return all;
}

std::vector<const ModuleType*> Module::ExportedTypes() const {
    auto exported = Types();
    std::erase_if(exported, [](const ModuleType* type) { return type->access != Access::Public; });
    return exported;
}

}  // namespace Engine

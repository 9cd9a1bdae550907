#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/modules/abi.h"
#include "engine/modules/module.h"

/// Stands once in a module, and lists what the core may reach in it by name:
///
///     KAVEL_MODULE("Hotfix", module) {
///         module.Type("GameAppContext").Method("Startup", &Startup);
///         module.Type<Sounds>("SoundManager").Method("PlayEffect", &Sounds::PlayEffect);
///     }
#define KAVEL_MODULE(name, builder)                                                                            \
    static void DeclareKavelModule(::Engine::ModuleBuilder&);                                                  \
    extern "C" [[gnu::visibility("default")]] const ::Engine::ModuleEntry* KavelModule() {                     \
        static constexpr ::Engine::ModuleEntry entry{KAVEL_ABI_MARK KAVEL_CORE_ABI, name, DeclareKavelModule}; \
        return &entry;                                                                                         \
    }                                                                                                          \
    static void DeclareKavelModule([[maybe_unused]] ::Engine::ModuleBuilder& builder)

namespace Engine {
namespace Detail {

/// Turns values into the parameters of a function, and its result into a value.
template <class Result, class... Parameters>
struct CallShape {
    static bool Accepts(const Arguments& arguments) {
        [[maybe_unused]] auto next = arguments.begin();
        return arguments.size() == sizeof...(Parameters) &&
               ((next++)->template TryAs<std::remove_cvref_t<Parameters>>().has_value() && ...);
    }

    template <class Function, class... Target>
    static Value Call(const Arguments& arguments, const Function& function, Target&... target) {
        const auto call = [&]<std::size_t... I>(std::index_sequence<I...>) -> Result {
            return std::invoke(function, target..., arguments[I].template As<std::remove_cvref_t<Parameters>>()...);
        };
        constexpr std::index_sequence_for<Parameters...> each;
        using Plain = std::remove_cvref_t<Result>;
        if constexpr (std::is_void_v<Result>) {
            call(each);
            return {};
        } else if constexpr (std::same_as<Result, Plain&> && std::is_class_v<Plain> && !kIsRef<Plain> &&
                             !kIsSharedPointer<Plain> && !std::same_as<Plain, std::string>) {
            return &call(each);  // A mutable reference names an object; anything else is copied.
        } else {
            return call(each);
        }
    }
};

template <class Result, class... Parameters>
CallShape<Result, Parameters...> ShapeOf(Result (*)(Parameters...));
template <class Result, class Class, class... Parameters>
CallShape<Result, Parameters...> ShapeOf(Result (Class::*)(Parameters...));
template <class Result, class Class, class... Parameters>
CallShape<Result, Parameters...> ShapeOf(Result (Class::*)(Parameters...) const);
template <class Lambda>
auto ShapeOf(const Lambda&) -> decltype(ShapeOf(&Lambda::operator()));

}  // namespace Detail

/// Lists the members of one type. A member function of `T` or of a base makes an instance member; a plain function or
/// a lambda makes a static one. Declaring a name again overloads it.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(ModuleType& type) : type_(type) {}

    template <class Function>
    TypeBuilder& Method(std::string name, Function function, Access access = Access::Public) {
        type_.methods.push_back(Bind(std::move(name), std::move(function), access));
        return *this;
    }

    template <class Getter>
    TypeBuilder& Property(std::string name, Getter getter, Access access = Access::Public) {
        type_.properties.push_back({Bind(std::move(name), std::move(getter), access)});
        return *this;
    }

private:
    template <class Function>
    static ModuleMethod Bind(std::string name, Function function, Access access) {
        using Shape = decltype(Detail::ShapeOf(function));
        constexpr bool kStatic = !std::is_member_function_pointer_v<Function>;
        return {std::move(name), access, kStatic, Shape::Accepts,
                [function]([[maybe_unused]] const Value& target, const Arguments& arguments) {
                    if constexpr (kStatic) {
                        return Shape::Call(arguments, function);
                    } else {
                        return Shape::Call(arguments, function, *target.As<T*>());
                    }
                }};
    }

    ModuleType& type_;
};

class ModuleBuilder {
public:
    explicit ModuleBuilder(Module& module) : module_(module) {}

    /// A type by its full name, with dots between namespaces. Give `T` when it has instances. A private type is found
    /// by name, but is not among the exported ones.
    template <class T = void>
    TypeBuilder<T> Type(std::string fullName, Access access = Access::Public) {
        module_.types.push_back({std::move(fullName), access, std::is_void_v<T> ? nullptr : &typeid(T)});
        return TypeBuilder<T>(module_.types.back());
    }

private:
    Module& module_;
};

}  // namespace Engine

#pragma once

#include <string_view>
#include <type_traits>

#include "engine/base/enum.h"

#define KAVEL_FIELD_ENTRY(Class, name) visit(::Engine::StoredName(#name), &Class::name);

/// The one list of a class's stored fields, in its public section. It drives loading from content, copying, dumping
/// and comparing. The fields of a base class that has a list come first by themselves; private members may be listed.
/// The friend is never called: overload resolution on it finds the nearest class with a list.
#define KAVEL_FIELDS(Class, ...)                                                         \
    template <class Skipped, std::enable_if_t<!std::is_same_v<Skipped, Class>, int> = 0> \
    friend Class* NearestWithFields(const Class*, Skipped*) {                            \
        return nullptr;                                                                  \
    }                                                                                    \
    template <class Visitor>                                                             \
    static void VisitOwnFields([[maybe_unused]] Visitor& visit) {                        \
        KAVEL_EACH(KAVEL_FIELD_ENTRY, Class, __VA_ARGS__)                                \
    }

namespace Engine {
namespace Detail {

template <class T, class Skipped = void>
using NearestWithFieldsOf =
    std::remove_pointer_t<decltype(NearestWithFields(static_cast<const T*>(nullptr), static_cast<Skipped*>(nullptr)))>;

}  // namespace Detail

/// A class that has a field list, or derives from one that has.
template <class T>
concept HasFields = std::is_class_v<T> && requires { typename Detail::NearestWithFieldsOf<T>; };

/// Calls `visit(std::type_identity<Class>)` for each class with a field list, from the root down to `T`.
template <HasFields T, class Visitor>
void ForEachClassWithFields(Visitor&& visit) {
    using Own = Detail::NearestWithFieldsOf<T>;
    if constexpr (requires { typename Detail::NearestWithFieldsOf<Own, Own>; }) {
        ForEachClassWithFields<Detail::NearestWithFieldsOf<Own, Own>>(visit);
    }
    visit(std::type_identity<Own>());
}

/// Calls `visit(name, pointer to member)` for each stored field of `T`, in order.
template <HasFields T, class Visitor>
void ForEachField(Visitor&& visit) {
    ForEachClassWithFields<T>([&]<class Class>(std::type_identity<Class>) { Class::VisitOwnFields(visit); });
}

}  // namespace Engine

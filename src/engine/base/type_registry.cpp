/*
 * Keeps one process-wide set of class descriptions, so that objects can be made, filled from JSON
 * and copied by code that learns their class at run time. Types::Add stores a description and
 * enters it under its name and under the address of its type_info. Types::Find answers by name and
 * base, and Types::Of by type, falling back on the name.
 */
#include "engine/base/type_registry.h"

#include <algorithm>
#include <deque>
#include <map>
#include <unordered_map>

#include "engine/base/immortal.h"

namespace Engine {
namespace {

struct Registry {
    // A deque, because emplace_back leaves references to its elements valid, and both maps point
    // into it.
    std::deque<TypeInfo> types;
    std::map<std::string, std::vector<const TypeInfo*>, std::less<>> newestFirstByName;
    /// By address, as two loads of a module have classes of one name that may differ.
    std::unordered_map<const std::type_info*, const TypeInfo*> byType;
};

}  // namespace

bool TypeInfo::IsA(const std::type_info& base) const {
    // Object is accepted outright, as `bases` lists just the classes with a field list.
    return base == *type || base == typeid(Object) ||
           std::ranges::any_of(bases, [&](const std::type_info* own) { return *own == base; });
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    const auto found = std::ranges::find(fields, fieldName, &FieldInfo::name);
    return found != fields.end() ? &*found : nullptr;
}

void TypeInfo::ReadFields(Object& object, const Json& json, ReadContext& context) const {
    context.ReadMembers(json, [&](std::string_view key, const Json& value) {
        if (key == "type") return true;
        const FieldInfo* field = FindField(key);
        if (field != nullptr) field->read(field->address(object), value, context);
        return field != nullptr;
    });
}

void TypeInfo::CopyFields(Object& to, Object& from, const CopyOf& copyOf) const {
    for (const FieldInfo& field : fields) field.copy(field.address(to), field.address(from), copyOf);
}

const TypeInfo& Types::Add(TypeInfo type) {
    auto& registry = Immortal<Registry>();
    const TypeInfo& added = registry.types.emplace_back(std::move(type));
    auto& namesakes = registry.newestFirstByName[added.name];
    // The newest goes first, so Find meets it first. An older namesake is still found when the
    // newer one does not derive from the base asked for.
    namesakes.insert(namesakes.begin(), &added);
    registry.byType[added.type] = &added;
    return added;
}

const TypeInfo* Types::Find(std::string_view name, const std::type_info& base) {
    const auto& byName = Immortal<Registry>().newestFirstByName;
    const auto namesakes = byName.find(name);
    if (namesakes == byName.end()) return nullptr;
    const auto found = std::ranges::find_if(namesakes->second, [&](const TypeInfo* type) { return type->IsA(base); });
    return found != namesakes->second.end() ? *found : nullptr;
}

const TypeInfo& Types::Of(const std::type_info& type) {
    const auto& byType = Immortal<Registry>().byType;
    if (const auto found = byType.find(&type); found != byType.end()) return *found->second;
    // A class that is defined wholly in a header can have a type record in each library.
    if (const TypeInfo* named = Find(TypeName(type), type); named != nullptr && *named->type == type) return *named;
    throw InvalidOperationError(Format("{0} is not registered: add KAVEL_REGISTER to its source", FullTypeName(type)));
}

}  // namespace Engine

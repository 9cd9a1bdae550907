/*
 * Stores shader property values under names that are kept once each in a shared set. An id is the
 * address of its name there, so comparing ids compares pointers, and a block is a list searched
 * from the front.
 */
#include "engine/graphics/property_block.h"

#include <algorithm>
#include <set>

#include "engine/base/field_io.h"
#include "engine/base/immortal.h"

namespace Engine {
namespace {

// A set never moves its elements, so ids stay valid as names are added. `std::less<>` allows a
// search by string view without building a string.
struct PropertyNames : std::set<std::string, std::less<>> {};

PropertyBlock::Value ReadProperty(const Json& json, ReadContext& context) {
    if (json.IsNumber()) return json.AsFloat();
    // Must precede the test for other arrays, which are read as colours. Item 7 goes to column 1,
    // row 3.
    if (json.IsArray() && json.Items().size() == 16) {
        Matrix4 matrix;
        for (int i = 0; i < 16; ++i) matrix[i / 4][i % 4] = json.Items()[i].AsFloat();
        return matrix;
    }
    if (json.IsArray() || (json.IsString() && json.AsString().starts_with('#'))) {
        Color color;
        ReadValue(color, json, context);
        return Vector4(color.r, color.g, color.b, color.a);
    }
    std::shared_ptr<Texture> texture;
    ReadValue(texture, json, context);
    return texture;
}

}  // namespace

PropertyId::PropertyId(std::string_view name) {
    PropertyNames& names = Immortal<PropertyNames>();
    const auto found = names.find(name);
    name_ = &*(found != names.end() ? found : names.emplace(name).first);
}

void PropertyBlock::Set(PropertyId id, Value value) {
    // Replacing in place keeps each id unique and the entries in the order they were first set.
    if (const auto found = std::ranges::find(entries_, id, &Entry::id); found != entries_.end()) {
        found->value = std::move(value);
    } else {
        entries_.push_back({id, std::move(value)});
    }
}

Color PropertyBlock::GetColor(PropertyId id) const {
    const Vector4 value = GetVector(id);
    return {value.x, value.y, value.z, value.w};
}

// The pointer leads into the list, so a later `Set` that adds an entry can invalidate it.
const PropertyBlock::Value* PropertyBlock::Find(PropertyId id) const {
    const auto found = std::ranges::find(entries_, id, &Entry::id);
    return found != entries_.end() ? &found->value : nullptr;
}

void PropertyBlock::Read(const Json& json, ReadContext& context) {
    context.ReadMembers(json, [&](std::string_view name, const Json& value) {
        Set(name, ReadProperty(value, context));
        return true;
    });
}

}  // namespace Engine

/*
 * Gives each layer name one address in a shared set, so that equal names mean equal pointers and
 * comparing for equality needs no text. A `std::set` doesn't move its elements, which keeps the
 * pointers good as names are added.
 */
#include "engine/graphics/sorting_layer.h"

#include <set>

#include "engine/base/immortal.h"
#include "engine/base/json.h"

namespace Engine {
namespace {

struct LayerNames {
    std::string standard = "Default";
    std::set<std::string> others;
};

}  // namespace

SortingLayer::SortingLayer(std::string_view name) {
    LayerNames& names = Immortal<LayerNames>();
    if (!name.empty() && name != names.standard) name_ = &*names.others.emplace(name).first;
}

const std::string& SortingLayer::Name() const { return name_ != nullptr ? *name_ : Immortal<LayerNames>().standard; }

void SortingLayer::Read(const Json& json, ReadContext&) { *this = SortingLayer(json.AsString()); }

std::strong_ordering SortingLayer::operator<=>(const SortingLayer& other) const {
    if (name_ == other.name_) return std::strong_ordering::equal;
    // False sorts before true, so the null of the default layer comes first.
    if (name_ == nullptr || other.name_ == nullptr) return (name_ != nullptr) <=> (other.name_ != nullptr);
    return *name_ <=> *other.name_;
}

}  // namespace Engine

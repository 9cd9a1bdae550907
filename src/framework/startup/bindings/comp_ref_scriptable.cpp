/*
 * Pairs two parallel lists, keys and components, into one ordered map, and copies the export marks
 * of one node to another.
 */
#include "framework/startup/bindings/comp_ref_scriptable.h"

using namespace Engine;

namespace Framework {

KAVEL_REGISTER(CompRefScriptable)
KAVEL_REGISTER(XmlInfo)

OrderedMap<std::string, Ref<Component>> CompRefScriptable::Components() const {
    // Spare components do no harm: 2 keys with 3 components give 2 entries, while 3 keys with 2
    // components throw.
    if (ComponentList.size() < Paths.size()) throw IndexError(Format("{0} has more keys than components", *this));
    OrderedMap<std::string, Ref<Component>> components;
    components.Reserve(Paths.size());
    for (std::size_t i = 0; i < Paths.size(); ++i) components[Paths[i]] = ComponentList[i];
    return components;
}

void XmlInfo::UpdateCompRefScriptable(const XmlInfo& other) {
    AddToRoot = other.AddToRoot;
    CurCompRefScriptable = other.CurCompRefScriptable;
    CurName = other.CurName;
}

}  // namespace Framework

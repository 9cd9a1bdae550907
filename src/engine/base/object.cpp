/*
 * Keeps the process-wide slot table by which an ObjectId or a Ref tells whether its object still
 * lives. Construction takes a slot from the free list, and Retire empties it and raises its
 * generation, so ids handed out earlier stop matching. The table has no lock.
 */
#include "engine/base/object.h"

#include <vector>

#include "engine/base/errors.h"
#include "engine/base/immortal.h"

namespace Engine {
namespace {

struct SlotTable {
    std::vector<Detail::Slot> slots;
    std::vector<std::uint32_t> free;
    std::size_t live = 0;
};

}  // namespace

constinit Detail::Slot* Detail::slots = nullptr;

void Detail::ThrowMissingReference(const std::type_info& pointerType, bool destroyed) {
    std::string name = TypeName(pointerType);
    std::erase(name, '*');
    throw MissingReferenceError(destroyed ? "The " + name + " has been destroyed" : "The " + name + " is not set");
}

Object::Object() {
    auto& table = Immortal<SlotTable>();
    if (table.free.empty()) {
        table.free.push_back(static_cast<std::uint32_t>(table.slots.size()));
        table.slots.push_back({nullptr, 1});
        // Growing the vector may move its storage, and the inline checks in the header read
        // through this pointer.
        Detail::slots = table.slots.data();
    }
    id_.slot = table.free.back();
    id_.generation = table.slots[id_.slot].generation;
    table.free.pop_back();
    table.slots[id_.slot].object = this;
    ++table.live;
}

Object::~Object() { Retire(); }

void Object::Retire() {
    // The destructor calls this again after an earlier Retire; without the test the slot would be
    // freed twice.
    if (!IsAlive()) return;
    auto& table = Immortal<SlotTable>();
    Detail::Slot& slot = table.slots[id_.slot];
    slot.object = nullptr;
    if (++slot.generation != 0) table.free.push_back(id_.slot);  // A slot that has used every generation rests.
    --table.live;
}

std::string Object::ToString() const { return TypeName(typeid(*this)); }

std::size_t Object::LiveCount() { return Immortal<SlotTable>().live; }

}  // namespace Engine

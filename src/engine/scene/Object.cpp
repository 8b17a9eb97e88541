#include "engine/scene/Object.h"

#include "engine/base/NoDestructor.h"

namespace vr {
namespace {

// The table outlives every object: one kept in a static (a logic made with no game running, a test's leftover)
// unregisters from its destructor at exit, after function statics made later than it are gone.
std::vector<uint32_t>& FreeSlots() {
    static NoDestructor<std::vector<uint32_t>> free;
    return *free;
}

int64_t NextInstanceId() {
    static int64_t next = 0;
    return ++next;
}

size_t& Live() {
    static size_t live = 0;
    return live;
}

}  // namespace

std::vector<ObjectTable::Slot>& ObjectTable::Slots() {
    static NoDestructor<std::vector<Slot>> slots(1);  // slot 0 stays null
    return *slots;
}

ObjectId ObjectTable::Register(Object* object) {
    auto& slots = Slots();
    auto& free = FreeSlots();
    uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
        slots_ = slots.data();
        slotCount_ = slots.size();
    }
    slots[index].object = object;
    ++Live();
    return {index, slots[index].generation};
}

void ObjectTable::Unregister(ObjectId id) {
    auto& slots = Slots();
    if (id.index == 0 || id.index >= slots.size() || slots[id.index].generation != id.generation) return;
    slots[id.index].object = nullptr;
    ++slots[id.index].generation;
    FreeSlots().push_back(id.index);
    --Live();
}

size_t ObjectTable::LiveCount() { return Live(); }

Object::Object() : id_(ObjectTable::Register(this)), instanceId_(NextInstanceId()) {}
Object::~Object() { ObjectTable::Unregister(id_); }

}  // namespace vr

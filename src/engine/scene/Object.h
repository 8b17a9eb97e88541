// The base of everything the scene owns (nodes and components), and the table that turns weak handles into objects.
// A handle is an index plus a generation: a slot is reused with a new generation, so a stale handle finds nothing.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vr {

struct ObjectId {
    uint32_t index = 0;  // 0 is null
    uint32_t generation = 0;
    bool operator==(const ObjectId&) const = default;
    bool IsNull() const { return index == 0; }
};

class Object {
public:
    Object();
    // An object is never copied: a template's instance is made new (Component::Clone).
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return id_; }
    // A number never reused during the run, for maps, logs and tie-breaks.
    int64_t InstanceId() const { return instanceId_; }

private:
    ObjectId id_;
    int64_t instanceId_;
};

// Main thread only. Lookups are one index and one compare, inline: every Ref and every frame hook asks.
class ObjectTable {
public:
    static ObjectId Register(Object* object);
    static void Unregister(ObjectId id);
    static Object* Lookup(ObjectId id) {
        if (id.index == 0 || id.index >= slotCount_) return nullptr;
        const Slot& s = slots_[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }
    static size_t LiveCount();

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    static std::vector<Slot>& Slots();
    // The table's storage as Register last left it. Plain values, so they hold from the start and at exit.
    inline static const Slot* slots_ = nullptr;
    inline static size_t slotCount_ = 0;
};

}  // namespace vr

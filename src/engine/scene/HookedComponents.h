// Which components have their enable hook in force (OnEnable ran and OnDisable has not): one byte per object slot,
// packed together. Most components on the frame loop's lists sit idle on inactive nodes (pooled effects, hidden
// windows); the loop reads these bytes to pass over them instead of visiting each, a cache miss apiece. A component
// can run a frame hook only while its byte is set; a set byte still leaves the loop's own checks to decide.
// Main thread only, as the object table.
#pragma once
#include "engine/scene/Object.h"

#include <cstddef>
#include <cstdint>

namespace vr {

class HookedComponents {
public:
    // Cleared again when the object goes, so that a slot's next object starts idle.
    static void Set(ObjectId id, bool hooked);
    static bool Get(ObjectId id) { return id.index < count_ && bytes_[id.index] != 0; }

private:
    // The bytes live in a table that is never destroyed, since objects clear theirs from their destructors at exit.
    inline static uint8_t* bytes_ = nullptr;
    inline static size_t count_ = 0;
};

}  // namespace vr

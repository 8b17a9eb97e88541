// A count that moves whenever the tree changes shape (a node moves to another parent or is destroyed, a component is
// added or taken away) or a UI box's setting changes. What is worked out from the tree and asked for again and again,
// such as a stretched box's size, keeps its answer while the count stands still.
#pragma once
#include <cstdint>

namespace vr {

class TreeRevision {
public:
    static uint64_t Current() { return value_; }
    static void Advance() { ++value_; }

private:
    inline static uint64_t value_ = 1;  // 0 is never current: a cache that holds 0 holds nothing
};

// A count that moves whenever a node may have started or stopped being shown without the tree changing shape: it
// turned active or inactive in the hierarchy, or moved in depth (a node parked out of sight moves behind the
// cameras). What is worked out from the shown part of the tree keeps its answer while this and the tree's revision
// stand still.
class ShownRevision {
public:
    static uint64_t Current() { return value_; }
    static void Advance() { ++value_; }

private:
    inline static uint64_t value_ = 1;
};

}  // namespace vr

// A count that moves whenever the tree changes shape (a node moves to another parent or is destroyed, a component is
// added or taken away) or a UI box's setting changes. What is worked out from the tree and asked for again and again,
// such as a stretched box's size, keeps its answer while the count stands still.
//
// A change of shape names the node under which it happened, and is counted as a move of the shown part of the tree
// too (ShownRevision), so that what is worked out from the shown part can be mended where the tree changed.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Object.h"

namespace vr {

class TreeRevision {
public:
    static uint64_t Current() { return value_; }
    // The tree changed shape within the subtree of `node`: its components, its children, or where it hangs.
    static void Advance(ObjectId node);
    // A UI box's setting changed; the tree's shape stands.
    static void AdvanceBoxes() { ++value_; }

private:
    inline static uint64_t value_ = 1;  // 0 is never current: a cache that holds 0 holds nothing
};

// A count that moves whenever what a node's subtree shows may have changed: a node turned active or inactive in the
// hierarchy, moved in depth (a node parked out of sight moves behind the cameras), or the tree changed shape under it.
// What is worked out from the shown part of the tree keeps its answer while this stands still.
//
// Each move names its node, and the last moves are kept, so that such an answer can be mended in the subtrees that
// moved instead of being worked out again. A node named may be gone since; one that is still alive is where the
// tree now holds it, and every node that lost a child or changed its children's order is named too.
class ShownRevision {
public:
    static uint64_t Current() { return value_; }
    static void Advance(ObjectId node) {
        ++value_;
        moved_[value_ % kKept] = node;
    }
    // The nodes of the moves after `since` up to now, oldest first, into `nodes`; false, with `nodes` left as it
    // was, when more moves than are kept have been made since.
    static bool MovedSince(uint64_t since, std::vector<ObjectId>& nodes) {
        if (since > value_ || value_ - since > kKept) return false;
        for (uint64_t r = since + 1; r <= value_; ++r) nodes.push_back(moved_[r % kKept]);
        return true;
    }

private:
    // A pooled piece that comes or goes moves a handful of nodes; a window that opens moves hundreds, and is rare.
    static constexpr uint64_t kKept = 512;
    inline static uint64_t value_ = 1;
    inline static ObjectId moved_[kKept] = {};
};

inline void TreeRevision::Advance(ObjectId node) {
    ++value_;
    ShownRevision::Advance(node);
}

}  // namespace vr

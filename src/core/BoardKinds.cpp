/*
 * Registration appends a row and marks the index stale; the next look-up rebuilds both maps from
 * all rows, so a late row is found too.
 */
#include "core/BoardKinds.h"

#include <unordered_map>

namespace vr {
namespace {

struct Registry {
    // A deque, since appending leaves existing rows in place and pointers already handed out stay
    // valid.
    std::deque<BoardKind> rows;
    // Each covered value of each layer to its row; made again after a registration. The rows are few and their
    // spans short, so every covered number has its own entry and a look-up is one hash.
    std::unordered_map<int64_t, const BoardKind*> byValue;
    std::unordered_map<int32_t, const BoardKind*> byGoal;
    bool indexed = false;
};

// Built on first call, so rows can register during static initialisation whatever the order of the
// source files.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// The layer sits above bit 40, keeping equal numbers of different layers apart: Barrier (2) with
// value 5 gives 2 * 2^40 + 5.
int64_t Key(KindLayer layer, int64_t value) { return (static_cast<int64_t>(layer) << 40) ^ value; }

Registry& Indexed() {
    Registry& registry = TheRegistry();
    if (registry.indexed) return registry;
    registry.byValue.clear();
    registry.byGoal.clear();
    for (const BoardKind& row : registry.rows) {
        // Both ends are included, and try_emplace leaves a value with the first row registered for
        // it.
        for (int64_t value = row.first; value <= row.last; ++value)
            registry.byValue.try_emplace(Key(row.layer, value), &row);
        if (!row.goalPicture.empty()) registry.byGoal.try_emplace(static_cast<int32_t>(row.goal), &row);
    }
    registry.indexed = true;
    return registry;
}

}  // namespace

const std::string* BoardKind::ArtName(int64_t value) const {
    if (art.empty() || !Covers(value)) return nullptr;
    if (art.size() == 1) return &art.front();
    // With first = 10 and three names, value 12 takes art[2]; with only two names it gets null.
    const auto offset = static_cast<size_t>(value - first);
    return offset < art.size() ? &art[offset] : nullptr;
}

bool BoardKinds::Register(KindLayer layer, int64_t first, int64_t last, BoardKindInfo info) {
    Registry& registry = TheRegistry();
    BoardKind row;
    static_cast<BoardKindInfo&>(row) = std::move(info);
    row.layer = layer;
    row.first = first;
    row.last = last;
    registry.rows.push_back(std::move(row));
    registry.indexed = false;
    return true;
}

const std::deque<BoardKind>& BoardKinds::All() { return TheRegistry().rows; }

const BoardKind* BoardKinds::Find(KindLayer layer, int64_t value) {
    const Registry& registry = Indexed();
    auto it = registry.byValue.find(Key(layer, value));
    return it == registry.byValue.end() ? nullptr : it->second;
}

const BoardKind* BoardKinds::PictureOfGoal(LevelCollectType goal) {
    const Registry& registry = Indexed();
    auto it = registry.byGoal.find(static_cast<int32_t>(goal));
    return it == registry.byGoal.end() ? nullptr : it->second;
}

}  // namespace vr

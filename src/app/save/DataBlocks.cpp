#include "app/save/DataBlocks.h"

#include <algorithm>

namespace vr {

namespace {

std::vector<DataBlockEntry>& Registry() {
    static std::vector<DataBlockEntry> registry;
    return registry;
}

}  // namespace

bool RegisterDataBlock(DataBlockEntry entry) {
    auto& registry = Registry();
    // Kept sorted as blocks register, in whatever order their files start up.
    auto place = std::upper_bound(registry.begin(), registry.end(), entry.order,
                                  [](int order, const DataBlockEntry& e) { return order < e.order; });
    registry.insert(place, std::move(entry));
    return true;
}

const std::vector<DataBlockEntry>& DataBlocks() { return Registry(); }

}  // namespace vr

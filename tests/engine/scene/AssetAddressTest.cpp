#include <gtest/gtest.h>

#include <utility>

#include "engine/scene/AssetAddress.h"

namespace vr {
namespace {

// What a renderer keeps for an address holds exactly as long as the stamp does: one stamp, one text.
TEST(AssetAddressTest, AStampStaysWithItsTextAndOnlyWithIt) {
    AssetAddress address = "art/a1";
    const uint64_t first = address.Stamp();
    EXPECT_NE(first, 0u);

    address = std::string("art/a1");
    EXPECT_EQ(address.Stamp(), first) << "the same text again keeps every lookup made for it";
    FieldText<AssetAddress>::Parse("art/a1", address);
    EXPECT_EQ(address.Stamp(), first) << "as a template or a clip gives it";

    address = "art/a2";  // same length: the text lands in the old one's buffer
    const uint64_t second = address.Stamp();
    EXPECT_NE(second, first);
    address = "art/a1";
    EXPECT_NE(address.Stamp(), first) << "a text set anew is a new stamp, even when it was held before";
    EXPECT_NE(address.Stamp(), second);

    const AssetAddress copy = address;
    EXPECT_EQ(copy.Stamp(), address.Stamp()) << "a copy carries the lookups of its source";
    AssetAddress assigned;
    assigned = address;
    EXPECT_EQ(assigned.Stamp(), address.Stamp());

    AssetAddress moved = std::move(assigned);
    EXPECT_EQ(moved, "art/a1");
    EXPECT_EQ(moved.Stamp(), address.Stamp());
    EXPECT_TRUE(assigned.empty()) << "a moved-from address keeps no stamp for a text it no longer holds";
    EXPECT_EQ(assigned.Stamp(), 0u);

    address.clear();
    EXPECT_EQ(address.Stamp(), 0u) << "the empty address is the lookup of nothing";
    EXPECT_EQ(AssetAddress().Stamp(), 0u);
}

}  // namespace
}  // namespace vr

// The dress task window's rules: how fast a price flies off the star counter, and which outfit stands for a task.
#include "meta/dress/DressConfig.h"
#include "meta/dress/task/DressTaskAlert.h"

#include <gtest/gtest.h>

namespace vr {
namespace {

// Through 3 stars both values hold at 0.15 and 0.5. The 5 and 8 star cases fit a fall of 1/120 and
// 0.04 for each further star, so 5 stars give 0.15 - 2/120 = 0.13333 and 0.5 - 0.08 = 0.42. From
// 20 to 40 neither value moves: both are at their floor.
TEST(DressTaskFlight, SpacingAndLeastFlightTimeShrinkWithThePrice) {
    const struct {
        int32_t stars;
        float spacing;
        float minFly;
    } cases[] = {{0, 0.15f, 0.5f},    {1, 0.15f, 0.5f},     {2, 0.15f, 0.5f},      {3, 0.15f, 0.5f},
                 {8, 0.10833f, 0.3f}, {5, 0.13333f, 0.42f}, {20, 1.0f / 12, 0.3f}, {40, 1.0f / 12, 0.3f}};
    for (const auto& c : cases) {
        const DressTaskAlert::FlightTiming t = DressTaskAlert::TimingFor(c.stars);
        EXPECT_NEAR(t.spacing, c.spacing, 1e-4) << c.stars;
        EXPECT_NEAR(t.minFlyTime, c.minFly, 1e-4) << c.stars;
    }
}

TEST(DressTaskIcon, ChapterOneHairStandsForItsSecondChoice) {
    DressStepConfig hair;
    hair.dressIdList = {201001, 201002, 201003};
    // The same list gives its second outfit in chapter 1 and its first in chapter 2.
    EXPECT_EQ(DressTaskAlert::IconDressId(hair, 1), 201002);
    EXPECT_EQ(DressTaskAlert::IconDressId(hair, 2), 201001);
    DressStepConfig shoe;
    shoe.dressIdList = {206001, 206002, 206003};
    EXPECT_EQ(DressTaskAlert::IconDressId(shoe, 1), 206001);
    DressStepConfig none;
    EXPECT_EQ(DressTaskAlert::IconDressId(none, 1), 0);
}

}  // namespace
}  // namespace vr

/*
 * Pins enum text conversions, colour lookups, the landing bounce curve and the tuning reset to
 * exact values. Every test calls static functions and compares what comes back with literals, so
 * no application or world is started. The tuning values are shared state that can be written from
 * anywhere, which is why they come with a reset.
 */
#include "core/ModuleTypes.h"
#include "core/QMC.h"
#include "core/QMColor.h"
#include "core/QMEnumEx.h"
#include "engine/anim/Curve.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

namespace vr {
namespace {

TEST(QMEnumEx, ParsesNamesExactlyAndDecimalNumbers) {
    EXPECT_EQ(QMEnumEx::ToEnum<FlexElementType>("Cookie1"), FlexElementType::Cookie1);
    EXPECT_EQ(QMEnumEx::ToInt(QMEnumEx::ToEnum<FlexElementType>("230")), 230);
    EXPECT_EQ(QMEnumEx::ToEnum<HDModuleType>("SuperColor"), HDModuleType::SuperColor);
    EXPECT_EQ(QMEnumEx::ToInt(QMEnumEx::ToEnum<FlexElementType>(9999)), 9999);

    // The two refused texts differ from good ones in letter case and in number base. Each gives
    // None and logs the text it could not read.
    test::ExpectLoggedErrors({"cookie1", "0x10"});
    EXPECT_EQ(QMEnumEx::ToEnum<FlexElementType>("cookie1"), FlexElementType::None);
    EXPECT_EQ(QMEnumEx::ToEnum<FlexElementType>("0x10"), FlexElementType::None);
}

TEST(QMEnumEx, ArtNamesOfElements) {
    struct Case {
        std::string name;
        std::string expected;
    };
    // Some members have an art name of their own, some keep the enum's name, and a value without a
    // name gives its digits. Blanket3 really maps to "Blanket2", so the number in an art name need
    // not match the member's.
    const Case cases[] = {
        {QMEnumEx::ToString_Better(FlexElementType::Cookie2), "Biscuit2"},
        {QMEnumEx::ToString_Better(FlexElementType::MagicFlower), "TopHatFlower"},
        {QMEnumEx::ToString_Better(FlexElementType::Coin), "Coin"},
        {QMEnumEx::ToString_Better(BarrierElementType::FlowerSpawn), "TopHat"},
        {QMEnumEx::ToString_Better(BarrierElementType::PaintBottle), "PaintCan"},
        {QMEnumEx::ToString_Better(LargeElementType::MidCandy2), "MidCandy"},
        {QMEnumEx::ToString_Better(LargeElementType::BirdNest), "Incubator"},
        {QMEnumEx::ToString_Better(LargeElementType::BigCandy3), "BigCandy3"},
        {QMEnumEx::ToString_Better(GroundType::Blanket3), "Blanket2"},
        {QMEnumEx::ToString_Better(GroundType::Carpet), "GoldPiece"},
        {QMEnumEx::ToString_Better(GroundType::Paper), "Origami"},
        {QMEnumEx::ToString_Better(SkyType::Cloud), "Cloud"},
        {QMEnumEx::ToString_Better(static_cast<CoverType>(77)), "77"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.name, c.expected);
    // Served from the cache: the same text object every time.
    EXPECT_EQ(&QMEnumEx::ToString_Better(FlexElementType::Coin), &QMEnumEx::ToString_Better(FlexElementType::Coin));
}

TEST(QMColor, LookupsFallBackToWhiteAndNormal) {
    EXPECT_EQ(ColorU::ToColor(TextColorType::Water_Guide), QMColor::Water_Guide);
    EXPECT_EQ(ColorU::ToColor(TextColorType::None), QMColor::White);
    EXPECT_EQ(ColorU::ToColor(static_cast<TextColorType>(5)), QMColor::White);
    EXPECT_EQ(ColorU::GetBannerTextColor(LevelDifficultyType::Coin), QMColor::BannerText_Normal);
    EXPECT_EQ(ColorU::GetBannerTextColor(LevelDifficultyType::SuperHard), QMColor::BannerText_SuperHard);
}

TEST(QMC, LandingBounceCurvePassesThroughItsKeys) {
    // A straight line from 0 to the peak of 1 at 0.25 would stand at 0.2 by time 0.05, so a value
    // above 0.2 there proves the steep start.
    const Curve& curve = QMC::DropPosCurve();
    EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.75f), -0.2f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 0.0f);
    // Rising towards the peak with the first key's steep tangent.
    EXPECT_GT(curve.Evaluate(0.05f), 0.2f);
    EXPECT_LT(curve.Evaluate(0.5f), 1.0f);
}

TEST(QMC, TuningResets) {
    // Tune() hands out the live values, so without the reset the 3 would stay for whatever runs
    // next in this process.
    QMC::Tune().kPlaneSpeed = 3;
    QMC::ResetTuning();
    EXPECT_FLOAT_EQ(QMC::Tune().kPlaneSpeed, 11.0f);
}

}  // namespace
}  // namespace vr

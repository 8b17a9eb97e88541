// The candelabra: a candle lit per hit, left to right, and at the third it goes to its goal, or fades when the goal
// is already met.
#include "elements/PieceBoard.h"
#include "elements/main/Candlestick.h"
#include "elements/obstacles/large/CakeBombCandle.h"

namespace vr::test {
namespace {

// Reads a whole stand as one string, a digit per candle with index 0 first: 0 is unlit, 2 burning
// and 3 flickering.
class CandlestickTest : public PieceBoardTest {
protected:
    // The candles' states, left to right, once they have caught.
    std::string Candles(const Candlestick& stand) {
        std::string states;
        for (int i = 0; i < Candlestick::kCandleCount; ++i) states += std::to_string(stand.CandleState(i));
        return states;
    }
};

TEST_F(CandlestickTest, EachHitLightsTheNextCandleAndTheThirdSendsItToItsGoal) {
    Board({"RGB", "GRB"});
    // A goal of two is still open when this stand is used up. The fading test sets no goal, which
    // counts as met.
    Goal(LevelCollectType::Candlestick, 2);
    auto& stand = PutKind<Candlestick>(0, 2, FlexElementType::Candlestick3);
    EXPECT_EQ(Candles(stand), "000");
    for (const char* lit : {"200", "220"}) {
        Hit(stand);
        // The last '2' marks the candle just hit: index 0 in "200", index 1 in "220". It is read
        // before any frame runs, while the candle is still catching.
        EXPECT_EQ(stand.CandleState(static_cast<int>(std::string(lit).rfind('2'))), CakeBombCandle::kLighting);
        app_.Seconds(0.3);
        EXPECT_EQ(Candles(stand), lit);
    }
    // Taken before the hit, because the hold on the cell's drops is counted from the moment of the
    // hit.
    const float now = logic_->passTime;
    Hit(stand);
    EXPECT_EQ(stand.ShowHp(), 0);
    EXPECT_FLOAT_EQ(TileMgr::GetTile(stand.tileIndex)->recordDropTime, now + PieceU::kDropHoldSeconds);
    app_.Seconds(0.25);
    EXPECT_EQ(At(0, 2), &stand) << "the last candle catches first";
    app_.Seconds(0.1);
    EXPECT_EQ(At(0, 2), nullptr);
}

TEST_F(CandlestickTest, WithItsGoalMetItFadesAndIsGoneALittleLater) {
    Board({"RGB", "GRB"});
    auto& stand = PutKind<Candlestick>(0, 2, FlexElementType::Candlestick1);
    app_.Seconds(0.3);
    EXPECT_EQ(Candles(stand), "220") << "placed with one hit left, two candles burn";
    Hit(stand);
    app_.Seconds(0.35);
    // The stand must still be there after 0.35 s and gone by 0.5 s.
    EXPECT_EQ(At(0, 2), &stand) << "it fades for a moment before it goes";
    app_.Seconds(0.15);
    EXPECT_EQ(At(0, 2), nullptr);
}

TEST_F(CandlestickTest, ATapMakesTheBurningCandlesFlicker) {
    Board({"RGB", "GRB"});
    auto& stand = PutKind<Candlestick>(0, 2, FlexElementType::Candlestick2);
    app_.Seconds(0.3);
    // Only the burning candle answers the tap; the two unlit ones stay at 0.
    stand.TouchClick(stand.tileIndex);
    EXPECT_EQ(Candles(stand), "300");
    app_.Seconds(0.6);
    EXPECT_EQ(Candles(stand), "200");
}

}  // namespace
}  // namespace vr::test

// The merge gift chain: a gift and the chain's step are saved together or not at all; the window shows six gifts
// from the current one, a free one is taken at once and the cards slide on, a locked one only shakes, and a paid one
// is taken only through its own purchase.
#include "app/SaveFixture.h"
#include "app/player/PlayerData.h"
#include "backends/Backends.h"
#include "core/NameAlert.h"
#include "core/ObserverMgr.h"
#include "core/TimeU.h"
#include "meta/daily/shop/IapMgr.h"
#include "meta/daily/shop/PayLoadingAlert.h"
#include "meta/daily/shop/PayResultAlert.h"
#include "meta/merge/MergeData.h"
#include "meta/merge/MergeEndlessGiftAlert.h"
#include "meta/merge/MergeEndlessGiftCell.h"
#include "meta/merge/MergeLogic.h"
#include "services/OnlineServices.h"
#include "ui/AlertMgr.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/DesignTables.h"
#include "support/FullDisk.h"
#include "support/TestApp.h"
#include "support/TestLog.h"

namespace vr {
namespace {

EndlessGiftVo Gift(std::string box, std::string plain, std::string product = {}) {
    EndlessGiftVo gift;
    gift.GiftType = 1;
    gift.Reward1 = std::move(box);
    gift.Reward2 = std::move(plain);
    gift.ChestIcon = gift.Reward1.empty() ? "" : "Chest_Small";
    gift.IapProduct = std::move(product);
    return gift;
}

TEST(MergeEndlessGiftRulesTest, WaitsDirectionsAndSizes) {
    EXPECT_EQ(MergeEndlessGiftCell::ClaimWaitFrames(Gift("2_50", "")), 14);
    EXPECT_EQ(MergeEndlessGiftCell::ClaimWaitFrames(Gift("2_50|21_1|22_1", "")), 44);
    EXPECT_EQ(MergeEndlessGiftCell::ClaimWaitFrames(Gift("2_500|21_1", "22_1")), 14) << "the plain rewards' wait wins";
    EXPECT_EQ(MergeEndlessGiftCell::ClaimWaitFrames(Gift("", "2_100|1_0_3600|11_1")), 54);
    const DirectionType directions[] = {DirectionType::Up, DirectionType::RightUp, DirectionType::RightUp,
                                        DirectionType::Up, DirectionType::Up,      DirectionType::RightUp,
                                        DirectionType::Up};
    for (int32_t offset = 0; offset < 7; ++offset)
        EXPECT_EQ(MergeEndlessGiftCell::BoxTipDirection(offset), directions[offset]) << offset;
    const std::pair<float, float> scales[] = {{2400, 1.0f}, {2600, 1.0f}, {2220, 0.95f}, {2040, 0.9f}, {1920, 0.9f}};
    for (const auto& [height, scale] : scales)
        EXPECT_NEAR(MergeEndlessGiftAlert::ContentScale(height), scale, 1e-5) << height;
    const float pictures[] = {0.76f, 0.65f, 0.54f};
    for (int32_t icons = 1; icons <= 3; ++icons)
        EXPECT_NEAR(MergeEndlessGiftReward::ScaleFor(0.76f, icons), pictures[icons - 1], 1e-5) << icons;
    EXPECT_EQ(MergeEndlessGiftCell::RewardSpacing(2), 0.0f);
    EXPECT_EQ(MergeEndlessGiftCell::RewardSpacing(3), -24.0f);
}

class MergeGiftSaveTest : public test::GameDataFixture {};

// Cut off at any point, the gift's coins and the chain's step are both on disk or neither is: the gift is never
// paid twice, nor lost with the chain moved on.
TEST_F(MergeGiftSaveTest, AGiftAndTheChainsStepAreWrittenTogether) {
    test::FullDisk disk;
    Reload();
    const EndlessGiftVo gift = Gift("2_50|21_1", "2_25");
    for (int64_t room : {0, 300, 1500, 4000, 100000}) {
        SCOPED_TRACE(room);
        const int32_t coins = PlayerData::Instance().CoinCount();
        const int32_t at = MergeData::Instance().MergeEndlessGiftCount;
        disk.LeaveRoom(room);
        MergeEndlessGiftCell::GrantGift(at, gift);
        disk.LeaveRoom(-1);
        Reload();
        const bool stepped = MergeData::Instance().MergeEndlessGiftCount == at + 1;
        EXPECT_TRUE(stepped || MergeData::Instance().MergeEndlessGiftCount == at);
        EXPECT_EQ(PlayerData::Instance().CoinCount(), coins + (stepped ? 75 : 0));
    }
    // A purchase that arrives once the chain has moved (a new season reset it) still pays what was bought.
    MergeData::Instance().MergeEndlessGiftCount = 0;
    const int32_t coins = PlayerData::Instance().CoinCount();
    EXPECT_TRUE(MergeEndlessGiftCell::GrantGift(4, gift));
    EXPECT_EQ(PlayerData::Instance().CoinCount(), coins + 75);
    EXPECT_EQ(MergeData::Instance().MergeEndlessGiftCount, 0);
    test::ExpectLoggedErrors({"could not be written", "disk is full"});
    Kill();
}

// The shipped chain: 1 free (50 coins in a box), 2 sold as MergeGift1, 3 and 4 free, 5 sold as MergeGift2, 6 and 7
// free; past its end it repeats from 5.
class MergeGiftWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::LoadDesignTables(app);
        IapMgr::Instance().InitProducts();
        MergeData& d = MergeData::Instance();
        d.status = 1;
        d.startTime = TimeU::Now() - 1000;
        d.endTime = TimeU::Now() + 86'400'000;
        d.MergeEndlessGiftCount = 0;
        PlayerData::Instance().SetMaxUnlockLevelId(MergeLogic::kOpenAboveLevel + 1);
        PlayerData::Instance().SetCoinCount(0);
    }

    MergeEndlessGiftAlert& Open() {
        AlertMgr& mgr = *AlertMgr::Instance();
        mgr.ShowAlert(Path(), AlertOpenAnim::None, AlertDim::None, {}, MergeEndlessGiftAlert::PreLoad());
        EXPECT_TRUE(app.FramesUntil([&] { return mgr.GetAlert<MergeEndlessGiftAlert>(Path()) != nullptr; }));
        app.Frames(2);
        return *mgr.GetAlert<MergeEndlessGiftAlert>(Path());
    }
    void Close() {
        AlertMgr::Instance()->GetAlert(Path())->OnCloseBtn();
        ASSERT_TRUE(app.FramesUntil([&] { return AlertMgr::Instance()->GetAlert(Path()) == nullptr; }));
    }
    static std::string Path() { return NameAlert::Alert_MergeEndlessGift(); }
    static int32_t Count() { return MergeData::Instance().MergeEndlessGiftCount; }
    static int32_t Coins() { return PlayerData::Instance().CoinCount(); }
    // The card at a place of the snake, 0 for the current gift.
    static MergeEndlessGiftCell& At(MergeEndlessGiftAlert& window, size_t place) {
        return *window.cellList[(static_cast<size_t>(window.curRewardIdx) + place) % window.cellList.size()].Get();
    }
    LocalStore& Store() { return OnlineServices::Get()->GetStore(); }

    test::TestApp app;
};

TEST_F(MergeGiftWindowTest, AFreeGiftIsTakenAtOnceAndTheCardsSlideOn) {
    MergeEndlessGiftAlert& window = Open();
    EXPECT_EQ(MergeData::Instance().endlessSaleAutoShowCount, 1) << "an opening counts as shown";
    ASSERT_EQ(window.cellList.size(), 6u);
    for (size_t place = 0; place < 6; ++place) {
        MergeEndlessGiftCell& card = At(window, place);
        EXPECT_EQ(card.curIdx, static_cast<int32_t>(place));
        EXPECT_EQ(card.unlockObj->GetNode().ActiveSelf(), place != 0) << "only the current gift is open";
    }
    EXPECT_EQ(At(window, 1).buyTxt->Text(), "$ 1.99");
    EXPECT_TRUE(At(window, 0).helpBtn->GetNode().ActiveSelf()) << "a gift that is only a box lists its contents";
    EXPECT_FALSE(At(window, 1).helpBtn->GetNode().ActiveSelf());

    At(window, 0).OnHelpClick();
    app.Seconds(0.5);
    EXPECT_TRUE(window.rewardTip->isOnShow) << "the box's contents";
    EXPECT_TRUE(window.rewardTip->GetNode().ActiveInHierarchy());
    EXPECT_EQ(window.rewardTip->directionType, DirectionType::Up);

    // A locked gift is refused and only shakes its lock.
    At(window, 2).OnBuyClick();
    app.Seconds(0.5);
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(Coins(), 0);

    MergeEndlessGiftCell& first = At(window, 0);
    first.OnBuyClick();
    EXPECT_EQ(Count(), 1) << "the gift and the step are one save, made at the tap";
    EXPECT_EQ(Coins(), 50);
    EXPECT_TRUE(window.Mask->ActiveSelf()) << "the claim holds taps off";
    first.OnBuyClick();
    app.Seconds(4.0);
    EXPECT_EQ(Count(), 1) << "a second tap during the claim takes nothing";
    EXPECT_EQ(Coins(), 50);
    EXPECT_FALSE(window.Mask->ActiveSelf());
    EXPECT_EQ(window.curRewardIdx, 1);
    EXPECT_EQ(At(window, 0).curIdx, 1);
    EXPECT_FLOAT_EQ(At(window, 0).bg2->color.a, 1.0f) << "the next gift is lit";
    EXPECT_EQ(At(window, 5).curIdx, 6);
    EXPECT_EQ(&At(window, 5), &first) << "the taken card comes in at the end";
    const glm::vec2 last = MergeEndlessGiftAlert::cellPosList[5];
    EXPECT_NEAR(first.GetNode().LocalPosition().x, last.x, 0.5f);
    EXPECT_NEAR(first.GetNode().LocalScale().x, 1.0f, 1e-3);

    Close();
    MergeEndlessGiftAlert& again = Open();
    EXPECT_EQ(At(again, 0).curIdx, 1) << "the window opens at the current gift";
    EXPECT_FALSE(At(again, 0).unlockObj->GetNode().ActiveSelf());
}

// A paid gift is taken only when the shop reports its own product: a report with no product, or with another one,
// takes nothing; a failed or cancelled purchase takes nothing; a bought one is granted with the chain's step.
TEST_F(MergeGiftWindowTest, APaidGiftIsTakenOnlyThroughItsOwnPurchase) {
    MergeData::Instance().MergeEndlessGiftCount = 1;
    MergeEndlessGiftAlert& window = Open();
    MergeEndlessGiftCell& card = At(window, 0);
    ASSERT_EQ(card.giftVo->IapProduct, "MergeGift1");
    ObserverMgr::Notify_Object("CoinStore_PaySuccess", std::any());
    ObserverMgr::Notify_Object("CoinStore_PaySuccess", IapMgr::Instance().GetProductByName("MergeGift1"));
    app.Seconds(1.0);
    EXPECT_EQ(Count(), 1) << "no purchase was made from the card";
    EXPECT_FALSE(window.Mask->ActiveSelf());

    AlertMgr& mgr = *AlertMgr::Instance();
    const std::string result(PayResultAlert::kPath);
    for (const auto outcome : {LocalStore::Outcome::Fail, LocalStore::Outcome::Cancel}) {
        Store().SetOutcome(outcome);
        card.OnBuyClick();
        ASSERT_TRUE(app.FramesUntil([&] { return mgr.GetAlert(std::string(PayLoadingAlert::kPath)) != nullptr; }));
        ASSERT_TRUE(app.FramesUntil([&] { return !IapMgr::Instance().IsPurchasing(); }));
        app.Seconds(0.5);
        if (BaseAlert* shown = mgr.GetAlert(result)) shown->OnCloseBtn();
        app.Seconds(1.0);
        EXPECT_EQ(Count(), 1);
        EXPECT_EQ(Coins(), 0);
    }
    ObserverMgr::Notify_Object("CoinStore_PaySuccess", IapMgr::Instance().GetProductByName("Coin_1"));
    ObserverMgr::Notify_Object("CoinStore_PaySuccess", std::any());
    app.Frames(2);
    EXPECT_FALSE(window.Mask->ActiveSelf()) << "another product's report, or an empty one, claims nothing";

    Store().SetOutcome(LocalStore::Outcome::Pay);
    card.OnBuyClick();
    ASSERT_TRUE(app.FramesUntil([&] { return mgr.GetAlert<PayResultAlert>(result) != nullptr; }));
    EXPECT_EQ(Count(), 2) << "the purchase's save holds the gift and the step";
    EXPECT_EQ(Coins(), 500);
    mgr.GetAlert(result)->OnCloseBtn();
    app.Frames(2);
    EXPECT_TRUE(window.Mask->ActiveSelf()) << "the report of its own product plays the claim";
    app.Seconds(4.0);
    EXPECT_EQ(At(window, 0).curIdx, 2);
    EXPECT_EQ(Coins(), 500) << "and pays nothing more";
}

// A gift sold as a product the shop does not list shows no price and cannot be taken: it is not free.
TEST_F(MergeGiftWindowTest, AGiftSoldAsAnUnlistedProductIsNotFree) {
    MergeLogic& logic = MergeLogic::Instance();
    logic.CheckMergeEndlessGiftActivity();
    logic.mergeEndlessGiftVos.insert(logic.mergeEndlessGiftVos.begin(),
                                     std::make_shared<const EndlessGiftVo>(Gift("2_900", "", "NoSuchGift")));
    logic.mergeEndlessGiftLastIdx += 1;
    test::ExpectLoggedErrors({"NoSuchGift"});
    MergeEndlessGiftAlert& window = Open();
    MergeEndlessGiftCell& card = At(window, 0);
    EXPECT_EQ(card.buyTxt->Text(), "");
    card.OnBuyClick();
    app.Seconds(1.0);
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(AlertMgr::Instance()->GetAlert(std::string(PayLoadingAlert::kPath)), nullptr);
}

}  // namespace
}  // namespace vr

/*
 * Takes the player from the last move to either more moves or leaving the level. A banner drops
 * in, holds and falls away, and once it has closed itself it loads and opens the window that
 * offers moves for coins or for videos. On enabling, the window picks the normal page or the first
 * video page. After that adShowTimes, the number of videos that have paid, decides the page, the
 * moves handed out and what the close button does. Prices, daily video limits and purchase totals
 * are read from shared game data, which a purchase or a paid video updates.
 */
#include "play/flow/windows/OutOfStepAlert.h"

#include "app/AudioMgr.h"
#include "app/DeviceU.h"
#include "app/GameMgr.h"
#include "app/items/RewardU.h"
#include "app/modules/StatisData.h"
#include "app/player/PlayerData.h"
#include "app/text/TextU.h"
#include "board/level/LevelConfig.h"
#include "core/AssetQueue.h"
#include "core/CDNMgr.h"
#include "core/DelayCallU.h"
#include "core/NameAlert.h"
#include "core/ObserverMgr.h"
#include "core/ScreenU.h"
#include "core/StrU.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/RectTransform.h"
#include "meta/daily/CoinStoreAlert.h"
#include "meta/events/BattlePassBuyAlert.h"
#include "meta/events/BattlePassData.h"
#include "meta/events/BattlePassLogic.h"
#include "meta/events/WaterChallengeLogic.h"
#include "play/flow/LevelRewardConfig.h"
#include "play/flow/LevelSceneMgr.h"
#include "play/flow/windows/BetweenBars.h"
#include "play/flow/windows/GiveUpAlert.h"
#include "play/specials/GameItemU.h"
#include "services/EventMgr.h"
#include "services/ads/ADData.h"
#include "services/ads/ADMgr.h"
#include "ui/DifficultyUIU.h"
#include "ui/ShowRef.h"
#include "ui/tween/TweenEx.h"
#include "ui/tween/TweenMakeU.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace vr {

VR_REGISTER_COMPONENT(OutOfStepTips)
VR_REGISTER_COMPONENT(OutOfStepAlert)

namespace {

constexpr std::string_view kInSound = "LevelScene/Out_Of_Steps_In";
constexpr std::string_view kOutSound = "LevelScene/Out_Of_Steps_Out";
constexpr std::string_view kOpenSound = "LevelScene/Continue_Page";
constexpr std::string_view kBuySound = "LevelScene/Buy_Steps";
constexpr std::string_view kTickSound = "LevelScene/SFX_TargetFinish";
constexpr std::string_view kTickEffect = "Effects/Particle/UI/LevelScene/LevelDoneCollectCoinParticle_Hit";
constexpr float kRootY = 30;
// Appended to the season theme's folder to give the path of the offer's prefab.
constexpr std::string_view kBattlePassOffer = "OutOfStep_BattlePass";
// The banner's hold after it has settled.
constexpr float kHold = 0.5f;

// Falls back to Normal while no level config is set, which leaves the windows with their own art.
LevelDifficultyType RunningDifficulty() {
    const auto& level = LevelSceneMgr::levelConfig();
    return level ? level->levelDifficultyType : LevelDifficultyType::Normal;
}

// Both windows swap their background only when this holds, so any other difficulty, a Coin level
// included, keeps the art of the prefab.
bool HardLooking(LevelDifficultyType d) {
    return d == LevelDifficultyType::Hard || d == LevelDifficultyType::SuperHard;
}

int MaxLevel() { return PlayerData::Instance().MaxUnlockLevelId(); }

bool WaterOpen() { return WaterChallengeLogic::Instance().IsModuleOpen(); }

// An unset label is skipped, so callers need not check which labels a layout has.
void SetText(const Ref<Label>& label, const std::string& text) {
    if (Label* l = label.Get()) l->SetText(text);
}

// The season ticket is offered under the window: a season runs, the ticket is not held and its module is in.
bool PassOffered() {
    return BattlePassData::Instance().status != BattlePassData::kNoSeason &&
           !BattlePassLogic::Instance().isBpTicketActivated && CDNMgr::IsDownloadFinish(HDModuleType::BattlePass);
}

// The window's reach from its root's middle: the title banner's top, and its own foot or, while the ticket is
// offered, the offer's under it. A 4:3 tablet's screen is too short for both to stand between the level's bars at
// their size: the offer lay over the booster bar and the title over the top bar.
std::pair<float, float> Reach(Node& root, Node* offer) {
    // With a root 1000 high the foot starts at -500. An offer 200 high with its pivot at 0.5,
    // standing at y -650, reaches down to -750 and becomes the bottom; one lying inside the root
    // changes nothing.
    const RectTransform& box = RectTransform::Of(root);
    float bottom = -box.Height() / 2;
    if (offer) {
        const RectTransform& strip = RectTransform::Of(*offer);
        bottom = std::min(bottom, offer->LocalPosition().y - strip.Height() * strip.Pivot().y);
    }
    return {box.Height() / 2 + kWindowBannerOverhang, bottom};
}

// Rungs count from 0 but the rows are keyed by text from "1", so rung 0 reads row "1". A missing
// row gives null: the price then shows as 0 and OnCoinContinueBtn refuses the purchase.
std::shared_ptr<BuyStepVo> RungRow(int rung) {
    const auto& rows = LevelRewardConfig::Instance().buyStepItems;
    auto it = rows.find(std::to_string(rung + 1));
    return it == rows.end() ? nullptr : it->second;
}

// The boosters a rung gives with its moves, each id as many times as its count.
std::vector<int> PrizeItems(const std::string& prize) {
    // An entry with id 7 and count 2 becomes 7, 7; a count of 0 adds nothing.
    std::vector<int> ids;
    for (const RewardConfig& reward : RewardConfigSet::Create(prize).rewardConfigList)
        for (int i = 0; i < reward.rewardCount; ++i) ids.push_back(reward.itemId);
    return ids;
}

}  // namespace

// The banner.

void OutOfStepTips::OnEnable() {
    Super::OnEnable();
    AudioMgr::StopMusic();
    // Videos are asked for while the banner still plays, because the window picks its first page
    // by whether one is loaded when it opens.
    ADMgr::LoadITRV();
    SetText(titleText, TextU::GetText("2001023"));
    levelDifficultyType = RunningDifficulty();
    if (HardLooking(levelDifficultyType))
        UpdateAlertBg(std::string(DifficultyUIU::kOutOfStepAtlas),
                      DifficultyUIU::GetOutOfStepTipsBGName(levelDifficultyType));
    // The root waits two thirds of the design height above the middle, 1280 on a 1920 screen. It
    // must be placed before the routine starts, since the first move begins from wherever the root
    // stands.
    SetRootY(2.0f / 3.0f * static_cast<float>(ScreenU::DesignSize_Height()));
    // Keeps Update from moving the root until Appear starts the first curve.
    break1 = true;
    StartRoutine(Appear());
}

void OutOfStepTips::Start() {
    Super::Start();
    // The banner spans the screen whatever the window's scale.
    Node* root = rootObj.Get();
    // The width is divided by the root's scale, so the scaling cancels out: 1080 at scale 0.8 is
    // set to 1350 and is drawn 1080 wide again. The check on the scale also keeps a zero out of
    // the division.
    if (Image* bg = bgImage.Get(); bg && root && root->LocalScale().x > 0) {
        auto& box = RectTransform::Of(bg->GetNode());
        box.SetSizeDelta({box.SizeDelta().x / root->LocalScale().x, box.SizeDelta().y});
    }
}

glm::vec2 OutOfStepTips::RootPos() const {
    Node* root = rootObj.Get();
    return root ? RectTransform::Of(*root).AnchoredPosition() : glm::vec2(0.0f);
}

void OutOfStepTips::SetRootY(float y) {
    if (Node* root = rootObj.Get()) RectTransform::Of(*root).SetAnchoredPosition({0, y});
}

// Both moves share one curve, and the two times choose the stretch of it to play. Update reads the
// curve's value as the fraction of the way from beginPos to endPos, so a stretch that does not
// begin near 0 makes the root jump at its start.
void OutOfStepTips::StartCurveMove(glm::vec2 to, float fromTime, float untilTime) {
    curTime = fromTime;
    curveVal = 0;
    beginPos = RootPos();
    endPos = to;
    endTime = untilTime;
    break1 = false;
}

// Drives the banner in turns: Update moves the root along the curve while break1 is false, and
// tweens move it while break1 is true. The waits between the steps have to match the lengths of
// the moves they follow.
Routine OutOfStepTips::Appear() {
    co_await Seconds(0.1);
    AudioMgr::PlaySound(kInSound);
    StartCurveMove({0, kDropY}, 0, kFirstMoveEnd);
    co_await Seconds(kFirstMoveEnd);
    // Takes the root away from Update before the tweens start, otherwise both would write its
    // height in the same frames.
    break1 = true;
    Node* root = rootObj.Get();
    // The drop ends in a small bounce, up to 20 and then back to 0. Only the height of the tweened
    // point is used, as SetRootY puts x at 0.
    if (root)
        TweenMakeU::MakeValueTween([this] { return RootPos(); }, [this](glm::vec2 p) { SetRootY(p.y); },
                                   glm::vec2(0, 20), 1.0f / 6.0f)
            .SetTarget(*root);
    co_await Seconds(1.0 / 6.0);
    if (root)
        TweenMakeU::MakeValueTween([this] { return RootPos(); }, [this](glm::vec2 p) { SetRootY(p.y); },
                                   glm::vec2(0.0f), 0.1f)
            .SetTarget(*root);
    co_await Seconds(kHold);
    AudioMgr::PlaySound(kOutSound);
    StartCurveMove({0, -2.0f / 3.0f * static_cast<float>(ScreenU::DesignSize_Height())}, kSecondMoveStart,
                   kSecondMoveEnd);
    co_await Seconds(kSecondMoveEnd);
    OnCloseBtn_KeepBlackBg();
    // The offer opens after the banner has gone: nothing here may belong to it.
    OutOfStepAlert::PreLoad(AssetQueueU::ApplyQueue(), [] {
        if (AlertMgr* mgr = AlertMgr::Instance())
            mgr->ShowAlert(std::string(OutOfStepAlert::kPath), AlertOpenAnim::Play, AlertDim::Own);
    });
}

void OutOfStepTips::Update(float dt) {
    Super::Update(dt);
    // The clock also runs while break1 holds the curve still. StartCurveMove sets it anew for each
    // move.
    curTime += dt;
    if (!break1) {
        // Stops the clock at the end of the stretch, so a long frame cannot read the curve beyond
        // it.
        curTime = std::min(curTime, endTime);
        curveVal = curve.Evaluate(curTime);
        SetRootY(beginPos.y + (endPos.y - beginPos.y) * curveVal);
    }
    // Closes a banner that stays too long without a new move. The offer is not opened on this
    // path, as only Appear does that after its own close.
    if (curTime > kLifeLimit && !IsDestroyed()) OnCloseBtn();
}

// The offer: prices.

int OutOfStepAlert::GetContinueCount() {
    // The index is held to the last row, so with 5 rows the seventh continue still costs what the
    // fifth did. With no rows the inner result is -1, which becomes 0, and RungRow then finds
    // nothing.
    const int rows = static_cast<int>(LevelRewardConfig::Instance().buyStepItems.size());
    return std::max(0, std::min(LevelSceneMgr::CurCoinAddStepIndex(), rows - 1));
}

int OutOfStepAlert::GetCoinContinuePrice_Orign() {
    auto row = RungRow(GetContinueCount());
    return row ? row->Price : 0;
}

// The discount needs all four: a low enough level, no coin continue ever made, the first rung, and
// too few coins for the full price. Free continues count too, since OnCoinContinueBtn raises the
// total whatever the price was.
bool OutOfStepAlert::IsNeedDiscount() {
    return MaxLevel() <= kDiscountLevel && StatisData::Instance().totalLevelCoinContinueCount == 0 &&
           GetContinueCount() == 0 && PlayerData::Instance().CoinCount() < GetCoinContinuePrice_Orign();
}

int OutOfStepAlert::GetDiscountTenths() {
    const int price = GetCoinContinuePrice_Orign();
    // Ten tenths is the full price; a missing or free row has no share to work out.
    if (price <= 0) return 10;
    // The share of the price the player holds, in whole tenths by integers: q < 0.2 is coins * 10 < price * 2.
    const int64_t coins = PlayerData::Instance().CoinCount();
    // Finds the whole tenths of the price the player can pay, from 1 to 5. At a price of 900 with
    // 400 coins, 4000 is not below 1800, 2700 or 3600 but is below 4500, so the result is 4.
    // Someone holding under a tenth still gets 1 and may be short even of the lowered price.
    for (int tenths = 2; tenths <= 5; ++tenths)
        if (coins * 10 < static_cast<int64_t>(price) * tenths) return tenths - 1;
    return 5;
}

int OutOfStepAlert::GetCoinContinuePrice_Discount() {
    const int price = GetCoinContinuePrice_Orign();
    // The division rounds down: 4 tenths of 900 is 360, and 4 tenths of 895 is 358.
    return IsNeedDiscount() ? price * GetDiscountTenths() / 10 : price;
}

// The first continue has no picture. Index 1 gives CoinContinueReward2, and index 5 and above all
// give CoinContinueReward6.
std::string OutOfStepAlert::ContinueRewardPicture(int index) {
    if (index <= 0) return "";
    return fmt::format("CoinContinueReward{}", std::min(index, 5) + 1);
}

AssetQueuePtr OutOfStepAlert::PreLoad(const AssetQueuePtr& queue, std::function<void()> callback) {
    const std::string picture = ContinueRewardPicture(LevelSceneMgr::CurCoinAddStepIndex());
    // With no picture to load, the callback runs before this returns; otherwise it runs when the
    // queue finishes. Callers have to cope with both.
    if (picture.empty()) {
        if (callback) callback();
        return queue;
    }
    AssetUEx_AssetQueue::LoadSprite(queue, kRewardFolder, picture);
    queue->SetQueueFinishAction(OwnedCallback<>([callback = std::move(callback)] {
        if (callback) callback();
    }));
    return queue;
}

// The offer: opening and panels.

void OutOfStepAlert::OnEnable() {
    Super::OnEnable();
    ObserverMgr::Add_WithArray("Coin_ShowChange", this, &OutOfStepAlert::OnCoinShowChange);
    isSecondAdShow = false;
    isCloseBtnClicked = false;
    // Must come before the page is chosen, as both the choice and InitFirstAd read isAdLoaded.
    RefreshAdFlags();
    // The video page is for the first shortage in a level: no moves added yet, a high enough level
    // that has been played before, today's count below its limit, and a video ready now. If any of
    // these fails the coin page opens.
    const bool firstAd = LevelSceneMgr::totalAddStepCount() == 0 && MaxLevel() >= kFirstAdLevel &&
                         PlayerData::Instance().MaxUnlockLevelPlayCount() >= 1 &&
                         ADData::Instance().todayADLevelContinue_ShowCount1 < kAdDailyLimit && isAdLoaded;
    if (firstAd) {
        // The moves for the first and the second video. They are set only on this path, the one
        // that leads to the video pages.
        adStepNum1 = 2;
        adStepNum2 = 3;
        InitFirstAd();
    } else {
        InitNormal();
    }
    SetText(goldCoinNum, NumberU::GetHumenReadStr(GameMgr::currShowCoinCount()));
    levelDifficultyType = RunningDifficulty();
    if (HardLooking(levelDifficultyType)) {
        UpdateAlertBg(DifficultyUIU::GetOutOfStepBGName(levelDifficultyType));
        UpdateAlertBg2(DifficultyUIU::GetOutOfStepBGName(levelDifficultyType));
    }
    if (Node* root = rootObj.Get()) RectTransform::Of(*root).SetAnchoredPosition({0, kRootY});
}

void OutOfStepAlert::Start() {
    Super::Start();
    InitBattlePass();
    if (Node* root = rootObj.Get()) {
        // Measured on the offer's holder, because InitBattlePass fills it through a callback and
        // the offer itself may not exist yet.
        const auto [top, bottom] = Reach(*root, PassOffered() ? battlePassRoot.Get() : nullptr);
        FitBetweenBars(GetNode(), *root, top, bottom);
    }
    AudioMgr::PlaySound(kOpenSound);
    // Paired with the removal in OnDestroy, while the coin observer is added in OnEnable and
    // removed in OnDisable. Each pair has to stay matched.
    ObserverMgr::Add("AD_RV_LoadSuccess", this, &OutOfStepAlert::UpdateBtns);
    ADMgr::LoadITRV();
    EventMgr::FibEvent("QM_OutOfStepAlert", "total", "Show");
}

void OutOfStepAlert::OnDisable() {
    ObserverMgr::Remove_WithArray("Coin_ShowChange", this, &OutOfStepAlert::OnCoinShowChange);
    Super::OnDisable();
}

void OutOfStepAlert::OnDestroy() {
    ObserverMgr::Remove("AD_RV_LoadSuccess", this, &OutOfStepAlert::UpdateBtns);
    Super::OnDestroy();
}

void OutOfStepAlert::OnCoinShowChange(const EventArgs&) {
    // The shown count is brought to the real balance first, so other readers of it agree with this
    // label.
    GameMgr::currShowCoinCount() = PlayerData::Instance().CoinCount();
    SetText(goldCoinNum, NumberU::GetHumenReadStr(GameMgr::currShowCoinCount()));
}

void OutOfStepAlert::RefreshAdFlags() {
    isAdLoaded = ADMgr::IsRV_Loaded();
    isSecondAdLoaded = ADMgr::IsInter_Loaded();
    // On a low device an interstitial does not count as a second video. With only an interstitial
    // loaded, hasSecondAd is false there and true elsewhere.
    hasSecondAd = isAdLoaded || (!DeviceU::IsLowDevice() && isSecondAdLoaded);
}

void OutOfStepAlert::ShowOnly(Node* panel) {
    Show(normalRoot, normalRoot.Get() == panel);
    Show(firstRoot, firstRoot.Get() == panel);
    Show(secondRoot, secondRoot.Get() == panel);
}

// Pages are opened through here so that adShowTimes stays in step with what is shown: 0 before a
// video has paid, 1 after the first, 2 after the second. UpdateBtns, OnCloseBtn and
// OnAfterAdContinueBtn all branch on it.
void OutOfStepAlert::OpenPage(int adsWatched, const char* titleKey, Node* page) {
    adShowTimes = adsWatched;
    if (LevelQuitTip* tip = levelQuitTip.Get()) tip->SetData();
    SetText(titleText, TextU::GetText(titleKey));
    ShowOnly(page);
}

// The second page has two faces: the steps won so far, or the warning that closing loses them.
void OutOfStepAlert::ShowSecondSteps(bool steps) {
    Show(secondBG, steps);
    Show(stepArea, steps);
    Show(closeTip, !steps);
}

// Sets all five buttons, since the state before may have left any of the others showing.
void OutOfStepAlert::ShowPlayForEveryMove() {
    Show(secondPlayBtn1, true);
    Show(secondPlayBtn2, false);
    Show(secondAdBtn, false);
    Show(secondGrayAdBtn, false);
    Show(secondGrayAdBtn2, false);
}

// Null arguments are skipped, which InitNormal uses to keep the discount badge out of a free
// offer. The badge shows what is taken off, so a price of 4 tenths reads "60% OFF".
void OutOfStepAlert::SetPriceTexts(Label* price, Node* discountObj, Label* discountTex) {
    if (price) price->SetText(NumberU::GetHumenReadStr(GetCoinContinuePrice_Discount()));
    const bool discount = IsNeedDiscount();
    if (discountObj) discountObj->SetActive(discount);
    if (discount && discountTex) discountTex->SetText(fmt::format("{}% OFF", (10 - GetDiscountTenths()) * 10));
}

void OutOfStepAlert::InitBattlePass() {
    Node* holder = battlePassRoot.Get();
    // The offer is the pass's own part, in its module.
    if (!holder || !PassOffered()) return;
    std::string path(NameAlert::BattlePassFolder(BattlePassData::Instance().Theme));
    path += kBattlePassOffer;
    AssetUEx::Instantiate(*this, path, holder, InstanceCallback(*this, [this](const std::string&, Node* offer) {
        if (!offer) return;
        // The card's parts are looked up by path, and a missing one is passed over; renaming them
        // in the prefab would leave the text unset or the button dead without an error.
        if (Node* perk = offer->Find("Card/Perk"))
            if (auto* text = perk->Get<Label>())
                text->SetText(TextU::GetFormatText("2012028", std::vector<std::string>{"2"}));
        if (Node* buy = offer->Find("Card/BuyBtn"))
            if (auto* button = buy->Get<ButtonEx>())
                button->AddListener(OwnedCallback<>(*this, [this] { OnBattlePassBtn(); }));
    }));
}

void OutOfStepAlert::OnBattlePassBtn() {
    // Asked again at the press, as the ticket may have been activated since the offer was made.
    if (BattlePassLogic::Instance().isBpTicketActivated) return;
    BattlePassBuyAlert::Open(BattlePassBuyAlert::kFromOutOfMoves);
}

void OutOfStepAlert::InitNormal() {
    OpenPage(0, "2001016", normalRoot.Get());
    const bool free = MaxLevel() <= kFreeLevel;
    Show(playBtn, !free);
    Show(freeBtn, free);
    if (Node* label = freeBtn ? freeBtn->GetNode().Find("Label") : nullptr)
        if (auto* text = label->Get<Label>()) text->SetText(TextU::GetText("1001012"));
    SetText(playBtnText, TextU::GetText("1001012"));
    SetPriceTexts(playBtnPrice.Get(), free ? nullptr : normalDiscountObj.Get(), normalDiscountTex.Get());
    // SetPriceTexts was given no badge in the free case and so did not touch it; it has to be
    // hidden here.
    if (free) Show(normalDiscountObj, false);
    // Uses the same index as PreLoad, so the picture asked for here is the one loaded before the
    // window opened.
    const std::string picture = ContinueRewardPicture(LevelSceneMgr::CurCoinAddStepIndex());
    Show(continueReward, !picture.empty());
    if (Image* image = continueReward.Get(); image && !picture.empty())
        AssetUEx::LoadSprite(*image, *this, kRewardFolder, picture);
}

void OutOfStepAlert::InitFirstAd() {
    OpenPage(0, "2001016", firstRoot.Get());
    // These three parts are turned on explicitly because OnExitButtonPressed hides them when it
    // shows the quit tip.
    Show(firstBg1, true);
    Show(firstBg2, true);
    Show(firstStepObj, true);
    SetText(firstStepNum1, "+5");
    SetText(firstStepNum2, fmt::format("+{}", adStepNum1));
    SetText(firstStepNum3, fmt::format("+{}", adStepNum2));
    SetPriceTexts(firstPlayBtnPrice.Get(), firstDiscountObj.Get(), firstDiscountTex.Get());
    Show(firstAdBtn, true);
    Show(firstAdBIcon_Ready, isAdLoaded);
    Show(firstAdBIcon_Loading, !isAdLoaded);
}

void OutOfStepAlert::InitSecondAd() {
    // Reached from a video's callback, by which time the window may be gone.
    if (IsDestroyed()) return;
    OpenPage(1, "2013001", secondRoot.Get());
    ShowSecondSteps(true);
    SetText(secondDescTxt, TextU::GetText("2013002"));
    SetText(secondStepNum1, fmt::format("+{}", adStepNum1));
    SetText(secondStepNum2, fmt::format("+{}", adStepNum2));
    SetText(secondGrayStepNum2, fmt::format("+{}", adStepNum2));
    // The second reward stands grey, with its number still readable, until the second video pays
    // and InitSecondAdOver swaps the two sets.
    Show(secondStepNum2, false);
    Show(secondStepBg2, false);
    Show(secondGrayStepNum2, true);
    Show(scondGrayStepBg2, true);
    Show(secondSuccessTip2, false);
    PlayCheckDoneAnim(secondSuccessTip1.Get());
    Show(plusEffect, true);
    Show(secondPlayBtn1, false);
    Show(secondPlayBtn2, true);
    // The grey buttons stand in only for a video that is not loaded. When one is loaded but the
    // daily limit or the level rules it out, ShowGreyButtons therefore shows neither of them.
    const bool offer = hasSecondAd && ADData::Instance().todayADLevelContinue_ShowCount2 < kAdDailyLimit &&
                       MaxLevel() > kSecondAdAboveLevel;
    Show(secondAdBtn, offer);
    if (offer) {
        Show(secondGrayAdBtn, false);
        Show(secondGrayAdBtn2, false);
    } else {
        ShowGreyButtons();
    }
}

void OutOfStepAlert::InitSecondAdOver() {
    if (IsDestroyed()) return;
    OpenPage(2, "2013001", secondRoot.Get());
    ShowSecondSteps(true);
    SetText(secondDescTxt, TextU::GetText("2013003"));
    Show(secondStepNum2, true);
    Show(secondStepBg2, true);
    Show(secondGrayStepNum2, false);
    Show(scondGrayStepBg2, false);
    // The first tick was already animated after the first video, so it is simply shown and only
    // the second one plays.
    Show(secondSuccessTip1, true);
    PlayCheckDoneAnim(secondSuccessTip2.Get());
    Show(plusEffect, false);
    ShowPlayForEveryMove();
}

// A low device uses the second grey button, whose text tells the player to wait; other devices use
// the first. Neither shows while a second video is ready.
void OutOfStepAlert::ShowGreyButtons() {
    if (DeviceU::IsLowDevice()) {
        Show(secondGrayAdBtn, false);
        Show(secondGrayAdBtn2, !hasSecondAd);
        if (!hasSecondAd && !isAdLoaded) UpdateSecondAdGrayBtnTxt();
    } else {
        Show(secondGrayAdBtn, !hasSecondAd);
        Show(secondGrayAdBtn2, false);
    }
}

void OutOfStepAlert::UpdateBtns() {
    RefreshAdFlags();
    // The flags are refreshed on any page, but the buttons change only between the first and the
    // second video, the one time they are on offer.
    if (adShowTimes != 1 || IsDestroyed()) return;
    if (hasSecondAd) isSecondAdShow = true;
    Show(secondAdBtn, hasSecondAd);
    ShowGreyButtons();
}

void OutOfStepAlert::UpdateSecondAdGrayBtnTxt() {
    Label* label = secondGrayAdTxt.Get();
    if (!label) return;
    const std::string waiting = TextU::GetText("2003008");
    // Fitted once with all its dots, the words keep one size while the dots come: a fit to each length would
    // make them swell and shrink with every dot.
    label->SetText(waiting + "...");
    label->fontSize = std::min(label->ShownFontSize(), originFontSize);
    label->bestFit = false;
    // Back to the bare words before the tween is made, as it reads the label's text as its
    // starting value.
    label->SetText(waiting);
    // The tween loops without end and may outlast the label, so it holds a reference that can turn
    // empty instead of a plain pointer.
    Ref<Label> ref = label;
    // The dots appear one by one, for as long as the text is shown.
    TweenMakeU::MakeValueTween([ref] { return ref ? ref->text : std::string(); },
                               [ref](const std::string& shown) {
                                   if (Label* l = ref.Get(); l && l->GetNode().ActiveInHierarchy()) l->SetText(shown);
                               },
                               waiting + "...", 1.5f)
        .SetLoops(-1)
        .SetTarget(*label);
}

// Hides the tick, shows it after a sixth of a second at five times its size and shrinks it to 1
// over a third. The hit effect starts a third of a second in, halfway through the shrinking.
void OutOfStepAlert::PlayCheckDoneAnim(Node* target) {
    if (!target) return;
    AudioMgr::PlaySound(kTickSound);
    Ref<Node> tick = target;
    target->SetActive(false);
    DelayedCall(1.0f / 6.0f, [tick] {
        Node* node = tick.Get();
        if (!node) return;
        node->SetActive(true);
        node->SetLocalScale(glm::vec3(5, 5, 0));
        TweenEx::ScaleToU(node, glm::vec3(1, 1, 0), 1.0f / 3.0f).SetEase(Ease::OutBack);
    });
    DelayedCall(1.0f / 3.0f, [this, tick] {
        Node* node = tick.Get();
        if (!node || !node->Parent()) return;
        // Made under the tick's parent, not under the tick, so the tick's changing scale does not
        // reach the effect.
        AssetUEx::Instantiate(*this, kTickEffect, node->Parent(),
                              InstanceCallback(*this, [tick](const std::string&, Node* made) {
                                  if (!made) return;
                                  if (Node* at = tick.Get()) made->SetLocalPosition(at->LocalPosition());
                                  made->GetWorld().DestroyAfter(*made, 1.0f);
                              }));
    });
}

// Hides the content while a video plays but leaves the window open, so its page and adShowTimes
// are kept for the return.
void OutOfStepAlert::ShowRoot(bool shown) {
    if (IsDestroyed()) return;
    if (Node* root = rootObj.Get()) root->SetActive(shown);
}

// The offer: buying moves.

void OutOfStepAlert::OnCoinContinueBtn() {
    EventMgr::FibEvent("QM_OutOfStepAlert", "total", "ClickCoin");
    if (WaterOpen()) EventMgr::FibEvent("WaterChanllege", "0utofstep", "CoinClick");
    // Read before any counter is raised, so the price and the prize belong to the same rung. The
    // local shared pointer keeps the row alive for the lines after the window closes.
    auto row = RungRow(GetContinueCount());
    if (!row) {
        Log::Error("the out-of-moves offer has no price for continue {}", GetContinueCount() + 1);
        return;
    }
    int price = GetCoinContinuePrice_Discount();
    if (MaxLevel() <= kFreeLevel) {
        EventMgr::FibEvent("NewFriendTask", "k5", fmt::format("Level_{}", MaxLevel()));
        // A free continue passes the coin check below with an empty purse and skips the charge,
        // yet still counts as a coin continue.
        price = 0;
    }
    // Too few coins opens the store and changes nothing else, so the same offer can be taken
    // afterwards.
    if (PlayerData::Instance().CoinCount() < price) {
        OpenCoinStore(true);
        return;
    }
    if (WaterOpen()) EventMgr::FibEvent("WaterChanllege", "0utofstep", "CoinFinish");
    // The charge comes before the window closes or any moves are added; if it is refused, nothing
    // is given and the offer stays open.
    if (price > 0 && !RewardU::CostItem(2, price, "OutOfStep")) return;
    const BuyStepVo& bought = *row;
    CloseRemovingDim();
    LevelSceneMgr::AddExtraStep(bought.Steps);
    ++LevelSceneMgr::coinAddStepCount();
    StatisData& statis = StatisData::Instance();
    // Saved at once, as this total is what ends the first-purchase discount for good.
    ++statis.totalLevelCoinContinueCount;
    statis.SaveData();
    // Paid for: what finds too few plain jewels now waits with the start boosters for a later move.
    if (!bought.Prize.empty()) GameItemU::UseStartItem_NormalOrKeep(PrizeItems(bought.Prize));
    AudioMgr::PlaySound(kBuySound);
    // The banner stopped the music when it appeared, so a purchase has to start it again, here and
    // in OnAfterAdContinueBtn.
    AudioMgrU::PlayBGM_ContinueBgMusic();
}

// The store opens over the offer, which stays open for when the player comes back with coins.
void OutOfStepAlert::OpenCoinStore(bool isMoreCoinLink) {
    AlertMgr* alerts = AlertMgr::Instance();
    if (!alerts || !CoinStoreAlert::IsShipped()) return;
    alerts->ShowAlert(std::string(CoinStoreAlert::kPath), AlertOpenAnim::None, AlertDim::Own,
                      OpenedAs<CoinStoreAlert>([isMoreCoinLink](CoinStoreAlert& store) {
                          if (isMoreCoinLink) store.SetCoinLink();
                      }),
                      CoinStoreAlert::PreLoad());
}

void OutOfStepAlert::OnCoinStorylicked() {
    // The store is told about the shortage only when the player cannot pay the current, possibly
    // discounted, price.
    OpenCoinStore(PlayerData::Instance().CoinCount() < GetCoinContinuePrice_Discount());
}

// The offer: videos.

void OutOfStepAlert::ContinueAdBtnCallback1() {
    if (!ADMgr::IsRV_Loaded()) return;
    // Hidden before the video is requested: if this came after, a callback arriving early would
    // show the root only for it to be hidden again.
    ShowRoot(false);
    // A video that ends without paying out, or that the network will not show after all, gives the offer back as
    // it was.
    if (!ADMgr::ShowRV("OutStep_AdContinue1", OwnedCallback<>(*this, [this] { OnLookAdEnd(); }),
                       OwnedCallback<>(*this, [this] { OnAdGone(); }))) {
        ShowRoot(true);
        return;
    }
    EventMgr::FibEvent("QM_OutOfStepAlert", "total", "Watch1");
}

// A video that paid shows the offer again as its reward moves it on; one that did not gives the offer back as it
// was, a moment after the close, so that the offer it left does not flash up between a close and its reward.
void OutOfStepAlert::OnAdGone() {
    DelayedCall(ADMgr::kRewardAfterCloseSeconds, [this] { ShowRoot(true); });
}

void OutOfStepAlert::OnLookAdEnd() {
    ShowRoot(true);
    // A new reward brings back the warning, so the next press on close asks again before anything
    // is lost.
    isCloseBtnClicked = false;
    if (adShowTimes == 0) {
        // The video just watched may no longer be loaded, so the flags are read anew before
        // InitSecondAd decides on a second one.
        RefreshAdFlags();
        ADData& ads = ADData::Instance();
        // Counted when the video pays, not when it starts, so one broken off does not use up the
        // day's limit.
        ++ads.todayADLevelContinue_ShowCount1;
        ads.SaveData();
        if (hasSecondAd && ads.todayADLevelContinue_ShowCount2 < kAdDailyLimit && MaxLevel() > kSecondAdAboveLevel)
            isSecondAdShow = true;
        InitSecondAd();
    }
    if (WaterOpen()) EventMgr::FibEvent("WaterChanllege", "ad", "Finish");
}

void OutOfStepAlert::ContinueAdBtnCallback2() {
    if (!ADMgr::IsRV_Loaded() && !ADMgr::IsInter_Loaded()) return;
    ShowRoot(false);
    // A video the network will not show after all leaves the interstitial, if one is ready; with neither shown the
    // offer comes back as it was.
    bool shown = ADMgr::IsRV_Loaded() &&
                 ADMgr::ShowRV("OutStep_AdContinue2", OwnedCallback<>(*this, [this] { OnLookAdEndRV(); }),
                               OwnedCallback<>(*this, [this] { OnAdGone(); }));
    // The interstitial has a single callback, which shows the root again and grants the reward in
    // the same way as the second video.
    if (!shown && ADMgr::IsInter_Loaded())
        shown = ADMgr::ShowInter_Force("OutStep_AdContinue2", OwnedCallback<>(*this, [this] { OnLookAdEndIN(); }));
    if (!shown) {
        ShowRoot(true);
        return;
    }
    EventMgr::FibEvent("QM_OutOfStepAlert", "total", "Watch2");
    if (WaterOpen()) EventMgr::FibEvent("WaterChanllege", "ad", "Watch");
}

void OutOfStepAlert::OnLookAdEndRV() {
    ShowRoot(true);
    isCloseBtnClicked = false;
    // Moves on to the page with both rewards only after the first video has paid, and counts
    // against the second video's own daily limit.
    if (adShowTimes > 0) {
        ADData& ads = ADData::Instance();
        ++ads.todayADLevelContinue_ShowCount2;
        ads.SaveData();
        InitSecondAdOver();
    }
    if (WaterOpen()) EventMgr::FibEvent("WaterChanllege", "ad", "Finish");
}

void OutOfStepAlert::OnLookAdEndIN() { OnLookAdEndRV(); }

void OutOfStepAlert::OnAfterAdContinueBtn() {
    CloseRemovingDim();
    // With the numbers set in OnEnable this gives 2 moves after one video and 2 + 3 = 5 after two.
    const int moves = adStepNum1 + (adShowTimes >= 2 ? adStepNum2 : 0);
    LevelSceneMgr::AddExtraStep(moves);
    ++LevelSceneMgr::adAddStepCount();
    StatisData& statis = StatisData::Instance();
    ++statis.totalLevelADContinueCount;
    statis.SaveData();
    AudioMgr::PlaySound(kBuySound);
    AudioMgrU::PlayBGM_InLevelScene();
}

// The offer: closing.

void OutOfStepAlert::CloseRemovingDim() {
    blackBgShowHideType = AlertDim::Own;
    BaseAlert::OnCloseBtn();
}

// With no video watched there is nothing to lose, so the press goes straight to the exit.
// Otherwise the first press shows the moves that would be lost, "+2" or "+5", and only a second
// one exits.
void OutOfStepAlert::OnCloseBtn() {
    if (adShowTimes == 0 || isCloseBtnClicked) {
        OnExitButtonPressed();
        return;
    }
    isCloseBtnClicked = true;
    ShowOnly(secondRoot.Get());
    ShowSecondSteps(false);
    SetText(titleText, TextU::GetText("2001016"));
    if (adShowTimes >= 2) {
        SetText(loseStepNum, fmt::format("+{}", adStepNum1 + adStepNum2));
        ShowPlayForEveryMove();
        return;
    }
    // A video may have loaded or gone since the page opened, so the flags are read again before
    // the buttons are chosen.
    RefreshAdFlags();
    Show(secondAdBtn, hasSecondAd);
    ShowGreyButtons();
    Show(secondPlayBtn1, false);
    Show(secondPlayBtn2, true);
    SetText(loseStepNum, fmt::format("+{}", adStepNum1));
}

void OutOfStepAlert::OnExitButtonPressed() {
    // While the tip has something to show, the press only swaps it in for the first page's parts
    // and the warning. The level is left once ShowTip returns false or there is no tip.
    if (LevelQuitTip* tip = levelQuitTip.Get(); tip && tip->ShowTip()) {
        Show(closeTip, false);
        Show(firstBg1, false);
        Show(firstBg2, false);
        Show(firstStepObj, false);
        return;
    }
    LevelLeaveU::LeaveLevel(LevelLeaveWay::OutOfStep, *this);
}

}  // namespace vr

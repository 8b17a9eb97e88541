/*
 * Presents the bought perks as a timed chain of tweens and then hands over to the pass window.
 * InitUI keeps the purchase's flags, locks the continue button, asks for one reward icon per perk
 * and starts Present, whose last step unlocks the button. OnCloseBtn lets one continue through: in
 * a level it saves and closes at once, elsewhere it starts FlyAway, which fades the content, flies
 * the icons, closes the window and opens the pass. The singleReward slots are filled by
 * instantiation callbacks, so the steps that use them skip an empty one.
 */
#include "meta/events/BattlePassBuyRewardsAlert.h"

#include "app/player/PlayerData.h"
#include "app/save/ServerData.h"
#include "app/shell/SceneMgr.h"
#include "app/text/TextU.h"
#include "core/NameAlert.h"
#include "core/ObserverMgr.h"
#include "core/ScreenU.h"
#include "engine/widgets/LeastHeight.h"
#include "engine/widgets/UiScreen.h"
#include "meta/events/BattlePassAlert.h"
#include "services/ads/ADU.h"
#include "ui/tween/TweenEx.h"

#include <utility>

namespace vr {

VR_REGISTER_COMPONENT(BattlePassBuyRewardsAlert)

namespace {

// These ids are the leading numbers of kMovesReward, kLivesReward and kNoAdsReward in the header.
// PreLoad works from the ids and MakeReward from the strings, so a change to one needs the same
// change in the other.
constexpr int32_t kMovesItem = 32;
constexpr int32_t kLivesItem = 33;
constexpr int32_t kNoAdsItem = 34;
constexpr float kCardPop = 0.2833f;
constexpr float kGlowFade = 1.0f / 6.0f;
constexpr float kSlide = 1.0f / 6.0f;
constexpr float kSettle = 0.1333f;
constexpr float kGrownScale = 1.1f;
constexpr float kEndingFade = 0.25f;
constexpr double kEndingWait = 2.0;
// The content reaches from the banner's top to the perks' line; the tap line stands over the screen's foot on its
// own. On a screen shorter than a phone's the content is shrunk into the band between the counters and the tap line.
constexpr float kContentTop = 680;
// Both content edges are measured from the screen's middle with y upwards, so the foot is
// negative.
constexpr float kContentBottom = -460;
constexpr float kUnderTopBars = 280;
constexpr float kOverTapLine = 220;
constexpr float kBannerLift = 130;

// The "2" fills the text's placeholder for the number of moves; it is written here by hand and is
// not read from the reward string.
std::string MovesText() { return TextU::GetFormatText("2012028", std::vector<std::string>{"2"}); }

// With no scene manager the answer is false, so the window takes the route for outside a level.
bool InLevel() {
    const SceneMgr* scenes = SceneMgr::Instance();
    return scenes && scenes->IsInLevelScene();
}

// The alpha is zeroed before the tween starts, so the glow rises from nothing whatever value the
// layout left in it.
void FadeGlow(const Ref<Image>& glow) {
    if (Image* image = glow.Get()) {
        image->GetNode().SetActive(true);
        image->color.a = 0.0f;
        TweenEx::FadeToU(image, 1.0f, kGlowFade);
    }
}

}  // namespace

// The caller passes this queue to ShowAlert along with the window. It holds the prefab that
// MakeReward instantiates besides the three pictures, and it asks for the no-ads picture even when
// that perk will not be shown.
AssetQueuePtr BattlePassBuyRewardsAlert::PreLoad() {
    AssetQueuePtr queue = AssetQueueU::ApplyQueue();
    for (int32_t item : {kLivesItem, kNoAdsItem, kMovesItem}) AssetUEx::LoadItemSprite(queue, item, false, {});
    AssetUEx_AssetQueue::LoadAsset(queue, SingleReward::kPrefabPath, {}, AssetKind::Template);
    return queue;
}

void BattlePassBuyRewardsAlert::Start() {
    Super::Start();
    FitContentUnderCounters();
    if (ButtonEx* b = closeBtn.Get()) b->AddListener(OwnedCallback<>(*this, [this] { OnCloseBtn(); }));
}

// Shrinks the content only when it does not fit. With a design height of 1920 and no notch, half
// is 960 and the band runs from 680 down to -740, so content from 680 to -460 just fits and stays
// as laid out. At 1600 the top falls to 520 and the content is scaled and moved. A banner raises
// the band's foot by 130.
void BattlePassBuyRewardsAlert::FitContentUnderCounters() {
    Node* content = root ? &root->GetNode() : nullptr;
    if (!content) return;
    const float half = static_cast<float>(UiScreen::DesignHeight()) / 2;
    const float top = half - kUnderTopBars - static_cast<float>(ScreenU::GetNotchHeight());
    const float bottom = -half + kOverTapLine + (ADU::IsMatchAdShowEnv_Banner() ? kBannerLift : 0);
    if (kContentTop <= top && kContentBottom >= bottom) return;
    const BandFit fit = FitSpanInBand(kContentTop, kContentBottom, top, bottom);
    content->SetLocalScale(fit.scale);
    content->SetLocalPosition({0, fit.y, 0});
}

void BattlePassBuyRewardsAlert::InitUI(const IapProductPtr& boughtProduct, bool purchaseSuccess, bool removeAds) {
    product = boughtProduct;
    isPurchaseSuccess = purchaseSuccess;
    isRevmoveAds = removeAds;
    isPickReward = false;
    // Stays off until Present has run to its end; OnEscape reads the same flag, so the back key
    // waits as well.
    if (ButtonEx* b = closeBtn.Get()) b->SetInteractable(false);
    if (Node* card = removeAdObj.Get()) card->SetActive(removeAds);
    MakeReward(moveObj, kMovesReward, singleReward1);
    // Without the perk singleReward3 stays empty and its card inactive, and the loops over the
    // three displays pass over it.
    if (removeAds) MakeReward(removeAdObj, kNoAdsReward, singleReward3);
    MakeReward(lifeObj, kLivesReward, singleReward2);
    StartRoutine(Present());
}

// The slot is written when the icon has been made, which may be after this call returns. So held
// must be a member of the window and never a local, and the reward text is copied into a string
// that the callback owns.
void BattlePassBuyRewardsAlert::MakeReward(const Ref<Node>& card, std::string_view reward, Ref<SingleReward>& held) {
    Node* parent = card.Get();
    if (!parent) return;
    const std::string shown(reward);
    Ref<SingleReward>* slot = &held;
    AssetUEx::Instantiate(*this, SingleReward::kPrefabPath, parent,
                          InstanceCallback(*this, [shown, slot](const std::string&, Node* node) {
                              SingleReward* icon = node ? node->Get<SingleReward>() : nullptr;
                              // A failed load or a prefab without the component leaves the slot
                              // empty; the card then pops in without an icon and nothing flies for
                              // it.
                              if (!icon) return;
                              node->SetLocalScale(1.0f);
                              node->SetActive(true);
                              icon->SetData(RewardConfig::Create(shown), SingleRewardType::Spin);
                              *slot = Ref<SingleReward>(*icon);
                          }));
}

// Card and text are taken by value because the coroutine outlives the call expression: a reference
// to a temporary such as MovesText() could dangle after a suspension. The step lasts 0.2833 +
// 0.0833, about 0.37 seconds.
Routine BattlePassBuyRewardsAlert::CardPopIn(Ref<Node> card, std::string text) {
    if (Label* line = rewardDescTxt.Get()) {
        line->alpha = 0.0f;
        line->SetText(text);
        TweenEx::FadeToU(line, 1.0f, kCardPop);
    }
    if (Node* c = card.Get()) {
        c->SetActive(true);
        c->SetLocalScale(0.0f);
        TweenEx::ScaleToU(c, 1.0f, kCardPop);
    }
    co_await Seconds(kCardPop);
    co_await Seconds(1.0 / 12);
}

// The waits are cut to the slide: with settle at 0.05 the line starts fading after 0.05 seconds,
// and 0.1167 later, at 0.1667, the card has just finished growing and sliding and starts to shrink
// back. A longer settle leaves the card standing enlarged; a shorter one starts the shrink while
// the growth still runs.
Routine BattlePassBuyRewardsAlert::CardToSlot(Ref<Node> card, float x, float settle) {
    if (Node* c = card.Get()) {
        TweenEx::ScaleToU(c, kGrownScale, kSlide);
        TweenEx::LocalMoveXToU(c, x, kSlide);
    }
    co_await Seconds(settle);
    if (Label* line = rewardDescTxt.Get()) TweenEx::FadeToU(line, 0.0f, kSettle);
    co_await Seconds(0.1167);
    if (Node* c = card.Get()) TweenEx::ScaleToU(c, 1.0f, kSettle);
    co_await Seconds(kSettle);
}

// Hides by scale and alpha and leaves the active flags alone, so the choice InitUI made for the
// no-ads card survives. Present needs these zeros as the starting point of its tweens.
void BattlePassBuyRewardsAlert::HideAll() {
    for (const Ref<Node>& hidden : {title, ticketObj, moveObj, lifeObj, removeAdObj})
        if (Node* n = hidden.Get()) n->SetLocalScale(0.0f);
    if (Label* t = ticketDescTxt.Get()) t->GetNode().SetLocalScale(0.0f);
    for (const Ref<Image>& glow : {ticketBgEff, moveEff, lifeEff, removeAdEff})
        if (Image* g = glow.Get()) g->color.a = 0.0f;
    if (Label* line = rewardDescTxt.Get()) line->alpha = 0.0f;
}

// A coroutine's frame cannot hold a braced list: the loops over several displays live in plain functions.
void BattlePassBuyRewardsAlert::SendDisplaysAway() {
    // Takes the icons out of their cards before FlyAway fades root, so that they no longer hang on
    // the cards they came from. Without a flyRoot they stay where they are.
    Node* above = flyRoot.Get();
    for (const Ref<SingleReward>& shown : {singleReward1, singleReward2, singleReward3})
        if (SingleReward* icon = shown.Get(); icon && above) icon->GetNode().SetParent(above, true);
}

void BattlePassBuyRewardsAlert::FlyDisplays() {
    for (const Ref<SingleReward>& shown : {singleReward1, singleReward2, singleReward3})
        if (SingleReward* icon = shown.Get()) icon->RewardFly();
}

// The opening takes 0.7 seconds: the title ends at about 0.68 and the ticket at 0.7, while the
// ticket's caption, begun at 0.4, still has 0.1 seconds to run as the first card pops in.
Routine BattlePassBuyRewardsAlert::Present() {
    HideAll();
    co_await Seconds(0.05);
    if (Node* t = title.Get()) TweenEx::ScaleToU(t, 1.0f, 0.6333f).SetEase(Ease::OutBack);
    co_await Seconds(0.25);
    if (Node* t = ticketObj.Get()) TweenEx::ScaleToU(t, 1.0f, 0.4f).SetEase(Ease::OutBack);
    if (Image* glow = ticketBgEff.Get()) TweenEx::FadeToU(glow, 1.0f, 0.3f);
    co_await Seconds(0.1);
    if (Label* t = ticketDescTxt.Get()) TweenEx::ScaleToU(&t->GetNode(), 1.0f, 0.4f).SetEase(Ease::OutBack);
    co_await Seconds(0.3);

    co_await CardPopIn(moveObj, MovesText());
    const std::string livesText = TextU::GetText("2012017");
    // Two cards end at -165 and 165. With the no-ads perk there are three: the moves go to -330,
    // the no-ads card to 330, and the lives card is not slid, so it keeps its laid-out place.
    if (!isRevmoveAds) {
        FadeGlow(moveEff);
        co_await Seconds(0.45);
        co_await CardToSlot(moveObj, -xOffset2, 0.05f);
        co_await CardPopIn(lifeObj, livesText);
        FadeGlow(lifeEff);
        co_await Seconds(1.1167);
        // Written out instead of calling CardToSlot, which would fade the line: the lives are the
        // last perk and their text stays on screen.
        if (Node* c = lifeObj.Get()) {
            TweenEx::ScaleToU(c, kGrownScale, kSlide);
            TweenEx::LocalMoveXToU(c, xOffset2, kSlide);
        }
        co_await Seconds(kSlide);
        if (Node* c = lifeObj.Get()) TweenEx::ScaleToU(c, 1.0f, kSettle);
        // Shorter than the settling tween of 0.1333 seconds, so the tap line comes in as the card
        // reaches its size.
        co_await Seconds(0.1);
    } else {
        FadeGlow(moveEff);
        co_await Seconds(0.45);
        co_await CardToSlot(moveObj, -xOffset1, 0.05f);
        co_await CardPopIn(removeAdObj, TextU::GetText("2012029"));
        FadeGlow(removeAdEff);
        co_await Seconds(1.1167);
        co_await CardToSlot(removeAdObj, xOffset1, 0.05f);
        co_await CardPopIn(lifeObj, livesText);
        FadeGlow(lifeEff);
        co_await Seconds(0.1);
    }
    if (ClipPlayer* hint = tapToContinue.Get()) {
        StandTapLineOverFoot(hint->GetNode());
        hint->SetTrigger("showtaptxt");
    }
    if (ButtonEx* b = closeBtn.Get()) b->SetInteractable(true);
}

void BattlePassBuyRewardsAlert::OnCloseBtn() {
    // The flag turns away a second tap while FlyAway still runs. Without a successful purchase
    // this returns too, and the window stays open.
    if (isPickReward || !isPurchaseSuccess) return;
    isPickReward = true;
    if (ButtonEx* b = closeBtn.Get()) b->SetInteractable(false);
    // In a level nothing flies: the coin and life displays are told to refresh, the save is made
    // and the window closes in the same call.
    if (InLevel()) {
        ObserverMgr::Notify_WithArray("Coin_ShowChange");
        ObserverMgr::Notify_WithArray("Life_ShowChange");
        PlayerData::Instance().SaveCoinAndItem();
        Super::OnCloseBtn();
    } else {
        StartRoutine(FlyAway());
    }
    // Sent on both routes; outside a level it goes out when FlyAway has only begun, before the
    // window closes. A missing product is sent as an empty std::any and not as one holding a null
    // pointer, so has_value() tells the two apart.
    ObserverMgr::Notify_Object("CoinStore_PaySuccess", product ? std::any(product) : std::any());
}

void BattlePassBuyRewardsAlert::OnEscape() {
    // A missing button does not block the key; only one that is present and locked does.
    if (const ButtonEx* button = closeBtn.Get(); button && !button->IsInteractable()) return;
    OnCloseBtn();
}

Routine BattlePassBuyRewardsAlert::FlyAway() {
    // Must come before the fade of root on the next line.
    SendDisplaysAway();
    if (CanvasGroup* content = root.Get()) TweenEx::FadeToU(content, 0.0f, kEndingFade);
    if (AlertMgr* mgr = AlertMgr::Instance()) {
        if (Node* dim = mgr->GetCurrentBlackBg(); dim && !dim->Destroying()) {
            if (auto* image = dim->Get<Image>()) {
                // A tween still running on the dim would write the same alpha as the new fade, so
                // it is ended first. The dim is destroyed after the same 0.25 seconds that the
                // fade takes.
                TweenEx::KillTweensU(image);
                TweenEx::FadeToU(image, 0.0f, kEndingFade);
                dim->GetWorld().DestroyAfter(*dim, kEndingFade);
            } else {
                dim->GetWorld().Destroy(*dim);
            }
        }
    }
    co_await Seconds(kEndingFade);
    FlyDisplays();
    // Leaves the icons two seconds of flight before the window closes, since OnDestroy removes
    // those that are left.
    co_await Seconds(kEndingWait);
    // The dim went with the fade: the window closes without taking another. (The keep-the-dim close would come
    // back through this window's own continue.)
    blackBgShowHideType = AlertDim::None;
    // Calls the base directly: this class's own OnCloseBtn would return at once, as isPickReward
    // is already set.
    Super::OnCloseBtn();
    // The local save is made before the cloud save is requested, and both before the pass window
    // opens.
    PlayerData::Instance().SaveCoinAndItem();
    ServerData::SaveData_Player_ToCloud();
    if (AlertMgr* mgr = AlertMgr::Instance())
        mgr->ShowAlert(NameAlert::Alert_BattlePass(), AlertOpenAnim::Play, AlertDim::Own,
                       OpenedAs<BattlePassAlert>([](BattlePassAlert& pass) { pass.ShowUnlockTicket(); }),
                       BattlePassAlert::PreLoad());
}

void BattlePassBuyRewardsAlert::OnDestroy() {
    if (ButtonEx* b = closeBtn.Get()) b->RemoveAllListeners();
    // The icons are destroyed by hand because SendDisplaysAway may have moved them out of their
    // cards. One that is already being destroyed is skipped.
    for (const Ref<SingleReward>& shown : {singleReward1, singleReward2, singleReward3})
        if (SingleReward* icon = shown.Get(); icon && !icon->GetNode().Destroying())
            icon->GetWorld().Destroy(icon->GetNode());
    Super::OnDestroy();
}

}  // namespace vr

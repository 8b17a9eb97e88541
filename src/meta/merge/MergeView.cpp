// The merge board's window: opening and fitting it, the level bar, the stock and its buttons, the new-piece
// sequence and the big reward, the videos, the bubble tip, the mascot, the guide's hooks and closing.
#include "meta/merge/MergeView.h"

#include "app/AudioMgr.h"
#include "app/ConfigMgr.h"
#include "app/DeviceU.h"
#include "app/GameMgr.h"
#include "app/items/RewardU.h"
#include "app/player/PlayerData.h"
#include "app/save/DBU.h"
#include "app/text/TextU.h"
#include "core/AddressU.h"
#include "core/CosmeticRandom.h"
#include "core/ModuleTypes.h"
#include "core/NameAlert.h"
#include "core/ObserverMgr.h"
#include "core/ScreenU.h"
#include "core/TimeU.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/widgets/LeastHeight.h"
#include "engine/widgets/RectTransform.h"
#include "main/MainScene.h"
#include "meta/merge/MergeBoardU.h"
#include "meta/merge/MergeData.h"
#include "meta/merge/MergeEndlessGiftAlert.h"
#include "meta/merge/MergeGuideAlert.h"
#include "meta/merge/MergeHelpAlert.h"
#include "meta/merge/MergeLogic.h"
#include "meta/merge/MergeNewItem.h"
#include "meta/merge/MergeWindowView.h"
#include "play/flow/windows/GameStartAlert.h"
#include "rewards/overlays/FlyRewardMergeActivity.h"
#include "services/ads/ADData.h"
#include "services/ads/ADMgr.h"
#include "services/ads/ADU.h"
#include "ui/tween/TweenEx.h"
#include "ui/widgets/TipU.h"

#include <algorithm>

namespace vr {

VR_REGISTER_COMPONENT(MergeView)

namespace {

constexpr std::string_view kAtlas = "Atlas/Merge_remote";
constexpr std::string_view kHalloweenAtlas = "Atlas/Merge_Halloween_remote";
constexpr std::string_view kThanksgivingAtlas = "Atlas/Merge_Thanksgiving_remote";
constexpr std::string_view kEndedText = "1002021";
constexpr std::string_view kNoNetworkText = "2015003";
constexpr std::string_view kNoVideoText = "2015002";
constexpr std::string_view kVideoPlacement = "MergeView";
constexpr std::string_view kBubbleVideoPlacement = "MergeView2";
constexpr std::string_view kBubbleUnfold = "MainScene/Bubble_Unfold";
constexpr std::string_view kBarSound = "MainScene/Area_Progress_Bar_fill";
constexpr std::string_view kPieceFlySound = "MainScene/Thanksgiving_Items_Fiy";
constexpr std::string_view kParticleSound = "MainScene/Area_Particle";
constexpr std::string_view kParticle2Sound = "MainScene/Area_Particle2";
constexpr std::string_view kHighlightPath = "Prefabs_remote/UI/Merge/MergeDragLight";
constexpr std::string_view kLightPath = "Prefabs_remote/UI/Merge/MergeLight";
constexpr std::string_view kCreateLightPath = "Prefabs_remote/UI/Merge/MergeCreateLight";
constexpr std::string_view kRewardBoxPath = "Prefabs_remote/UI/Merge/MergeRewardBox";
constexpr int32_t kMergeItem = 41;
// Ten days. OnEnable adds it to the opening time to make the window's own endTime, which
// OnClickPlay checks; the season's end is a separate value, MergeData's endTime.
constexpr int64_t kSeasonWindowMs = 10LL * TimeU::kDayMs;
constexpr float kMusicFade = 0.2f;
constexpr float kAdTipDelay = 0.8f;
constexpr float kAdTipShow = 0.2f;
constexpr float kAdTipHide = 0.15f;
constexpr float kAdTipStay = 3.0f;
constexpr float kGuideDelay = 0.5f;
constexpr float kGuideOpenDelay = 0.2f;
constexpr float kGuideStepDelay = 0.1f;
constexpr float kTalkStay = 3.0f;
constexpr float kBarFill = 0.5f;
constexpr float kBarFillDelay = 0.2f;
constexpr float kBarScrollTime = 0.3f;
constexpr float kIconShrink = 0.2f;
constexpr float kIconStep = 0.3f;
constexpr float kIconSettle = 0.1f;
constexpr float kBigRewardShowDelay = 1.0f;
constexpr float kTipRise = 90.0f;
// Distance from the middle past which a bubble's tip moves aside. The limit itself still counts as
// the middle: x = -200 gives LeftUp, x = -180 gives Up.
constexpr float kTipSideLimit = 180.0f;
constexpr float kBigTipShift = 100.0f;

MergeData& Data() { return MergeData::Instance(); }

void Show(const Ref<Node>& part, bool shown) {
    if (Node* n = part.Get()) n->SetActive(shown);
}

void SetText(const Ref<Label>& label, const std::string& text) {
    if (Label* l = label.Get()) l->SetText(text);
}

void ShowMainUI(bool shown) {
    if (MainScene* scene = MainScene::instance()) scene->ShowMainUI(shown);
}

DirectionType ArrowFor(float x) {
    if (x < -kTipSideLimit) return DirectionType::LeftUp;
    if (x > kTipSideLimit) return DirectionType::RightUp;
    return DirectionType::Up;
}

// Compares the videos already paid today with the daily limit. OnLookAdEnd raises the count, so
// the button states must be refreshed after it.
bool VideoLeftToday() { return Data().mergeAdDailyTimes < ADCountMgr::GetADCount_Merge(); }

}  // namespace

// PreLoad asks for the same sprite names whichever atlas is chosen, so a theme's atlas has to
// carry the full set of names. A theme without a case here uses the plain atlas.
std::string MergeView::AtlasPath() {
    switch (Data().Theme) {
        case ActivityTheme::Halloween:
            return std::string(kHalloweenAtlas);
        case ActivityTheme::ThanksgivingDay:
            return std::string(kThanksgivingAtlas);
        default:
            return std::string(kAtlas);
    }
}

// Needs no open window: the caller passes the queue to ShowAlert along with the window's name.
// Rows without an icon are skipped, and the level pictures are named by their number, from "1" up
// to kMaxLevel.
AssetQueuePtr MergeView::PreLoad() {
    AssetQueuePtr queue = AssetQueueU::ApplyQueue();
    const std::string atlas = AtlasPath();
    for (const auto& [key, row] : MergeItemExcel::Instance().items)
        if (row && !row->Icon.empty()) AssetUEx_AssetQueue::LoadSprite(queue, atlas, row->Icon);
    for (int32_t level = 1; level <= MergeLogic::kMaxLevel; ++level)
        AssetUEx_AssetQueue::LoadSprite(queue, atlas, std::to_string(level));
    AssetUEx_AssetQueue::LoadSprite(queue, atlas, "max");
    AssetUEx_AssetQueue::LoadSprite(queue, atlas, "pao");
    return queue;
}

// --- Opening ------------------------------------------------------------------------------------------------------

void MergeView::Awake() {
    Super::Awake();
    // The paths must be set before the first TakeEffect, which makes a new effect from the stock's
    // path when nothing is idle.
    createLightPool.path = kCreateLightPath;
    inLightPool.path = kHighlightPath;
    lightPool.path = kLightPath;
    // The child order in the layout carries meaning here: child 0 belongs to level 1, so level n
    // is found at index n - 1 in both levelIconList and effPosList. Reordering the children would
    // light or hit the wrong places.
    if (Node* icons = levelIcons.Get())
        for (size_t i = 0; i < icons->ChildCount(); ++i) levelIconList.emplace_back(icons->Child(i));
    if (Node* places = effPos.Get())
        for (size_t i = 0; i < places->ChildCount(); ++i) effPosList.emplace_back(places->Child(i));
}

void MergeView::Start() {
    Super::Start();
    // The flag keeps a repeated Start from subscribing twice. OnDestroy removes these four
    // handlers by the same event names and methods, so a handler added here needs its removal
    // there.
    if (!handlersAdded_) {
        handlersAdded_ = true;
        ObserverMgr::Add_Bool("AD_Banner_LoadResult", this, &MergeView::OnShowBanner);
        ObserverMgr::Add("AD_RV_LoadSuccess", this, &MergeView::RefreshAdBtn);
        ObserverMgr::Add_WithArray("MainSceneUI_MergeActivityRewardsFinished", this, &MergeView::OnMaxOpen);
        ObserverMgr::Add("Item_Change", this, &MergeView::OnItemChange);
    }
    FitLayout();
    maxClickRewards.clear();
    if (const auto row = MergeItemExcel::Instance().getVo(MergeLogic::kHandoutRow))
        maxClickRewards = MergeBoardU::ExpandReward(row->Reward);
}

// Fits the window to the screen. Several steps work from the current values, such as dividing the
// width by the scale and lowering the close button by the notch, so a second run would shift
// things again; Start is the place that calls it.
void MergeView::FitLayout() {
    if (RectTransform* area = viewContentRect.Get()) {
        const float scaleX = GetNode().LocalScale().x;
        // Undoes the window's own scale: at a scale of 0.8 a width of 1080 becomes 1350, which is
        // drawn 1080 wide again. The check on scaleX keeps a zero scale from dividing.
        if (scaleX > 0) area->SetSizeDelta({area->SizeDelta().x / scaleX, area->SizeDelta().y});
    }
    if (RectTransform* close = closeBtn.Get()) {
        const glm::vec2 at = close->AnchoredPosition();
        close->SetAnchoredPosition({at.x, at.y - static_cast<float>(ScreenU::GetNotchHeight())});
    }
    const float e = static_cast<float>(ScreenU::DesignSize_Height());
    const bool banner = ADU::IsMatchAdShowEnv_Banner();
    constexpr float kDesign = 1920.0f;
    // The board, its level bar and its buttons need a phone's height: on a shorter screen (a 4:3 tablet) the bar lay
    // over the board's top row and the box button stood half below the screen's foot. There the window is laid out
    // a phone's height tall, as wide as keeps the screen's shape, and drawn smaller to fit.
    if (Node* root = rootObj.Get(); root && e > 0.0f && e < kDesign) {
        const LeastHeightFit fit = FitLeastHeight({1080.0f, e}, kDesign);
        RectTransform& area = RectTransform::Of(*root);
        // With both anchors at the centre the size delta is the size itself, so fit.size holds
        // whatever the parent measures.
        area.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        area.SetSizeDelta(fit.size);
        root->SetLocalScale(glm::vec3(fit.shrink, fit.shrink, 1.0f));
    }
    constexpr float kBest = 2400.0f;
    constexpr float kBannerLayout = ScreenU::ShowBannerSizeY;
    if (ClipPlayer* talk = dogTalkAnimator.Get()) {
        // The speech bubble's height moves in a straight line from -140 at 1920 to -50 at 2400 and
        // is held at those ends. A height of 2160 gives 240 / 480 * 90 - 140 = -95.
        float f = -140.0f;
        if (e >= kBest)
            f = -50.0f;
        else if (e >= kDesign)
            f = (e - kDesign) / 480.0f * 90.0f - 140.0f;
        talk->GetNode().SetLocalPosition(glm::vec3(150.0f, f, 0.0f));
    }
    for (const Ref<RectTransform>& ref : {viewContentRect, viewContentRect2}) {
        RectTransform* area = ref.Get();
        if (!area) continue;
        const glm::vec2 bottom = area->OffsetMin();
        const glm::vec2 top = area->OffsetMax();
        // Both new offsets are worked out from this original bottom offset, so it is read before
        // anything is written. The old top offset gives only its x.
        const float y = bottom.y;
        if (e >= kBest) {
            if (banner) area->SetOffsetMin({bottom.x, y + 64.0f});
        } else if (e > kBannerLayout) {
            // t is 0 at 2400 and grows as the screen gets shorter. For e = 2220 in this branch t
            // is 0.5: without a banner the top is y + 70 and the bottom y - 45, with one y + 110
            // and y + 47. As t nears 0 the bottom meets the values for 2400 and up: y + 64 with a
            // banner, y without.
            const float t = (kBest - e) / 360.0f;
            area->SetOffsetMax({top.x, y + t * (banner ? 220.0f : 140.0f)});
            area->SetOffsetMin({bottom.x, banner ? y + 30.0f + (1.0f - t) * 34.0f : y - 90.0f + (1.0f - t) * 90.0f});
        } else if (e > kDesign) {
            // u falls from 100 just above 1920 to 0 at 2040: for e = 1980 it is 50, which puts the
            // top at y + 170. The bottom is fixed here and no longer depends on the banner.
            const float u = (1.0f - (e - kDesign) / 120.0f) * 100.0f;
            area->SetOffsetMax({top.x, y + 120.0f + u});
            area->SetOffsetMin({bottom.x, -100.0f});
        } else {
            // The offsets in this branch leave no allowance for a banner, so it is hidden.
            // OnShowBanner does the same for one that loads later on a screen of this height.
            if (banner) ADMgr::HideBanner();
            area->SetOffsetMax({top.x, 220.0f});
            area->SetOffsetMin({bottom.x, -100.0f});
        }
    }
}

void MergeView::OnEnable() {
    MergeLogic::Instance().CheckMergeEndlessGiftActivity();
    ShowMainUI(false);
    Show(bgObj, true);
    Show(Mask, false);
    Super::OnEnable();
    Show(giftBtn, true);
    bubbleMax = kBubbleMax;
    MergeData& d = Data();
    const int64_t now = TimeU::Now();
    // Settled as the board opens and read again in OnCloseBtn, where it decides whether closing
    // goes through the season's payout.
    isFinished = d.status != 0 && d.endTime < now;
    // The guide points at the box: a season with nothing in stock would leave it waiting for a tap it cannot get,
    // and a board opened after its season only to be paid out has nothing left to teach.
    GameMgr::isMergeGuide() = false;
    if (d.guideStatus < 1 && d.MergeItemNum > 0 && !isFinished && MergeGuideAlert::IsShipped()) {
        GameMgr::isMergeGuide() = true;
        // Saved as soon as the guide is decided on, not when it appears half a second later, so
        // the next opening finds a status of 1 and does not start it over. ShowRewardGuide later
        // moves the status to 2.
        d.guideStatus = 1;
        d.SaveData();
    }
    Show(sliderEff, false);
    endTime = now + kSeasonWindowMs;
    haveQiPaoNum = 0;
    if (Slider* bar = slider.Get()) bar->SetValueWithoutNotify(static_cast<float>(d.MergeShowLevel));
    RefreshStock(false);
    // The closed box and the opened one are two faces of one flag, MergeGetBigReward.
    // ShowOwedBigReward changes both again further down, so it has to run after these lines.
    Show(rewardBoxRoot, !d.MergeGetBigReward);
    Show(rewardBoxOpenObj, d.MergeGetBigReward);
    // The box is made once and kept in boxAni for later openings. It arrives through a callback
    // and may fail to come, so code that uses boxAni has to cope with an empty reference, as
    // OnMergeToMax does.
    if (!d.MergeGetBigReward && !boxAni && rewardBoxRoot) {
        AssetUEx::Instantiate(*this, kRewardBoxPath, rewardBoxRoot.Get(),
                              InstanceCallback(*this, [this](const std::string&, Node* made) {
                                  if (!made) return;
                                  made->SetLocalPosition(glm::vec3(0.0f));
                                  made->SetLocalScale(0.5f);
                                  boxAni = Ref<Node>(*made);
                              }));
    }
    UpdateMap();
    SetSliderPosX(false);
    if (Text_Time* time = txtTime.Get()) {
        // A season that is not running, or is already over, takes the same path as a timer that
        // has run out, so the label reads the same in both cases.
        if (d.status != 0 && now < d.endTime) {
            time->SetEnabled(true);
            time->SetEndTime(d.endTime, [this] { OnTimeEnd(); });
        } else {
            OnTimeEnd();
        }
    }
    d.todayOpenAlertCount += 1;
    d.SaveData();
    Show(adTip, false);
    RefreshAdBtn();
    ShowOwedBigReward();
    // The guide and the video tip exclude each other, so that the tip does not pop up while the
    // guide is pointing at something.
    if (!GameMgr::isMergeGuide()) {
        if (VideoLeftToday()) DelayedCall(kAdTipDelay, [this] { ShowAdTip(); });
    } else {
        DelayedCall(kGuideDelay, [this] { ShowGuide(); });
    }
}

void MergeView::OnTimeEnd() {
    Text_Time* time = txtTime.Get();
    if (!time) return;
    // The timer is switched off before its label gets the ended text, so that the two do not write
    // to the same label.
    time->SetEnabled(false);
    if (Label* label = time->GetNode().Get<Label>()) label->SetText(TextU::GetText(std::string(kEndedText)));
}

void MergeView::OnDisable() {
    StopAllRoutines();
    // The handle is emptied along with the stopped routines, or OnClickNewContinue would later
    // pass a stale one to StopRoutine.
    newPiece_ = {};
    Super::OnDisable();
}

void MergeView::OnDestroy() {
    ObserverMgr::Remove_Bool("AD_Banner_LoadResult", this, &MergeView::OnShowBanner);
    ObserverMgr::Remove("AD_RV_LoadSuccess", this, &MergeView::RefreshAdBtn);
    ObserverMgr::Remove_WithArray("MainSceneUI_MergeActivityRewardsFinished", this, &MergeView::OnMaxOpen);
    ObserverMgr::Remove("Item_Change", this, &MergeView::OnItemChange);
    if (Node* box = boxAni.Get()) GetWorld().Destroy(*box);
    // The board hid the main screen as it opened; closed by any other way than its own (every window closed at
    // once), it still gives the screen back, or the main screen would stay hidden behind whatever comes next.
    if (!closing_) ShowMainUI(true);
    Super::OnDestroy();
}

// Brings the board back after OnClickHelp has hidden it. The root's own active flag tells whether
// it is hidden, so a call while the board is showing changes nothing.
void MergeView::RefreshView() {
    Node* root = rootObj.Get();
    if (!root || root->ActiveSelf()) return;
    ShowMainUI(false);
    Show(Bg, true);
    root->SetActive(true);
}

// --- Each frame ---------------------------------------------------------------------------------------------------

void MergeView::Update(float dt) {
    Super::Update(dt);
    ++frame_;
    // A press anywhere puts away the two reward tips and starts the idle count again, whether or
    // not the press lands on something.
    if (Engine* engine = CoreState::Current().GetEngine(); engine && engine->GetInput().PointerDownThisFrame()) {
        if (RewardBoxContentTip* tip = bigRewardTip.Get(); tip && tip->isOnShow) tip->Hide(true);
        if (RewardBoxContentTip* tip = rewardBoxTip.Get(); tip && tip->isOnShow) tip->Hide(true);
        timeDown = 0;
    }
    // While a piece moves or a guide is on, the idle count stands still; it is not set back to
    // zero. Once it passes kIdleHint it starts over, so the hint comes again after another idle
    // spell.
    if (!itemIsMoving && !isGuide) {
        timeDown += dt;
        if (timeDown > kIdleHint) {
            timeDown = 0;
            CreateGuide();
        }
    }
    // Paced by frames, not by seconds, so how often it runs depends on the frame rate.
    if (frame_ % kReleaseEveryFrames == 0) FlySaveItems();
}

// --- Effects ------------------------------------------------------------------------------------------------------

Node* MergeView::TakeEffect(EffectStock& stock, Node& at) {
    Node* effect = nullptr;
    // A stocked effect may have been destroyed along with the cell it hung under. Its reference
    // then yields null, and the loop drops it and tries the next one. With none left a new effect
    // is made on the spot; if that fails too the result is null, which callers must check.
    while (!stock.idle.empty() && !effect) {
        effect = stock.idle.back().Get();
        stock.idle.pop_back();
    }
    if (!effect) effect = AddressU::GetTemplates().InstantiateNow(stock.path, &at);
    if (!effect) return nullptr;
    // A stocked effect still hangs under the last cell it served and may keep that use's scale, so
    // its parent, place, scale and order are all set anew.
    effect->SetParent(&at, false);
    effect->SetLocalPosition(glm::vec3(0.0f));
    effect->SetLocalScale(1.0f);
    effect->SetAsLastSibling();
    // Switching off and on sends even an already active node through activation, so a new effect
    // and a reused one start alike.
    effect->SetActive(false);
    effect->SetActive(true);
    return effect;
}

void MergeView::GiveEffect(EffectStock& stock, Node& effect) {
    // Tweens are stopped before the effect goes idle, or one still running would go on changing it
    // after TakeEffect has given it to another cell.
    TweenEx::KillTweensU(&effect);
    effect.SetActive(false);
    stock.idle.emplace_back(effect);
}

namespace {

// An effect that plays once goes back when its clip is over.
float OnceLength(Node& effect) {
    // Read after TakeEffect has switched the effect on, so a clip that starts with the node can be
    // current by then. A clip counts as at least 0.1 s long; with no player or no current clip the
    // effect is given 0.6 s.
    const ClipPlayer* clips = effect.Get<ClipPlayer>();
    return clips && !clips->Current().empty() ? std::max(clips->ClipLength(clips->Current()), 0.1f) : 0.6f;
}

}  // namespace

void MergeView::PlayLight(MergeItem& cell) {
    Node* anchor = cell.parentTransform.Get();
    Node* effect = anchor ? TakeEffect(lightPool, *anchor) : nullptr;
    if (!effect) return;
    // The delayed call keeps a reference and not the pointer, because the cell, and the effect
    // under it, may be destroyed before the clip is over.
    const Ref<Node> shown(*effect);
    DelayedCall(OnceLength(*effect), [this, shown] {
        if (Node* live = shown.Get()) GiveEffect(lightPool, *live);
    });
}

void MergeView::PlayCreateLight(MergeItem& cell) {
    Node* anchor = cell.parentTransform.Get();
    Node* effect = anchor ? TakeEffect(createLightPool, *anchor) : nullptr;
    if (!effect) return;
    const Ref<Node> shown(*effect);
    DelayedCall(OnceLength(*effect), [this, shown] {
        // It must go back to the stock it came from: each stock makes its effects from its own
        // prefab, and a mix-up would later show the wrong one.
        if (Node* live = shown.Get()) GiveEffect(createLightPool, *live);
    });
}

// Unlike the two lights above, the highlight has no timed return. Whoever takes it keeps the
// pointer and gives it back through ReturnHighlight; it may be null if no effect could be made.
Node* MergeView::TakeHighlight(MergeItem& cell) {
    Node* anchor = &cell.GetNode();
    Node* light = TakeEffect(inLightPool, *anchor);
    // Under the piece, over the cell's own picture.
    if (light) light->SetSiblingIndex(1);
    return light;
}

void MergeView::ReturnHighlight(Node& light) { GiveEffect(inLightPool, light); }

// --- Level bar ----------------------------------------------------------------------------------------------------

void MergeView::SetSliderPosX(bool isCreateNew) {
    const int32_t level = Data().MergeShowLevel;
    // The strip stays at 0 until the level's offset passes middle, then moves left by the excess,
    // but not below longLength. If distance were 200 and middle 500, level 4 would give a = 600
    // and x = -100.
    const int32_t a = distance * (level - 1);
    const float x = a <= middle ? 0.0f : static_cast<float>(std::max(middle - a, longLength));
    RectTransform* strip = content.Get();
    if (!isCreateNew) {
        if (strip) strip->SetAnchoredPosition({x, strip->AnchoredPosition().y});
        if (Slider* bar = slider.Get()) bar->SetValueWithoutNotify(static_cast<float>(level));
        UpdateSliderIcon(false);
        return;
    }
    // Scrolling is switched off so that a drag does not pull the strip away while the bar fills;
    // the fill's completion turns it on again.
    if (ScrollView* view = contentRect.Get()) view->SetEnabled(false);
    if (strip) strip->SetAnchoredPosition({x, strip->AnchoredPosition().y});
    Slider* bar = slider.Get();
    Tweens* tweens = AddressU::GetTweens();
    if (!bar || !tweens) {
        UpdateSliderIcon(true);
        return;
    }
    // The tween reads and writes through a reference, as it may outlive the slider; the getter
    // then falls back to 0 and the setter does nothing.
    const Ref<Slider> fill(*bar);
    tweens
        ->To([fill] { return fill ? fill->value : 0.0f; },
             [fill](float v) {
                 if (Slider* live = fill.Get()) live->SetValueWithoutNotify(v);
             },
             static_cast<float>(level), kBarFill)
        .SetEase(Ease::Linear)
        .SetDelay(kBarFillDelay)
        .SetTarget(*bar)
        .OnComplete(*this, [this] {
            if (ScrollView* view = contentRect.Get()) view->SetEnabled(true);
            // The icon's change waits for the bar to reach it, 0.2 + 0.5 = 0.7 s after the call.
            UpdateSliderIcon(true);
            AudioMgr::PlaySound(kBarSound);
        });
}

// Slides the bar to its right-hand end, or jumps there when there are no tweens. NewPieceSequence
// waits kBarScrollTime after calling it, the same constant as the slide, so the guide opens on a
// bar at rest.
void MergeView::ScrollToEnd() {
    ScrollView* view = contentRect.Get();
    Tweens* tweens = AddressU::GetTweens();
    if (!view) return;
    if (!tweens) {
        view->SetHorizontalNormalizedPosition(1.0f);
        return;
    }
    const Ref<ScrollView> scrolled(*view);
    tweens
        ->To([scrolled] { return scrolled ? scrolled->HorizontalNormalizedPosition() : 1.0f; },
             [scrolled](float x) {
                 if (ScrollView* live = scrolled.Get()) live->SetHorizontalNormalizedPosition(x);
             },
             1.0f, kBarScrollTime)
        .SetTarget(view->GetNode());
}

void MergeView::UpdateSliderIcon(bool isNew) {
    const int32_t level = Data().MergeShowLevel;
    for (size_t i = 0; i < levelIconList.size(); ++i) {
        Node* icon = levelIconList[i].Get();
        if (!icon) continue;
        // Icons count from 0 and levels from 1: at level 3 the icons 0, 1 and 2 are lit, and icon
        // 2 is the one that pops when isNew is set.
        const bool lit = static_cast<int32_t>(i) <= level - 1;
        const bool animated = isNew && static_cast<int32_t>(i) == level - 1;
        Node* on = icon->Find("On");
        Node* off = icon->Find("Off");
        if (!animated) {
            if (on) on->SetActive(lit);
            if (off) off->SetActive(!lit);
            icon->SetLocalScale(1.0f);
            continue;
        }
        Tweens* tweens = AddressU::GetTweens();
        if (!tweens) continue;
        const Ref<Node> shown(*icon);
        Sequence pop = tweens->MakeSequence();
        // The icon shrinks for 0.3 s, rests for 0.3 s, swaps its pictures at 0.6 s while it is
        // small enough to hide the change, then grows back. The sparkle follows at 0.6 + 0.3 + 0.1
        // = 1.0 s.
        pop.Append(tweens->Scale(icon, kIconShrink, kIconStep)).AppendInterval(kIconStep);
        pop.AppendCallback(*this, [shown] {
            Node* live = shown.Get();
            if (!live) return;
            if (Node* lit = live->Find("On")) lit->SetActive(true);
            if (Node* dark = live->Find("Off")) dark->SetActive(false);
        });
        pop.Append(tweens->Scale(icon, 1.0f, kIconStep)).AppendInterval(kIconSettle);
        pop.AppendCallback(*this, [this, shown] {
            Node* effect = sliderEff.Get();
            Node* live = shown.Get();
            if (!effect || !live) return;
            // Moved while switched off, so that the effect starts at the new icon and is not seen
            // at its last place.
            effect->SetActive(false);
            effect->SetWorldPosition(live->WorldPosition());
            effect->SetActive(true);
        });
    }
}

// --- Stock --------------------------------------------------------------------------------------------------------

void MergeView::OnItemChange() { RefreshStock(false); }

// --- New piece and big reward -------------------------------------------------------------------------------------

void MergeView::StartNewPiece() {
    // Leaves the merge's own animation time to finish before the page covers it, with a longer
    // wait when isNeedCreateAniReward is set.
    const float wait = isNeedCreateAniReward ? 0.8f : 0.33f;
    DelayedCall(wait, [this] {
        AlertMgr* mgr = AlertMgr::Instance();
        if (!mgr || !MergeNewItem::IsShipped()) {
            // Without the page there is no tap to wait for, so closing is allowed at once and the
            // sequence runs with no picture, which skips the flight and the effects.
            canClose = true;
            OnClickNewContinue(nullptr);
            return;
        }
        mgr->ShowAlert(NameAlert::Alert_MergeNewItem(), AlertOpenAnim::Play, AlertDim::Own,
                       OpenedAs<MergeNewItem>(*this, [this](MergeNewItem& page) {
                           canClose = true;
                           page.SetData(maxLevel, OwnedCallback<Node*>(
                                                      *this, [this](Node* flyProp) { OnClickNewContinue(flyProp); }));
                       }));
    });
}

void MergeView::OnClickNewContinue(Node* flyProp) {
    itemIsMoving = false;
    itemCanChange = true;
    // A sequence still running from an earlier piece is stopped first, since two at once would
    // work on the same mask, bar and effects.
    StopRoutine(newPiece_);
    newPiece_ = StartRoutine(NewPieceSequence(Ref<Node>(flyProp)));
}

Routine MergeView::NewPieceSequence(Ref<Node> flyProp) {
    MergeData& d = Data();
    // The level and the big-reward choice are taken before the first wait, so that changes to
    // MergeData while the sequence runs do not switch it to another branch half-way.
    const int32_t level = d.MergeShowLevel;
    const bool bigReward = level == MergeLogic::kMaxLevel && !d.MergeGetBigReward;
    Node* picture = flyProp.Get();
    if (picture) {
        Show(Mask, true);
        Node* root = flyEffRoot.Get();
        Node* place = level >= 1 && level <= static_cast<int32_t>(effPosList.size())
                          ? effPosList[static_cast<size_t>(level - 1)].Get()
                          : nullptr;
        // The picture is moved out of the new-item page, which closes right after handing it over
        // and would take the picture with it. NewPieceEffects also relies on this move: it looks
        // for the picture as the last child of flyEffRoot.
        if (root) picture->SetParent(root, true);
        if (place) {
            TweenEx::MoveToU(picture, place->WorldPosition(), 1.0f).SetEase(Ease::InOutCubic);
            TweenEx::ScaleToU(picture, place->LocalScale(), 1.0f).SetEase(Ease::InOutCubic);
        }
        AudioMgr::PlaySound(kPieceFlySound);
        // As long as the two tweens above, so the next step starts when the picture lands.
        co_await Seconds(1.0);
    }
    if (bigReward) {
        // The picture is looked up again after each wait, because it may have been destroyed in
        // the meantime; the earlier pointer must not be used.
        if (picture = flyProp.Get(); picture) {
            if (Image* image = picture->Get<Image>()) TweenEx::FadeToU(image, 0.0f, 0.2f);
            co_await Seconds(0.2);
            if (Node* live = flyProp.Get()) GetWorld().Destroy(*live);
        }
        Show(changeNewEff, true);
        co_await Seconds(0.2);
        Show(changeNewBgEff, true);
        co_await Seconds(0.6);
        AudioMgr::PlaySound(kParticle2Sound);
        SetSliderPosX(true);
        co_await Seconds(3.0);
        Show(changeNewBgEff, false);
        // Puts the box's copy and the rewards on their way and hides the board a second later, so
        // the bar's step below still runs with the board in view.
        OnMergeToMax();
        SetSliderPosX(true);
        co_await Seconds(0.4);
    } else if (flyProp.Get()) {
        co_await NewPieceEffects(level);
        Show(Mask, false);
        SetSliderPosX(true);
        co_await Seconds(0.4);
    } else {
        // With no picture to fly there is nothing to wait for, and just the bar moves on.
        SetSliderPosX(true);
    }
    if (level == 2) {
        // The bar's fill needs 0.2 + 0.5 = 0.7 s and then hands scrolling back. Waiting a full
        // second keeps the slide to the end from meeting the fill half-way.
        co_await Seconds(1.0);
        ScrollToEnd();
        co_await Seconds(kBarScrollTime);
        if (GuideWindowOpen())
            if (MergeGuideAlert* guide = guideView.Get()) guide->ShowThirdGuide();
    }
    // Comes last on every path, and also when no reward guide is due, because in that case it is
    // what takes the mask down.
    ShowRewardGuide();
}

// Plays the effect that belongs to the level and returns when it is over, so the caller can lift
// the mask and move the bar. The branches differ in how soon the picture goes and how long the
// scene's own animation is given before the sparkle.
Routine MergeView::NewPieceEffects(int32_t level) {
    const auto fade = [](const Ref<Node>& picture) {
        if (Node* live = picture.Get())
            if (Image* image = live->Get<Image>()) TweenEx::FadeToU(image, 0.0f, 0.2f);
    };
    // Switched off before it is destroyed, so the picture is out of sight at once, whenever the
    // destruction itself takes effect.
    const auto drop = [this](const Ref<Node>& picture) {
        if (Node* live = picture.Get()) {
            live->SetActive(false);
            GetWorld().Destroy(*live);
        }
    };
    // Takes a level counted from 1. One outside the list leaves the effect where it last was.
    const auto moveEffTo = [this](int32_t at) {
        Node* effect = propMoveEff.Get();
        if (!effect || at < 1 || at > static_cast<int32_t>(effPosList.size())) return;
        if (Node* place = effPosList[static_cast<size_t>(at - 1)].Get())
            effect->SetWorldPosition(place->WorldPosition());
    };
    // Restarts an effect by switching it off and on. An empty sound name means silence, and a
    // sound that is given plays even if the effect's node is not there.
    const auto burst = [](const Ref<Node>& effect, std::string_view sound) {
        if (Node* live = effect.Get()) {
            live->SetActive(false);
            live->SetActive(true);
        }
        if (!sound.empty()) AudioMgr::PlaySound(sound);
    };
    Ref<Node> picture;
    if (Node* root = flyEffRoot.Get(); root && root->ChildCount() > 0)
        picture = Ref<Node>(root->Child(root->ChildCount() - 1));
    switch (level) {
        case 2:
        case 3:
            fade(picture);
            co_await Seconds(0.2);
            drop(picture);
            moveEffTo(level);
            co_await Seconds(0.4);
            burst(propMoveEff, kParticleSound);
            break;
        case 4:
            co_await Seconds(0.1);
            drop(picture);
            co_await Seconds(2.0);
            break;
        case 5:
            co_await Seconds(0.1);
            drop(picture);
            // Level 5 bursts at the first level's place and not at its own. The wait that follows
            // is 1.67 + 0.8 = 2.47 s.
            moveEffTo(1);
            co_await Seconds(1.67 + 0.8);
            burst(propMoveEff, kParticleSound);
            break;
        case 6:
            co_await Seconds(0.1);
            drop(picture);
            co_await Seconds(0.5);
            AudioMgr::PlaySound("MainScene/Water_Spray");
            AudioMgr::PlaySound("MainScene/Fly_Flies");
            burst(propEff6, {});
            // The four parts add up to 3.7 s, so the sparkle comes 0.1 + 0.5 + 3.7 = 4.3 s after
            // the effects began.
            co_await Seconds(2.0 + 0.5 + 0.4 + 0.8);
            burst(sparklingEff, kParticle2Sound);
            break;
        case 7:
            fade(picture);
            co_await Seconds(0.2);
            drop(picture);
            moveEffTo(level);
            burst(propMoveEff, kParticleSound);
            co_await Seconds(0.7);
            burst(propEff7, {});
            break;
        case 8:
            co_await Seconds(0.1);
            drop(picture);
            co_await Seconds(0.3);
            AudioMgr::PlaySound("MainScene/Brush_Bristles");
            // The second brush sound follows the first by 0.4 + 0.15 = 0.55 s, and the big sparkle
            // comes another 1.72 s after that.
            co_await Seconds(0.4 + 0.15);
            AudioMgr::PlaySound("MainScene/Brush_Bristles");
            co_await Seconds(1.32 + 0.4);
            burst(sparklingBigEff, kParticleSound);
            co_await Seconds(0.2);
            burst(sparklingEff, kParticle2Sound);
            break;
        case 9:
            co_await Seconds(0.11666667);
            drop(picture);
            AudioMgr::PlaySound("MainScene/Eat_Food");
            co_await Seconds(3.26);
            burst(sparklingBigEff, kParticleSound);
            co_await Seconds(0.2);
            burst(propEff9, {});
            break;
        case 10:
            fade(picture);
            co_await Seconds(0.2);
            drop(picture);
            burst(propEff10, {});
            co_await Seconds(1.4 + 0.2);
            burst(sparklingBigEff, kParticleSound);
            co_await Seconds(0.2);
            burst(sparklingEff, kParticle2Sound);
            break;
        // Levels without a case of their own, level 1 among them, just lose the picture. It has to
        // go even so, or it would stay under flyEffRoot.
        default:
            drop(picture);
            break;
    }
}

void MergeView::OnMergeToMax() {
    // No reward set means nothing to pay: the box stays as it is and the board is not hidden.
    const std::optional<RewardConfigSet> set = MergeLogic::Instance().GetBigReward();
    if (!set) return;
    Node* source = boxAni.Get();
    Node* copy = nullptr;
    if (source && source->Parent()) {
        // The copy goes to the main screen with the event, while the window keeps its own box, now
        // hidden, behind boxAni. The copy takes the same parent and place, so the change is not
        // seen.
        copy = &GetWorld().Instantiate(*source, source->Parent());
        copy->SetLocalPosition(source->LocalPosition());
        source->SetActive(false);
    }
    if (copy) {
        ObserverMgr::Notify_WithArray("MainSceneUI_MergeActivityRewards", Ref<Node>(*copy), *set);
    }
    // The board steps aside for the main screen's reward flight but stays open. The event
    // MainSceneUI_MergeActivityRewardsFinished brings it back through OnMaxOpen, which undoes the
    // hiding done here.
    DelayedCall(kBigRewardShowDelay, [this] {
        ShowMainUI(true);
        Show(Bg, false);
        Show(rootObj, false);
        if (AlertMgr* mgr = AlertMgr::Instance()) mgr->ShowCurrentBlackBg(false);
        Show(changeNewEff, false);
        Show(Mask, true);
        Show(rewardBoxRoot, false);
        Show(rewardBoxOpenObj, true);
        // Without the main screen to fly the rewards, nothing would hand the window back.
        if (!MainScene::instance()) OnMaxOpen({});
    });
}

// A gown made in a board that closed before its reward was paid: the reward is paid, and shown, as the board opens.
void MergeView::ShowOwedBigReward() {
    MergeData& d = Data();
    // Owed means that the top level was reached and the flag for the paid reward is not set;
    // otherwise the box keeps the look OnEnable gave it.
    if (d.MergeGetBigReward || d.MergeShowLevel < MergeLogic::kMaxLevel) return;
    const std::optional<RewardConfigSet> set = MergeLogic::Instance().GetBigReward();
    if (!set) return;
    Show(rewardBoxRoot, false);
    Show(rewardBoxOpenObj, true);
    AlertMgr* mgr = AlertMgr::Instance();
    if (!mgr) return;
    // Capturing shown by value copies the whole set, although the name is a reference, so the
    // overlay can still read it after this method has returned.
    const RewardConfigSet& shown = *set;
    mgr->ShowAlert(std::string(FlyRewardMergeActivity::kPath), AlertOpenAnim::None, AlertDim::Own,
                   OpenedAs<FlyRewardMergeActivity>(*this, [shown](FlyRewardMergeActivity& overlay) {
                       overlay.ShowRewardLayer(shown, {}, {}, true);
                   }));
}

// Undoes the delayed hiding in OnMergeToMax. The event's arguments are not read, which is why that
// method can also call it directly with an empty list.
void MergeView::OnMaxOpen(const EventArgs&) {
    Show(Mask, false);
    Show(Bg, true);
    Show(rootObj, true);
    if (AlertMgr* mgr = AlertMgr::Instance()) mgr->ShowCurrentBlackBg(true);
    ShowMainUI(false);
}

void MergeView::OnClickUpBox() {
    RewardBoxContentTip* tip = bigRewardTip.Get();
    const auto row = MergeItemExcel::Instance().getVo(MergeLogic::kBigRewardRow);
    if (!tip || !row) return;
    tip->Init(RewardConfigSet::Create(row->Reward), true, DirectionType::None, nullptr);
    // A tip without an arrow keeps its content where it was left, so the shift is taken from the layout's place,
    // not added to the last one.
    if (RectTransform* inner = tip->content.Get()) {
        if (!bigTipContentHome) bigTipContentHome = inner->AnchoredPosition();
        inner->SetAnchoredPosition(*bigTipContentHome + glm::vec2(kBigTipShift, 0.0f));
    }
}

void MergeView::FinishGuide() {
    OnClickUpBox();
    // Puts the strip back at the current level, since NewPieceSequence scrolled it to the far end
    // before the guide's third step.
    SetSliderPosX(false);
}

// --- Videos -------------------------------------------------------------------------------------------------------

void MergeView::RefreshAdBtn() {
    const bool v = ADMgr::IsRV_Loaded();
    const bool r = VideoLeftToday();
    // Three states: a video left and loaded shows the live button, one left but not loaded shows
    // the grey one, and none left for today hides both.
    Show(saveBtn, r && v);
    Show(saveBtnGray, r && !v);
    Node* tip = getTip.Get();
    // The open tip is touched only while its grey button is showing, meaning its piece takes a
    // video that had not loaded. Changing it in other cases could give a video button to a piece
    // that has none.
    if (tip && tip->ActiveSelf() && getTip_adBtnGray && getTip_adBtnGray->ActiveSelf()) {
        Show(getTip_adBtn, v);
        Show(getTip_adBtnGray, !v);
    }
}

void MergeView::ShowAdTip() {
    Node* tip = adTip.Get();
    if (!tip || !VideoLeftToday() || !ADMgr::IsRV_Loaded()) return;
    tip->SetActive(true);
    tip->SetLocalScale(0.0f);
    TweenEx::ScaleToU(tip, 1.0f, kAdTipShow).SetEase(Ease::OutBack);
    // Set going at once but held back by 0.2 + 3.0 = 3.2 s, so the tip shrinks after it has grown
    // and stayed. The node remains active at a scale of 0.
    TweenEx::ScaleToU(tip, 0.0f, kAdTipHide).SetDelay(kAdTipShow + kAdTipStay);
}

void MergeView::PlayMusicBack() { AudioMgr::FadeInMusic(kMusicFade); }

void MergeView::OnClickSave() {
    if (!ADMgr::IsRV_Loaded() || !VideoLeftToday()) return;
    AudioMgr::FadeOutMusic(kMusicFade);
    // The video waits for the music's fade to finish, so that stopping the sounds does not cut it
    // off.
    DelayedCall(kMusicFade, [this] {
        AudioMgr::StopAllSound();
        const bool shown =
            ADMgr::ShowRV(std::string(kVideoPlacement), OwnedCallback<>(*this, [this] { OnLookAdEnd(); }),
                          OwnedCallback<>(*this, [this] { PlayMusicBack(); }));
        // The music is already faded out by now, so if the video does not start it is brought back
        // here.
        if (!shown) PlayMusicBack();
    });
}

void MergeView::OnLookAdEnd() {
    AudioMgr::StopAllSound();
    MergeData& d = Data();
    // Read before the stock goes up, because only the step from 0 to 1 changes which stock buttons
    // are on show.
    const bool wasEmpty = d.MergeItemNum == 0;
    {
        SaveBatch batch;
        d.mergeAdDailyTimes += 1;
        d.MergeItemNum += 1;
        d.SaveData();
        // If the commit fails the method stops before the count on the button and the reward
        // overlay, so the player is not shown a piece that was not saved.
        if (!batch.Commit()) {
            RefreshAdBtn();
            return;
        }
    }
    if (wasEmpty) SwapStockButtons(false, 0.0f);
    if (Label* label = txtBoxNum.Get()) label->SetText(std::to_string(d.MergeItemNum));
    if (AlertMgr* mgr = AlertMgr::Instance()) {
        const RewardConfigSet shown = RewardConfigSet::Create(std::vector{RewardConfig(kMergeItem, 1)});
        mgr->ShowAlert(std::string(FlyRewardMergeActivity::kPath), AlertOpenAnim::None, AlertDim::Own,
                       OpenedAs<FlyRewardMergeActivity>(*this, [shown](FlyRewardMergeActivity& overlay) {
                           overlay.ShowRewardLayer(shown, {}, {}, false);
                       }));
    }
    RefreshAdBtn();
}

void MergeView::OnClickSaveGray() {
    if (!DeviceU::IsNetworkAvailable()) {
        TipU::ShowTip(TextU::GetText(std::string(kNoNetworkText)));
        return;
    }
    // Says nothing if a video has loaded since the grey button was drawn.
    if (!ADMgr::IsRV_Loaded()) TipU::ShowTip(TextU::GetText(std::string(kNoVideoText)));
}

void MergeView::OnShowBanner(bool loaded) {
    if (loaded && ScreenU::DesignSize_Height() <= 1920 && ADU::IsMatchAdShowEnv_Banner()) ADMgr::HideBanner();
}

// --- The bubble tip -----------------------------------------------------------------------------------------------

void MergeView::ShowGetTip(MergeItem& cell) {
    Node* tip = getTip.Get();
    if (!tip || !cell.mergeItemVo) return;
    // The tip's buttons carry no piece of their own; their handlers work on this one until
    // OnClickCloseGetTip empties it.
    mergeItem_qiPao = Ref<MergeItem>(cell);
    costNum = cell.mergeItemVo->Gold;
    SetText(txtDiamondNum, std::to_string(costNum));
    const bool video = cell.mergeItemVo->IFAds == 1;
    const bool loaded = ADMgr::IsRV_Loaded();
    // A piece whose IFAds is not 1 shows neither video button; otherwise exactly one of the two is
    // shown.
    Show(getTip_adBtn, video && loaded);
    Show(getTip_adBtnGray, video && !loaded);
    const float x = CellX(cell);
    if (Node* arrow = getTipJianTou.Get()) {
        const DirectionType way = ArrowFor(x);
        arrow->SetLocalPosition(glm::vec3(way == DirectionType::LeftUp    ? -250.0f
                                          : way == DirectionType::RightUp ? 250.0f
                                                                          : 0.0f,
                                          arrow->LocalPosition().y, 0.0f));
    }
    Node* parent = tip->Parent();
    const glm::vec3 at = parent ? parent->WorldToLocal(cell.GetNode().WorldPosition()) : glm::vec3(0.0f);
    // Near a side the tip moves 250 inwards and its arrow 250 the other way, so the arrow still
    // points at the piece: at x = -200 the tip goes to +250 and the arrow to -250 within it. The
    // two must change together.
    const float shift = x < -kTipSideLimit ? 250.0f : x > kTipSideLimit ? -250.0f : 0.0f;
    tip->SetLocalPosition(at + glm::vec3(shift, kTipRise, 0.0f));
    tip->SetActive(true);
    AudioMgr::PlaySound(kBubbleUnfold);
}

void MergeView::OpenBubbleDialog(int32_t mode) {
    MergeItem* cell = mergeItem_qiPao.Get();
    AlertMgr* mgr = AlertMgr::Instance();
    if (!cell || !mgr) return;
    const Ref<MergeItem> bubble(*cell);
    mgr->ShowAlert(NameAlert::Alert_MergeWindowView(), AlertOpenAnim::Play, AlertDim::Own,
                   OpenedAs<MergeWindowView>(*this, [this, mode, bubble](MergeWindowView& dialog) {
                       // The callback first closes the tip, which lets go of the piece, and then
                       // saves the board.
                       dialog.OpenGetPaoView(mode, bubble.Get(), OwnedCallback<>(*this, [this] {
                                                 OnClickCloseGetTip();
                                                 SaveItem();
                                             }));
                   }));
}

void MergeView::OnClickGetTip_Zhen() { OpenBubbleDialog(1); }
void MergeView::OnClickGetTip_Buy() { OpenBubbleDialog(2); }

void MergeView::OnClickGetTip_AD() {
    MergeItem* cell = mergeItem_qiPao.Get();
    if (!cell || !ADMgr::IsRV_Loaded()) return;
    const Ref<MergeItem> bubble(*cell);
    AudioMgr::FadeOutMusic(kMusicFade);
    DelayedCall(kMusicFade, [this, bubble] {
        AudioMgr::StopAllSound();
        // The piece is looked up again after the fade, as it may have gone by then. The music has
        // been faded out already, so this way out brings it back too.
        MergeItem* live = bubble.Get();
        if (!live) {
            PlayMusicBack();
            return;
        }
        // Set before the video is asked for, so that the bubble's time does not run out while the
        // video plays.
        live->isShowAD = true;
        // Whatever the video's outcome, the bubble counts down again and the music comes back.
        const auto closed = [this, bubble] {
            if (MergeItem* cell = bubble.Get()) cell->isShowAD = false;
            PlayMusicBack();
        };
        const bool shown =
            ADMgr::ShowRV(std::string(kBubbleVideoPlacement), OwnedCallback<>(*this, [this] { OnLookAdEnd2(); }),
                          OwnedCallback<>(*this, closed));
        if (!shown) closed();
    });
}

void MergeView::OnLookAdEnd2() {
    AudioMgr::StopAllSound();
    MergeItem* cell = mergeItem_qiPao.Get();
    if (cell && cell->isHaveAD) {
        if (MergeIcon* icon = cell->mergeIcon.Get()) icon->OnBuySuccess(false);
        cell->isShowAD = false;
    }
    // Comes after the purchase, because closing the tip empties mergeItem_qiPao. The board is
    // saved last, so the save holds the piece as bought.
    OnClickCloseGetTip();
    SaveItem();
    PlayMusicBack();
}

void MergeView::OnClickCloseGetTip() {
    mergeItem_qiPao = {};
    Show(getTip, false);
    RefreshAdBtn();
}

void MergeView::OnClickCloseGetTipUpdate(MergeItem* cell) {
    // A null cell closes whichever tip is open. A given one closes it only if the tip belongs to
    // that piece, so another bubble's end leaves it alone.
    if (!cell || cell == mergeItem_qiPao.Get()) OnClickCloseGetTip();
}

// --- Other buttons ------------------------------------------------------------------------------------------------

void MergeView::OnClickPlay() {
    if (Data().MergeItemNum > 0) return;
    if (TimeU::Now() >= endTime) return;
    // The level's config comes through a callback, possibly after the window has closed. The
    // reference then tests false and no start window is opened.
    const Ref<MergeView> self(*this);
    ConfigMgr::Instance().GetMaxUnlockLevelConfig([self](const std::shared_ptr<LevelConfig>& config) {
        AlertMgr* mgr = AlertMgr::Instance();
        if (!config || !mgr || !self) return;
        mgr->CloseAllAlert(NameAlert::Alert_MergeView());
        mgr->ShowAlert(std::string(GameStartAlert::kPath), AlertOpenAnim::Play, AlertDim::Own,
                       OpenedAs<GameStartAlert>(
                           [config](GameStartAlert& alert) { alert.Init(config, false, true, false, false, false); }),
                       GameStartAlert::PreLoad(config, false));
    });
}

void MergeView::OnClickGift() {
    if (AlertMgr* mgr = AlertMgr::Instance(); mgr && AddressU::IsAssetExist(NameAlert::Alert_MergeEndlessGift()))
        mgr->ShowAlert(NameAlert::Alert_MergeEndlessGift(), AlertOpenAnim::Play, AlertDim::Own, {},
                       MergeEndlessGiftAlert::PreLoad());
}

void MergeView::OnClickHelp() {
    AlertMgr* mgr = AlertMgr::Instance();
    if (!mgr || !AddressU::IsAssetExist(NameAlert::Alert_MergeHelpView())) return;
    // The board is hidden, not closed, while the help is up, and the main screen shows behind it.
    // RefreshView reverses these three lines.
    ShowMainUI(true);
    Show(Bg, false);
    Show(rootObj, false);
    mgr->ShowAlert(NameAlert::Alert_MergeHelpView(), AlertOpenAnim::Play, AlertDim::None,
                   OpenedAs<MergeHelpAlert>(*this, [this](MergeHelpAlert& help) { help.ShowNormal(*this); }),
                   MergeHelpAlert::PreLoad());
}

void MergeView::OnTalkClick() {
    if (talkList.empty()) return;
    int32_t idx = CosmeticRandom::Int(0, static_cast<int32_t>(talkList.size()) - 1);
    // Avoids saying the same line twice running: with four lines, drawing 3 after 3 gives (3 + 1)
    // % 4 = 0. A list of one has no other line and repeats it.
    if (idx == lastIdx) idx = (idx + 1) % static_cast<int32_t>(talkList.size());
    lastIdx = idx;
    // The hide left over from the previous line is cancelled, or it would cut this line short.
    CancelTween(showTween);
    SetText(dogTalkContent, TextU::GetText(talkList[static_cast<size_t>(idx)]));
    if (ClipPlayer* talk = dogTalkAnimator.Get()) talk->SetTrigger("show");
    isShowing = true;
    showTween = DelayedCall(kTalkStay, [this] { HideDialog(); });
}

void MergeView::HideDialog() {
    showTween = {};
    // Keeps the hide trigger from being sent to a bubble that is not showing.
    if (!isShowing) return;
    isShowing = false;
    if (ClipPlayer* talk = dogTalkAnimator.Get()) talk->SetTrigger("hide");
}

// --- Guide hooks --------------------------------------------------------------------------------------------------

void MergeView::ShowGuide() {
    AlertMgr* mgr = AlertMgr::Instance();
    if (!mgr || !MergeGuideAlert::IsShipped()) return;
    mgr->ShowAlert(NameAlert::Alert_MergeGuide(), AlertOpenAnim::None, AlertDim::None,
                   OpenedAs<MergeGuideAlert>(*this, [this](MergeGuideAlert& guide) {
                       Show(Mask, true);
                       guideView = Ref<MergeGuideAlert>(guide);
                       // The guide is given the top level's icon, or null when the layout has
                       // fewer icons than levels.
                       Node* levelIcon = levelIconList.size() >= static_cast<size_t>(MergeLogic::kMaxLevel)
                                             ? levelIconList[MergeLogic::kMaxLevel - 1].Get()
                                             : nullptr;
                       guide.ShowFirstGuide(*this, boxBtn.Get(), itemPos.Get(), levelIcon, guideGrid.Get());
                   }));
}

// Opens the guide window and then runs one of its steps, given as a method pointer, on the
// target's piece. The mask goes up at once and blocks taps over both delays, 0.2 s before the
// window is asked for and 0.1 s after it has opened.
void MergeView::OpenGuideStep(MergeItem& target, void (MergeGuideAlert::*step)(MergeView&, Node*)) {
    Show(Mask, true);
    const Ref<MergeItem> pointed(target);
    DelayedCall(kGuideOpenDelay, [this, pointed, step] {
        AlertMgr* mgr = AlertMgr::Instance();
        if (!mgr || !MergeGuideAlert::IsShipped()) {
            Show(Mask, false);
            return;
        }
        mgr->ShowAlert(NameAlert::Alert_MergeGuide(), AlertOpenAnim::None, AlertDim::None,
                       OpenedAs<MergeGuideAlert>(*this, [this, pointed, step](MergeGuideAlert& guide) {
                           guideView = Ref<MergeGuideAlert>(guide);
                           const Ref<MergeGuideAlert> opened(guide);
                           DelayedCall(kGuideStepDelay, [this, pointed, step, opened] {
                               // The mask comes down before the guide and the cell are checked, so
                               // the board is usable again even if one of them has gone.
                               Show(Mask, false);
                               MergeGuideAlert* live = opened.Get();
                               MergeItem* cell = pointed.Get();
                               if (live && cell) (live->*step)(*this, cell->childTransform.Get());
                           });
                       }));
    });
}

void MergeView::ShowRewardGuide() {
    MergeItem* cell = rewardGuideItem.Get();
    if (!cell) {
        Show(Mask, false);
        return;
    }
    // Emptied so that the guide comes once for this piece; the pointer taken above is still used
    // below.
    rewardGuideItem = {};
    MergeData& d = Data();
    d.guideStatus = 2;
    d.SaveData();
    OpenGuideStep(*cell, &MergeGuideAlert::ShowRewardGuide);
}

// --- Closing ------------------------------------------------------------------------------------------------------

void MergeView::OnClickClose() { OnCloseBtn(); }
void MergeView::OnEscape() { OnCloseBtn(); }

void MergeView::OnCloseBtn() {
    if (!canClose || closing_) return;
    // Set before the base class closes the window. It stops a second call from repeating the steps
    // below, and tells OnDestroy that the main screen is being given back here.
    closing_ = true;
    blackBgShowHideType = AlertDim::Own;
    BaseAlert::OnCloseBtn();
    ObserverMgr::Notify_WithArray("Coin_ShowChange");
    PlayerData::Instance().SaveCoinAndItem();
    ShowMainUI(true);
    if (isFinished) {
        MergeLogic& logic = MergeLogic::Instance();
        logic.CheckStatus(true);
        // The payouts run in a chain: the season's rewards, then the boxes, and the main screen's
        // pop-ups go on only when no box rewards are shown. The callback captures nothing of the
        // window, which may be gone by the time it runs.
        logic.ShowPreMergeRewards(OwnedCallback<>([] {
            if (!MergeLogic::Instance().ShowPreMergeBoxRewards())
                ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", 0.0f);
        }));
    } else {
        ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", 0.0f);
    }
    Data().SaveData();
    ObserverMgr::Notify_WithArray("UpdateActivityBtn_WithoutCheck", static_cast<int32_t>(ModuleType::Merge));
    // The board may have hidden the banner to make room on a short screen, so it is shown again
    // where banners are allowed.
    if (ADU::IsMatchAdShowEnv_Banner()) ADMgr::ShowBanner();
}

}  // namespace vr

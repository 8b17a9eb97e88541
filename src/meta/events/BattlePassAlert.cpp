/*
 * Shows the season's reward list and replays the progress made since the player last looked.
 * SetData takes the last shown level and points, saves the current ones as shown, draws the old
 * state and lets ShowAddAnimation pick the routine that leads to the new one. Levels below the
 * last fill the bar and scroll the list; from the last level on, full bars turn into coins in the
 * bank. A mask blocks input meanwhile, and the paths of the replay end by lifting it. A first
 * visit plays the guide instead of the replay, driven by the end of the list's scroll and by taps
 * on a cell.
 */
#include "meta/events/BattlePassAlert.h"

#include "app/AudioMgr.h"
#include "app/DeviceU.h"
#include "app/GameMgr.h"
#include "app/items/RewardU.h"
#include "app/player/PlayerData.h"
#include "app/save/SaveState.h"
#include "app/text/TextU.h"
#include "core/ModuleTypes.h"
#include "core/NameAlert.h"
#include "core/ObserverMgr.h"
#include "core/ScreenU.h"
#include "core/TimeU.h"
#include "main/MainScene.h"
#include "meta/events/BattlePassBuyAlert.h"
#include "meta/events/BattlePassCell.h"
#include "meta/events/BattlePassConfig.h"
#include "meta/events/BattlePassData.h"
#include "meta/events/BattlePassGuideAlert.h"
#include "meta/events/BattlePassLogic.h"
#include "rewards/OneRewardTip.h"
#include "rewards/PopRewards.h"
#include "services/ads/ADU.h"
#include "ui/ShowRef.h"
#include "ui/tween/TweenEx.h"

#include <algorithm>

namespace vr {

VR_REGISTER_COMPONENT(BattlePassAlert)

namespace {

constexpr auto kModule = static_cast<int32_t>(ModuleType::BattlePass);
// The bank's bar always has this as its maximum, and BankCoins never returns more.
constexpr int32_t kFullBank = BattlePassConfig::BP_BONUS_COIN_COUNT;
// The points bar once the bank is full: nothing more to gain this season. (The shared "Ended" of count-downs read as if
// the season were over.)
constexpr std::string_view kBankFullText = "2012111";
// The list's end spacing with and without a banner under it, and the header's gap under the notch.
constexpr float kEndWithBanner = 886.0f;
constexpr float kEndWithoutBanner = 746.0f;
constexpr float kTopGap = 78.0f;
// The bar fills a full length in kFill seconds (at least kFillMin) and waits that less kFillLead; it settles in
// kSettle (at least kSettleMin).
constexpr float kFill = 0.4f;
constexpr float kFillMin = 0.2f;
// Equals kPunchWait, the delay inside Punch, so the squash lands just as the bar gets full.
constexpr float kFillLead = 0.1f;
constexpr float kSettle = 0.58f;
constexpr float kSettleMin = 0.5f;
constexpr float kPunchWait = 0.1f;
constexpr float kQuickPunchWait = 0.02f;
constexpr glm::vec3 kPunchScale{0.9f, 1.1f, 1.0f};
constexpr float kPunchStep = 1.0f / 30.0f;
constexpr float kLevelTrail = 0.5f;
constexpr float kBankTrail = 0.7f;
constexpr float kBankBar = 0.3f;
constexpr float kFrontFade = 0.5f;
// With the last level reached, the front layer's top edge is set this far below the start of the
// last row.
constexpr float kScrollBelowEnd = 500.0f;
constexpr float kFrontMove = 0.35f;
constexpr int32_t kHitOrder = 14002;
constexpr float kGuideScroll = 0.8f;
constexpr float kUnlockWait = 0.5f;
constexpr float kUnlockDone = 0.7f;
constexpr std::string_view kRolePath = "Prefabs_remote/UI/BattlePass/BattlePassRole";

struct HeaderTexts {
    std::string_view labelNoTicket, labelTicket, tipNoTicket, tipTicket;
};

// Text ids for the header, in pairs by whether the ticket is active. A theme without a case of its
// own gets the default set, as in RolePath.
HeaderTexts HeaderTextsOf(ActivityTheme theme) {
    switch (theme) {
        case ActivityTheme::Halloween:
            return {"2012036", "2012037", "2012043", "2012042"};
        case ActivityTheme::ThanksgivingDay:
            return {"2012056", "2012057", "2012063", "2012062"};
        case ActivityTheme::Christmas:
            return {"2012076", "2012077", "2012083", "2012082"};
        default:
            return {"2012006", "2012007", "2012020", "2012018"};
    }
}

// Used by PreLoad and again by SetData; both must get the same path, or the character shown is not
// the one queued.
std::string RolePath(ActivityTheme theme) {
    switch (theme) {
        case ActivityTheme::Halloween:
            return "Prefabs_remote/UI/BattlePass_Halloween/BattlePassRole";
        case ActivityTheme::ThanksgivingDay:
            return "Prefabs_remote/UI/BattlePass_Thanksgiving/BattlePassRole";
        case ActivityTheme::Christmas:
            return "Prefabs_remote/UI/BattlePass_Christmas/BattlePassRole";
        default:
            return std::string(kRolePath);
    }
}

void SetText(const Ref<Label>& label, const std::string& text) {
    if (Label* l = label.Get()) l->SetText(text);
}

// The points needed to leave a level, taken from the row with that index. A level outside the
// table gives 0.
int32_t GoalOf(int32_t level) {
    const auto& rows = BattlePassConfig::Instance().battlePassRewards;
    if (level < 0 || level >= static_cast<int32_t>(rows.size())) return 0;
    return rows[static_cast<size_t>(level)].GoalNumber;
}

// Counts whole steps only, by integer division. With a target of 10 points and 50 coins a step, 37
// points give 3 steps and 150 coins, unless kFullBank is lower. A target of zero or less gives 0
// instead of dividing by it.
int32_t BankCoins(int32_t points) {
    const BattlePassConfig& config = BattlePassConfig::Instance();
    if (config.bpLastTargetNum <= 0) return 0;
    return std::min(points / config.bpLastTargetNum * config.bpLastCoinNum, kFullBank);
}

// The kind is checked before the static cast, so a null cell or one of another kind comes back as
// null.
BattlePassCell* AsPassCell(RingCell* cell) {
    return cell && cell->Kind().IsA(BattlePassCell::StaticKind()) ? static_cast<BattlePassCell*>(cell) : nullptr;
}

}  // namespace

AssetQueuePtr BattlePassAlert::PreLoad() {
    AssetQueuePtr queue = AssetQueueU::ApplyQueue();
    for (const BattlePassVo& row : BattlePassConfig::Instance().battlePassRewards)
        RewardU::PreLoadBpRewardIcon(row, queue);
    AssetUEx_AssetQueue::LoadAsset(queue, RolePath(BattlePassData::Instance().Theme));
    AssetUEx_AssetQueue::LoadAsset(queue, PopRewards::kPath);
    AssetUEx_AssetQueue::LoadAsset(queue, OneRewardTip::kPath);
    return queue;
}

void BattlePassAlert::Start() {
    Super::Start();
    // Must come before SetData, which calls the list's Init: the end spacing is set on the list
    // here.
    FitLayout();
    SetData();
    auto wire = [this](const Ref<ButtonEx>& button, void (BattlePassAlert::*handler)()) {
        if (ButtonEx* b = button.Get()) b->AddListener(OwnedCallback<>(*this, [this, handler] { (this->*handler)(); }));
    };
    if (ButtonEx* b = closeBtn.Get()) b->AddListener(OwnedCallback<>(*this, [this] { OnCloseBtn(); }));
    wire(helpBtn, &BattlePassAlert::OnHelpClick);
    // The points bar opens the same help as the help button.
    wire(progressBtn, &BattlePassAlert::OnHelpClick);
    wire(activateBtn, &BattlePassAlert::OnBattlePassBtnClick);
    wire(battlePassBtn, &BattlePassAlert::OnBattlePassBtnClick);
    wire(bonusBankBtn, &BattlePassAlert::OnBonusBtnClick);
    // OnDestroy sends the matching false.
    ObserverMgr::Notify_Bool("MainSceneUI_PopActivityAlert", true);
}

void BattlePassAlert::OnEnable() {
    Super::OnEnable();
    // The main screen's panels stay hidden until OnDestroy or OnHelpClick shows them again.
    if (MainScene* scene = MainScene::instance()) scene->ShowMainUI(false);
    const bool low = DeviceU::IsLowDevice();
    for (const Ref<Node>& effect : {topSweep, bottomSweep, bottomEff}) Show(effect, !low);
}

void BattlePassAlert::FitLayout() {
    const float notch = static_cast<float>(ScreenU::GetNotchHeight());
    if (RectTransform* content = contentRect.Get()) {
        const float scaleX = GetNode().LocalScale().x;
        // The window's own scale would change the content's width, so the width is divided by it:
        // 1000 at a scale of 0.8 becomes 1250, which shows as 1000 again.
        if (scaleX > 0) content->SetSizeDelta({content->SizeDelta().x / scaleX, content->SizeDelta().y});
        const glm::vec2 top = content->OffsetMax();
        // Adds the header gap and takes off the notch, but never lifts the top edge above the
        // parent's. With the edge at -50 and a notch of 40 it becomes -(50 + 78 - 40) = -88.
        content->SetOffsetMax({top.x, -std::max(0.0f, -top.y + kTopGap - notch)});
    }
    if (RingList* list = ringList.Get())
        list->lastOffset = ADU::IsMatchAdShowEnv_Banner() ? kEndWithBanner : kEndWithoutBanner;
    if (RectTransform* header = topRect.Get()) {
        const glm::vec2 at = header->AnchoredPosition();
        header->SetAnchoredPosition({at.x, at.y - notch});
    }
}

void BattlePassAlert::SetData() {
    BattlePassData& pass = BattlePassData::Instance();
    // These copies are the replay's starting point and must be taken before the record is
    // overwritten below. Saving the new values at once means that a gain is replayed a single
    // time, even if the window goes before the replay ends.
    lastShowLv = pass.BattlePassShowLv;
    lastShowNum = pass.BattlePassShowNum;
    curShowLv = pass.BattlePassShowLv;
    pass.BattlePassShowLv = pass.BattlePassLv;
    pass.BattlePassShowNum = pass.BattlePassNum;
    pass.SaveData();

    // An end time already past is raised to the present, so the countdown starts at zero and not
    // below.
    if (Text_Time* cd = cdTime.Get()) cd->SetEndTime(std::max<int64_t>(pass.endTime, TimeU::Now()));
    if (Node* role = roleRoot.Get()) AssetUEx::Instantiate(*this, RolePath(pass.Theme), role, {});
    // Draws the old state first, since the routines animate from what is on screen.
    UpdateView(lastShowLv, lastShowNum, false, false);

    RingList* list = ringList.Get();
    if (list) {
        list->SetBeginDragCallback(OwnedCallback<>(*this, [this] { OnListDragBegin(); }));
        list->SetMoveCompleteCallback(OwnedCallback<int>(*this, [this](int idx) { OnRingListMoveEnd(idx); }));
        // Copied at this moment, so cells the list makes later still get the value the window
        // opened with.
        const bool unlock = isUnlockTicket;
        list->Init(
            BattlePassConfig::Instance().bpNormalMaxLevel,
            [this, unlock](Node& node) -> RingCell* {
                BattlePassCell* cell = node.Get<BattlePassCell>();
                if (cell)
                    cell->SetData(
                        *this, [this] { OnListDragBegin(); },
                        [this](const std::string& path) { OnCellLoadSprite(path); }, unlock);
                return cell;
            },
            1.0f);
    }

    GameMgr::isBpGuide() = false;
    // The status is saved before the guide opens, so the guide is offered once, even if the player
    // leaves halfway.
    if (pass.guideStatus < 1) {
        GameMgr::isBpGuide() = true;
        pass.guideStatus = 1;
        pass.SaveData();
    }
    const int32_t n = BattlePassConfig::Instance().bpNormalMaxLevel;
    if (GameMgr::isBpGuide()) {
        SetMask(true);
        // Starts at the far end so that the scroll back to the first row shows the whole list. The
        // end of that scroll is what calls ShowGuide, through OnRingListMoveEnd.
        if (list) list->SkipToEnd();
        BattlePassGuideAlert::PreLoad();
        const int64_t began = TimeU::Now();
        if (AlertMgr* mgr = AlertMgr::Instance())
            mgr->ShowAlert(NameAlert::Alert_BattlePassGuide(), AlertOpenAnim::None, AlertDim::Own,
                           OpenedAs<BattlePassGuideAlert>(*this, [this, began](BattlePassGuideAlert& guide) {
                               guideView = Ref<BattlePassGuideAlert>(guide);
                               guide.ShowGuide();
                               // The time spent opening the guide counts towards the pause: if it
                               // took 300 ms, the scroll starts 0.5 s later, and if it took over
                               // 0.8 s it starts without further delay.
                               const float waited = static_cast<float>(TimeU::Now() - began) / 1000.0f;
                               DelayedCall(std::max(0.0f, kGuideScroll - waited), [this] {
                                   if (RingList* l = ringList.Get()) l->MoveToIndex(0, true);
                               });
                           }));
    } else {
        if (list) {
            list->SetSelectIndex(-1);
            if (lastShowLv >= n)
                list->SkipToEnd();
            else
                list->SkipToIndex(lastShowLv);
        }
        // The mask goes up before the replay is chosen, because a replay with nothing to show
        // takes it down within the call.
        SetMask(true);
        ShowAddAnimation();
    }
    // Places the front layer for the old level; the replay moves it later.
    ResetBgFrontOffset(lastShowLv, false);
}

// Draws the header for one of three states: below the last level, at it with the bank filling, or
// beyond it with the bank full. isProgressStartAni draws the points bar empty so that Settle can
// grow it afterwards. isBounsAni leaves the bank's bar as it is, for when a later animation is to
// move it.
void BattlePassAlert::UpdateView(int32_t bpLv, int32_t bpNum, bool isProgressStartAni, bool isBounsAni) {
    const BattlePassConfig& config = BattlePassConfig::Instance();
    const int32_t n = config.bpNormalMaxLevel;
    const bool ticket = BattlePassLogic::Instance().isBpTicketActivated;
    const HeaderTexts texts = HeaderTextsOf(BattlePassData::Instance().Theme);
    ProgressEx* bar = progress.Get();
    ProgressEx* bank = bonusProgress.Get();
    if (bpLv < n) {
        Show(lvObj, true);
        SetText(lvTxt, std::to_string(bpLv));
        Show(coinObj, false);
        Show(bonusProgress, false);
        if (bar) {
            bar->SetProgressTxt("");
            bar->SetData(isProgressStartAni ? 0 : bpNum, GoalOf(bpLv));
        }
        SetText(bonusTxt, TextU::GetText(ticket ? texts.labelTicket : texts.labelNoTicket));
        if (!isBounsAni && bank) bank->SetData(0, kFullBank);
    } else if (bpLv == n) {
        Show(lvObj, false);
        Show(coinObj, true);
        SetText(coinTxt, std::to_string(config.bpLastCoinNum));
        Show(bonusProgress, true);
        if (!isBounsAni && bank) bank->SetData(BankCoins(bpNum), kFullBank);
        if (bar) {
            bar->SetProgressTxt("");
            // A target of zero would make the remainder below a division by zero.
            const int32_t step = std::max(config.bpLastTargetNum, 1);
            // Shows the points into the current step: 37 points with a target of 10 give 7 of 10.
            bar->SetData(isProgressStartAni ? 0 : bpNum % step, step);
        }
        SetText(bonusTxt, TextU::GetText("2012008"));
    } else {
        Show(lvObj, false);
        Show(coinObj, true);
        SetText(coinTxt, std::to_string(config.bpLastCoinNum));
        Show(bonusProgress, true);
        if (!isBounsAni && bank) bank->SetData(kFullBank, kFullBank);
        if (bar) {
            bar->SetData(1, 1);
            bar->SetProgressTxt(std::string(kBankFullText));
        }
        SetText(bonusTxt, TextU::GetText("2012009"));
    }
    if (TxtContentTip* tip = bonusTxtTip.Get())
        tip->Init(std::string(ticket ? texts.tipTicket : texts.tipNoTicket), DirectionType::Up);
    Show(battlePassBtn, !ticket);
    Show(activatedObj, ticket);
    // While an unlock is pending the ticket may already be active, but the lock has to stay
    // visible for its opening animation.
    Show(bonusLockAni, isUnlockTicket || !ticket);
}

// Starts the fill and returns how many seconds it takes, which the routines wait on; 0 without a
// bar.
float BattlePassAlert::Fill(int32_t value) {
    ProgressEx* bar = progress.Get();
    if (!bar) return 0;
    return bar->SetProgress(value, true, kFill, kFillMin);
}

float BattlePassAlert::Settle(int32_t value) {
    ProgressEx* bar = progress.Get();
    if (!bar) return 0;
    return bar->SetProgress(value, true, kSettle, kSettleMin);
}

void BattlePassAlert::Punch(Node* badge) {
    AudioMgr::PlaySound("MainScene/Prop_Hit3");
    // The badge is held by a Ref because it may be gone when the delay ends.
    DelayedCall(kPunchWait, [this, held = Ref<Node>(badge)] {
        for (Node* node : {progress.Get() ? &progress->GetNode() : nullptr, held.Get()}) {
            if (!node) continue;
            // Two yoyo loops go out and back, 1/30 s each way, so the node returns to its own
            // scale.
            TweenEx::ScaleToU(node, kPunchScale, kPunchStep).SetLoops(2, LoopType::Yoyo);
        }
        for (const Ref<ClipPlayer>& effect : {progressEff, progressNumEff})
            if (ClipPlayer* e = effect.Get()) {
                // The effects stay active after playing, until HideEffects switches them off.
                e->GetNode().SetActive(true);
                e->Play(e->defaultClip);
            }
    });
}

// One full bar with its punch, shared by the four replay routines. For a fill of 0.4 s it waits
// 0.3 s, and the 0.1 s delay in Punch makes up the rest. punchWait is then the pause before the
// caller goes on.
Routine BattlePassAlert::FillAndPunch(Node* badge, float punchWait) {
    ProgressEx* bar = progress.Get();
    const float fill = Fill(bar ? bar->maxValue : 0);
    co_await Seconds(std::max(0.0f, fill - kFillLead));
    Punch(badge);
    co_await Seconds(punchWait);
}

// Compares the shown level and points with the record and picks a replay. With a last level of 30,
// going from 12 to 13 plays one full bar, from 12 to 15 plays three, and more points on the same
// level just settle the bar. From level 30 on, extra points are counted as bank steps. The caller
// has put the mask up, so a new branch must see to it that the mask comes down again.
void BattlePassAlert::ShowAddAnimation() {
    const BattlePassData& pass = BattlePassData::Instance();
    const int32_t n = BattlePassConfig::Instance().bpNormalMaxLevel;
    const int32_t L = pass.BattlePassLv;
    const int32_t p = pass.BattlePassNum;
    const int32_t s = lastShowLv;
    if (s == L && lastShowNum == p) {
        SetMask(false);
        StartUnlockTicket();
        return;
    }
    // Beyond the last level the bank is full, so the steps are counted up to bpBonusTargetNum and
    // not up to the record's points.
    if (L - s == 1) {
        if (L > n)
            PlayOverMaxProgress(BattlePassConfig::Instance().bpBonusTargetNum);
        else
            StartRoutine(PlayOneFullProgress(L == n));
        return;
    }
    if (s == L) {
        if (L >= n) {
            PlayOverMaxProgress(p);
            return;
        }
        Settle(p);
        StartUnlockTicket();
        SetMask(false);
        return;
    }
    if (L - s >= 2) {
        StartRoutine(PlayMoreFullProgress(L == n));
        return;
    }
    // A shown level above the record's (a new season) shows the record as it stands.
    UpdateView(L, p, false, false);
    SetMask(false);
    StartUnlockTicket();
}

Routine BattlePassAlert::PlayOneFullProgress(bool isMax) {
    const BattlePassData& pass = BattlePassData::Instance();
    co_await Seconds(0.5);
    co_await FillAndPunch(lvObj.Get(), kPunchWait);
    co_await Seconds(kPunchWait);
    // The new level is drawn with an empty bar, which Settle then fills to the record's points. On
    // reaching the last level the bank's bar is left alone and the points bar stays at zero,
    // because ScrollToNewLevel plays the bank's steps afterwards.
    UpdateView(pass.BattlePassLv, pass.BattlePassNum, true, isMax);
    StartUnlockTicket();
    Settle(isMax ? 0 : pass.BattlePassNum);
    FlyUnlockLvTrial(lastShowLv, kLevelTrail);
    // The layers hang here during the scroll and go back under bgMoveRoot in OnRingListMoveEnd.
    SetBgLayersUnder(bgStopRoot.Get());
    co_await Seconds(0.3);
    co_await ScrollToNewLevel(isMax);
}

Routine BattlePassAlert::PlayMoreFullProgress(bool isMax) {
    const BattlePassData& pass = BattlePassData::Instance();
    const int32_t k = pass.BattlePassLv - lastShowLv;
    co_await Seconds(0.5);
    // From level 3 to 6 there are three fills: the first two end on levels 4 and 5 with an empty
    // bar, and the third draws level 6 with the record's points.
    for (int32_t i = 0; i < k; ++i) {
        co_await FillAndPunch(lvObj.Get(), kQuickPunchWait);
        if (i == k - 1) {
            UpdateView(pass.BattlePassLv, pass.BattlePassNum, true, isMax);
            // A full bank's bar shows its text, which a settle would put back to numbers.
            if (pass.BattlePassLv <= BattlePassConfig::Instance().bpNormalMaxLevel)
                Settle(isMax ? 0 : pass.BattlePassNum);
        } else {
            UpdateView(lastShowLv + i + 1, 0, true, isMax);
        }
    }
    StartUnlockTicket();
    FlyUnlockLvTrial(lastShowLv, kLevelTrail);
    SetBgLayersUnder(bgStopRoot.Get());
    co_await Seconds(0.3);
    co_await ScrollToNewLevel(isMax);
}

Routine BattlePassAlert::ScrollToNewLevel(bool isMax) {
    const BattlePassData& pass = BattlePassData::Instance();
    const int32_t n = BattlePassConfig::Instance().bpNormalMaxLevel;
    TweenEx::FadeToU(bgFrontEff.Get(), 1.0f, kFrontFade);
    co_await Seconds(0.85);
    // Has to be set before the list moves, since it tells OnRingListMoveEnd that this scroll
    // belongs to a level gain.
    isLvUp = true;
    const int32_t s = lastShowLv;
    RingList* list = ringList.Get();
    // Rows further down have lower start values. With level 5 shown and row 4 starting at -800, d
    // is 800 and the front layer's top edge moves down by 800. Levels 0 and 1 use their own row,
    // which avoids an index of -1.
    float d = -RowStart(s <= 1 ? s : s - 1);
    if (list) {
        if (pass.BattlePassLv < n) {
            list->MoveToIndex(pass.BattlePassLv, true);
        } else {
            d += kScrollBelowEnd + RowStart(n - 1);
            list->MoveToEnd(true);
        }
    }
    // A distance of zero or less leaves the layer where it is; ResetBgFrontOffset sets its place
    // when the scroll has ended.
    if (RectTransform* front = bgFront.Get(); front && d > 0) {
        const glm::vec2 top = front->OffsetMax();
        Ref<RectTransform> held(front);
        if (Tweens* tweens = Tweens::Of(GetNode().GetWorld()))
            tweens
                ->To([top] { return top.y; },
                     [held, top](float y) {
                         if (RectTransform* f = held.Get()) f->SetOffsetMax({top.x, y});
                     },
                     top.y - d, kFrontMove)
                .SetEase(Ease::InOutQuad)
                .SetTarget(*this);
    }
    // Arriving at the last level can also bring points for the bank, so its steps follow once the
    // list has had time to scroll.
    if (isMax) {
        co_await Seconds(0.8);
        PlayOverMaxProgress(pass.BattlePassNum);
    }
    HideEffects();
}

// Counts the whole bank steps between the points last shown and bpNum. With a target of 10, going
// from 18 to 35 is step 1 to step 3: two full bars, then 5 points left over. Going from 10 to 19
// gains no step, while 19 to 20 gains one.
void BattlePassAlert::PlayOverMaxProgress(int32_t bpNum) {
    const BattlePassConfig& config = BattlePassConfig::Instance();
    const int32_t t = std::max(config.bpLastTargetNum, 1);
    const int32_t b = bpNum / t;
    const int32_t d = lastShowNum / t;
    // The remainder comes from the record and not from bpNum, which may be the bank's total
    // instead of the player's points.
    const int32_t r = BattlePassData::Instance().BattlePassNum % t;
    if (b - d == 1) {
        StartRoutine(PlayOneFullProgressMax(r));
    } else if (b > d + 1) {
        StartRoutine(PlayMoreFullProgressMax(b - d, r));
    } else {
        // No step gained (or the shown points were ahead): the bar settles and the window takes input again.
        if (BattlePassData::Instance().BattlePassLv <= config.bpNormalMaxLevel) Settle(r);
        StartUnlockTicket();
        SetMask(false);
    }
}

// Plays one bank step in order: bar full, trail to the safe, bank's bar up, then the header
// redrawn with the points left over.
Routine BattlePassAlert::PlayOneFullProgressMax(int32_t num) {
    const BattlePassData& pass = BattlePassData::Instance();
    const BattlePassConfig& config = BattlePassConfig::Instance();
    const int32_t t = std::max(config.bpLastTargetNum, 1);
    co_await Seconds(0.5);
    co_await FillAndPunch(coinObj.Get(), kQuickPunchWait);
    FlyUnlockBonusTrial(kBankTrail);
    co_await Seconds(kBankTrail);
    // Adding one target to the old points raises the result by exactly one step, up to the cap:
    // with a target of 10, 18 becomes 28, so one step becomes two.
    if (ProgressEx* bank = bonusProgress.Get()) bank->SetProgress(BankCoins(lastShowNum + t), kBankBar);
    co_await Seconds(kBankBar);
    UpdateView(pass.BattlePassLv, pass.BattlePassNum, true, false);
    // Skipped when the bank is full, because settling would replace the bar's text with numbers.
    if (pass.BattlePassLv <= config.bpNormalMaxLevel) Settle(num);
    StartUnlockTicket();
    // Input is given back before the last second, in which the effects merely play out.
    SetMask(false);
    co_await Seconds(1.0);
    HideEffects();
}

// Repeats the full bar addLv times, which is at least 2 here. The last pass waits for its trail
// and redraws the header from the record; the earlier ones just empty the bar for the next fill.
Routine BattlePassAlert::PlayMoreFullProgressMax(int32_t addLv, int32_t num) {
    const BattlePassData& pass = BattlePassData::Instance();
    const BattlePassConfig& config = BattlePassConfig::Instance();
    const int32_t t = std::max(config.bpLastTargetNum, 1);
    co_await Seconds(0.5);
    for (int32_t i = 0; i < addLv; ++i) {
        co_await FillAndPunch(coinObj.Get(), kQuickPunchWait);
        FlyUnlockBonusTrial(kBankTrail);
        if (i == addLv - 1) {
            co_await Seconds(kBankTrail);
            UpdateView(pass.BattlePassLv, pass.BattlePassNum, true, false);
            if (pass.BattlePassLv <= config.bpNormalMaxLevel) Settle(num);
            continue;
        }
        // The bank's bar rises in one long move across all the steps instead of once per step. It
        // is started on the first pass, when the first trail lands, and three steps take 2 × 0.72
        // + 1 = 2.44 s.
        if (i == 0) {
            const int32_t coins = BankCoins(lastShowNum + addLv * t);
            const float dur = static_cast<float>(addLv - 1) * 0.72f + 1.0f;
            DelayedCall(kBankTrail, [this, coins, dur] {
                if (ProgressEx* bank = bonusProgress.Get()) bank->SetProgress(coins, dur);
            });
        }
        if (ProgressEx* bar = progress.Get()) bar->SetData(0, t);
        co_await Seconds(0.3);
    }
    StartUnlockTicket();
    SetMask(false);
    co_await Seconds(1.0);
    HideEffects();
}

// Sends a trail from the badge now visible to a point. Without a badge, or if the trail cannot be
// loaded, neither callback runs, so nothing essential should depend on them. The duration counts
// from the moment the trail has loaded.
void BattlePassAlert::FlyTrail(glm::vec3 to, float dur, const std::function<void(float)>& onStep,
                               const std::function<void()>& onEnd) {
    // The level badge is hidden from the last level on, and the coin badge then serves as the
    // start.
    Node* badge = lvObj.Get() && lvObj->ActiveInHierarchy() ? lvObj.Get() : coinObj.Get();
    Node* root = rootObj.Get() ? rootObj.Get() : &GetNode();
    if (!badge) return;
    const glm::vec3 from = badge->WorldPosition();
    AssetUEx::Instantiate(
        *this, kTrailEffect, root,
        InstanceCallback(*this, [this, from, to, dur, onStep, onEnd](const std::string&, Node* trail) {
            if (!trail) return;
            trail->SetWorldPosition(from);
            // The control point lies halfway across at the starting height, so the trail leaves
            // level and then bends. From (0, 0) to (4, -2) the control is (2, 0), and halfway
            // through the trail is at (2, -0.5).
            const glm::vec3 control{(from.x + to.x) / 2.0f, from.y, from.z};
            Ref<Node> held(trail);
            Tweens* tweens = Tweens::Of(GetNode().GetWorld());
            if (!tweens) return;
            tweens
                ->To([] { return 0.0f; },
                     [held, from, control, to, onStep](float u) {
                         Node* t = held.Get();
                         if (!t) return;
                         const float v = 1.0f - u;
                         t->SetWorldPosition(v * v * from + 2.0f * u * v * control + u * u * to);
                         if (onStep) onStep(u);
                     },
                     1.0f, dur)
                .SetEase(Ease::Linear)
                .SetTarget(*this)
                .OnComplete(*this, [this, held, onEnd] {
                    if (onEnd) onEnd();
                    // The node lives half a second longer, so that particles already in the air
                    // can fade.
                    if (Node* t = held.Get()) GetNode().GetWorld().DestroyAfter(*t, 0.5f);
                });
        }));
}

// Flies to the lock line of the cell at idx, which the replay gives as the old level. If the list
// has no such cell at hand, the trail goes to the window's own position.
void BattlePassAlert::FlyUnlockLvTrial(int32_t idx, float dur) {
    BattlePassCell* cell = ringList.Get() ? AsPassCell(ringList->GetItemAt(idx)) : nullptr;
    Node* partition = cell && cell->lockLine.Get() ? &cell->lockLine->GetNode() : nullptr;
    const glm::vec3 to = partition ? partition->WorldPosition() : GetNode().WorldPosition();
    FlyTrail(to, dur, {}, [this, to] {
        AssetUEx::Instantiate(*this, kHitEffect, rootObj.Get() ? rootObj.Get() : &GetNode(),
                              InstanceCallback(*this, [this, to](const std::string&, Node* hit) {
                                  if (!hit) return;
                                  hit->SetWorldPosition(to);
                                  // An own canvas lets the burst be sorted at kHitOrder regardless
                                  // of its place among its siblings; one already on the effect is
                                  // used again.
                                  Canvas& canvas = hit->Get<Canvas>() ? *hit->Get<Canvas>() : hit->Add<Canvas>();
                                  canvas.SetOverrideSorting(true);
                                  canvas.SetSortingOrder(kHitOrder);
                                  GetNode().GetWorld().DestroyAfter(*hit, 1.0f);
                              }));
        // The cells change state when the trail lands, not when it leaves.
        ForEachCell([](BattlePassCell& c) { c.SetState(2); });
    });
}

void BattlePassAlert::FlyUnlockBonusTrial(float dur) {
    Node* safe = safeBoxObj.Get();
    const glm::vec3 to = safe ? safe->WorldPosition() : GetNode().WorldPosition();
    // The step callback runs many times past 0.9 and is copied as it is passed on, so the flag is
    // shared between the copies.
    auto hitOnce = std::make_shared<bool>(false);
    FlyTrail(to, dur,
             [this, to, hitOnce](float u) {
                 // The burst comes slightly before the landing: with a flight of 0.7 s, at about
                 // 0.63 s.
                 if (u < 0.9f || *hitOnce) return;
                 *hitOnce = true;
                 AssetUEx::Instantiate(*this, kBonusHitEffect, rootObj.Get() ? rootObj.Get() : &GetNode(),
                                       InstanceCallback(*this, [this, to](const std::string&, Node* hit) {
                                           if (!hit) return;
                                           hit->SetWorldPosition(to);
                                           GetNode().GetWorld().DestroyAfter(*hit, 1.0f);
                                       }));
                 if (ClipPlayer* box = safeBox.Get()) box->SetTrigger("jump");
             },
             {});
}

// Gives 0 when there is no list or no cached row, which callers cannot tell from a row that starts
// at 0.
float BattlePassAlert::RowStart(int32_t idx) {
    RingList* list = ringList.Get();
    const RingList::CachePosition* row = list ? list->GetItemCacheInfo(idx) : nullptr;
    return row ? row->startY : 0.0f;
}

glm::vec2 BattlePassAlert::MoveBgFrontToPos(int32_t idx, bool) {
    const int32_t n = BattlePassConfig::Instance().bpNormalMaxLevel;
    // The index is held to the last row, since levels can run beyond the list.
    return {0.0f, RowStart(std::min(idx, n - 1))};
}

// Puts the front layer's top edge at the start of row idx. From the last level on it goes 500
// below the last row's start: -5000 becomes -5500. isMove resets the back layer as well, which is
// needed after the layers have changed parents.
void BattlePassAlert::ResetBgFrontOffset(int32_t idx, bool isMove) {
    const int32_t n = BattlePassConfig::Instance().bpNormalMaxLevel;
    if (RectTransform* front = bgFront.Get()) {
        front->SetOffsetMin({0.0f, 0.0f});
        front->SetOffsetMax({0.0f, idx >= n ? RowStart(n - 1) - kScrollBelowEnd : RowStart(idx)});
    }
    if (!isMove) return;
    if (RectTransform* back = bgBack.Get()) {
        back->SetOffsetMin({0.0f, 0.0f});
        back->SetOffsetMax({0.0f, 1000.0f});
    }
}

void BattlePassAlert::UpdateBonusProgress(int32_t bpNum, float dur) {
    if (ProgressEx* bank = bonusProgress.Get()) bank->SetProgress(BankCoins(bpNum), dur);
}

void BattlePassAlert::SetBgLayersUnder(Node* root) {
    if (!root) return;
    // World positions are kept, so the change of parent is not seen. The back layer is moved
    // first, which leaves the front one after it and so drawn above it.
    for (const Ref<RectTransform>& layer : {bgBack, bgFront})
        if (RectTransform* l = layer.Get()) l->GetNode().SetParent(root, true);
}

// Marks the unlock as pending and holds the window under the mask; the animation itself waits for
// StartUnlockTicket, which the replay calls at its proper moment.
void BattlePassAlert::ShowUnlockTicket() {
    isUnlockTicket = true;
    SetMask(true);
    if (BattlePassData::Instance().BattlePassLv >= BattlePassConfig::Instance().bpNormalMaxLevel)
        Show(bonusLockAni, true);
}

void BattlePassAlert::StartUnlockTicket() {
    // Called from many places and does nothing unless an unlock is pending. Reaching the last
    // level calls it twice, the second time 1.95 s after the first. By then ShowUnlock has cleared
    // the flag, 0.5 + 0.7 = 1.2 s after the first call, so the unlock plays once. Keep that margin
    // when changing the waits.
    if (!isUnlockTicket) return;
    DelayedCall(kUnlockWait, [this] { ShowUnlock(); });
}

// The bank's lock opens with its sound only from the last level on, where the bank is on show; the
// cells get their new state in either case.
void BattlePassAlert::ShowUnlock() {
    const bool atBank = BattlePassData::Instance().BattlePassLv >= BattlePassConfig::Instance().bpNormalMaxLevel;
    if (atBank) {
        if (ClipPlayer* lock = bonusLockAni.Get()) lock->SetTrigger("unlock");
        AudioMgr::PlaySound("Common/Lock_Open");
    }
    ForEachCell([](BattlePassCell& c) { c.SetState(1); });
    DelayedCall(kUnlockDone, [this] {
        // Cleared when the animation is over, so the lock's visibility depends on the ticket alone
        // from here on.
        isUnlockTicket = false;
        Show(bonusLockAni, !BattlePassLogic::Instance().isBpTicketActivated);
        SetMask(false);
    });
}

// Serves two scrolls: the guide's way back to the first row, and the move to a newly gained level.
// Other moves, such as the player's own, find both flags off and change nothing.
void BattlePassAlert::OnRingListMoveEnd(int32_t) {
    if (GameMgr::isBpGuide() && guideView) {
        SetMask(false);
        ShowGuide();
        return;
    }
    if (!isLvUp) return;
    curShowLv = BattlePassData::Instance().BattlePassLv;
    ForEachCell([](BattlePassCell& c) { c.SetState(3); });
    isLvUp = false;
    SetBgLayersUnder(bgMoveRoot.Get());
    // The layers are under their usual parent again, so their offsets are set afresh for the new
    // level, the back one included.
    ResetBgFrontOffset(curShowLv, true);
    TweenEx::FadeToU(bgFrontEff.Get(), 0.0f, kFrontFade);
    SetMask(false);
}

void BattlePassAlert::ShowGuide() {
    BattlePassGuideAlert* guide = guideView.Get();
    RingList* list = ringList.Get();
    if (!guide || !list) return;
    // The guide points at the first cell the list currently holds, which is why it has to wait for
    // the scroll to end.
    BattlePassCell* cell = AsPassCell(list->GetItemAt(list->StartIndex()));
    if (!cell) return;
    // The cell stores this callback and may call it after the window has gone, hence the Ref in
    // place of a plain this.
    cell->guideClickCallback = [self = Ref<BattlePassAlert>(*this)](int state) {
        if (BattlePassAlert* alert = self.Get()) alert->OnFirstGuideClick(state);
    };
    guide->ShowFirstGuide(*this, cell->leftRoot.Get(), progress.Get() ? &progress->GetNode() : nullptr,
                          cell->rightRoot.Get());
}

void BattlePassAlert::OnFirstGuideClick(int32_t state) {
    if (!GameMgr::isBpGuide() || !guideView) return;
    if (state == 1) {
        DelayedCall(1.8f, [this] {
            if (BattlePassGuideAlert* guide = guideView.Get()) guide->ShowSecondGuide();
        });
    } else if (state == 2) {
        if (BattlePassGuideAlert* guide = guideView.Get()) guide->ShowGuideEnd();
        // Until this is cleared OnCloseBtn refuses to close the window.
        GameMgr::isBpGuide() = false;
    }
}

void BattlePassAlert::HideEffects() {
    for (const Ref<ClipPlayer>& effect : {progressEff, progressNumEff}) Show(effect, false);
}

void BattlePassAlert::SetMask(bool on) { Show(mask, on); }

void BattlePassAlert::HideAllCellTips() {
    ForEachCell([](BattlePassCell& c) { c.ResetState(); });
}

// Visits just the cells the list now holds, both ends included. Rows scrolled out of that range
// are not reached and take their state when the list fills them.
void BattlePassAlert::ForEachCell(const std::function<void(BattlePassCell&)>& visit) {
    RingList* list = ringList.Get();
    if (!list) return;
    for (int i = list->StartIndex(); i <= list->EndIndex(); ++i)
        if (BattlePassCell* cell = AsPassCell(list->GetItemAt(i))) visit(*cell);
}

void BattlePassAlert::OnHelpClick() {
    if (MainScene* scene = MainScene::instance()) scene->ShowMainUI(true);
    // The window hides its root instead of closing, and RefreshView brings it back.
    if (Node* root = rootObj.Get()) root->SetActive(false);
    if (GameMgr::isBpGuide()) {
        // During the guide its own window is already open and is moved on to the next page;
        // otherwise a new one is opened below.
        if (BattlePassGuideAlert* guide = guideView.Get()) guide->ShowThirdGuide();
        return;
    }
    BattlePassGuideAlert::PreLoad();
    if (AlertMgr* mgr = AlertMgr::Instance())
        mgr->ShowAlert(NameAlert::Alert_BattlePassGuide(), AlertOpenAnim::Play, AlertDim::Own,
                       OpenedAs<BattlePassGuideAlert>(
                           *this, [this](BattlePassGuideAlert& guide) { guide.ShowNormal(this, false); }));
}

void BattlePassAlert::OnBattlePassBtnClick() {
    if (BattlePassLogic::Instance().isBpTicketActivated) return;
    HideAllCellTips();
    BattlePassBuyAlert::Open(BattlePassBuyAlert::kFromPass);
}

void BattlePassAlert::OnBonusBtnClick() {
    // With no ticket the lock shakes as an answer to the tap, and the tip is toggled with or
    // without one.
    if (!BattlePassLogic::Instance().isBpTicketActivated)
        if (ClipPlayer* lock = bonusLockAni.Get()) lock->SetTrigger("click");
    if (TxtContentTip* tip = bonusTxtTip.Get())
        tip->ToggleShow(bonusBankBtn.Get() ? &bonusBankBtn->GetNode() : nullptr);
    HideAllCellTips();
}

// The cells receive this as a callback too, so a drag that begins on a cell hides the tips in the
// same way.
void BattlePassAlert::OnListDragBegin() {
    if (TxtContentTip* tip = bonusTxtTip.Get(); tip && tip->isOnShow) tip->Hide(true);
    HideAllCellTips();
}

void BattlePassAlert::OnCellLoadSprite(const std::string& path) { resList.insert(path); }

void BattlePassAlert::RefreshView() {
    Node* root = rootObj.Get();
    // An active root means that the help has not hidden the window, so there is nothing to
    // restore.
    if (!root || root->ActiveSelf()) return;
    if (MainScene* scene = MainScene::instance()) scene->ShowMainUI(false);
    root->SetActive(true);
    if (RingList* list = ringList.Get()) list->Refresh();
}

void BattlePassAlert::OnCloseBtn() {
    // The mask holds the window while it animates; the guide closes with its own steps.
    if (GameMgr::isBpGuide()) return;
    Super::OnCloseBtn();
}

void BattlePassAlert::OnEscape() {
    // The mask stops taps but not the Back key, so it is checked here as well.
    if (mask.Get() && mask->ActiveSelf()) return;
    OnCloseBtn();
}

void BattlePassAlert::OnDestroy() {
    // The flag lives outside the window and would otherwise leave the next one believing that a
    // guide is running. It is cleared before the shutdown check, so that it is reset on both ways
    // out.
    GameMgr::isBpGuide() = false;
    resList.clear();
    // The game is shutting down: there is no main screen left to tell and no save to write.
    if (!SaveState::HasCurrent()) {
        Super::OnDestroy();
        return;
    }
    if (MainScene* scene = MainScene::instance()) scene->ShowMainUI(true);
    ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", 0);
    ObserverMgr::Notify_Bool("MainSceneUI_PopActivityAlert", false);
    ObserverMgr::Notify_WithArray("UpdateActivityBtn_WithoutCheck", kModule);
    ObserverMgr::Notify_WithArray("Coin_ShowChange");
    ObserverMgr::Notify_WithArray("Life_ShowChange");
    // Coins and items are saved after the main screen has been told to show their new amounts.
    PlayerData::Instance().SaveCoinAndItem();
    Super::OnDestroy();
}

}  // namespace vr

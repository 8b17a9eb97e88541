/*
 * Keeps one booster button in step with the inventory, the clock and the level's free use.
 * OnEnable reads the level and item data and then calls OnItemChange, which also runs on each
 * "Item_Change" notice and stores the unlock state and the end of unlimited use. UpdateData turns
 * that state into visible nodes, and Update calls it again while unlimited use runs or has just
 * ended. A press goes either to the item-use window or to the purchase window; UseBooster does the
 * spending.
 */
#include "play/flow/LevelBoosterButton.h"

#include "app/items/ItemData.h"
#include "app/items/ItemMgr.h"
#include "app/items/RewardU.h"
#include "app/player/PlayerData.h"
#include "app/tables/BoardTables.h"
#include "app/text/TextU.h"
#include "board/level/LevelConfig.h"
#include "core/ObserverMgr.h"
#include "core/TimeU.h"
#include "engine/scene/Node.h"
#include "main/ItemBuyAlert.h"
#include "play/flow/ItemUseAlert.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelSceneMgr.h"
#include "ui/AlertMgr.h"
#include "ui/BaseAlert.h"
#include "ui/ShowRef.h"
#include "ui/widgets/TimeLabels.h"

#include <utility>

namespace vr {

namespace {

constexpr float kUnlockWait = 80.0f / 60.0f;
constexpr float kUnlockPlay = 100.0f / 60.0f;

}  // namespace

VR_REGISTER_COMPONENT(LevelBoosterButton)

ItemInfo* LevelBoosterButton::ItemEntry() const {
    // Looked up on each call instead of being kept, so callers see the present inventory entry.
    return hasItemInfo ? &ItemData::Instance().GetItemInfo(itemId) : nullptr;
}

void LevelBoosterButton::Awake() {
    Super::Awake();
    // The button's own canvas, ray switch and clip player sit on its node unless the template names others.
    if (!canvas) canvas = GetNode().Get<Canvas>();
    if (!raycaster) raycaster = GetNode().Get<CanvasGroup>();
    if (!animator) animator = GetNode().Get<ClipPlayer>();
}

void LevelBoosterButton::OnEnable() {
    Super::OnEnable();
    LevelLogic* logic = LevelLogic::Instance();
    // A running level's own configuration comes first; LevelSceneMgr's serves when there is no
    // LevelLogic yet.
    levelConfig = logic ? logic->levelConfig : LevelSceneMgr::levelConfig();
    itemVo = ItemMgr::GetItemVo(itemId);
    freeCount = levelConfig && levelConfig->freePropId == itemId ? 1 : 0;
    unlockLv = ItemMgr::GetLevelIdByUnlockItemId(itemId);
    if (Label* text = unlockLvText.Get()) {
        text->SetText("LV." + std::to_string(unlockLv));
        text->GetNode().SetActive(true);
    }
    // Must follow the lines above: OnItemChange tests unlockLv, and the UpdateData it calls reads
    // freeCount.
    OnItemChange();
    ObserverMgr::Add("Item_Change", this, &LevelBoosterButton::OnItemChange);
}

void LevelBoosterButton::OnDisable() {
    ObserverMgr::Remove("Item_Change", this, &LevelBoosterButton::OnItemChange);
    Super::OnDisable();
}

void LevelBoosterButton::Start() {
    Super::Start();
    if (Button* button = lockBtn.Get()) button->AddListener(OwnedCallback<>(*this, [this] { OnLockClick(); }));
    CheckIsNeedPlayItemUnlockAnimation();
}

void LevelBoosterButton::OnDestroy() {
    StopAllRoutines();
    DelayCallU::CancelCall(lTDescr);
    Super::OnDestroy();
}

void LevelBoosterButton::OnItemChange() {
    // What the frame's look at the clock reads changes only here.
    Wake();
    isUnlock = ItemU::IsItemUnlock(unlockLv);
    // Set before ItemEntry is called below, which returns null while this is false; the unchecked
    // dereference relies on that order.
    hasItemInfo = isUnlock;
    if (isUnlock) {
        endlessEndTime = ItemEntry()->endlessEndTime;
        // Unlimited use shows the toggle as on; setting it without notifying keeps this from being
        // taken for a player's tap.
        if (Toggle* t = toggle.Get(); t && TimeU::Now() < endlessEndTime) t->SetIsOnWithoutNotify(true);
    } else {
        endlessEndTime = 0;
    }
    UpdateData();
}

void LevelBoosterButton::Update(float) {
    // Only a time of unlimited use has the button watch the clock: without one it waits for a change of the item.
    if (!isUnlock || !hasItemInfo || (endlessEndTime == 0 && !needHideEndlessInfo)) {
        Rest();
        return;
    }
    const int64_t now = TimeU::Now();
    if (now < endlessEndTime) {
        // Repeating this each frame is what keeps the time display current and needHideEndlessInfo
        // set.
        UpdateData();
    } else if (endlessEndTime < now && needHideEndlessInfo) {
        // UpdateData clears needHideEndlessInfo and, with the time past, doesn't set it again, so
        // outside a won level this branch runs once for each period of unlimited use.
        UpdateData();
        if (Toggle* t = toggle.Get()) t->SetIsOnWithoutNotify(false);
    }
}

void LevelBoosterButton::UpdateData() {
    // After a win the button keeps its last look, whatever the inventory does.
    if (LevelLogic* logic = LevelLogic::Instance(); logic && logic->overType == LevelGameOverType::Success) return;
    needHideEndlessInfo = false;
    Show(timeObj, false);
    Show(itemValueBg, true);
    if (isUnlock) {
        Show(lockObj, false);
        Show(unlockObj, true);
        if (Image* icon = itemIcon.Get())
            if (Node* parent = icon->GetNode().Parent()) parent->SetActive(true);
        ItemInfo* info = ItemEntry();
        const auto emptyTime = [this] {
            if (Label* time = timeNum.Get()) time->SetText("");
        };
        // Unlimited use takes the place of the count: the number and the add mark both give way to
        // the countdown.
        if (info && TimeU::Now() < endlessEndTime) {
            needHideEndlessInfo = true;
            Show(numObj, false);
            Show(txtAdd, false);
            Show(timeObj, true);
            Show(timeBgIcon, true);
            if (Label* time = timeNum.Get())
                if (auto* countdown = time->GetNode().Get<Text_TimeCountdown>();
                    countdown && countdown->endTime < endlessEndTime)
                    countdown->SetEndTime(endlessEndTime);
        } else if (info) {
            // With stock the number shows, say 3; at zero the add mark takes its place.
            const bool none = info->itemCount < 1;
            Show(numObj, !none);
            Show(txtAdd, none);
            emptyTime();
            if (!none)
                if (Label* num = itemNum.Get()) num->SetText(std::to_string(info->itemCount));
            Show(timeBgIcon, false);
        } else {
            Show(numObj, false);
            Show(txtAdd, true);
            emptyTime();
        }
    } else {
        Show(lockObj, true);
        Show(unlockObj, false);
        if (Label* tips = unlockTips.Get()) tips->SetText(TextU::GetFormatText("2001001", unlockLv));
    }
    // Comes last because a free use overrides the nodes shown above: with 3 owned and one free
    // use, the tag shows and the 3 stays hidden until the free use is spent.
    UpdateFreeTag();
}

void LevelBoosterButton::SetLockStatus() {
    Show(lockObj, true);
    Show(unlockObj, false);
    if (Label* tips = unlockTips.Get()) tips->SetText(TextU::GetFormatText("2001001", unlockLv));
}

void LevelBoosterButton::UpdateFreeTag() {
    if (isUnlock && freeCount >= 1) {
        Show(freeFlag, true);
        for (const Ref<Node>& hidden : {txtAdd, numObj, itemValueBg, timeObj}) Show(hidden, false);
        return;
    }
    // Reached while locked or with no free use; a locked button thus still shows the tag if the
    // level grants this booster.
    Show(freeFlag, freeCount >= 1);
}

void LevelBoosterButton::OnButtonPressed() {
    if (!isUnlock) return;
    LevelLogic* logic = LevelLogic::Instance();
    // A booster already in use has to finish or be put down before another can be chosen.
    if (logic && (!logic->isPlayable() || logic->IsUsingBooster())) return;
    if (LevelSceneMgr::getRemainStep_IncludeExtra() == 0) return;
    // A free use skips the stock check, so the booster can be chosen with none owned.
    if (freeCount < 1) {
        ItemInfo* info = ItemEntry();
        // With no free use, the purchase window opens when unlimited use is over and the count is
        // 0; either one of the two is enough to go on.
        if (!info || (TimeU::Now() >= endlessEndTime && info->itemCount < 1)) {
            OpenBuyBoostersPopup({});
            return;
        }
    }
    // Observers are told of the choice before the item-use window is requested, and even if there
    // is no AlertMgr to show it.
    ObserverMgr::Notify_WithArray("LevelUI_OnItemButton", Ref<LevelBoosterButton>(*this));
    AlertMgr* alerts = AlertMgr::Instance();
    if (!alerts) return;
    alerts->ShowAlert_Canvas(std::string(kItemUseAlert), CanvasType::SceneLevelAlert, AlertOpenAnim::None,
                             AlertDim::Own,
                             OpenedAs<ItemUseAlert>(*this, [this](ItemUseAlert& alert) { alert.SetData(*this); }),
                             ItemUseAlert::PreLoad(itemId));
}

void LevelBoosterButton::OpenBuyBoostersPopup(std::function<void()> callback) {
    AlertMgr* alerts = AlertMgr::Instance();
    if (!alerts) return;
    // The difficulty is needed for preloading, before the window exists; without a level
    // configuration it counts as Normal.
    const LevelDifficultyType difficulty = levelConfig ? levelConfig->levelDifficultyType : LevelDifficultyType::Normal;
    auto config = levelConfig;
    // The id and configuration are copied so that the window's setup doesn't read them from this
    // button later.
    const int id = itemId;
    alerts->ShowAlert(std::string(kItemBuyAlert),
                      OpenedAs<ItemBuyAlert>(*this,
                                             [id, config, callback = std::move(callback)](ItemBuyAlert& alert) {
                                                 alert.Init(id, false, false, false, config, callback);
                                             }),
                      ItemBuyAlert::PreLoad(itemId, difficulty));
}

void LevelBoosterButton::UseBooster() {
    // Unlimited use is tested first, so a free use is kept for after it ends. With 3 owned and one
    // free use, the first use afterwards leaves 3 and the second takes one from the inventory.
    if (endlessEndTime >= TimeU::Now()) return;
    if (freeCount >= 1)
        --freeCount;
    else
        RewardU::CostItem(itemId, 1, "InLevel");
    // Spending the free use changes no inventory, so the display is refreshed directly here.
    UpdateData();
}

void LevelBoosterButton::OnLockClick() {
    // Called before showing the tip, since it hides this button's tip along with the others.
    if (HideOtherTipFunc) HideOtherTipFunc();
    Show(unlockTipObj, true);
    // Without this the timer of an earlier tap would hide the new tip too soon: after taps at 0 s
    // and 1.5 s the tip stays until 3.5 s.
    DelayCallU::CancelCall(lTDescr);
    lTDescr = DelayCallU::DelayCall(&GetNode(), kLockTipTime, [self = Ref<LevelBoosterButton>(*this)] {
        if (LevelBoosterButton* button = self.Get()) button->ShowLockTip(false);
    });
}

void LevelBoosterButton::ShowLockTip(bool isShow) { Show(unlockTipObj, isShow); }

void LevelBoosterButton::CheckIsNeedPlayItemUnlockAnimation() {
    PlayerData& player = PlayerData::Instance();
    const int highest = player.MaxUnlockLevelId();
    // Buttons whose item doesn't belong to the highest level leave the stored mark alone, so the
    // right button still finds the unlock unplayed.
    if (highest != player.MaxLevelIdCheckLevelItem() && ItemMgr::GetItemIdByUnlockLevelId(highest) == itemId) {
        // Stored before the animation starts, so leaving the level halfway doesn't make it play
        // again.
        player.SetMaxLevelIdCheckLevelItem(highest);
        // OnEnable has already drawn the button as unlocked; it is put back to its locked look so
        // that the clip has something to open.
        SetLockStatus();
        StartRoutine(PlayUnlockAnimation());
        return;
    }
    // With no unlock to play, the clip player is switched off.
    if (ClipPlayer* clips = animator.Get()) clips->SetEnabled(false);
}

// Waits about 1.33 s and then for the board to be in position, plays the clip for about 1.67 s,
// and hands the display back to UpdateData. The animator is fetched again after the waits because
// it may be gone by then.
Routine LevelBoosterButton::PlayUnlockAnimation() {
    if (!animator.Get()) co_return;
    co_await Seconds(kUnlockWait);
    auto placed = Until([] {
        LevelLogic* logic = LevelLogic::Instance();
        // With no LevelLogic there is no board to wait for, so the wait ends at once instead of
        // hanging.
        return !logic || logic->isMapPosReady;
    });
    co_await placed;
    ClipPlayer* clips = animator.Get();
    if (!clips) co_return;
    clips->SetEnabled(true);
    clips->Play(kUnlockClip);
    co_await Seconds(kUnlockPlay);
    if (ClipPlayer* still = animator.Get()) still->SetEnabled(false);
    // Replaces the locked look set before the animation with the real state, including the count
    // or the free tag.
    UpdateData();
}

}  // namespace vr

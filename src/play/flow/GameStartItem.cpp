/*
 * Runs one booster slot of the level-start window: locked, in endless time, free, in stock or
 * empty. Toggle events, item changes and the per-frame endless check all lead to UpdateUI, which
 * redraws the pieces, then the selection, then the texts from the current state. The choice itself
 * lives in _selected, and the toggle widget is only made to match it. Unlock and appear clips run
 * as routines that finish with the same redraw, while an empty slot opens the purchase window.
 */
#include "play/flow/GameStartItem.h"

#include "app/AudioMgr.h"
#include "app/items/ItemData.h"
#include "app/items/ItemMgr.h"
#include "app/tables/BoardTables.h"
#include "app/text/TextU.h"
#include "board/level/LevelConfig.h"
#include "core/AddressU.h"
#include "core/CoreState.h"
#include "core/ObserverMgr.h"
#include "core/TimeU.h"
#include "engine/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Node.h"
#include "engine/widgets/RectTransform.h"
#include "main/ItemBuyAlert.h"
#include "play/flow/windows/GameStartAlert.h"
#include "ui/AlertMgr.h"
#include "ui/ShowRef.h"
#include "ui/widgets/TimeLabels.h"

namespace vr {

VR_REGISTER_COMPONENT(GameStartItem)

namespace {

constexpr glm::vec2 kFreeTexAside{-23.9f, 0.0f};

// Ids without a loop give an empty name, which UpdateSelection takes as nothing to play.
std::string_view SelectedLoop(int itemId) {
    switch (itemId) {
        case 21:
            return "idle3";
        case 22:
            return "idle1";
        case 23:
            return "idle2";
        default:
            return {};
    }
}

}  // namespace

const ItemInfo& GameStartItem::itemInfo() const { return ItemData::Instance().GetItemInfo(itemId); }

bool GameStartItem::IsInEndlessTime() const { return itemInfo().IsInEndlessTime(); }

int GameStartItem::Count() const { return itemInfo().itemCount; }

void GameStartItem::Awake() {
    // The base class wakes first; references set in the template are kept, and only empty ones are
    // filled from this node.
    Super::Awake();
    // The fade and the clip player of the unlock sit on the toggle's own node unless the template names others.
    if (!canvasGroup) canvasGroup = GetNode().Get<CanvasGroup>();
    if (!animator) animator = GetNode().Get<ClipPlayer>();
}

void GameStartItem::Start() {
    Super::Start();
    if (Toggle* t = toggle.Get())
        t->AddListener(OwnedCallback<bool>(*this, [this](bool on) { OnToggleValueChanged(on); }));
    if (Button* lock = lockBtn.Get()) lock->AddListener(OwnedCallback<>(*this, [this] { OnLockClick(); }));
    isUnlock = ItemU::IsItemUnlock(kUnlockLevel);
    if (Label* text = unlockLvText.Get()) {
        text->SetText("LV." + std::to_string(kUnlockLevel));
        text->GetNode().SetActive(true);
    }
    if (loadIcon)
        if (Image* icon = itemIcon.Get()) AssetUEx::LoadItemSprite(*icon, *this, itemId, true);
    // Boosters that cost no stock start out chosen. isFree must be set by now to count here.
    if (isUnlock && (IsInEndlessTime() || isFree)) _selected = true;
    UpdateUI();
}

void GameStartItem::OnEnable() {
    Super::OnEnable();
    // Registered with a plain this pointer, so OnDisable has to remove the same pair.
    ObserverMgr::Add("Item_Change", this, &GameStartItem::UpdateUI);
}

void GameStartItem::OnDisable() {
    ObserverMgr::Remove("Item_Change", this, &GameStartItem::UpdateUI);
    Super::OnDisable();
}

void GameStartItem::OnDestroy() {
    StopAllRoutines();
    // Ends a lock-tip timer that is still running when the slot goes.
    DelayCallU::CancelCall(lTDescr);
    Super::OnDestroy();
}

// Endless time forces the selection on. The frame after it runs out, the remembered flag is still
// true while the new check is false, so the selection is dropped once and later choices are left
// alone.
void GameStartItem::Update(float) {
    if (!isUnlock) return;
    const bool endless = IsInEndlessTime();
    if (endless && !_selected) {
        _selected = true;
        UpdateUI();
    } else if (!endless && lastFrameIsInEndlessTime) {
        _selected = false;
        UpdateUI();
    }
    lastFrameIsInEndlessTime = endless;
}

void GameStartItem::UpdateUI() {
    UpdatePieces();
    UpdateSelection();
    UpdateTexts();
}

// Decides by priority: locked first, then endless time, then the stock count. Each branch also
// hides what the other states show, because the slot can move between them while it is open.
void GameStartItem::UpdatePieces() {
    if (!isUnlock) {
        // The padlock covers the slot alone: the stock badge and the countdown stick out below its corner.
        Show(lockObj, true);
        Show(unlockObj, false);
        Show(unSelectObj, true);
        for (const Ref<Node>* piece : {&numObj, &AddObj, &timeObj, &selectObj, &freeObj}) Show(*piece, false);
        return;
    }
    Show(lockObj, false);
    Show(unlockObj, true);
    if (IsInEndlessTime()) {
        Show(timeCountDownObj, true);
        Show(AddObj, false);
        Show(timeObj, true);
        Show(selectObj, false);
        Show(numObj, false);
        Show(unSelectObj, !_selected);
        return;
    }
    Show(timeCountDownObj, false);
    Show(timeObj, false);
    Show(selectObj, _selected);
    if (Count() < 1) {
        // A free booster costs nothing, so it offers no purchase either.
        Show(AddObj, !isFree);
        Show(numObj, false);
        // With no stock the unselected look stays on even for a free, selected booster.
        Show(unSelectObj, true);
        return;
    }
    Show(AddObj, false);
    // The stock number gives way to the selected look, and a free booster has no number to show.
    Show(numObj, !_selected && !isFree);
    Show(unSelectObj, !_selected);
}

void GameStartItem::UpdateSelection() {
    // A locked slot never looks selected, whatever _selected holds.
    const bool on = _selected && isUnlock;
    if (Image* bg = imgBg_Select.Get()) bg->SetEnabled(on);
    // Set without notifying: a notification would enter OnToggleValueChanged, which calls UpdateUI
    // and so comes back here.
    if (Toggle* t = toggle.Get()) t->SetIsOnWithoutNotify(on);
    Show(hightlightObj, on);
    Show(skeleton, on);
    Show(itemIcon, !on);
    if (!on) return;
    ClipPlayer* clips = skeleton.Get();
    if (!clips) return;
    // The animated booster shows the booster's own picture.
    if (Image* icon = itemIcon.Get())
        for (Image* picture : clips->GetNode().GetAllInChildren<Image>(true))
            if (picture->picture.empty()) picture->picture = icon->picture;
    if (!SelectedLoop(itemId).empty()) clips->Play(SelectedLoop(itemId), {.loop = true});
}

void GameStartItem::UpdateTexts() {
    if (!isUnlock) {
        if (Label* tips = unlockTips.Get()) tips->SetText(TextU::GetFormatText("2001001", kUnlockLevel));
        return;
    }
    if (IsInEndlessTime()) {
        // The countdown is only ever moved later. If it already runs to the same or a later end,
        // it is left untouched.
        const int64_t end = itemInfo().endlessEndTime;
        if (Label* time = timeNum.Get())
            if (auto* countdown = time->GetNode().Get<Text_TimeCountdown>(); countdown && countdown->endTime < end)
                countdown->SetEndTime(end);
        return;
    }
    const int count = Count();
    if (count > 0) {
        if (Label* num = itemNum.Get()) num->SetText(std::to_string(count));
        return;
    }
    // Runs after UpdatePieces, so an empty stock hides the number whatever was shown there.
    Show(numObj, false);
    Show(txtAdd, true);
}

// Changes the look only; isUnlock stays as it is. The next UpdateUI, such as the one ending
// PlayUnlockAni's routine, draws the real state again.
void GameStartItem::SetLockStatus() {
    if (CanvasGroup* fade = canvasGroup.Get()) fade->alpha = 1;
    Show(lockObj, true);
    Show(unlockObj, false);
    Show(unSelectObj, true);
}

// The argument only shifts the free text aside to make room or centres it; it does not select the
// booster.
void GameStartItem::SetFree(bool select) {
    isFree = true;
    Show(freeObj, true);
    Show(numObj, false);
    Show(AddObj, false);
    if (Node* tex = freeTex.Get()) RectTransform::Of(*tex).SetAnchoredPosition(select ? kFreeTexAside : glm::vec2(0));
}

void GameStartItem::PlayUnlockAni(int delayFrameNum) {
    if (!animator.Get()) return;
    StartRoutine(AfterFrames(delayFrameNum, std::string(kUnlockClip), kUnlockFrames, false));
}

void GameStartItem::PlayInitAni(int delayFrameNum) {
    if (!animator.Get()) return;
    StartRoutine(AfterFrames(delayFrameNum, std::string(kAppearClip), kAppearFrames, true));
}

// The clip name is taken by value because the routine outlives its caller's string across the
// waits. Each step fetches the player again, as it may vanish in between.
Routine GameStartItem::AfterFrames(int frames, std::string clip, int endFrames, bool fadeIn) {
    if (ClipPlayer* clips = animator.Get()) clips->SetEnabled(true);
    co_await FixedFrames(frames);
    if (ClipPlayer* clips = animator.Get()) clips->Play(clip);
    co_await FixedFrames(endFrames);
    // Switched off before the alpha and the pieces are set, so the finished clip does not compete
    // with the redraw.
    if (ClipPlayer* clips = animator.Get()) clips->SetEnabled(false);
    if (fadeIn)
        if (CanvasGroup* fade = canvasGroup.Get()) fade->alpha = 1;
    UpdateUI();
}

void GameStartItem::OnToggleValueChanged(bool on) {
    Engine* engine = CoreState::Current().GetEngine();
    // The click sounds only when this toggle is the event system's selected node, so a change made
    // from elsewhere stays silent.
    if (Toggle* t = toggle.Get(); t && engine && engine->Events().Selected() == &t->GetNode())
        AudioMgr::PlaySound(AddressU::kButtonClickSound, 1);
    // Free and endless boosters cannot be switched off: the tap has already flipped the toggle,
    // and UpdateUI puts it back on.
    if (isFree || IsInEndlessTime()) {
        _selected = true;
        UpdateUI();
        return;
    }
    if (!on) {
        _selected = false;
    } else if (Count() > 0) {
        _selected = true;
    } else {
        // With nothing in stock the tap selects nothing; UpdateUI below turns the toggle off again
        // while the purchase window opens.
        _selected = false;
        if (isUnlock) OpenBuyBoostersPopup();
    }
    UpdateUI();
}

void GameStartItem::OnLockClick() {
    // Other tips are hidden before this one is shown, so a callback that covers all slots cannot
    // close the new tip.
    if (HideOtherTipFunc) HideOtherTipFunc();
    Show(unlockTipObj, true);
    // A second tap drops the earlier timer, giving the tip its full time again from that tap.
    DelayCallU::CancelCall(lTDescr);
    lTDescr = DelayCallU::DelayCall(&GetNode(), kLockTipTime, [self = Ref<GameStartItem>(*this)] {
        if (GameStartItem* item = self.Get()) item->ShowLockTip(false);
    });
}

void GameStartItem::ShowLockTip(bool isShow) { Show(unlockTipObj, isShow); }

void GameStartItem::OpenBuyBoostersPopup() {
    AlertMgr* alerts = AlertMgr::Instance();
    if (!alerts) return;
    // The level comes from the open start window when there is one; otherwise the value already
    // held is used.
    if (auto* window = alerts->GetAlert<GameStartAlert>(std::string(GameStartAlert::kPath)))
        lvCfg = window->levelConfig;
    const LevelDifficultyType look = isLevelPass || !lvCfg ? LevelDifficultyType::Normal : lvCfg->levelDifficultyType;
    // Copied into locals for the callback, which then needs nothing from this slot if it has gone
    // by the time the window opens.
    const int id = itemId;
    const bool restart = isRestart, pass = isLevelPass;
    auto level = lvCfg;
    AlertExConfig noFade{.blackBgFadeIn = false};
    alerts->ShowAlert(std::string(ItemBuyAlert::kPath), AlertOpenAnim::Play, AlertDim::Own,
                      OpenedAs<ItemBuyAlert>([id, restart, pass, level](ItemBuyAlert& alert) {
                          alert.Init(id, restart, pass, true, level, {});
                      }),
                      ItemBuyAlert::PreLoad(itemId, look), &noFade);
    // Sent last, once the level has been read from the start window and the purchase window has
    // been requested.
    ObserverMgr::Notify("GameStart_Close");
}

}  // namespace vr

// The gallery pictures what the start window opens as the start window opens it: a booster's purchase window as the
// booster opens it when the player has none left (the start window gives way to it), and the winning streak's help
// over the start window as its question mark opens it, which is also where a player meets one stage of the streak.
// A booster's slot and the new player's task strip are pictured in the start window that holds them, and a hard level's
// reward strip in a hard level's start window while the weekly collection runs, as only then does the window show it,
// with its bubble as a press on the strip opens it: the player is taken up to the collection's level for the picture
// and given back her own afterwards. A booster's unlock on its own stands where the window's first booster slot
// stands, part way through its clip, as the padlock shakes on the slot.
#include "app/ConfigMgr.h"
#include "app/player/PlayerData.h"
#include "board/level/LevelConfig.h"
#include "core/AddressU.h"
#include "core/DelayCallU.h"
#include "engine/assets/Templates.h"
#include "engine/base/DriveRegistry.h"
#include "engine/widgets/RectTransform.h"
#include "main/ItemBuyAlert.h"
#include "meta/daily/NewFriendTaskLogic.h"
#include "meta/daily/StageRewardLogic.h"
#include "play/flow/BoosterInStartUnlockClip.h"
#include "play/flow/GameStartItem.h"
#include "play/flow/windows/GameStartAlert.h"
#include "play/flow/windows/WinningStreakAlert.h"
#include "ui/AlertMgr.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>

namespace vr {
namespace {

constexpr int32_t kShownLevel = 1;
// The start window's bomb, bought with coins.
constexpr int32_t kShownBooster = 22;
constexpr std::string_view kStreakStage = "Prefabs/UI/CommonUI/GameStartAlert/WinningStreakStage";
constexpr std::string_view kBoosterSlot = "Prefabs/UI/CommonUI/GameStartAlert/GameStartItem";
// The new player's task strip under the start window.
constexpr std::string_view kTaskStrip = "Prefabs_remote/UI/NewFriendTask/NewFriendTaskObj";
constexpr std::string_view kRewardStrip = "Prefabs/UI/CommonUI/GameStartAlert/LevelRewardItem";
constexpr std::string_view kStripBubble = "Prefabs/UI/MainScene/Reward/DoubleRewardContentTip";
constexpr std::string_view kUnlockClip = "Prefabs/UI/CommonUI/GameStartAlert/BoosterInStartUnlockClip";
// Into the unlock clip, the padlock tilted mid-shake.
constexpr double kUnlockShown = 0.45;
// The strip has popped in when it is pressed.
constexpr float kStripShown = 1.0f;
// The first hard level.
constexpr int32_t kHardLevel = 3;
// The level's record has loaded and the window has popped in.
constexpr double kOpened = 1.5;

void OpenBuyWindow(const std::shared_ptr<LevelConfig>& level) {
    AlertMgr* mgr = AlertMgr::Instance();
    if (!mgr) return;
    AlertExConfig noFade{.blackBgFadeIn = false};
    mgr->ShowAlert(
        std::string(ItemBuyAlert::kPath), AlertOpenAnim::Play, AlertDim::Own,
        OpenedAs<ItemBuyAlert>(
            *mgr, [level](ItemBuyAlert& window) { window.Init(kShownBooster, false, false, true, level, {}); }),
        ItemBuyAlert::PreLoad(kShownBooster, level->levelDifficultyType), &noFade);
}

// Presses the start window's reward strip once it has popped in, as a player asking what it multiplies.
void PressStripOnceShown() {
    DelayCallU::DelayCall(kStripShown, [] {
        AlertMgr* mgr = AlertMgr::Instance();
        GameStartAlert* window = mgr ? mgr->GetAlert<GameStartAlert>(std::string(GameStartAlert::kPath)) : nullptr;
        Node* tip = window ? window->tipItem.Get() : nullptr;
        if (LevelRewardItem* strip = tip ? tip->Get<LevelRewardItem>() : nullptr) strip->OnHelpButtonClick();
    });
}

// Puts the booster's unlock in place of the open start window's first booster slot, and starts its clip.
void UnlockOverFirstSlot() {
    AlertMgr* mgr = AlertMgr::Instance();
    GameStartAlert* window = mgr ? mgr->GetAlert<GameStartAlert>(std::string(GameStartAlert::kPath)) : nullptr;
    if (!window || window->startItemList.empty()) return;
    GameStartItem* slot = window->startItemList.front().Get();
    Node* row = slot ? slot->GetNode().Parent() : nullptr;
    if (!row) return;
    Node* unlock = AddressU::GetTemplates().InstantiateNow(kUnlockClip, row);
    auto* clip = unlock ? unlock->Get<BoosterInStartUnlockClip>() : nullptr;
    if (!clip) return;
    const RectTransform& from = RectTransform::Of(slot->GetNode());
    RectTransform& to = RectTransform::Of(*unlock);
    to.SetAnchorMin(from.AnchorMin());
    to.SetAnchorMax(from.AnchorMax());
    to.SetAnchoredPosition(from.AnchoredPosition());
    to.SetSizeDelta(from.SizeDelta());
    slot->GetNode().SetActive(false);
    clip->Init(slot->itemId, 0);
}

// The player's own highest level while a picture has taken her up to where the start window shows its part.
using HeldLevel = std::shared_ptr<std::optional<int32_t>>;

// Takes the player up to the level for a picture, keeping her own to give back.
void RaisePlayer(int32_t level, const HeldLevel& held) {
    PlayerData& player = PlayerData::Instance();
    *held = player.MaxUnlockLevelId();
    player.SetMaxUnlockLevelId(std::max(player.MaxUnlockLevelId(), level));
}

std::optional<double> Open(const std::string& address, const HeldLevel& held) {
    const bool buy = address == ItemBuyAlert::kPath;
    const bool streak = address == WinningStreakAlert::kPath || address == kStreakStage;
    const bool slot = address == kBoosterSlot;
    const bool tasks = address == kTaskStrip;
    const bool bubble = address == kStripBubble;
    const bool strip = address == kRewardStrip || bubble;
    const bool unlock = address == kUnlockClip;
    if (!buy && !streak && !slot && !tasks && !strip && !unlock) return std::nullopt;
    int32_t shown = kShownLevel;
    if (strip) {
        RaisePlayer(StageRewardLogic::kOpenFromLevel, held);
        shown = kHardLevel;
    } else if (tasks) {
        // The first level past the tasks' gate, whose start shows the strip part way through its task.
        shown = NewFriendTaskLogic::kOpenAboveLevel + 1;
        RaisePlayer(shown, held);
    }
    ConfigMgr::Instance().GetLevelConfig(shown, [buy, streak, bubble](const std::shared_ptr<LevelConfig>& level) {
        if (!level) return;
        if (buy) return OpenBuyWindow(level);
        GameStartAlert::Open(level, false);
        if (streak) WinningStreakAlert::Open(level);
        if (bubble) PressStripOnceShown();
    });
    if (!unlock) return kOpened;
    DelayCallU::DelayCall(static_cast<float>(kOpened), [] { UnlockOverFirstSlot(); });
    return kOpened + kUnlockShown;
}

// Closing the purchase window goes back to the start window, which the gallery closes after it.
void Close(const HeldLevel& held) {
    if (AlertMgr* mgr = AlertMgr::Instance()) mgr->CloseAllAlert();
    if (!held->has_value()) return;
    PlayerData::Instance().SetMaxUnlockLevelId(**held);
    held->reset();
}

[[maybe_unused]] const bool registered = [] {
    const auto held = std::make_shared<std::optional<int32_t>>();
    DriveRegistry::RegisterShowcase(
        "what the start window opens",
        {[held](const std::string& address) { return Open(address, held); }, [held] { Close(held); }});
    return true;
}();

}  // namespace
}  // namespace vr

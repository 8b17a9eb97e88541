// The gallery pictures what the start window opens as the start window opens it: a booster's purchase window as the
// booster opens it when the player has none left (the start window gives way to it), and the winning streak's help
// over the start window as its question mark opens it, which is also where a player meets one stage of the streak.
// A booster's slot is pictured in the start window that holds it.
#include "app/ConfigMgr.h"
#include "board/level/LevelConfig.h"
#include "engine/base/DriveRegistry.h"
#include "main/ItemBuyAlert.h"
#include "play/flow/windows/GameStartAlert.h"
#include "play/flow/windows/WinningStreakAlert.h"
#include "ui/AlertMgr.h"

#include <string_view>

namespace vr {
namespace {

constexpr int32_t kShownLevel = 1;
// The start window's bomb, bought with coins.
constexpr int32_t kShownBooster = 22;
constexpr std::string_view kStreakStage = "Prefabs/UI/CommonUI/GameStartAlert/WinningStreakStage";
constexpr std::string_view kBoosterSlot = "Prefabs/UI/CommonUI/GameStartAlert/GameStartItem";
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

std::optional<double> Open(const std::string& address) {
    const bool buy = address == ItemBuyAlert::kPath;
    const bool streak = address == WinningStreakAlert::kPath || address == kStreakStage;
    const bool slot = address == kBoosterSlot;
    if (!buy && !streak && !slot) return std::nullopt;
    ConfigMgr::Instance().GetLevelConfig(kShownLevel, [buy, streak](const std::shared_ptr<LevelConfig>& level) {
        if (!level) return;
        if (buy) return OpenBuyWindow(level);
        GameStartAlert::Open(level, false);
        if (streak) WinningStreakAlert::Open(level);
    });
    return kOpened;
}

// Closing the purchase window goes back to the start window, which the gallery closes after it.
void Close() {
    if (AlertMgr* mgr = AlertMgr::Instance()) mgr->CloseAllAlert();
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterShowcase("what the start window opens", {Open, Close});
    return true;
}();

}  // namespace
}  // namespace vr

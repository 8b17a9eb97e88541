// The gallery pictures the windows that only a level opens over the level's board, each in a level played for it
// and opened as its opener in the level opens it, with what that opener hands it: the give-up window of the exit and
// the loss tip that a first press of its Give Up shows when a winning streak is at stake, the booster window of a
// booster button that is pressed, a won level's celebration, the win's window over the emptied screen with the coins
// a win pays, the out-of-moves banner and offer once the moves are spent (and the season pass's offer in it while a
// season runs), the award view, the coin bar a level opens for coins flown to it, and the level's own screen as it
// stands. Each is closed from outside, so that nothing is
// given up, bought or paid, and what a picture changed of the player (the streak at stake) is given back after it.
#include "app/player/PlayerData.h"
#include "core/CoreState.h"
#include "core/TimeU.h"
#include "engine/base/DriveRegistry.h"
#include "meta/events/BattlePassData.h"
#include "play/WinningStreakData.h"
#include "play/WinningStreakLogic.h"
#include "play/flow/ItemUseAlert.h"
#include "play/flow/LevelBoosterButton.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelRewardConfig.h"
#include "play/flow/LevelSceneMgr.h"
#include "play/flow/LevelSceneUI.h"
#include "play/flow/windows/GiveUpAlert.h"
#include "play/flow/windows/LevelDoneCongratulateAlert.h"
#include "play/flow/windows/LevelSucessAlert.h"
#include "play/flow/windows/OutOfStepAlert.h"
#include "play/flow/windows/TempGetFlyCoinAlert.h"
#include "ui/AlertMgr.h"
#include "ui/dialogs/CommonDialogs.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vr {
namespace {

// A normal level of the first chapter, with no guide of its own; the out-of-moves windows come over a level of three
// moves with its goal far off, once the three are spent.
constexpr std::string_view kPlainLevel = "2";
// A shipped level whose board reaches past the out-of-moves window's sides, so that its offer is seen over a level.
constexpr std::string_view kOutOfMovesLevel = "20";

// The open animation and the dim's fade are over; the win's stars, title and buttons have come; the out-of-moves
// banner has dropped in and not yet left; the offer has followed it in.
constexpr double kSettled = 1.0;
constexpr double kWinShown = 2.2;
constexpr double kBannerIn = 1.0;
constexpr double kOfferIn = 4.5;
constexpr double kCelebrating = 1.2;
// The coins on their way to the level's coin bar.
constexpr int32_t kFlownCoins = 50;

// The loss tip of the give-up window, which names what leaving would lose: a player past the level that opens the
// winning streak, playing on a streak of two.
constexpr std::string_view kQuitTip = "Prefabs/UI/LevelScene/GiveUp/LevelQuitTip";
constexpr int32_t kStreakPlayerLevel = 40;
constexpr int32_t kStreakAtStake = 2;

// What the loss tip's picture changed of the gallery's new player, given back after it.
struct StreakBefore {
    bool changed = false;
    int32_t level = 0;
    int32_t preCount = 0;
};

StreakBefore& Before() { return CoreState::Current().Store<StreakBefore>(); }

LevelSceneUI* Screen() { return LevelSceneUI::Instance(); }

// The exit of the level screen.
bool OpenGiveUp() {
    GiveUpAlert::Open();
    return true;
}

// Give Up pressed once with a streak at stake: the window keeps the player and names the streak that leaving loses.
bool OpenQuitTip() {
    AlertMgr* alerts = AlertMgr::Instance();
    if (!alerts) return false;
    PlayerData& player = PlayerData::Instance();
    WinningStreakData& streak = WinningStreakData::Instance();
    Before() = {true, player.MaxUnlockLevelId(), streak.WinningStreakPreCount};
    player.SetMaxUnlockLevelId(std::max(Before().level, kStreakPlayerLevel));
    WinningStreakLogic::Instance().RefreshLogic(TimeU::Now());
    streak.WinningStreakPreCount = kStreakAtStake;
    alerts->ShowAlert(std::string(GiveUpAlert::kPath),
                      OpenedAs<GiveUpAlert>([](GiveUpAlert& window) { window.OnExitButtonPressed(); }),
                      GiveUpAlert::PreLoad());
    return true;
}

void GiveBackStreak() {
    const StreakBefore before = std::exchange(Before(), {});
    if (!before.changed) return;
    PlayerData::Instance().SetMaxUnlockLevelId(before.level);
    WinningStreakData& streak = WinningStreakData::Instance();
    streak.WinningStreakPreCount = before.preCount;
    streak.SaveData();
}

// A booster button pressed: its window names the booster and lifts the button over the board. The gallery's player
// has unlocked none yet, so the hammer is shown unlocked, as it is from its level on.
bool OpenItemUse() {
    LevelSceneUI* screen = Screen();
    LevelBoosterButton* button =
        screen && !screen->levelBoosterList.empty() ? screen->levelBoosterList.front().Get() : nullptr;
    AlertMgr* alerts = AlertMgr::Instance();
    if (!button || !alerts) return false;
    button->unlockLv = 0;
    button->OnItemChange();
    alerts->ShowAlert_Canvas(std::string(ItemUseAlert::kPath), CanvasType::SceneLevelAlert, AlertOpenAnim::None,
                             AlertDim::Own,
                             OpenedAs<ItemUseAlert>(*button, [button](ItemUseAlert& alert) { alert.SetData(*button); }),
                             ItemUseAlert::PreLoad(button->itemId));
    return true;
}

// A won level: the screen's bars and the board go, and the window shows the coins that a win of the level pays.
bool OpenWin() {
    LevelLogic* logic = LevelLogic::Instance();
    AlertMgr* alerts = AlertMgr::Instance();
    if (!logic || !logic->levelConfig || !alerts) return false;
    logic->HideUIandChess();
    const LevelDifficultyType difficulty = logic->levelConfig->levelDifficultyType;
    const auto reward = LevelRewardConfig::Instance().GetLevelRewardVo(difficulty);
    const int32_t coins = LevelSceneMgr::GetCollectCoinCount() + (reward ? reward->BaseCoins : 0);
    alerts->ShowAlert(std::string(LevelSucessAlert::kPath),
                      OpenedAs<LevelSucessAlert>(
                          [difficulty, coins](LevelSucessAlert& alert) { alert.ShowSucessFlow(difficulty, coins); }),
                      LevelSucessAlert::PreLoad(logic->levelConfig));
    return true;
}

// The level's moves spent one by one, as moves spend them, so that its moves read 0 and the level is over.
void SpendMoves() {
    LevelLogic* logic = LevelLogic::Instance();
    while (logic && LevelSceneMgr::getRemainStep_IncludeExtra() > 0) logic->PerformCostStep();
}

// The last move spent: the level itself drops in the banner and, as the banner leaves, opens the offer of more
// moves.
bool OpenOutOfMoves() {
    SpendMoves();
    return true;
}

// The pass's record before a picture ran a season in it.
std::optional<BattlePassData>& PassBefore() { return CoreState::Current().Store<std::optional<BattlePassData>>(); }

// The offer of the pass's ticket that the out-of-moves window holds while a season runs and the ticket is not held.
constexpr std::string_view kPassOffer = "Prefabs_remote/UI/BattlePass/OutOfStep_BattlePass";

bool OpenOutOfMovesWithPass() {
    BattlePassData& pass = BattlePassData::Instance();
    PassBefore() = pass;
    pass.status = BattlePassData::kRunning;
    return OpenOutOfMoves();
}

void GiveBackPass() {
    std::optional<BattlePassData> before = std::exchange(PassBefore(), std::nullopt);
    if (!before) return;
    BattlePassData::Instance() = *before;
    BattlePassData::Instance().SaveData();
}

// A won level's celebration over the board, before the board empties for the win's window.
bool OpenCelebration() {
    LevelSceneUI* screen = Screen();
    if (!screen) return false;
    screen->ShowLevelDoneCongratulateAlert();
    return true;
}

// The coin bar that a level, which has none of its own, opens for coins flown to it, told the counts to show as a
// flight that knows them tells it: from none to the coins on their way.
bool OpenCoinBar() {
    AlertMgr* alerts = AlertMgr::Instance();
    if (!alerts) return false;
    alerts->ShowAlert(std::string(TempGetFlyCoinAlert::kPath), AlertOpenAnim::None, AlertDim::None,
                      OpenedAs<TempGetFlyCoinAlert>([](TempGetFlyCoinAlert& bar) {
                          bar.StartShowCoinCount = 0;
                          bar.FinalShowCoinCount = kFlownCoins;
                          bar.DoShow(kFlownCoins);
                      }));
    return true;
}

bool OpenAward() {
    AlertMgr* alerts = AlertMgr::Instance();
    if (!alerts) return false;
    alerts->ShowAlert(std::string(LevelResultAwardView::kPath));
    return true;
}

// The level's own screen is open already.
bool LevelScreenOpen() { return Screen() != nullptr; }

struct LevelWindow {
    std::string_view address;
    std::string_view level;
    bool (*open)();
    double settled;
};

constexpr std::array kLevelWindows = {
    LevelWindow{TempGetFlyCoinAlert::kPath, kPlainLevel, &OpenCoinBar, kSettled},
    LevelWindow{GiveUpAlert::kPath, kPlainLevel, &OpenGiveUp, kSettled},
    LevelWindow{kQuitTip, kPlainLevel, &OpenQuitTip, kSettled},
    LevelWindow{ItemUseAlert::kPath, kPlainLevel, &OpenItemUse, kSettled},
    LevelWindow{LevelDoneCongratulateAlert::kPath, kPlainLevel, &OpenCelebration, kCelebrating},
    LevelWindow{LevelSucessAlert::kPath, kPlainLevel, &OpenWin, kWinShown},
    LevelWindow{AlertMgr::kLevelSceneUI, kPlainLevel, &LevelScreenOpen, kSettled},
    LevelWindow{OutOfStepTips::kPath, kOutOfMovesLevel, &OpenOutOfMoves, kBannerIn},
    LevelWindow{OutOfStepAlert::kPath, kOutOfMovesLevel, &OpenOutOfMoves, kOfferIn},
    LevelWindow{kPassOffer, kOutOfMovesLevel, &OpenOutOfMovesWithPass, kOfferIn},
    LevelWindow{LevelResultAwardView::kPath, kPlainLevel, &OpenAward, kSettled},
};

const LevelWindow* Find(const std::string& address) {
    for (const LevelWindow& window : kLevelWindows)
        if (window.address == address) return &window;
    return nullptr;
}

std::string LevelOf(const std::string& address) {
    const LevelWindow* window = Find(address);
    return window ? std::string(window->level) : std::string();
}

std::optional<double> OpenInLevel(const std::string& address) {
    const LevelWindow* window = Find(address);
    if (!window || !LevelLogic::Instance() || !window->open()) return std::nullopt;
    return window->settled;
}

// Closed as a window is closed from outside, without its own close button, which would give the level up.
void CloseInLevel() {
    if (AlertMgr* alerts = AlertMgr::Instance()) alerts->CloseAllAlert();
    GiveBackStreak();
    GiveBackPass();
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterShowcase("a level's windows over its board",
                                    {.open = OpenInLevel, .close = CloseInLevel, .level = LevelOf});
    return true;
}();

}  // namespace
}  // namespace vr

/*
 * Keeps the shared running values in one GameMgrState inside the current CoreState and hands out
 * references to its fields, so callers read and write the same copy. A few methods add a rule on
 * top: the life limit, the fallback for the chosen level, and the half-second test after a
 * special. RecordItemNumber refreshes the last-shown values from the player and module data.
 */
#include "app/GameMgr.h"

#include "app/modules/ModuleData.h"
#include "app/player/PlayerData.h"
#include "core/CoreState.h"
#include "core/QMC.h"
#include "core/TimeU.h"
#include "engine/Engine.h"
#include "engine/scene/World.h"
#include "meta/events/BattlePassData.h"

namespace vr {

namespace {
// The starting values matter to readers: 0 in lastSelectLevelId means no choice, and -1 in the
// last-shown fields stands until RecordItemNumber first overwrites it.
struct GameMgrState {
    int32_t currShowCoinCount = 0;
    bool isLaunchProgressFinish = false;
    bool isLaunchScene_Closed = false;
    int32_t lastSelectLevelId = 0;
    bool isNeedFlyCoinOrStar = false;
    int32_t lastLevelHadGetCoinCount = 0;
    int32_t mLastLevelWinStarCount = 0;
    bool unlockedNextLevelId = false;
    int32_t autoStartLevelId = -1;
    bool isNeedAutoStartLevel = false;
    int32_t lastLifeCount = -1;
    int64_t lastLifeEndlessTime = -1;
    int64_t lastDoubleEndlessTime = -1;
    // Plain counters: nothing here balances or clamps them, so whoever raises one must also lower
    // it.
    int32_t totalActivatingComboCount = 0;
    int32_t totalActivatingpecialDestroySCount = 0;
    int32_t AnimCollectingCount = 0;
    float lastActiveSpecialElementTime = 0;
    bool isRequiringLogin = false;
    float requiringLoginResultTime = 0;
    bool isBpGuide = false;
    bool isMergeGuide = false;
    int32_t clearRedJewelCountInOneLevel = 0;
    int32_t generatePlaneCountInOneLevel = 0;
    bool isAppInBackgroundByADorIap = false;
    bool isInDressMode = false;
    bool isLinkCointStore = false;
};
constexpr int32_t kExtraLives = 3;
constexpr double kJustActiveSeconds = 0.5;

GameMgrState& State() { return CoreState::Current().Store<GameMgrState>(); }

// Without an engine the time is 0, so callers need no null check of their own.
double EngineSeconds() {
    Engine* engine = CoreState::Current().GetEngine();
    return engine ? engine->GetWorld().Clock().time : 0.0;
}
}  // namespace

// Worked out at each call, so the limit drops back by itself once the end time is reached; an end
// time equal to now already counts as over. With a base of 5 the answer is 8 during the effect.
int32_t GameMgr::LifeMaxCount() {
    bool extraLives = BattlePassData::Instance().ActivityMaxHp3_EndTime > TimeU::Now();
    return QMC::kLifeMaxCount + (extraLives ? kExtraLives : 0);
}

// Covers just these three values. The shown coin count is left alone, so a caller that needs it in
// step must set currShowCoinCount itself.
void GameMgr::RecordItemNumber() {
    GameMgrState& s = State();
    PlayerData& player = PlayerData::Instance();
    s.lastDoubleEndlessTime = ModuleData::Instance().LevelDoubleRewardEndTime;
    s.lastLifeCount = player.LifeCount();
    s.lastLifeEndlessTime = player.LifeEndlessEndTime();
}

int32_t GameMgr::LastSelectLevelId() {
    int32_t chosen = State().lastSelectLevelId;
    // The fallback is not stored, so with no choice made the answer moves on as levels are
    // unlocked. Use this rather than the lower-case lastSelectLevelId(), which returns the raw
    // field and may give 0.
    return chosen < 1 ? PlayerData::Instance().MaxUnlockLevelId() : chosen;
}

void GameMgr::SetLastSelectLevelId(int32_t levelId) { State().lastSelectLevelId = levelId; }

bool GameMgr::IsJustActiveSpecial() {
    return EngineSeconds() - State().lastActiveSpecialElementTime < kJustActiveSeconds;
}

// This and the accessors below return the field itself, so assigning through the reference is how
// a value is set. The reference points into the current CoreState; fetch it anew rather than keep
// it.
int32_t& GameMgr::currShowCoinCount() { return State().currShowCoinCount; }
bool& GameMgr::isLaunchProgressFinish() { return State().isLaunchProgressFinish; }
bool& GameMgr::isLaunchScene_Closed() { return State().isLaunchScene_Closed; }
int32_t& GameMgr::lastSelectLevelId() { return State().lastSelectLevelId; }
bool& GameMgr::isNeedFlyCoinOrStar() { return State().isNeedFlyCoinOrStar; }
int32_t& GameMgr::lastLevelHadGetCoinCount() { return State().lastLevelHadGetCoinCount; }
int32_t& GameMgr::mLastLevelWinStarCount() { return State().mLastLevelWinStarCount; }
bool& GameMgr::unlockedNextLevelId() { return State().unlockedNextLevelId; }
int32_t& GameMgr::autoStartLevelId() { return State().autoStartLevelId; }
bool& GameMgr::isNeedAutoStartLevel() { return State().isNeedAutoStartLevel; }
int32_t& GameMgr::lastLifeCount() { return State().lastLifeCount; }
int64_t& GameMgr::lastLifeEndlessTime() { return State().lastLifeEndlessTime; }
int64_t& GameMgr::lastDoubleEndlessTime() { return State().lastDoubleEndlessTime; }
int32_t& GameMgr::totalActivatingComboCount() { return State().totalActivatingComboCount; }
int32_t& GameMgr::totalActivatingpecialDestroySCount() { return State().totalActivatingpecialDestroySCount; }
int32_t& GameMgr::AnimCollectingCount() { return State().AnimCollectingCount; }
float& GameMgr::lastActiveSpecialElementTime() { return State().lastActiveSpecialElementTime; }
bool& GameMgr::isRequiringLogin() { return State().isRequiringLogin; }
float& GameMgr::requiringLoginResultTime() { return State().requiringLoginResultTime; }
bool& GameMgr::isBpGuide() { return State().isBpGuide; }
bool& GameMgr::isMergeGuide() { return State().isMergeGuide; }
int32_t& GameMgr::clearRedJewelCountInOneLevel() { return State().clearRedJewelCountInOneLevel; }
int32_t& GameMgr::generatePlaneCountInOneLevel() { return State().generatePlaneCountInOneLevel; }
bool& GameMgr::isAppInBackgroundByADorIap() { return State().isAppInBackgroundByADorIap; }
bool& GameMgr::isInDressMode() { return State().isInDressMode; }
bool& GameMgr::isLinkCointStore() { return State().isLinkCointStore; }

// The argument is ignored; the record takes its values from the member initialisers of
// ActivityThemeTime, which is where to change them.
GameMgr::ActivityThemeTime GameMgr::GetDebugActivityThemeTime(ModuleType) { return {}; }

}  // namespace vr

/*
 * Each activity's answer combines two conditions read afresh from the configuration record: the
 * client version reaches ActivitySupportVersion, and the activity's ForceClose switch is off.
 * OpenUnless joins them, so a version that is too low closes everything here at once, whatever the
 * switches say.
 */
#include "services/OpenMgr.h"

#include "core/PlatformU.h"
#include "services/OnlineConfigMgr.h"

namespace vr {

namespace {

const OnlineConfigMgr& Config() { return OnlineConfigMgr::Instance(); }

bool OpenUnless(bool forceClose) { return OpenMgr::IsSupportActivityVersion() && !forceClose; }

}  // namespace

// An equal version is enough, and the record's initial 0 admits any version from 0 up.
bool OpenMgr::IsSupportActivityVersion() { return CrossU::GetClientVersionInt() >= Config().ActivitySupportVersion; }

bool OpenMgr::IsDemoOpen() { return OpenUnless(Config().DemoForceClose); }
// The daily sign-in has no switch in the record, so the version alone decides.
bool OpenMgr::IsDailySignOpen() { return IsSupportActivityVersion(); }
bool OpenMgr::IsWinningStreakOpen() { return OpenUnless(Config().WinningStreakForceClose); }
bool OpenMgr::IsNewFriendTaskOpen() { return OpenUnless(Config().NewFriendTaskForceClose); }
bool OpenMgr::IsCollectionOpen() { return OpenUnless(Config().CollectForceClose); }
bool OpenMgr::IsWaterChallengeOpen() { return OpenUnless(Config().WaterChallengeForceClose); }
bool OpenMgr::IsBattlePassOpen() { return OpenUnless(Config().BattlePassForceClose); }
bool OpenMgr::IsMergeOpen() { return OpenUnless(Config().MergeForceClose); }
bool OpenMgr::IsSuperColorOpen() { return OpenUnless(Config().SuperColorForceClose); }
bool OpenMgr::IsCupRankOpen() { return OpenUnless(Config().CupRankForceClose); }
bool OpenMgr::IsNewbieSaleOpen() { return OpenUnless(Config().NewbieGiftForceClose); }
bool OpenMgr::IsWeekendSaleOpen() { return OpenUnless(Config().WeekendGiftForceClose); }

}  // namespace vr

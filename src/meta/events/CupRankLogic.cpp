/*
 * Moves the cup rank's round on with the clock, credits the cups a level brings and builds the
 * sorted ranking of the opponents and the player. RefreshLogic is the regular way in: it brings
 * the record up to date and, once the download is finished, has CheckStatus rebuild rankInfoList.
 * The place lookups read that list as it was last built, so they are only as fresh as the last
 * rebuild.
 */
#include "meta/events/CupRankLogic.h"

#include "app/modules/ModuleMgr.h"
#include "app/player/PlayerData.h"
#include "app/text/TextU.h"
#include "board/level/LevelConfig.h"
#include "core/CDNMgr.h"
#include "core/TimeU.h"
#include "engine/base/StableSort.h"
#include "meta/events/CupRankData.h"
#include "meta/events/CupRankRobotU.h"
#include "meta/events/CupRankU.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelRewardConfig.h"
#include "services/OpenMgr.h"
#include "services/SafeCheckU.h"

#include <algorithm>

namespace vr {

namespace {

constexpr int32_t kPreviewFromLevel = 12;
constexpr std::string_view kDefaultNameText = "2002034";

bool Downloaded() { return CDNMgr::IsDownloadFinish(HDModuleType::CupRank); }

// Both ends count as inside, which agrees with RefreshData: it ends a joined round only when the
// end time is less than now.
bool InsideRound(const CupRankData& cup, int64_t now) { return cup.roundStartTime <= now && now <= cup.roundEndTime; }

}  // namespace

void CupRankLogic::RefreshLogic(int64_t now) {
    // Without a usable time or a passed check, the record and the ranking both stay as they were.
    if (now <= 0 || !SafeCheckU::IsSafeCheckPass_NetworkAndTime()) return;
    // Comes before the download test, so rounds start and end on time even while the download is
    // unfinished.
    CupRankData::Instance().RefreshData(now);
    if (Downloaded()) {
        hadInit = true;
        CheckStatus();
    } else if (PlayerData::Instance().MaxUnlockLevelId() > kDownloadAboveLevel && OpenMgr::IsCupRankOpen()) {
        // Reached at every refresh until the download is finished, so the same task can be asked
        // for repeatedly.
        CDNMgr::Instance().AddDownloadTask(HDModuleType::CupRank);
    }
}

void CupRankLogic::CheckStatus() {
    CupRankRobotU::CheckAutoAddRobot();
    CupRankRobotU::RefreshRobotCupNum();
    const CupRankData& cup = CupRankData::Instance();
    // Built last, so that the ranking follows the work on the opponents done by the two calls
    // above.
    RefreshRankInfo(cup.cupNum, cup.getCupTime);
}

bool CupRankLogic::IsModuleOpen() {
    const CupRankData& cup = CupRankData::Instance();
    const int64_t now = TimeU::Now();
    // A round that has ended stays open while its reward waits, or the player could not come back
    // to collect it; the season must still be running.
    return OpenMgr::IsCupRankOpen() && Downloaded() && PlayerData::Instance().MaxUnlockLevelId() > kOpenAboveLevel &&
           cup.IsInSeason(now) && (InsideRound(cup, now) || cup.status == CupRankStatus::WaitPick);
}

bool CupRankLogic::IsNeedShowPreviewBtn() {
    const CupRankData& cup = CupRankData::Instance();
    const int64_t now = TimeU::Now();
    const int32_t level = PlayerData::Instance().MaxUnlockLevelId();
    // The level limits here and in IsModuleOpen meet at kOpenAboveLevel without overlapping, so
    // the preview and the open module exclude each other.
    return OpenMgr::IsCupRankOpen() && Downloaded() && cup.IsInSeason(now) && InsideRound(cup, now) &&
           level >= kPreviewFromLevel && level <= kOpenAboveLevel;
}

void CupRankLogic::CollectActivityItems() {
    const LevelLogic* level = LevelLogic::Instance();
    const LevelDifficultyType difficulty =
        level && level->levelConfig ? level->levelConfig->levelDifficultyType : LevelDifficultyType::Normal;
    const auto row = LevelRewardConfig::Instance().GetLevelRewardVo(difficulty);
    // Without a reward row the level still brings one cup; without a loaded level the Normal row
    // is used.
    const int32_t num = row ? row->Multiply : 1;
    if (IsModuleOpen()) AddCupItems(num);
}

void CupRankLogic::AddCupItems(int32_t num) {
    // IsModuleOpen is also true while a reward waits, so that status is tested apart: a finished
    // round must not gain cups.
    if (!IsModuleOpen() || CupRankData::Instance().status == CupRankStatus::WaitPick ||
        !SafeCheckU::IsSafeCheckPass_NetworkAndTime())
        return;
    // Keeps the number before doubling: with 3 cups in double time this holds 3 while 6 are
    // credited.
    cupAddNum = num;
    bool doubled = false;
    if (ModuleMgr* modules = ModuleMgr::instance()) {
        modules->isDoubleReward = modules->isDoubleTime;
        doubled = modules->isDoubleReward;
    }
    CupRankU::AndMyCup(doubled ? num * 2 : num);
}

void CupRankLogic::RefreshRankInfo(int32_t selfCupNum, int64_t selfGetCupTime) {
    rankInfoList = CupRankRobotU::GetRobotCupRankInfo();
    const PlayerData& player = PlayerData::Instance();
    CupRankInfo self;
    self.avatar = player.HeadIconId();
    self.avatarFrame = player.HeadBorderId();
    self.name = player.NickName().empty() ? TextU::GetText(kDefaultNameText) : player.NickName();
    self.cupNum = selfCupNum;
    self.getCupTime = selfGetCupTime;
    self.isSelf = true;
    // The player is added after the opponents, so on equal cups and equal time the stable sort
    // leaves her below them.
    rankInfoList.push_back(std::move(self));
    // More cups first, then the earlier won; a stable sort keeps equal lines in the order they were listed.
    StableSort(rankInfoList, [](const CupRankInfo& a, const CupRankInfo& b) {
        if (a.cupNum != b.cupNum) return a.cupNum > b.cupNum;
        return a.getCupTime < b.getCupTime;
    });
}

// The place counts from 0, and is -1 while no ranking has been built.
int32_t CupRankLogic::GetSelfRankIndex() const {
    auto self = std::find_if(rankInfoList.begin(), rankInfoList.end(), [](const CupRankInfo& i) { return i.isSelf; });
    return self == rankInfoList.end() ? -1 : static_cast<int32_t>(self - rankInfoList.begin());
}

const CupRankInfo* CupRankLogic::GetSelfRankInfo() const {
    const int32_t index = GetSelfRankIndex();
    // Points into rankInfoList, so it must not be kept past the next RefreshRankInfo, which
    // replaces the list.
    return index < 0 ? nullptr : &rankInfoList[static_cast<size_t>(index)];
}

}  // namespace vr

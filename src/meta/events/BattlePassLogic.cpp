/*
 * Drives a season of the battle pass from start to payout: it opens the season, adds points,
 * records claims and settles what was left unclaimed. Its state lives in BattlePassData, where the
 * current season's fields sit beside a "pre" set holding one ended season that awaits payment.
 * CheckBattlePassActivity is the entry that starts or ends a season; EndSeason moves the current
 * fields into the pre set, and PayEndedSeason pays from that set and empties it. Levels run up to
 * bpNormalMaxLevel, written n below, and n + 1 means the bank is full.
 */
#include "meta/events/BattlePassLogic.h"

#include "app/items/RewardU.h"
#include "app/modules/ModuleMgr.h"
#include "app/player/PlayerData.h"
#include "app/save/DBU.h"
#include "core/CDNMgr.h"
#include "core/NameAlert.h"
#include "core/TimeU.h"
#include "engine/base/Log.h"
#include "meta/events/BattlePassConfig.h"
#include "meta/events/BattlePassData.h"
#include "meta/events/BattlePassFinishedAlert.h"
#include "services/OpenMgr.h"
#include "services/SafeCheckU.h"
#include "ui/AlertMgr.h"
#include "ui/BaseAlert.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace vr {

namespace {

constexpr std::string_view kRewardSource = "BattlePass";
constexpr int32_t kCoinItemId = 2;

void QueueModuleDownload() {
    if (!CDNMgr::IsDownloadFinish(HDModuleType::BattlePass))
        CDNMgr::Instance().AddDownloadTask(HDModuleType::BattlePass);
}

// Level 1 with no points: the ticket row reached, nothing shown yet.
void StartProgress(BattlePassData& pass) {
    // The shown values are reset along with the real ones, so the pass window finds no difference
    // to play. Claimed keys, status and saving are left to the callers.
    pass.BattlePassLv = 1;
    pass.BattlePassNum = 0;
    pass.BattlePassShowLv = 1;
    pass.BattlePassShowNum = 0;
}

// Brings a level or points that no play can reach (a damaged or hand-edited record) back within the table, and
// says so: the pass window plays one fill for every level and bank step between what it showed and what there is,
// so a level far off, or bank points far past a full bank, would keep it playing behind its mask for hours. True
// when something was mended.
bool MendProgress(BattlePassData& pass, const BattlePassConfig& config) {
    const int32_t n = config.bpNormalMaxLevel;
    // Without the table there is nothing to hold the record to.
    if (n <= 0) return false;
    bool mended = false;
    auto keep = [&mended](int32_t& value, int32_t low, int32_t high, std::string_view name) {
        if (value >= low && value <= high) return;
        const int32_t kept = std::clamp(value, low, high);
        Log::Error("BattlePass: the record's {} {} lies outside {} to {}; it is taken as {}", name, value, low, high,
                   kept);
        value = kept;
        mended = true;
    };
    constexpr int32_t kAny = std::numeric_limits<int32_t>::max();
    // The level is mended before the points, because the limit on the points depends on it. With n
    // = 30, a level of 99 becomes 31, which is the full bank.
    keep(pass.BattlePassLv, 0, n + 1, "level");
    keep(pass.BattlePassShowLv, 0, n + 1, "shown level");
    // At the last level the points fill the bank, which is full at its target.
    const bool bankPoints = pass.BattlePassLv == n && config.bpBonusTargetNum > 0;
    // The upper limit is one below the target, since reaching the target would already have moved
    // the level to n + 1. Below level n only negative points are mended.
    keep(pass.BattlePassNum, 0, bankPoints ? config.bpBonusTargetNum - 1 : kAny, "points");
    keep(pass.BattlePassShowNum, 0, kAny, "shown points");
    return mended;
}

}  // namespace

bool BattlePassLogic::IsModuleOpen() {
    const int64_t now = TimeU::Now();
    return OpenMgr::IsBattlePassOpen() && PlayerData::Instance().MaxUnlockLevelId() > kOpenAboveLevel &&
           CDNMgr::IsDownloadFinish(HDModuleType::BattlePass) && BattlePassData::Instance().IsInSeason(now);
}

// Refreshing and mending come first, because every decision below reads the record. A call that
// ends a season returns at once, so the next season can start only on a later call.
void BattlePassLogic::CheckBattlePassActivity() {
    const int64_t now = TimeU::Now();
    BattlePassData& pass = BattlePassData::Instance();
    pass.RefreshData(now);
    if (MendProgress(pass, BattlePassConfig::Instance())) pass.SaveData();
    if (pass.status != BattlePassData::kNoSeason) {
        if (pass.endTime < now) {
            QueueModuleDownload();
            EndSeason();
            return;
        }
        pass.Theme = ActivityTheme::None;
    }
    if (CDNMgr::IsDownloadFinish(HDModuleType::BattlePass)) {
        if (pass.status != BattlePassData::kNoSeason) {
            // A ticket counts while its end time is ahead and no later than the season's own end;
            // buying sets the two equal.
            isBpTicketActivated = now < pass.BattlePassTicketEndTime && pass.BattlePassTicketEndTime <= pass.endTime;
        } else if (SafeCheckU::IsSafeCheckPass_Network()) {
            isBpTicketActivated = false;
            levelBpNum = 0;
            // A new season needs the module downloaded, the network check passed and IsModuleOpen
            // true; otherwise the status stays at no season and a later call tries again.
            if (IsModuleOpen()) {
                StartProgress(pass);
                lastBattlePassLv = 1;
                lastBattlePassNum = 0;
                pass.status = BattlePassData::kRunning;
                pass.SaveData();
            }
        }
    } else if (PlayerData::Instance().MaxUnlockLevelId() > kDownloadAboveLevel) {
        QueueModuleDownload();
    }
}

void BattlePassLogic::EndSeason() {
    BattlePassData& pass = BattlePassData::Instance();
    // Opened before the older payout, so that paying it and putting the next season aside fall
    // into the same batch.
    SaveBatch batch;
    if (pass.preBattlePassLv >= 0) {
        // Two seasons ended before the first was paid (its module was missing all along): the older one is paid
        // now, without its window, rather than overwritten.
        Log::Info("BattlePass: season ending at {} is paid before the next one is put aside",
                  pass.preBattlePassEndTime);
        PayEndedSeason();
    }
    pass.status = BattlePassData::kNoSeason;
    // The order matters from here: the pre fields are copied before StartProgress and clear() wipe
    // their sources, and the ticket is compared with endTime before that becomes -1.
    pass.preBattlePassLv = pass.BattlePassLv;
    pass.preBattlePassNum = pass.BattlePassNum;
    pass.preBattlePassEndTime = pass.endTime;
    pass.isPreBpTicketActivated = pass.BattlePassTicketEndTime == pass.endTime;
    pass.lastBattlePassGetRewards = pass.BattlePassGetRewards;
    pass.endTime = -1;
    StartProgress(pass);
    pass.BattlePassGetRewards.clear();
    isBpTicketActivated = false;
    lastBattlePassNum = 0;
    levelBpNum = 0;
    lastBattlePassLv = 1;
    pass.SaveData();
    (void)batch.Commit();
}

// Clears the points of the last level played. On entering a level it also notes the present level
// and points, as the values to compare with afterwards.
void BattlePassLogic::ResetBattlePassActivity(bool isEnterLevel) {
    levelBpNum = 0;
    if (!isEnterLevel) return;
    const BattlePassData& pass = BattlePassData::Instance();
    lastBattlePassLv = pass.BattlePassLv;
    lastBattlePassNum = pass.BattlePassNum;
}

void BattlePassLogic::AddBattlePassActivityItems(int32_t num) {
    BattlePassData& pass = BattlePassData::Instance();
    const BattlePassConfig& config = BattlePassConfig::Instance();
    const int32_t n = config.bpNormalMaxLevel;
    // A full bank takes no more points, and the "last" values are then left untouched as well.
    if (!CDNMgr::IsDownloadFinish(HDModuleType::BattlePass) || pass.BattlePassLv >= n + 1) return;
    // Holds the points before doubling; only the sum below includes the double-time bonus.
    levelBpNum = num;
    lastBattlePassLv = pass.BattlePassLv;
    lastBattlePassNum = pass.BattlePassNum;
    const ModuleMgr* modules = ModuleMgr::instance();
    const int32_t sum = pass.BattlePassNum + (modules && modules->isDoubleTime ? num * 2 : num);
    const int32_t level = pass.BattlePassLv;
    if (level == n) {
        // A bank that the table left without steps never fills; its points are kept.
        if (config.bpBonusTargetNum > 0 && sum >= config.bpBonusTargetNum) {
            pass.BattlePassLv = n + 1;
            pass.BattlePassNum = 0;
            pass.status = BattlePassData::kBankFull;
        } else {
            pass.BattlePassNum = sum;
        }
        return;
    }
    if (level > n || level < 0) return;
    // The row at index level holds the points needed to leave that level. At level 1 with 5
    // points, 10 more in double time make 25; against a goal of 20 the level becomes 2, with 5
    // left over.
    const int32_t goal = config.battlePassRewards[static_cast<size_t>(level)].GoalNumber;
    if (sum < goal) {
        pass.BattlePassNum = sum;
        return;
    }
    int32_t excess = sum - goal;
    // Arriving at n skips the search, so the whole excess goes to the bank's points.
    pass.BattlePassLv = level + 1 == n ? n : GetBattlePassLevel(config.battlePassRewards, level + 1, excess);
    pass.BattlePassNum = excess;
}

// Walks up the rows from startLv while num covers the summed goals, then leaves the remainder in
// num. With goals of 10 and 20 and num 25, the first row is passed and the second is not, so the
// result is startLv + 1 with num 15. The last row ends the walk whatever is left. A start outside
// the list comes back unchanged, and so does num.
int32_t BattlePassLogic::GetBattlePassLevel(const std::vector<BattlePassVo>& list, int32_t startLv, int32_t& num) {
    const auto count = static_cast<int32_t>(list.size());
    if (startLv >= count || startLv < 0) return startLv;
    int32_t acc = 0;
    for (int32_t i = startLv;; ++i) {
        const int32_t goal = list[static_cast<size_t>(i)].GoalNumber;
        if (num < acc + goal || i == count - 1) {
            num -= acc;
            return i;
        }
        acc += goal;
    }
}

// False means either that the key was claimed before or that the commit failed. The free and paid
// sides of a row have separate keys, kPaidKeyOffset apart. Reward and key share a batch, so that
// the grant is saved together with the mark that blocks a second one.
bool BattlePassLogic::ClaimBattlePassRewards(const BattlePassVo& bpVo, bool isPaid) {
    BattlePassData& pass = BattlePassData::Instance();
    const int32_t key = isPaid ? bpVo.Id + kPaidKeyOffset : bpVo.Id;
    if (pass.HasClaimed(key)) return false;
    SaveBatch batch;
    RewardU::PickReward(RewardConfigSet::Create(isPaid ? bpVo.PaidReward : bpVo.FreeReward), kRewardSource);
    pass.BattlePassGetRewards.push_back(key);
    pass.SaveData();
    return batch.Commit();
}

const BattlePassVo* BattlePassLogic::GetBattlePassVo(int32_t idx) const {
    const auto& rows = BattlePassConfig::Instance().battlePassRewards;
    if (idx < 0 || idx >= static_cast<int32_t>(rows.size())) return nullptr;
    return &rows[static_cast<size_t>(idx)];
}

void BattlePassLogic::BuyBattlePassActivitySale() {
    BattlePassData& pass = BattlePassData::Instance();
    if (pass.status == BattlePassData::kNoSeason) {
        isBpTicketActivated = false;
        return;
    }
    isBpTicketActivated = true;
    // EndSeason recognises the ticket by this exact equality, so the two times must stay the same.
    pass.BattlePassTicketEndTime = pass.endTime;
    if (!pass.HasClaimed(kTicketKey)) pass.BattlePassGetRewards.push_back(kTicketKey);
    pass.SaveData();
}

// Counts the rows from the second up to lv, as key i + 1 starts at 2. With lv 3, a ticket and no
// claims this gives 4, two free and two paid. A level above n counts as n, plus one for the full
// bank if there is a ticket.
int32_t BattlePassLogic::GetBattlePassUnClaimRewardsCount(int32_t lv) const {
    if (lv < 0) return 0;
    const BattlePassData& pass = BattlePassData::Instance();
    const int32_t n = BattlePassConfig::Instance().bpNormalMaxLevel;
    int32_t count = 0;
    if (lv > n) {
        lv = n;
        count = isBpTicketActivated ? 1 : 0;
    }
    for (int32_t i = 1; i < lv; ++i) {
        if (!pass.HasClaimed(i + 1)) ++count;
        if (isBpTicketActivated && !pass.HasClaimed(i + 1 + kPaidKeyOffset)) ++count;
    }
    return count;
}

// Works on the ended season and pays only with its ticket: nothing below level n, a fixed sum for
// a full bank, and whole steps in between. With a step of 10 points worth 50 coins, 37 points give
// 3 * 50 = 150; dividing first is what drops the unfinished step.
int32_t BattlePassLogic::GetBattlePassUnClaimBonus() const {
    const BattlePassData& pass = BattlePassData::Instance();
    const BattlePassConfig& config = BattlePassConfig::Instance();
    if (!pass.isPreBpTicketActivated) return 0;
    const int32_t p = pass.preBattlePassLv;
    const int32_t n = config.bpNormalMaxLevel;
    if (p < n) return 0;
    if (p >= n + 1) return BattlePassConfig::BP_BONUS_COIN_COUNT;
    if (config.bpLastTargetNum <= 0) return 0;
    return pass.preBattlePassNum / config.bpLastTargetNum * config.bpLastCoinNum;
}

// Joins the unclaimed rewards of the reached rows with '|', skipping empty ones so that no stray
// separator appears. Unlike the count above, it includes the first row.
std::string BattlePassLogic::GetBattlePassUnClaimRewards() const {
    const BattlePassData& pass = BattlePassData::Instance();
    const auto& rows = BattlePassConfig::Instance().battlePassRewards;
    if (pass.preBattlePassLv < 1) return {};
    auto claimed = [&](int32_t key) {
        const auto& keys = pass.lastBattlePassGetRewards;
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    };
    std::string text;
    auto append = [&text](const std::string& piece) {
        if (piece.empty()) return;
        if (!text.empty()) text += '|';
        text += piece;
    };
    // A level of n + 1 or a shortened table must not read past the rows.
    const auto reached = std::min(static_cast<size_t>(pass.preBattlePassLv), rows.size());
    for (size_t i = 0; i < reached; ++i) {
        const BattlePassVo& row = rows[i];
        // The key comes from the row's position, while claims are stored by row Id, so the Ids
        // have to run 1, 2, 3 in table order.
        const auto key = static_cast<int32_t>(i) + 1;
        if (!claimed(key)) append(row.FreeReward);
        if (pass.isPreBpTicketActivated && !claimed(key + kPaidKeyOffset)) append(row.PaidReward);
    }
    return text;
}

// The analytics plan has no event for the rewards an ended season left unclaimed: nothing is reported.
void BattlePassLogic::FibUnClaimRewardsEvents() {}

// Coins, ticket and rewards are worked out before ResetLastBattlePass, which wipes what they are
// read from. With no season waiting, the result is empty and nothing is saved. The result carries
// the three values that ShowBattlePassFinished takes.
BattlePassLogic::EndedSeasonPayout BattlePassLogic::PayEndedSeason() {
    EndedSeasonPayout payout;
    BattlePassData& pass = BattlePassData::Instance();
    if (pass.preBattlePassLv < 0) return payout;
    payout.coins = GetBattlePassUnClaimBonus();
    payout.hadTicket = pass.isPreBpTicketActivated;
    const std::string text = GetBattlePassUnClaimRewards();
    SaveBatch batch;
    if (payout.coins > 0) RewardU::PickReward(kCoinItemId, payout.coins, kRewardSource);
    if (!text.empty()) {
        FibUnClaimRewardsEvents();
        RewardConfigSet set = RewardConfigSet::Create(text);
        // Several rows may grant the same item, so duplicates are merged before the set is granted
        // and handed to the window.
        set.MergeDuplicate(true);
        RewardU::PickReward(set, kRewardSource);
        payout.rewards = std::move(set);
    }
    ResetLastBattlePass();
    (void)batch.Commit();
    return payout;
}

void BattlePassLogic::ShowBattlePassFinished(int32_t bounsCoins, const std::optional<RewardConfigSet>& rewards,
                                             bool hadTicket) {
    AlertMgr* mgr = AlertMgr::Instance();
    if (!mgr) return;
    // The window is queued and may open later, so the callback holds its own copies of the payout.
    mgr->AddQueueAlert(NameAlert::Alert_BattlePassFinished(), AlertOpenAnim::Play, AlertDim::Own,
                       OpenedAs<BattlePassFinishedAlert>(*this, [bounsCoins, rewards, hadTicket](auto& window) {
                           window.SetFinished(bounsCoins, rewards, hadTicket);
                       }));
}

void BattlePassLogic::ResetLastBattlePass() {
    BattlePassData& pass = BattlePassData::Instance();
    // The -1 marks that no ended season is waiting; PayEndedSeason returns early on it, which
    // prevents a second payout.
    pass.preBattlePassLv = -1;
    pass.preBattlePassNum = 0;
    pass.isPreBpTicketActivated = false;
    pass.preBattlePassEndTime = -1;
    pass.lastBattlePassGetRewards.clear();
    pass.SaveData();
}

}  // namespace vr

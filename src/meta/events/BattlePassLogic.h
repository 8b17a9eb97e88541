// The battle pass's rules: the season's upkeep, the points of won levels and the levels they reach, claims, the
// ticket, and the payout of an ended season's bank and unclaimed rewards.
#pragma once
#include "app/items/RewardConfig.h"
#include "app/modules/BaseLogic.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vr {

struct BattlePassVo;

class BattlePassLogic : public BaseLogic<BattlePassLogic> {
    VR_COMPONENT(BattlePassLogic, BaseLogic<BattlePassLogic>)
public:
    // The levels from which the pass's module is fetched and from which the pass opens.
    static constexpr int32_t kDownloadAboveLevel = 1396;
    static constexpr int32_t kOpenAboveLevel = 1402;
    static constexpr int32_t kPaidKeyOffset = 1000;
    // The ticket row's paid side, which the purchase itself collects.
    static constexpr int32_t kTicketKey = 1001;

    // The online switch, the level, the module and the season's window.
    bool IsModuleOpen();
    // Takes the online season, ends a season whose time is over, starts one when none runs, re-reads the ticket,
    // and fetches the pass's module when it is missing.
    void CheckBattlePassActivity();
    // Forgets the points of the level being played; entering a level also remembers the pass level and points it
    // starts from, for the result window to count up from.
    void ResetBattlePassActivity(bool isEnterLevel);
    // A won level's points: its difficulty's multiplier (twice as many in the double time). Saved with the record's
    // next save.
    void AddBattlePassActivityItems(int32_t num);
    // The level a gain of num points reaches walking from startLv; num keeps what is left toward that level. The
    // walk stops at the last row.
    static int32_t GetBattlePassLevel(const std::vector<BattlePassVo>& list, int32_t startLv, int32_t& num);
    // Collects one side of a row once, with its claim key in one save; false when nothing was granted.
    bool ClaimBattlePassRewards(const BattlePassVo& bpVo, bool isPaid);
    // The row at track index idx, or null.
    const BattlePassVo* GetBattlePassVo(int32_t idx) const;
    // A bought ticket: this season's paid side is open and the ticket row's paid reward collected.
    void BuyBattlePassActivitySale();
    // Rewards waiting for the player at pass level lv (the button's badge).
    int32_t GetBattlePassUnClaimRewardsCount(int32_t lv) const;

    // The ended season: the bank's coins owed to a ticket holder, and the text of the reached rewards not claimed.
    int32_t GetBattlePassUnClaimBonus() const;
    std::string GetBattlePassUnClaimRewards() const;
    void FibUnClaimRewardsEvents();
    // What the payout of an ended season granted.
    struct EndedSeasonPayout {
        int32_t coins = 0;
        std::optional<RewardConfigSet> rewards;
        bool hadTicket = false;
    };
    // Grants the ended season's coins and rewards and forgets the season, in one save.
    EndedSeasonPayout PayEndedSeason();
    // Queues the season-finished window with what was granted.
    void ShowBattlePassFinished(int32_t bounsCoins, const std::optional<RewardConfigSet>& rewards, bool hadTicket);
    // Forgets the ended season after its payout, and saves.
    void ResetLastBattlePass();
    // Never: the season-start notice is not queued automatically.
    bool IsNeedAutoShowAlert() const { return false; }

    // Takes the snapshot of the running season for its payout and resets the progress to level 1; an older
    // season still unpaid is paid first, so that no season's payout is lost.
    void EndSeason();

    // The player holds this season's ticket.
    bool isBpTicketActivated = false;
    // Points won by the last level, before doubling; read and cleared by the main screen's fly-in.
    int32_t levelBpNum = 0;
    // The pass level and points before the last award (-1: none yet).
    int32_t lastBattlePassLv = -1;
    int32_t lastBattlePassNum = 0;
};

}  // namespace vr

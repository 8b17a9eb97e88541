// Rewards that a change has earned before the player is shown them, such as a won level's coins, which are known
// when its bonus starts and counted up when it ends. The debt is written in the SaveBatch of the record that earns
// it, so that the two reach the disk together, and paid once, when the reward is shown; a game that ends in
// between has it paid by the next launch. So a kill at any moment leaves the reward paid once, or, when its record
// was never saved, not at all.
//
//     SaveBatch batch;                                    // the record and what it owes, as one change
//     pass.claimed[row] = true;
//     pass.SaveData();
//     OwedRewards::Owe("BattlePass", rewards, "BattlePass");
//     if (!batch.Commit()) return;                        // the player has been told; nothing of it was written
//     ...                                                 // the window shows the rewards, then:
//     OwedRewards::Pay("BattlePass");
//
// A reward that the player is shown at once needs no debt: grant it in the record's batch (RewardU::PickReward).
#pragma once
#include "app/items/RewardConfig.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

struct OwedRewards {
    // The store key of the debts; there is none while nothing is owed.
    static constexpr const char* kKey = "Z_OwedRewards";

    // Records that `rewards` are owed under `name` (the feature's own name for this grant), granted with the
    // analytics source `source` when paid. A second debt under the same name adds to the first. Call it inside the
    // SaveBatch that writes the record earning the rewards.
    static void Owe(std::string_view name, const RewardConfigSet& rewards, std::string_view source);
    // What is owed under `name`: empty when nothing is.
    static RewardConfigSet Owed(std::string_view name);
    static bool IsOwed(std::string_view name);
    // Grants what is owed under `name`, with `more` added (what the showing itself added, such as a bonus's extra
    // coins), and forgets the debt, as one change. False, granting nothing, when nothing is owed there (the change
    // that earned it was never saved, or it was paid already) or when the save could not be written (then it is
    // still owed).
    static bool Pay(std::string_view name, const RewardConfigSet& more = {});
    // The launch's part: pays every debt that a game which ended before showing it left, each logged. The names paid.
    static std::vector<std::string> PayLeftOver();
};

}  // namespace vr

/*
 * Keeps rewards the player is still to receive, by name, in one stored JSON text. Owe adds to a
 * debt, Pay removes it and grants it, and PayLeftOver pays whatever is still stored. Nothing is
 * held in memory between calls: each one reads the whole text, and those that change a debt write
 * the whole text back.
 */
#include "app/items/OwedRewards.h"

#include "app/items/RewardU.h"
#include "app/save/DBU.h"
#include "app/save/PrefsU.h"
#include "core/TimeU.h"
#include "engine/base/Fields.h"
#include "engine/base/Log.h"

#include <fmt/format.h>

#include <map>

namespace vr {
namespace {

struct OwedItem {
    int32_t itemId = 0;
    int32_t count = 0;
    int64_t time = 0;  // seconds
    VR_SAVED_FIELDS(itemId, count, time)
};

// The rewards grow with each Owe under the same name, while source and since stay as the first one
// set them.
struct Debt {
    std::vector<OwedItem> rewards;
    std::string source;
    int64_t since = 0;  // epoch ms when first owed
    VR_SAVED_FIELDS(rewards, source, since)
};

struct Debts {
    std::map<std::string, Debt> owed;
    VR_SAVED_FIELDS(owed)
};

// What the store holds; nothing for a missing or unreadable text (logged: a debt that cannot be read is lost, never
// paid twice).
Debts Read() {
    Debts debts;
    const std::string text = PrefsU::GetString(OwedRewards::kKey);
    if (text.empty()) return debts;
    auto parsed = Json::Parse(text);
    FieldErrors errors;
    if (parsed) FieldsFromJson(debts, *parsed.value, errors);
    if (!parsed || !errors.Empty()) {
        Log::Error("the owed rewards {} are unreadable and are dropped: {}", text,
                   parsed ? errors.lines.front() : parsed.error);
        // One bad field drops the whole text. A fresh empty value is returned because debts may
        // already be partly filled.
        return {};
    }
    return debts;
}

// Device only: a debt is paid on the device that owes it.
void Write(const Debts& debts) {
    if (debts.owed.empty())
        PrefsU::DeleteKey(OwedRewards::kKey);
    else
        PrefsU::SetString(OwedRewards::kKey, FieldsToJson(debts).Dump());
}

RewardConfigSet ToSet(const Debt& debt) {
    RewardConfigSet set;
    for (const auto& item : debt.rewards) set.AddRewardConfig(RewardConfig(item.itemId, item.count, item.time));
    return set;
}

// For the log: 5 of item 11 and 1 of item 12 read "5x11, 1x12".
std::string Describe(const RewardConfigSet& rewards) {
    std::string text;
    for (const auto& reward : rewards.rewardConfigList)
        text += fmt::format("{}{}x{}", text.empty() ? "" : ", ", reward.rewardCount, reward.itemId);
    return text.empty() ? "nothing" : text;
}

}  // namespace

void OwedRewards::Owe(std::string_view name, const RewardConfigSet& rewards, std::string_view source) {
    Debts debts = Read();
    auto [entry, made] = debts.owed.try_emplace(std::string(name));
    Debt& debt = entry->second;
    // A name that is already owed keeps its source and its time; only the rewards are added.
    if (made) {
        debt.source = std::string(source);
        debt.since = TimeU::Now();
    }
    // Old and new rewards go through one set, so what is stored is the list as AddRewardConfig
    // builds it.
    RewardConfigSet sum = ToSet(debt);
    for (const auto& reward : rewards.rewardConfigList) sum.AddRewardConfig(reward);
    debt.rewards.clear();
    for (const auto& reward : sum.rewardConfigList)
        debt.rewards.push_back({reward.itemId, reward.rewardCount, reward.rewardTime});
    Write(debts);
}

RewardConfigSet OwedRewards::Owed(std::string_view name) {
    Debts debts = Read();
    auto found = debts.owed.find(std::string(name));
    return found == debts.owed.end() ? RewardConfigSet{} : ToSet(found->second);
}

// Asks for the entry, not its contents: a debt with an empty reward list is still owed.
bool OwedRewards::IsOwed(std::string_view name) { return Read().owed.contains(std::string(name)); }

bool OwedRewards::Pay(std::string_view name, const RewardConfigSet& more) {
    Debts debts = Read();
    auto found = debts.owed.find(std::string(name));
    // With no debt under the name nothing is granted, and that includes the rewards in more.
    if (found == debts.owed.end()) return false;
    RewardConfigSet rewards = ToSet(found->second);
    for (const auto& reward : more.rewardConfigList) rewards.AddRewardConfig(reward);
    // Copied before the erase, which destroys the debt it is read from.
    const std::string source = found->second.source;
    debts.owed.erase(found);
    // Opened before the debt leaves the store and committed after the grant, so both changes fall
    // within the same batch. The debt is written off first, and the caller gets the result of the
    // commit.
    SaveBatch batch;
    Write(debts);
    RewardU::PickReward(rewards, source);
    return batch.Commit();
}

std::vector<std::string> OwedRewards::PayLeftOver() {
    std::vector<std::string> paid;
    // The loop runs over its own copy, since each Pay reads and rewrites the store.
    const Debts left = Read();
    for (const auto& [name, debt] : left.owed) {
        const RewardConfigSet rewards = ToSet(debt);
        // A debt whose payment reports false is neither logged nor listed, and the loop goes on
        // with the next.
        if (!Pay(name)) continue;
        Log::Info("{} was owed {} by a game that ended before showing it; paid now", name, Describe(rewards));
        paid.push_back(name);
    }
    return paid;
}

}  // namespace vr

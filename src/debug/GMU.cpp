#include "debug/GMU.h"

#include "app/GameMgr.h"
#include "app/items/ItemData.h"
#include "app/items/RewardU.h"
#include "app/player/PlayerData.h"
#include "app/save/DBU.h"
#include "core/ObserverMgr.h"
#include "core/StrU.h"
#include "core/TimeU.h"
#include "engine/base/Log.h"
#include "meta/dress/DressLogic.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <variant>
#include <vector>

namespace vr {
namespace {

constexpr int32_t kLifeItem = 1;
constexpr int32_t kCoinItem = 2;
constexpr int32_t kStarItem = 3;
constexpr int64_t kDayMs = 86'400'000;
// "removead_true" keeps ads away for a hundred years.
constexpr int64_t kForeverMs = 36'500 * kDayMs;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

struct Grant {
    int32_t itemId;
    int32_t count;
};
struct ClearItem {
    int32_t itemId;
};
// The end of the support-granted ad removal, counted from the moment the command runs; 0 switches it off.
struct RemoveAds {
    std::optional<int64_t> forMs;
};
struct SetLevel {
    int32_t level;
};
using Action = std::variant<Grant, ClearItem, RemoveAds, SetLevel>;

// What one entry asks for; nothing for a kind that is not a command or a value that changes nothing.
std::optional<Action> Read(const std::vector<std::string>& fields) {
    const std::string kind = Lower(fields[0]);
    const std::string& value = fields[1];
    const std::string extra = fields.size() > 2 ? fields[2] : std::string();
    if (kind == "coin") return Grant{kCoinItem, StrU::ToInt(value)};
    if (kind == "life") return Grant{kLifeItem, StrU::ToInt(value)};
    if (kind == "star") return Grant{kStarItem, StrU::ToInt(value)};
    if (kind == "item") {
        if (Lower(extra) == "clear") return ClearItem{StrU::ToInt(value)};
        return Grant{StrU::ToInt(value), StrU::ToInt(extra)};
    }
    if (kind == "removead") {
        if (Lower(value) == "true") return RemoveAds{kForeverMs};
        if (const int32_t days = StrU::ToInt(value); days >= 1) return RemoveAds{days * kDayMs};
        if (Lower(value) == "clear") return RemoveAds{std::nullopt};
        return std::nullopt;
    }
    // A level below 1 (or not a number) would lock every level but the first and take the player's stars.
    if (kind == "level") {
        const int32_t level = StrU::ToInt(value);
        if (level >= 1) return SetLevel{level};
        Log::Warn("GM: level {} is no level, left alone", value);
    }
    return std::nullopt;
}

// What the player holds of an item before a command's entries change it.
int64_t HeldNow(int32_t itemId) {
    PlayerData& player = PlayerData::Instance();
    if (itemId == kCoinItem) return std::max(player.CoinCount(), 0);
    if (itemId == kStarItem) return std::max(player.StarCount(), 0);
    if (itemId == kLifeItem) return std::max(player.LifeCount(), 0);
    auto held = ItemData::Instance().itemInfoDic.find(itemId);
    return held == ItemData::Instance().itemInfoDic.end() ? 0 : std::max(held->second.itemCount, 0);
}

// A grant, or a take of at most what the player will hold by then: a take past the purse would leave a debt that no
// screen can show. `held` follows each item through the command's entries.
RewardConfig Granted(const Grant& grant, std::map<int32_t, int64_t>& held) {
    auto [at, made] = held.try_emplace(grant.itemId, 0);
    if (made) at->second = HeldNow(grant.itemId);
    const int64_t count = std::max<int64_t>(grant.count, -at->second);
    at->second += count;
    return RewardConfig(grant.itemId, static_cast<int32_t>(count));
}

void Apply(const Action& action, std::vector<RewardConfig>& grants, std::map<int32_t, int64_t>& held) {
    PlayerData& player = PlayerData::Instance();
    if (const auto* grant = std::get_if<Grant>(&action)) {
        grants.push_back(Granted(*grant, held));
    } else if (const auto* clear = std::get_if<ClearItem>(&action)) {
        // Coins, lives and stars live in the profile, not the inventory: their clear takes nothing.
        auto held = ItemData::Instance().itemInfoDic.find(clear->itemId);
        const int32_t count = held == ItemData::Instance().itemInfoDic.end() ? 0 : held->second.itemCount;
        grants.emplace_back(clear->itemId, -count);
    } else if (const auto* ads = std::get_if<RemoveAds>(&action)) {
        player.SetRemoveAdByGMEndTime(ads->forMs ? TimeU::Now() + *ads->forMs : 0);
    } else if (const auto* level = std::get_if<SetLevel>(&action)) {
        player.SetMaxUnlockLevelId(level->level);
        player.SetStarCount(std::max(0, level->level - DressLogic::GetCostStarCount() + 1));
    }
}

}  // namespace

bool GMU::ProcGmCustomCommand(const std::string& command) {
    if (StrU::IsNullOrEmptyOrZero(command)) return true;
    Log::Info("GM: proc gm command: {}", command);
    // Every entry is read before any is applied: a malformed one leaves the player as they were, so that the command,
    // which stays in the document, can run again without setting anything twice.
    std::vector<Action> actions;
    for (const std::string& entry : StrU::Split_ToStrList(command, ",")) {
        if (StrU::IsNullOrEmptyOrZero(entry)) continue;
        const auto fields = StrU::Split_ToStrList(entry, "_");
        if (fields.size() < 2) {
            Log::Error("{0} GM Commands error!", entry);
            return false;
        }
        if (auto action = Read(fields)) actions.push_back(std::move(*action));
    }
    std::vector<RewardConfig> grants;
    {
        SaveBatch batch;
        std::map<int32_t, int64_t> held;
        for (const Action& action : actions) Apply(action, grants, held);
        if (!grants.empty()) RewardU::PickReward(grants, "GMU");
        // Nothing of it was kept: the command stays and runs again once the save can be written.
        if (!batch.Commit()) return false;
    }
    if (!grants.empty()) {
        GameMgr::currShowCoinCount() = PlayerData::Instance().CoinCount();
        ObserverMgr::Notify_WithArray("Coin_ShowChange");
        ObserverMgr::Notify_WithArray("Life_ShowReward");
    }
    return true;
}

}  // namespace vr

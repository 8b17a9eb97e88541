// The inventory in the driver: `grant ITEM COUNT` gives the player items (coins are item 2) as a reward would,
// `reach LEVEL` makes LEVEL the highest level the player has unlocked, so that a script can play with what unlocks
// there, and `state` adds `boosters`, the count the player owns of each booster by its item id, and
// `boostersEndless`, the whole seconds of unlimited use left of each booster that has some.
#include "app/items/ItemData.h"
#include "app/items/RewardU.h"
#include "app/player/PlayerData.h"
#include "core/TimeU.h"
#include "engine/base/DriveRegistry.h"

#include <charconv>

namespace vr {
namespace {

bool Number(const std::string& word, int32_t& out) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
    return error == std::errc() && end == word.data() + word.size();
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterStep("grant", "grant ITEM COUNT: gives the player COUNT of the item, as a reward would",
                                [](const std::vector<std::string>& args, std::string& error) {
                                    int32_t item = 0, count = 0;
                                    if (args.size() != 2 || !Number(args[0], item) || !Number(args[1], count)) {
                                        error = "grant needs an item id and a count";
                                        return false;
                                    }
                                    if (!RewardU::PickReward(item, count, "Drive")) {
                                        error = "the item cannot be granted";
                                        return false;
                                    }
                                    return true;
                                });
    DriveRegistry::RegisterStep("reach", "reach LEVEL: makes LEVEL the highest level the player has unlocked",
                                [](const std::vector<std::string>& args, std::string& error) {
                                    int32_t level = 0;
                                    if (args.size() != 1 || !Number(args[0], level) || level < 1) {
                                        error = "reach needs a level number";
                                        return false;
                                    }
                                    PlayerData::Instance().SetMaxUnlockLevelId(level);
                                    return true;
                                });
    DriveRegistry::RegisterState("boosters", [](JsonValue state) {
        if (!ItemData::InstancePtr()) return;
        Json owned = Json::Object();
        Json endless = Json::Object();
        for (int32_t id : {11, 12, 13, 14, 21, 22, 23, 24}) {
            const ItemInfo& info = ItemData::Instance().GetItemInfo(id);
            owned.Set(std::to_string(id), Json(info.itemCount));
            const int64_t left = info.endlessEndTime - TimeU::Now();
            if (left > 0) endless.Set(std::to_string(id), Json((left + 999) / 1000));
        }
        state.Set("boosters", owned);
        state.Set("boostersEndless", endless);
    });
    return true;
}();

}  // namespace
}  // namespace vr

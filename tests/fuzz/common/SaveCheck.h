// Loading the save as the launch does, and what every load must leave behind: a store that loads again to the same
// entries without a complaint. A block the game could not read is replaced once, at the first load; an entry it
// writes and cannot read back, or one that changes with every load, is a save that corrupts itself.
#pragma once
#include "app/save/DataMgr.h"
#include "app/save/PrefsDB.h"
#include "app/save/ServerData.h"
#include "fuzz/common/FuzzGame.h"
#include "fuzz/common/FuzzInput.h"

#include <cmath>
#include <map>
#include <string>
#include <tuple>

namespace vr::fuzz {

inline void LoadSave() {
    PrefsDB::Init();
    ServerData::RegisterData();
    DataMgr::LoadAll_FromLocal();
}

// Every entry of the store as each kind reads it.
inline std::map<std::string, std::tuple<int64_t, double, std::string>> Entries(KeyValueStore& store) {
    constexpr int64_t kNoInt = INT64_MIN;
    std::map<std::string, std::tuple<int64_t, double, std::string>> entries;
    for (const auto& key : store.Keys()) {
        double number = store.GetFloat(key, -1e300);
        entries[key] = {store.GetInt(key, kNoInt), std::isnan(number) ? -2e300 : number, store.GetText(key, "\x01")};
    }
    return entries;
}

inline void ExpectStableReload(FuzzGame& game) {
    auto before = Entries(game.Store());
    game.Restart();
    int64_t errors = Log::ErrorCount();
    LoadSave();
    if (Log::ErrorCount() != errors) Fail("the save the game left behind does not load cleanly");
    auto after = Entries(game.Store());
    if (after != before) {
        for (const auto& [key, value] : after) {
            auto was = before.find(key);
            if (was == before.end() || was->second != value)
                fmt::print(stderr, "changed by a reload: {} = '{}' (was '{}')\n", key, std::get<2>(value),
                           was == before.end() ? "missing" : std::get<2>(was->second));
        }
        Fail("loading the save again changes it");
    }
}

}  // namespace vr::fuzz

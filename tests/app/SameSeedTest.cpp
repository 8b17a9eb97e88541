// Two runs of the game from a fresh install with one seed end in the same save, value for value: nothing it does on
// the way (the launch, the cloud round trip, the services' answers) depends on the machine's clock or thread timing.
// Only the account id is each install's own.
#include "app/App.h"
#include "engine/storage/KeyValueStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>

namespace vr {
namespace {

std::map<std::string, std::string> PlayFromFreshInstall(uint64_t seed) {
    test::TempFolder folder;
    {
        AppOptions options;
        options.program = std::filesystem::read_symlink("/proc/self/exe");
        options.dataDir = folder.path();
        options.headless = true;
        options.size = {1080, 1920};
        options.seed = seed;
        std::string error;
        auto app = App::Create(options, error);
        if (!app) {
            ADD_FAILURE() << error;
            return {};
        }
        for (int frame = 0; frame < 8 * 60; ++frame) app->Frame(1.0f / 60.0f);
    }
    std::map<std::string, std::string> values;
    auto store = KeyValueStore::Open((std::filesystem::path(folder.path()) / "save.db").string());
    for (const std::string& key : store->Keys())
        values[key] =
            store->GetText(key) + "|" + std::to_string(store->GetInt(key)) + "|" + std::to_string(store->GetFloat(key));
    return values;
}

TEST(SameSeedTest, TwoRunsWithOneSeedEndInTheSameSaveWithAccountsOfTheirOwn) {
    auto first = PlayFromFreshInstall(7);
    auto second = PlayFromFreshInstall(7);
    ASSERT_GT(first.size(), 30u);  // the launch stored the new player and every block
    // Two installs never share an account, or the second's first save would overwrite the first's cloud document.
    for (const char* key : {"AccountId", "A_AccountId"}) {
        ASSERT_TRUE(first.contains(key) && second.contains(key)) << key;
        EXPECT_NE(first[key], second[key]) << key;
        first.erase(key);
        second.erase(key);
    }
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace vr

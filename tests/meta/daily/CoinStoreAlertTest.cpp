// The coin store's mark of a purchase short of coins lasts exactly as long as the store.
#include "app/GameMgr.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "meta/daily/CoinStoreAlert.h"

#include <gtest/gtest.h>

#include "support/TestApp.h"

namespace vr {
namespace {

TEST(CoinStoreAlertTest, TheShortOfCoinsMarkEndsWithTheStore) {
    test::TestApp app;
    World& world = app.GetEngine().GetWorld();
    Node& node = world.SceneRoot().AddChild("CoinStoreAlert");
    CoinStoreAlert& store = node.Add<CoinStoreAlert>();
    EXPECT_FALSE(GameMgr::isLinkCointStore());
    store.SetCoinLink();
    EXPECT_TRUE(GameMgr::isLinkCointStore());
    world.Destroy(node);
    app.Frames(1);
    EXPECT_FALSE(GameMgr::isLinkCointStore());
}

}  // namespace
}  // namespace vr

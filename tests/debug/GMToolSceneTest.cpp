/*
 * Plays an operator at the tool scene and the running game at the other end of the command queue,
 * both in one app over a local cloud store. An operator signs in, looks up a player, and each
 * accepted button press appends a command to the text at Z_GM/A_CustomCMD in the found document.
 * The game, once it listens to its own account, runs what is queued and sets the text back to 0.
 * Cloud work finishes later than the call that starts it, so the tests settle before they look at
 * results.
 */
#include "app/App.h"
#include "app/player/PlayerData.h"
#include "backends/LocalCloudStore.h"
#include "core/AddressU.h"
#include "core/ObserverMgr.h"
#include "debug/GMToolScene.h"
#include "engine/scene/World.h"
#include "services/CloudMgr.h"
#include "support/TestApp.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace vr {
namespace {

constexpr const char* kScene = "scenes/GMToolScene";

class GMToolSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = std::make_unique<test::TestApp>(glm::ivec2{540, 960});
        Settle();  // the new player's first save
        // The operator's record has to be in the cloud before a sign-in can find it, and no screen
        // in these tests creates one.
        CloudMgr::CommonSave(CloudMgr::DBLogPath() + std::string(GMToolScene::kAccountFolder) + "/ann",
                             GMToolScene::OperatorAccount("velvet-key"));
        Settle();
        // The scene's asset is loaded before it is instantiated, and two frames then pass before
        // its instance is asked for.
        AddressU::LoadAsset_Sync(kScene);
        AddressU::Instantiate_UnSafe(kScene, &app->GetEngine().GetWorld().SceneRoot(), {});
        app->Frames(2);
        scene = GMToolScene::instance();
        ASSERT_TRUE(scene);
    }
    // Waits until the store has no work left, then runs two frames for the game to take in the
    // results. A check made without it could see the state before the answer.
    void Settle() {
        app->Get().Cloud().WaitIdle();
        app->Frames(2);
    }
    void Type(const Ref<TextInput>& input, const std::string& text) { input.Get()->SetText(text); }
    // The result is read after settling, since pressing the button merely starts the look-up of
    // the operator's record.
    bool SignIn(const std::string& name, const std::string& password) {
        Type(scene->inputGmNameText, name);
        Type(scene->inputGmPasswordText, password);
        scene->OnLoginBtn();
        Settle();
        return scene->IsLoggedIn();
    }
    // Reads the cloud document and not the game's memory, so it shows what was really stored. The
    // word none tells a missing document from an empty queue.
    std::string Queue() {
        auto doc = app->CloudDoc(CloudMgr::DBDataPath(), Own());
        return doc ? (*doc)["Z_GM"]["A_CustomCMD"].Text() : "none";
    }
    static std::string Own() { return PlayerData::Instance().AccountId(); }

    std::unique_ptr<test::TestApp> app;
    // Belongs to the world inside app and is valid only as long as that is.
    GMToolScene* scene = nullptr;
};

TEST_F(GMToolSceneTest, ThePasswordIsKeptHashedAndNothingGoesOutBeforeASignIn) {
    auto account = app->CloudDoc(CloudMgr::DBLogPath() + std::string(GMToolScene::kAccountFolder), "ann");
    ASSERT_TRUE(account);
    const std::string stored = (*account)["Player"]["Password"].Text();
    EXPECT_EQ(stored.find("velvet-key"), std::string::npos);
    EXPECT_TRUE(stored.starts_with("$argon2")) << stored;
    EXPECT_NE(GMToolScene::OperatorAccount("velvet-key").Dump(), account->Dump()) << "each hash has its own salt";

    // The tool form's buttons do nothing for an operator who has not signed in, even with the form shown.
    scene->gmToolUI.Get()->SetActive(true);
    Type(scene->inputIdText, Own());
    scene->OnQueryBtn();
    Settle();
    EXPECT_TRUE(scene->queryedAccountId.empty());
    // Filled in by hand so that the missing sign-in alone can stop the coin button; with no player
    // found it might have done nothing anyway.
    scene->queryedAccountId = Own();
    Type(scene->addCoin, "100");
    scene->OnAddCoinBtn();
    Settle();
    // 0 is the text of a queue with nothing in it.
    EXPECT_EQ(Queue(), "0");

    test::ExpectLoggedErrors({"is no account name"});
    // The refusals come before the good sign-in, because a session once opened would make
    // IsLoggedIn true for the later attempts.
    EXPECT_FALSE(SignIn("ann", "velvet-kex"));
    EXPECT_FALSE(SignIn("", "velvet-key"));
    // The password is right, so it is the name that must be refused: slashes and dots would turn
    // it into a path to another document.
    EXPECT_FALSE(SignIn("../1GMData/Account/ann", "velvet-key"));
    EXPECT_FALSE(SignIn("bob", "velvet-key")) << "no such operator";
    EXPECT_TRUE(scene->loginUI.Get()->ActiveSelf());
    EXPECT_TRUE(SignIn("ann", "velvet-key"));
    EXPECT_FALSE(scene->loginUI.Get()->ActiveSelf());
    EXPECT_TRUE(scene->gmToolUI.Get()->ActiveSelf());
}

TEST_F(GMToolSceneTest, CommandsAreCheckedAndPileUpInTheFoundPlayersQueue) {
    ASSERT_TRUE(SignIn("ann", "velvet-key"));
    // Digits are the id shown to the player.
    Type(scene->inputIdText, std::to_string(PlayerData::Instance().ShowId()));
    scene->OnQueryBtn();
    Settle();
    EXPECT_EQ(scene->queryedAccountId, Own());
    EXPECT_EQ(scene->playerId.Get()->Text(), "玩家ID: " + Own());
    EXPECT_EQ(scene->customCMD.Get()->Text(), "待执行GM命令: 0");

    // Pairs an input with its button through member pointers, so that one loop can fill and press
    // them all.
    struct Refused {
        Ref<TextInput> GMToolScene::*input;
        void (GMToolScene::*press)();
        const char* typed;
    };
    // None of these may reach the queue: a grant of 0, a count that is no number, a level below 1,
    // and a word where the ad field wants a number. The check of the queue at the end would show
    // any that did.
    for (const Refused& r : {Refused{&GMToolScene::addCoin, &GMToolScene::OnAddCoinBtn, "0"},
                             Refused{&GMToolScene::addLife, &GMToolScene::OnAddLifeBtn, "x"},
                             Refused{&GMToolScene::modifyLevel, &GMToolScene::OnModifyLevelBtn, "0"},
                             Refused{&GMToolScene::removeAd, &GMToolScene::OnRemoveAdBtn, "True"}}) {
        Type(scene->*r.input, r.typed);
        (scene->*r.press)();
    }
    Type(scene->addCoin, "100");
    scene->OnAddCoinBtn();
    Type(scene->addLife, "2");
    scene->OnAddLifeBtn();
    Type(scene->removeAd, "-3");  // passes here, and the interpreter ignores it
    scene->OnRemoveAdBtn();
    Settle();
    // Commands are appended behind the starting 0 in the order of the presses, although nothing
    // waited between them.
    EXPECT_EQ(Queue(), "0,coin_100,life_2,removead_-3");
}

TEST_F(GMToolSceneTest, TheRunningGameRunsWhatIsQueuedForItOnceAndEmptiesTheQueue) {
    const int32_t coins = PlayerData::Instance().CoinCount();
    const int32_t lives = PlayerData::Instance().LifeCount();
    // From here the game follows its own document; without this call the queued command would just
    // lie there.
    CloudMgr::ListenAccount();
    app->Seconds(0.5);
    Settle();
    ASSERT_TRUE(SignIn("ann", "velvet-key"));
    Type(scene->inputIdText, Own());
    scene->OnQueryBtn();
    Settle();
    ASSERT_EQ(scene->queryedAccountId, Own());
    Type(scene->addCoin, "100");
    scene->OnAddCoinBtn();
    // Waits for both signs, as the grant and the emptied queue need not show in the same frame.
    ASSERT_TRUE(app->FramesUntil([&] {
        Settle();
        return Queue() == "0" && PlayerData::Instance().CoinCount() == coins + 100;
    })) << Queue();
    // Another second gives a wrongly repeated command the time to show up as 200 coins.
    app->Seconds(1);
    Settle();
    EXPECT_EQ(PlayerData::Instance().CoinCount(), coins + 100) << "once";
    EXPECT_EQ(PlayerData::Instance().LifeCount(), lives);
}

// An operator appends to the queue while the game is running what it read of it: the command that ran leaves the
// queue, the one appended runs too, and neither runs twice.
struct AppendWhileRunning : Object {
    LocalCloudStore* store = nullptr;
    std::string account;
    int heard = 0;
    void On(const EventArgs&) {
        // The appended coin_7 raises the same event when it runs. Without this stop each grant
        // would queue another one without end.
        if (++heard > 1) return;
        store->AppendText(CloudMgr::DBDataPath(), account, "/Z_GM/A_CustomCMD", ",", "coin_7", nullptr);
        // The append has to be in the store before this returns, while the game is still busy with
        // the first command; that is the overlap being tested.
        store->WaitIdle();
    }
};

TEST_F(GMToolSceneTest, ACommandAppendedWhileTheGameRunsTheQueueIsKeptAndRunOnce) {
    const int32_t coins = PlayerData::Instance().CoinCount();
    CloudMgr::ListenAccount();
    app->Seconds(0.5);
    Settle();
    AppendWhileRunning operatorTwo;
    operatorTwo.store = &app->Get().Cloud();
    operatorTwo.account = Own();
    ObserverMgr::Add_WithArray("Coin_ShowChange", &operatorTwo, &AppendWhileRunning::On);
    // Goes straight to the store, so this test needs neither a sign-in nor a look-up.
    app->Get().Cloud().AppendText(CloudMgr::DBDataPath(), Own(), "/Z_GM/A_CustomCMD", ",", "coin_100", nullptr);
    const bool settled = app->FramesUntil([&] {
        Settle();
        return Queue() == "0" && PlayerData::Instance().CoinCount() == coins + 107;
    });
    // Removed before the assertion, which leaves the function when it fails: the observer lives on
    // the stack and must not stay registered after that.
    ObserverMgr::Remove_WithArray("Coin_ShowChange", &operatorTwo, &AppendWhileRunning::On);
    ASSERT_TRUE(settled) << Queue() << ", coins " << PlayerData::Instance().CoinCount() - coins;
    app->Seconds(1);
    Settle();
    // 107 is 100 from the first command and 7 from the appended one.
    EXPECT_EQ(PlayerData::Instance().CoinCount(), coins + 107) << "each once";
    EXPECT_EQ(Queue(), "0");
}

// Text that is not all digits is taken as an account id. A miss leaves the found id empty, so
// there is no player for a command to go to.
TEST_F(GMToolSceneTest, ALookUpByAccountIdFindsNobodyOrThePlayer) {
    ASSERT_TRUE(SignIn("ann", "velvet-key"));
    Type(scene->inputIdText, "no-such-player");
    scene->OnQueryBtn();
    Settle();
    EXPECT_TRUE(scene->queryedAccountId.empty());
    Type(scene->inputIdText, Own());
    scene->OnQueryBtn();
    Settle();
    EXPECT_EQ(scene->queryedAccountId, Own());
}

// A document says of itself what its writer liked: commands go to the document that the look-up found, never to the
// account it names.
TEST_F(GMToolSceneTest, CommandsGoToTheFoundDocumentWhateverAccountItNames) {
    Json player = Json::Object();
    player.Set("A_AccountShowId", Json(int64_t{42}));
    // The decoy claims the real player's account id, so a tool that believed the document's
    // content would write to the wrong queue.
    player.Set("A_AccountId", Json(Own()));
    Json decoy = Json::Object();
    decoy.Set("Player", player);
    CloudMgr::CommonSave(CloudMgr::DocPath(CloudMgr::DBDataPath(), "decoy"), decoy);
    Settle();
    ASSERT_TRUE(SignIn("ann", "velvet-key"));
    Type(scene->inputIdText, "42");
    scene->OnQueryBtn();
    Settle();
    ASSERT_EQ(scene->queryedAccountId, "decoy");
    Type(scene->addCoin, "100");
    scene->OnAddCoinBtn();
    Settle();
    EXPECT_EQ(Queue(), "0");
    auto found = app->CloudDoc(CloudMgr::DBDataPath(), "decoy");
    ASSERT_TRUE(found);
    // The decoy had no queue, so its text starts with the separator. The empty entry in front does
    // no harm, as the interpreter passes over empty entries.
    EXPECT_EQ((*found)["Z_GM"]["A_CustomCMD"].Text(), ",coin_100");
}

}  // namespace
}  // namespace vr

// The sign-in and the choice of save, on two installs that share one cloud file and sign in as the same Google
// user: the first binds its own account, the second finds it and chooses; signing out moves the device to an
// account of its own, and the support-command listener with it; a binding the store refuses is reported as the
// failure it is; an Apple sign-in asked for again while one runs turns the second caller away and leaves the first
// to finish. With no account named, the sign-in is the desktop's user, the same from every install.
#include "app/player/PlayerData.h"
#include "app/save/ServerData.h"
#include "backends/LocalCloudStore.h"
#include "backends/SignIn.h"
#include "engine/scene/Node.h"
#include "services/CloudMgr.h"
#include "services/CloudU.h"
#include "services/SocialLogin_Apple.h"
#include "services/setting/SettingAlert.h"
#include "services/setting/SocialLoginAlert.h"
#include "services/setting/SocialLoginResult.h"
#include "services/setting/SocialLoginSelectAlert.h"
#include "services/setting/SocilaLogoutAlert.h"
#include "ui/AlertMgr.h"
#include "ui/BaseAlert.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>

#include "support/TempFolder.h"
#include "support/TestApp.h"
#include "support/TestLog.h"

namespace vr {
namespace {

// The user the sign-in answers with in these tests. A Google binding is stored as "1_" followed by
// this name.
constexpr const char* kGoogleUser = "rosalind";

class SocialLoginTest : public ::testing::Test {
protected:
    // One install: its own data folder, the shared cloud file.
    std::unique_ptr<test::TestApp> Install(const std::string& dataDir = {}) {
        auto app = std::make_unique<test::TestApp>(
            glm::ivec2{540, 960}, std::vector<std::pair<std::string, std::string>>{{"signin.google", kGoogleUser}},
            dataDir, cloud.path() + "/cloud.db");
        // The cloud work begun at startup is finished before a test touches the player's data.
        Settle(*app);
        return app;
    }
    // The order matters: the store finishes its queued work first, then a few frames let the game
    // act on the results.
    static void Settle(test::TestApp& app) {
        app.Get().Cloud().WaitIdle();
        app.Frames(3);
    }
    // The optional is empty when no document was read, so callers assert on it before looking
    // inside.
    static std::optional<Json> Doc(test::TestApp& app, const std::string& id) {
        return app.CloudDoc(CloudMgr::DBDataPath(), id);
    }
    // The first install: seeded alike, both installs would make the same account id, which real devices never do.
    std::unique_ptr<test::TestApp> FirstInstall() {
        auto app = Install();
        PlayerData::Instance().ChangeAccountId("first-install", 11, "");
        return app;
    }
    // Writes to the one shared PlayerData, which belongs to whichever install is running. The
    // tests therefore end the first install before they start the second.
    static void Progress(int32_t level, int32_t coins, int32_t stars) {
        PlayerData& player = PlayerData::Instance();
        player.SetMaxUnlockLevelId(level);
        player.SetCoinCount(coins);
        player.SetStarCount(stars);
    }
    template <typename T>
    static T* Window(test::TestApp& app, std::string_view path) {
        AlertMgr& alerts = *AlertMgr::Instance();
        // Waits by the real clock, as a window may hang on an answer from the sign-in or the
        // cloud. The result is looked up again after the pause and is null if the window never
        // came or has closed since, so callers assert on it.
        app.FramesUntilInRealTime([&] { return alerts.GetAlert<T>(std::string(path)) != nullptr; });
        app.Seconds(0.5);
        return alerts.GetAlert<T>(std::string(path));
    }
    // Signs in from the sign-in window with Google, and waits for the window it leads to.
    static void SignIn(test::TestApp& app) {
        AlertMgr::Instance()->ShowAlert(std::string(SocialLoginAlert::kPath), AlertOpenAnim::Play, AlertDim::Own);
        SocialLoginAlert* login = Window<SocialLoginAlert>(app, SocialLoginAlert::kPath);
        ASSERT_NE(login, nullptr);
        login->OnGoogleClick();
        AlertMgr& alerts = *AlertMgr::Instance();
        // Waits for the sign-in window to go rather than for a certain window to come, because a
        // sign-in can lead either to the result or to the choice between saves.
        ASSERT_TRUE(app.FramesUntilInRealTime([&] { return !alerts.GetAlert(std::string(SocialLoginAlert::kPath)); }));
        app.Get().Cloud().WaitIdle();
        app.Seconds(0.5);
    }
    // A missing label gives a text that no check expects, so the test fails with a readable
    // message instead of a null access.
    static std::string Text(const Ref<Label>& label) { return label ? label->Text() : "<none>"; }
    static bool Shown(const Ref<Node>& node) { return node && node->ActiveInHierarchy(); }

    // Holds the cloud file that Install hands to every app. It belongs to the fixture, so it
    // outlives the installs of a test, and the next test starts with a folder of its own.
    test::TempFolder cloud;
};

TEST_F(SocialLoginTest, TwoInstallsOnOneCloudFindOneSaveAndTheCloudChoiceTakesIt) {
    // Kept outside the block because the first install ends with it, and the second is compared
    // against this id.
    std::string firstAccount;
    {
        auto first = FirstInstall();
        // Set before the sign-in, so that this progress is what the binding writes to the cloud.
        Progress(12, 480, 7);
        SignIn(*first);
        auto* result = Window<SocialLoginResult>(*first, SocialLoginResult::kPath);
        ASSERT_NE(result, nullptr);
        EXPECT_TRUE(Shown(result->successIcon));
        const PlayerData& player = PlayerData::Instance();
        EXPECT_TRUE(player.IsLogined());
        EXPECT_EQ(player.SocialTypeId(), std::string("1_") + kGoogleUser);
        firstAccount = player.AccountId();
        // The document is read back from the store, since the player's data alone would not show
        // that the binding was written.
        auto doc = Doc(*first, firstAccount);
        ASSERT_TRUE(doc);
        EXPECT_EQ((*doc)["Player"]["A_AccountSocialTypeId"].Text(), std::string("1_") + kGoogleUser);
        // Numbers are stored in the document as text: level 12 comes back as "12".
        EXPECT_EQ((*doc)["Player"]["A_MaxLevelId"].Text(), "12");
    }

    auto second = Install();
    Progress(3, 50, 1);
    const std::string secondAccount = PlayerData::Instance().AccountId();
    // With equal ids, the later check that the device took the first account would prove nothing.
    ASSERT_NE(secondAccount, firstAccount);
    SignIn(*second);
    auto* choice = Window<SocialLoginSelectAlert>(*second, SocialLoginSelectAlert::kPath);
    ASSERT_NE(choice, nullptr) << "saves that differ are put to the player";
    EXPECT_EQ(Text(choice->localLevel), "3");
    EXPECT_EQ(Text(choice->localCoin), "50");
    EXPECT_EQ(Text(choice->cloudLevel), "12");
    EXPECT_EQ(Text(choice->cloudCoin), "480");
    EXPECT_EQ(Text(choice->cloudStar), "7");
    EXPECT_FALSE(Text(choice->cloudTime).empty());

    // The checks follow with no frames in between, so the switch to the cloud's save has to be
    // done within this call.
    choice->OnClickUseRemote();
    const PlayerData& player = PlayerData::Instance();
    EXPECT_EQ(player.AccountId(), firstAccount);
    EXPECT_EQ(player.MaxUnlockLevelId(), 12);
    EXPECT_EQ(player.CoinCount(), 480);
    EXPECT_TRUE(player.IsLogined());

    // The listener is on the account the device took, not on the one it left.
    second->Get().Cloud().WaitIdle();
    second->Seconds(0.5);
    // The flag is raised by hand, and a change heard on the listened document lowers it. If it is
    // still up after a write, the listener did not hear that write.
    CloudMgr::localUpdate_ForListen() = true;
    second->Get().Cloud().Merge(CloudMgr::DBDataPath(), secondAccount, *Json::Parse(R"({"Z_GM":{"x":"1"}})").value,
                                nullptr);
    Settle(*second);
    EXPECT_TRUE(CloudMgr::localUpdate_ForListen()) << "the account left behind is not listened to";
    second->Get().Cloud().Merge(CloudMgr::DBDataPath(), firstAccount, *Json::Parse(R"({"Z_GM":{"x":"1"}})").value,
                                nullptr);
    // The other half of the proof: the same write to the new account lowers the flag, so the
    // silence before was not that of a listener that hears nothing.
    ASSERT_TRUE(second->FramesUntil([] { return !CloudMgr::localUpdate_ForListen(); }));
}

// As a player tries it: two data folders on one cloud file, no account named in the settings, one seed. The
// sign-in is the desktop's user in both, and each install has an account of its own until the second signs in.
TEST_F(SocialLoginTest, TheDesktopUserSignsInAsOneAccountFromEveryInstallAndInstallsShareNoAccountId) {
    const std::string cloudFile = cloud.path() + "/cloud.db";
    const std::string user = LocalSignIn::DesktopUserId("Google");
    ASSERT_FALSE(user.empty());
    // Asked twice to show that the id is stable. If it changed between calls, the second install
    // could not find the first one's save.
    EXPECT_EQ(LocalSignIn::DesktopUserId("Google"), user);
    EXPECT_NE(LocalSignIn::DesktopUserId("Apple"), user) << "a provider's id is its own";
    std::string firstAccount;
    {
        // No sign-in account is given in the settings, so the provider falls back to the desktop's
        // user. Only the cloud file is shared with the second install.
        test::TestApp first(glm::ivec2{540, 960}, {}, {}, cloudFile);
        Settle(first);
        firstAccount = PlayerData::Instance().AccountId();
        Progress(9, 300, 5);
        SignIn(first);
        auto* result = Window<SocialLoginResult>(first, SocialLoginResult::kPath);
        ASSERT_NE(result, nullptr);
        EXPECT_TRUE(Shown(result->successIcon));
        EXPECT_EQ(PlayerData::Instance().SocialTypeId(), "1_" + user);
    }
    test::TestApp second(glm::ivec2{540, 960}, {}, {}, cloudFile);
    Settle(second);
    EXPECT_NE(PlayerData::Instance().AccountId(), firstAccount) << "two installs on one seed made one account id";
    Progress(2, 40, 1);
    SignIn(second);
    auto* choice = Window<SocialLoginSelectAlert>(second, SocialLoginSelectAlert::kPath);
    ASSERT_NE(choice, nullptr) << "the second install finds the first one's save";
    EXPECT_EQ(Text(choice->cloudLevel), "9");
    EXPECT_EQ(Text(choice->localLevel), "2");
    // Up to here the two installs have different account ids. Taking the cloud's save gives the
    // second one both the first's account and its level 9.
    choice->OnClickUseRemote();
    EXPECT_EQ(PlayerData::Instance().AccountId(), firstAccount);
    EXPECT_EQ(PlayerData::Instance().MaxUnlockLevelId(), 9);
}

TEST_F(SocialLoginTest, KeepingTheLocalSaveWritesItOverTheFoundDocumentAndTakesItsAccount) {
    std::string firstAccount;
    {
        auto first = FirstInstall();
        Progress(20, 900, 9);
        SignIn(*first);
        firstAccount = PlayerData::Instance().AccountId();
    }
    auto second = Install();
    Progress(4, 60, 2);
    SignIn(*second);
    auto* choice = Window<SocialLoginSelectAlert>(*second, SocialLoginSelectAlert::kPath);
    ASSERT_NE(choice, nullptr);
    // Unlike taking the cloud's save, this has to write to the store, so the test waits for the
    // result window before it checks anything.
    choice->OnClickUseLocal();
    auto* result = Window<SocialLoginResult>(*second, SocialLoginResult::kPath);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(Shown(result->successIcon));
    const PlayerData& player = PlayerData::Instance();
    // The account comes from the cloud and the progress from the device: the id is the first
    // install's while the level stays 4.
    EXPECT_EQ(player.AccountId(), firstAccount);
    EXPECT_EQ(player.MaxUnlockLevelId(), 4) << "the device's save stays";
    auto doc = Doc(*second, firstAccount);
    ASSERT_TRUE(doc);
    // The found document held level 20 and now holds 4. It was overwritten and not merged towards
    // the higher level.
    EXPECT_EQ((*doc)["Player"]["A_MaxLevelId"].Text(), "4");
    EXPECT_EQ((*doc)["Player"]["A_AccountId"].Text(), firstAccount);
}

TEST_F(SocialLoginTest, AGoogleSignInUnansweredForTenSecondsFailsOnceAndBindsNothing) {
    // The answer is held back for 15000 ms, well past the ten seconds the sign-in waits.
    test::TestApp app({540, 960}, {{"signin.google", kGoogleUser}, {"signin.delay_ms", "15000"}}, {},
                      cloud.path() + "/cloud.db");
    Settle(app);
    AlertMgr& alerts = *AlertMgr::Instance();
    alerts.ShowAlert(std::string(SocialLoginAlert::kPath), AlertOpenAnim::Play, AlertDim::Own);
    SocialLoginAlert* login = Window<SocialLoginAlert>(app, SocialLoginAlert::kPath);
    ASSERT_NE(login, nullptr);
    // The click is made here and not through the SignIn helper, which would wait for the sign-in
    // window to go and so run past the moments checked below.
    login->OnGoogleClick();
    app.Seconds(9.5);
    EXPECT_EQ(alerts.GetAlert(std::string(SocialLoginResult::kPath)), nullptr) << "still waiting at 9.5 s";
    // 9.5 + 1.0 puts the clock at 10.5 seconds after the click, just past the limit.
    app.Seconds(1.0);
    auto* result = Window<SocialLoginResult>(app, SocialLoginResult::kPath);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(Shown(result->failIcon));
    EXPECT_FALSE(Shown(result->successIcon));
    // With the half second spent in Window this comes to at least 17 seconds after the click, so
    // the answer due at 15 has arrived by the time the player is checked.
    app.Seconds(6.0);  // the provider's late answer changes nothing
    EXPECT_FALSE(PlayerData::Instance().IsLogined());
    EXPECT_TRUE(PlayerData::Instance().SocialTypeId().empty());
}

TEST_F(SocialLoginTest, SavesThatAgreeAreKeptWithoutAsking) {
    {
        auto first = FirstInstall();
        Progress(6, 100, 3);
        SignIn(*first);
    }
    auto second = Install();
    Progress(6, 100, 3);
    // The same second of the last sync as the cloud's copy, too.
    bool found = false;
    Json cloudMap;
    // Asks the cloud for the bound save directly, to learn the sync time it holds before the
    // second install signs in.
    CloudMgr::LoadFromServer_BySocialTypeId(std::string("1_") + kGoogleUser, [&](bool ok, Json map) {
        found = ok;
        cloudMap = std::move(map);
    });
    // The flag stays false when the lookup fails, so this wait covers both a missing answer and a
    // failed one. The map is used only after it.
    ASSERT_TRUE(second->FramesUntil([&] { return found; }));
    // Must come before the sign-in, which compares the device's save with the cloud's.
    PlayerData::Instance().SetFireLastSyncTime(CloudU::ReadCloudSave(cloudMap).lastSyncTime);
    SignIn(*second);
    EXPECT_EQ(AlertMgr::Instance()->GetAlert(std::string(SocialLoginSelectAlert::kPath)), nullptr);
    auto* result = Window<SocialLoginResult>(*second, SocialLoginResult::kPath);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(Shown(result->successIcon));
    // Not asking does not mean staying on the old account: the device still moves to the one named
    // in the found document.
    EXPECT_EQ(PlayerData::Instance().AccountId(), cloudMap["A_AccountId"].Text());
}

TEST_F(SocialLoginTest, TheChoiceWindowShowsASaveThatHasBeatenNoLevelAtLevelOneInBothColumns) {
    auto app = Install();
    Progress(0, 0, 1);
    // Declared ahead of the calls that log it. Neither the device's save nor the maps below carry
    // a sync time that can be read as a date.
    test::ExpectLoggedErrors({"firebase date parse error"});  // these copies were never synced
    AlertMgr::Instance()->ShowAlert(std::string(SocialLoginSelectAlert::kPath), AlertOpenAnim::Play, AlertDim::Own);
    auto* choice = Window<SocialLoginSelectAlert>(*app, SocialLoginSelectAlert::kPath);
    ASSERT_NE(choice, nullptr);
    // The window is opened directly and filled by hand, so no sign-in or cloud document is needed.
    // Level 0 is to be shown as 1.
    choice->SetFireData("found", 5, std::string("1_") + kGoogleUser,
                        *Json::Parse(R"({"A_AccountId":"found","A_MaxLevelId":"0","B_StarCount":"1"})").value);
    EXPECT_EQ(Text(choice->localLevel), "1");
    EXPECT_EQ(Text(choice->cloudLevel), "1");
    // Filling the open window a second time replaces what it shows. Level 12 stays 12, so the 1
    // above is a lower bound and not one added to every level.
    choice->SetFireData("found", 5, std::string("1_") + kGoogleUser,
                        *Json::Parse(R"({"A_AccountId":"found","A_MaxLevelId":"12"})").value);
    EXPECT_EQ(Text(choice->cloudLevel), "12");
}

TEST_F(SocialLoginTest, TheChoiceWindowShowsNoDateForASyncTimeBeyondTheCalendar) {
    auto app = Install();
    // A damaged device save: no date lies this far ahead, and the zone's offset would overflow it.
    PlayerData::Instance().SetFireLastSyncTime(std::numeric_limits<int64_t>::max());
    AlertMgr::Instance()->ShowAlert(std::string(SocialLoginSelectAlert::kPath), AlertOpenAnim::Play, AlertDim::Own);
    auto* choice = Window<SocialLoginSelectAlert>(*app, SocialLoginSelectAlert::kPath);
    ASSERT_NE(choice, nullptr);
    // The cloud's time is an ordinary one, so the test also shows that the damaged time in one
    // column does not blank the other.
    const Json cloudMap =
        *Json::Parse(R"({"A_AccountId":"found","A_MaxLevelId":"4","C_FireLastSyncTime":"2026-03-01T10:00:00Z"})").value;
    choice->SetFireData("found", 5, std::string("1_") + kGoogleUser, cloudMap);
    EXPECT_EQ(Text(choice->localTime), "");
    // Only the year and month are compared, because the day depends on the local zone: ten o'clock
    // UTC on the 1st is already midnight of the 2nd at UTC+14.
    EXPECT_EQ(Text(choice->cloudTime).substr(0, 8), "2026/03/");
}

// A found cloud save that no save could hold (negative coins) is not taken over the device's: the choice fails.
TEST_F(SocialLoginTest, TakingACloudSaveOutOfRangeIsRefusedAndTheDeviceKeepsItsOwn) {
    auto app = Install();
    Progress(3, 50, 1);
    // The device's own id, kept to show after the refusal that the account was not changed either.
    const std::string account = PlayerData::Instance().AccountId();
    AlertMgr::Instance()->ShowAlert(std::string(SocialLoginSelectAlert::kPath), AlertOpenAnim::Play, AlertDim::Own);
    auto* choice = Window<SocialLoginSelectAlert>(*app, SocialLoginSelectAlert::kPath);
    ASSERT_NE(choice, nullptr);
    // Only the coins are out of range; the level of 40 is one a save could hold. It must not be
    // taken on its own, so the save is refused as a whole.
    const Json cloudMap =
        *Json::Parse(
             R"({"A_AccountId":"found","A_MaxLevelId":"40","B_CoinCount":"-5","C_FireLastSyncTime":"2025-03-01T10:00:00Z"})")
             .value;
    choice->SetFireData("found", 5, std::string("1_") + kGoogleUser, cloudMap);
    choice->OnClickUseRemote();
    auto* result = Window<SocialLoginResult>(*app, SocialLoginResult::kPath);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(Shown(result->failIcon));
    const PlayerData& player = PlayerData::Instance();
    // Account, level and coins are all checked, since a refusal halfway through would leave a mix
    // of the two saves.
    EXPECT_EQ(player.AccountId(), account);
    EXPECT_EQ(player.MaxUnlockLevelId(), 3);
    EXPECT_EQ(player.CoinCount(), 50);
}

TEST_F(SocialLoginTest, ABindingTheStoreRefusesIsAFailureAndBindsNothing) {
    auto app = Install();
    // An id that could name another document is refused by the store, so the binding cannot be written.
    PlayerData::Instance().ChangeAccountId("../other", 7, "");
    // Declared before the sign-in, during which the store logs its refusal.
    test::ExpectLoggedErrors({"is refused"});
    SignIn(*app);
    auto* result = Window<SocialLoginResult>(*app, SocialLoginResult::kPath);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(Shown(result->failIcon));
    EXPECT_FALSE(Shown(result->successIcon));
    // The provider did accept the user, so the failure comes from the write alone. Neither the
    // signed-in flag nor the provider's id may remain on the device, or it would count as bound
    // with no document behind it.
    EXPECT_FALSE(PlayerData::Instance().IsLogined());
    EXPECT_EQ(PlayerData::Instance().SocialTypeId(), "");
}

TEST_F(SocialLoginTest, SigningOutGivesANewAccountThatTheListenerFollows) {
    auto app = Install();
    // The cloud is empty, so this sign-in binds the device's own account without any choice to
    // make.
    SignIn(*app);
    const std::string bound = PlayerData::Instance().AccountId();
    ASSERT_TRUE(PlayerData::Instance().IsLogined());
    AlertMgr::Instance()->ShowAlert(std::string(SocialLogoutConfirmAlert::kPath), AlertOpenAnim::Play, AlertDim::Own);
    auto* confirm = Window<SocialLogoutConfirmAlert>(*app, SocialLogoutConfirmAlert::kPath);
    ASSERT_NE(confirm, nullptr);
    confirm->OnClickYes();
    // Signing out writes a document for the new account, and that write has to be finished before
    // it is read back below.
    Settle(*app);
    const PlayerData& player = PlayerData::Instance();
    EXPECT_FALSE(player.IsLogined());
    // Signing out does more than clear the binding: the device leaves the bound account, so later
    // progress no longer goes to that document.
    EXPECT_NE(player.AccountId(), bound);
    EXPECT_EQ(player.SocialTypeId(), "");
    auto fresh = Doc(*app, player.AccountId());
    ASSERT_TRUE(fresh) << "the new account's document is written";
    EXPECT_EQ((*fresh)["Player"]["A_AccountSocialTypeId"].Text(), "");
    auto old = Doc(*app, bound);
    ASSERT_TRUE(old);
    EXPECT_EQ((*old)["Player"]["A_AccountSocialTypeId"].Text(), std::string("1_") + kGoogleUser)
        << "the old document keeps the sign-in id, for a later sign-in";

    // The flag is raised and the old account's document is changed. A listener still on that
    // account would lower the flag, as in the test with two installs.
    CloudMgr::localUpdate_ForListen() = true;
    app->Get().Cloud().Merge(CloudMgr::DBDataPath(), bound, *Json::Parse(R"({"Z_GM":{"x":"1"}})").value, nullptr);
    Settle(*app);
    EXPECT_TRUE(CloudMgr::localUpdate_ForListen()) << "the old account's commands no longer reach this device";
}

// A new install has no listener until it signs in: from the sign-in on, what an operator puts in its document
// reaches it in the same session.
TEST_F(SocialLoginTest, ANewInstallThatSignsInHearsTheCommandsPutInItsDocumentAfterwards) {
    auto app = Install();
    SignIn(*app);
    ASSERT_TRUE(PlayerData::Instance().IsLogined());
    // The check is on the difference, since the coins a new player starts with are not set by this
    // test.
    const int32_t coins = PlayerData::Instance().CoinCount();
    // Adds the command to the text at that path in the document, with a comma to part it from any
    // command already there.
    app->Get().Cloud().AppendText(CloudMgr::DBDataPath(), PlayerData::Instance().AccountId(), "/Z_GM/A_CustomCMD", ",",
                                  "coin_100", nullptr);
    // Each round finishes the store's work and runs some frames before it looks at the coins. The
    // command coin_100 must add exactly 100.
    EXPECT_TRUE(app->FramesUntil([&] {
        Settle(*app);
        return PlayerData::Instance().CoinCount() == coins + 100;
    })) << "coins "
        << PlayerData::Instance().CoinCount() - coins;
}

TEST(AppleSignInTest, ASecondSignInWhileOneRunsIsTurnedAwayAndTheFirstStillFinishes) {
    test::TestApp app(glm::ivec2{540, 960}, {{"signin.apple", "juniper"}});
    // What one caller was told, and how many times. The count tells a caller never answered from
    // one answered twice.
    struct Answer {
        int calls = 0;
        std::string id;
        bool ok = false;
    };
    auto first = std::make_shared<Answer>();
    auto second = std::make_shared<Answer>();
    // Each callback holds a share of its answer, so an answer that comes late still writes to a
    // living object.
    const auto to = [](std::shared_ptr<Answer> answer) {
        return [answer](const std::string& id, bool ok, int32_t) {
            ++answer->calls;
            answer->id = id;
            answer->ok = ok;
        };
    };
    test::ExpectLoggedErrors({"another login is in progress"});
    SocialLogin_Apple& apple = SocialLogin_Apple::Instance();
    apple.Login(to(first));
    apple.Login(to(second));
    // Checked with no frame run since the call: the second caller is turned away within Login
    // itself and not left to wait.
    EXPECT_EQ(second->calls, 1);
    // A refused caller gets the Apple prefix "2_" with no user after it. The first caller's id
    // below has the user's name in that place.
    EXPECT_EQ(second->id, "2_");
    EXPECT_FALSE(second->ok);
    ASSERT_TRUE(app.FramesUntilInRealTime([&] { return first->calls > 0; }));
    // The refusal neither cancels the first sign-in nor makes it answer twice.
    EXPECT_EQ(first->calls, 1);
    EXPECT_EQ(first->id, "2_juniper");
    EXPECT_TRUE(first->ok);

    auto again = std::make_shared<Answer>();
    // A third sign-in shows that the mark of a running one is cleared when it finishes. If it
    // stayed set, this caller would be turned away like the second.
    apple.Login(to(again));
    ASSERT_TRUE(app.FramesUntilInRealTime([&] { return again->calls > 0; }));
    EXPECT_TRUE(again->ok) << "the finished sign-in left the way free";
    // Still 1 after two finished sign-ins: their answers go only to their own callers.
    EXPECT_EQ(second->calls, 1);
}

}  // namespace
}  // namespace vr

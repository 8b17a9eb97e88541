// A save found damaged at the start is set aside and a new game begun; the player is told so once, and the notice's
// button opens the settings' sign-in, which finds the account's cloud save.
#include "app/text/TextU.h"
#include "services/setting/SettingAlert.h"
#include "ui/AlertMgr.h"
#include "ui/BaseAlert.h"
#include "ui/dialogs/CommonDialogs.h"
#include "ui/dialogs/DamagedSaveNotice.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/TempFolder.h"
#include "support/TestApp.h"
#include "support/TestLog.h"

namespace vr {
namespace {

const std::string kNotice(CommonAlert::kPath);
const std::string kSignIn(SettingAlert::kLoginPath);

bool Opens(test::TestApp& app, const std::string& path) {
    return app.FramesUntil([&] { return AlertMgr::Instance()->GetAlert(path) != nullptr; }, std::chrono::seconds(2));
}

// Closed, the notice lets the launch story follow; signing in instead may bring the account's save, which starts
// the game again, so nothing follows then.
TEST(DamagedSaveNotice, ADamagedSaveIsToldOnceAndTheNoticeLeadsToTheSignIn) {
    for (const bool signIn : {true, false}) {
        SCOPED_TRACE(signIn ? "signing in" : "closing");
        test::TempFolder folder;
        std::ofstream(folder / "save.db") << "not a store: the first pages of this save were lost";
        test::ExpectLoggedErrors({"was damaged"});
        test::TestApp app({1080, 1920}, {}, folder.path());
        AlertMgr& mgr = *AlertMgr::Instance();
        int followed = 0;
        ASSERT_TRUE(DamagedSaveNotice::ShowIfAny([&] { ++followed; }));
        ASSERT_TRUE(Opens(app, kNotice));
        app.Frames(2);
        auto* notice = mgr.GetAlert<CommonAlert>(kNotice);
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->txtTitle->Text(), TextU::GetText("2003046"));
        EXPECT_EQ(notice->txtDescript->Text(), TextU::GetText("2003047"));
        EXPECT_EQ(notice->txtButton->Text(), TextU::GetText("2003048"));
        if (signIn) {
            notice->OnSureClick();
            EXPECT_TRUE(Opens(app, kSignIn));
        } else {
            notice->OnCloseBtn();
            app.Frames(5);
            EXPECT_FALSE(mgr.GetAlert(kSignIn));
        }
        EXPECT_EQ(followed, signIn ? 0 : 1);
        mgr.CloseAllAlert();
        app.Frames(5);
        // Once: a later main screen in the same run (a restart to the main screen) does not tell it again.
        EXPECT_FALSE(DamagedSaveNotice::ShowIfAny());
    }
}

TEST(DamagedSaveNotice, ASoundSaveTellsNothing) {
    test::TempFolder folder;
    { test::TestApp first({1080, 1920}, {}, folder.path()); }
    test::TestApp app({1080, 1920}, {}, folder.path());
    EXPECT_FALSE(DamagedSaveNotice::ShowIfAny());
    EXPECT_FALSE(Opens(app, kNotice));
}

}  // namespace
}  // namespace vr

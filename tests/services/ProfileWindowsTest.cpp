// The profile and first-name windows: the name is cut to twelve Latin letters (six of a wider script), the default
// name is shown but never stored, the save button wakes only for a real change, an empty name is refused, and the
// release-test switch answers only to the build's code.
#include "app/player/PlayerData.h"
#include "app/save/PrefsDB.h"
#include "engine/scene/Node.h"
#include "services/setting/UserSettingAlert.h"
#include "ui/AlertMgr.h"
#include "ui/BaseAlert.h"

#include <gtest/gtest.h>

#include "support/TestApp.h"

namespace vr {
namespace {

constexpr const char* kCode = "abcdef123456";

struct ProfileWindowsTest : testing::Test {
    test::TestApp app{glm::ivec2{540, 960}, {{"releaseTestCode", kCode}}};

    template <typename T>
    T* Open() {
        const std::string path(T::kPath);
        AlertMgr::Instance()->ShowAlert(path, AlertOpenAnim::Play, AlertDim::Own);
        app.FramesUntil([&] { return AlertMgr::Instance()->GetAlert<T>(path) != nullptr; });
        app.Seconds(0.5);
        return AlertMgr::Instance()->GetAlert<T>(path);
    }
    void CloseAll() {
        AlertMgr::Instance()->CloseAllAlert();
        app.Seconds(1);
    }
    static bool Shown(const Ref<Node>& node) { return node && node->ActiveInHierarchy(); }
    static HeadIconItem* Item(const std::vector<Ref<HeadIconItem>>& items, int32_t id) {
        for (const auto& ref : items)
            if (ref && ref->id == id) return ref.Get();
        return nullptr;
    }
};

TEST(NickNameU, ANameIsCutToTwelveNarrowOrSixWideCharacters) {
    EXPECT_EQ(NickNameU::Cut("Rosalindabcd"), "Rosalindabcd");
    EXPECT_EQ(NickNameU::Cut("Rosalindabcde"), "Rosalindabcd");
    EXPECT_EQ(NickNameU::Cut("さくらさくらさ"), "さくらさくら");
    EXPECT_EQ(NickNameU::Cut("ab漢字漢字漢字"), "ab漢字漢字漢");
}

// A build with no code, or one that is not twelve characters of six letters and six digits, opens the release-test
// mode for no name: not for the empty name of a new player either.
TEST(NickNameU, NoCodeOrAMalformedOneMatchesNoNameNotEvenAnEmptyOne) {
    {
        test::TestApp app;
        EXPECT_FALSE(NickNameU::IsReleaseTestCode(""));
    }
    for (const char* setting : {"", "abcdef12345", "ABCDEF123456"}) {
        test::TestApp app{glm::ivec2{540, 960}, {{"releaseTestCode", setting}}};
        EXPECT_FALSE(NickNameU::IsReleaseTestCode("")) << setting;
        EXPECT_FALSE(NickNameU::IsReleaseTestCode(setting)) << setting;
    }
}

TEST_F(ProfileWindowsTest, TheDefaultNameIsShownButNotStoredAndOnlyARealChangeCanBeSaved) {
    auto* profile = Open<UserSettingAlert>();
    ASSERT_NE(profile, nullptr);
    ASSERT_TRUE(profile->inputName);
    EXPECT_FALSE(profile->inputName->Text().empty()) << "the default name stands in";
    EXPECT_FALSE(Shown(profile->btnSave));
    EXPECT_TRUE(Shown(profile->cantSave));

    HeadIconItem* first = Item(profile->itemHeadArr, 1);
    HeadIconItem* other = Item(profile->itemHeadArr, 5);
    ASSERT_TRUE(first && other);
    EXPECT_TRUE(Shown(first->selectIcom)) << "the avatar in use is marked";
    profile->OnSelectHeadIcon(*other);
    EXPECT_TRUE(Shown(profile->btnSave));
    EXPECT_FALSE(Shown(first->selectIcom));
    profile->OnSelectHeadIcon(*first);
    EXPECT_FALSE(Shown(profile->btnSave)) << "choosing the first one again is no change";

    HeadIconItem* frame = Item(profile->itemBorderArr, 3);
    ASSERT_NE(frame, nullptr);
    profile->OnSelectHeadBorder(*frame);
    profile->OnSaveData();
    app.Seconds(1);
    EXPECT_EQ(PlayerData::Instance().HeadBorderId(), 3);
    EXPECT_EQ(PlayerData::Instance().HeadIconId(), 1);
    EXPECT_EQ(PlayerData::Instance().NickName(), "") << "the default name is never stored";
}

TEST_F(ProfileWindowsTest, AnEmptyNameIsRefusedAndALongOneCut) {
    PlayerData::Instance().SetNickName("Ana");
    auto* name = Open<NameSettingAlert>();
    ASSERT_NE(name, nullptr);
    name->inputName->SetText("Rosalindabcdefgh");
    EXPECT_EQ(name->inputName->Text(), "Rosalindabcd");
    name->inputName->SetText("");
    name->OnSaveData();
    app.Seconds(0.5);
    ASSERT_NE(AlertMgr::Instance()->GetAlert(std::string(NameSettingAlert::kPath)), nullptr) << "the window stays";
    EXPECT_EQ(PlayerData::Instance().NickName(), "Ana");
    name->inputName->SetText("Mila");
    name->OnSaveData();
    app.Seconds(1);
    EXPECT_EQ(PlayerData::Instance().NickName(), "Mila");
    EXPECT_EQ(AlertMgr::Instance()->GetAlert(std::string(NameSettingAlert::kPath)), nullptr);
}

TEST_F(ProfileWindowsTest, TheNameWindowOpenedWithItsOwnDimAndACallbackTakesTheDimAndThenCallsBack) {
    // As an event opens it: under a dim of its own, with something to do once the player has a name.
    auto* name = Open<NameSettingAlert>();
    ASSERT_NE(name, nullptr);
    bool calledBack = false;
    name->onCloseCallBack = [&] { calledBack = true; };
    name->OnClickClose();
    app.Seconds(1);
    EXPECT_TRUE(calledBack);
    EXPECT_EQ(AlertMgr::Instance()->GetAlert(std::string(NameSettingAlert::kPath)), nullptr);
    size_t liveDims = 0;
    for (const Ref<Node>& dim : AlertMgr::Instance()->blackBgStack)
        if (dim && dim->ActiveInHierarchy()) ++liveDims;
    EXPECT_EQ(liveDims, 0u) << "no dim is left over the main screen";
}

TEST_F(ProfileWindowsTest, TheSeventhFrameTabTapOfTheCodeNameFlipsTheReleaseTestModeAndAnotherNameEndsIt) {
    PlayerData::Instance().SetNickName(kCode);
    for (bool expected : {true, false}) {
        auto* profile = Open<UserSettingAlert>();
        ASSERT_NE(profile, nullptr);
        EXPECT_TRUE(Shown(profile->btnSave)) << "the code name can always save";
        for (int tap = 1; tap <= 9; ++tap) {
            profile->OnClickBorderTabel();
            EXPECT_EQ(PrefsDB::IsReleaseTestOpen(), tap >= 7 ? expected : !expected) << tap;
        }
        CloseAll();
    }
    PrefsDB::SetIsReleaseTestOpen(true);
    auto* name = Open<NameSettingAlert>();
    ASSERT_NE(name, nullptr);
    name->inputName->SetText("Mila");
    name->OnSaveData();
    EXPECT_FALSE(PrefsDB::IsReleaseTestOpen());

    // A name that is not the code never counts the taps.
    CloseAll();
    auto* profile = Open<UserSettingAlert>();
    ASSERT_NE(profile, nullptr);
    for (int tap = 0; tap < 9; ++tap) profile->OnClickBorderTabel();
    EXPECT_FALSE(PrefsDB::IsReleaseTestOpen());
}

}  // namespace
}  // namespace vr

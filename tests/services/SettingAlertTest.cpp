// The settings window: the switches start on and flip their stored values and icons, the vibration switch follows
// its variant, the account row shows the bound provider's badge in place of the save button, the close button and
// the Back key differ in resuming the main screen's queue, the language window keeps exactly one language lit, the
// support mail can't be bent by what it carries, the support mailbox and the legal pages are settings, and the
// version line keeps its word and number apart.
#include "app/DeviceU.h"
#include "app/player/PlayerData.h"
#include "app/save/PrefsDB.h"
#include "app/text/FontMgr.h"
#include "app/text/LangMgr.h"
#include "backends/Platform.h"
#include "core/CoreState.h"
#include "core/ObserverMgr.h"
#include "core/PlatformU.h"
#include "debug/DebugData.h"
#include "engine/scene/Node.h"
#include "engine/text/TextEngine.h"
#include "services/setting/AboutAlert.h"
#include "services/setting/LanguageAlert.h"
#include "services/setting/SettingAlert.h"
#include "ui/AlertMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/TestApp.h"
#include "support/Texts.h"

namespace vr {
namespace {

// Counts the deliveries of an event that carries one float. The value is dropped because the test
// asks only how often the event came.
struct QueueListener : Object {
    int heard = 0;
    void On(float) { ++heard; }
};

// The counterpart for events without an argument, which are registered through Add instead of
// Add_Float.
struct LanguageListener : Object {
    int heard = 0;
    void On() { ++heard; }
};

// The app is declared before the manager reference because members are built in that order, so the
// singleton is looked up only once an app exists.
struct SettingAlertTest : testing::Test {
    test::TestApp app;
    AlertMgr& mgr = *AlertMgr::Instance();
    const std::string path{SettingAlert::kPath};

    // Asks for the window, runs frames until the manager lists it under its path, then gives the
    // opening half a second to settle. A test that closes the window calls this again and works on
    // the new reference.
    SettingAlert& Open() {
        SettingAlert::Open(AlertDim::Own);
        app.FramesUntil([&] { return mgr.GetAlert(path) != nullptr; });
        auto* alert = mgr.GetAlert<SettingAlert>(path);
        EXPECT_NE(alert, nullptr);
        app.Seconds(0.5);
        return *alert;
    }
    // A null reference counts as not shown, so a missing node and a hidden one give the same
    // answer. The test is on the whole hierarchy: a node under an inactive parent is not shown
    // either.
    static bool Shown(const Ref<Node>& node) { return node && node->ActiveInHierarchy(); }
    template <typename T>
    static bool Shown(const Ref<T>& c) {
        // A component has no active state of its own here, so its node is asked. For a Ref<Node>
        // the plain overload above wins over this template.
        return c && c->GetNode().ActiveInHierarchy();
    }
};

TEST_F(SettingAlertTest, EverySwitchStartsOnAndFlipsItsStoredValueAndIcon) {
    SettingAlert& alert = Open();
    struct Case {
        Ref<Toggle> toggle;
        Ref<Image> icon;
        // A pointer to the getter rather than a value: the store is read anew at each check,
        // before and after the flips.
        bool (*stored)();
        std::string offIcon;
    };
    const Case cases[] = {{alert.btnSound, alert.imgSound, &PrefsDB::IsSoundOn, "SoundClose"},
                          {alert.btnMusic, alert.imgMusic, &PrefsDB::IsBGMOn, "MusicClose"},
                          {alert.btnTip, alert.imgTip, &PrefsDB::IsTipOn, "TipsClose"},
                          {alert.btnVibrate, alert.imgVibrate, &PrefsDB::IsVibrateOn, "VibrateClose"}};
    for (const Case& c : cases) {
        // Fatal, since the lines below dereference both references.
        ASSERT_TRUE(c.toggle && c.icon) << c.offIcon;
        // Nothing has been flipped yet for this row, so the stored value and the switch are both
        // seen at their starting state.
        EXPECT_TRUE(c.stored()) << c.offIcon;
        EXPECT_TRUE(c.toggle->IsOn()) << c.offIcon;
        // The change is made on the switch and never on the store, so the stored value and the
        // icon can only follow through the window's own handling.
        c.toggle->SetIsOn(false);
        app.Frames(2);
        EXPECT_FALSE(c.stored()) << c.offIcon;
        // A substring search: the picture's full name may hold more than the icon's name, and only
        // this part marks the off state.
        EXPECT_NE(c.icon->picture.str().find(c.offIcon), std::string::npos) << c.icon->picture;
        c.toggle->SetIsOn(true);
        app.Frames(2);
        EXPECT_TRUE(c.stored()) << c.offIcon;
    }
}

TEST_F(SettingAlertTest, TheVibrationSwitchFollowsItsVariantWhateverIsStored) {
    // Variant 1 hides the vibration switch and variant 2 shows it. The variant is set before each
    // opening, and the stored vibration value is left alone throughout.
    DebugData::Instance().mDebugABForce = 1;
    EXPECT_FALSE(Shown(Open().btnVibrate));
    // The first window has to be gone before the second opening. Otherwise Open would find the old
    // one under the same path at once and return it, still built for variant 1.
    mgr.CloseAllAlert();
    app.Seconds(1);
    DebugData::Instance().mDebugABForce = 2;
    EXPECT_TRUE(Shown(Open().btnVibrate));
}

TEST_F(SettingAlertTest, ABoundAccountShowsItsBadgeInPlaceOfTheSaveButton) {
    struct Case {
        bool logined;
        std::string socialTypeId;
        bool save, google, apple;
    };
    // Being signed in is not enough to hide the save button: the id must also name a provider with
    // a badge. {true, "Google_1"} swaps the button for the Google badge, while {true,
    // "Facebook_7"} and a signed-in player with an empty id keep the button.
    const Case cases[] = {{false, "", true, false, false},
                          {true, "", true, false, false},
                          {true, "Facebook_7", true, false, false},
                          {true, "Google_1", false, true, false},
                          {true, "Apple_2", false, false, true}};
    // One window serves all the rows, so each update must also undo the row before it: after the
    // Google row, the Apple row expects the Google badge to be hidden again.
    SettingAlert& alert = Open();
    for (const Case& c : cases) {
        PlayerData::Instance().SetIsLogined(c.logined);
        PlayerData::Instance().SetSocialTypeId(c.socialTypeId);
        alert.UpdateAccountStatus();
        EXPECT_EQ(Shown(alert.btnSave), c.save) << c.socialTypeId;
        EXPECT_EQ(Shown(alert.btnGoogle), c.google) << c.socialTypeId;
        EXPECT_EQ(Shown(alert.btnApple), c.apple) << c.socialTypeId;
        EXPECT_FALSE(Shown(alert.btnFaceBook)) << c.socialTypeId;
    }
}

TEST_F(SettingAlertTest, OnlyTheCloseButtonResumesTheMainScreensQueue) {
    QueueListener listener;
    ObserverMgr::Add_Float("MainScene_CheckAutoShowAlert", &listener, &QueueListener::On);
    Open().OnCloseBtn();  // the Back key's way out
    // The second lets the close run to its end, so an event sent late in it would still be counted
    // before the check.
    app.Seconds(1);
    EXPECT_EQ(mgr.GetAlert(path), nullptr);
    EXPECT_EQ(listener.heard, 0);
    Open().OnClickClose();
    app.Seconds(1);
    EXPECT_EQ(mgr.GetAlert(path), nullptr);
    // The count runs on from the first closing: 0 after the Back key's way, then exactly 1, so an
    // event sent twice by the button would show as 2.
    EXPECT_EQ(listener.heard, 1);
    // The listener lives on this function's stack, so it is taken off before the function returns.
    ObserverMgr::Remove_Float("MainScene_CheckAutoShowAlert", &listener, &QueueListener::On);
}

TEST_F(SettingAlertTest, ATapOnTheLitLanguageKeepsItLitAndAnotherSwitchesOnce) {
    // A fatal failure inside a helper only leaves the helper. This wrapper makes it end the test
    // as well.
    ASSERT_NO_FATAL_FAILURE(test::LoadTexts(app));
    ASSERT_EQ(LangMgr::CurrentLangType(), LangType::EN);
    Open().OnLanguageClick();
    const std::string languagePath{LanguageAlert::kPath};
    app.FramesUntil([&] { return mgr.GetAlert(languagePath) != nullptr; });
    auto* window = mgr.GetAlert<LanguageAlert>(languagePath);
    ASSERT_NE(window, nullptr);
    app.Seconds(0.5);
    Toggle* lit = nullptr;
    Toggle* other = nullptr;
    for (const Ref<Toggle>& ref : window->languages) {
        if (!ref) continue;
        // The language is read from the switch itself, so the order of the list does not matter.
        const LangType lang = LanguageAlert::LanguageOf(*ref);
        if (lang == LangMgr::CurrentLangType()) lit = ref.Get();
        if (lang == LangType::DE) other = ref.Get();
    }
    ASSERT_TRUE(lit && other);
    LanguageListener listener;
    // Registered only after the texts are loaded and the window is open, so the count holds
    // nothing but what the taps cause.
    ObserverMgr::Add("LanguageChange", &listener, &LanguageListener::On);
    // The mark is a child node apart from the switch's own on state. The two could disagree, so
    // the checks below look at both.
    const auto litMark = [](Toggle& toggle) { return toggle.GetNode().Find("Select")->ActiveSelf(); };

    // The lit switch is on, so a tap turns it off and the window has to turn it on again. The
    // second tap starts from that restored state and must end the same way.
    for (int tap = 0; tap < 2; ++tap) {
        lit->SetIsOn(!lit->IsOn());  // what a tap does to a switch
        app.Seconds(0.5);
        EXPECT_TRUE(lit->IsOn()) << "tap " << tap;
        EXPECT_TRUE(litMark(*lit)) << "tap " << tap;
    }
    EXPECT_EQ(LangMgr::CurrentLangType(), LangType::EN);
    EXPECT_EQ(listener.heard, 0) << "the chosen language is not loaded again";

    other->SetIsOn(!other->IsOn());
    app.Seconds(1);
    EXPECT_EQ(LangMgr::CurrentLangType(), LangType::DE);
    EXPECT_EQ(listener.heard, 1);
    EXPECT_TRUE(other->IsOn() && litMark(*other));
    // Fails if either the state or the mark of the old language stays lit, which is what two lit
    // languages would look like.
    EXPECT_FALSE(lit->IsOn() || litMark(*lit));
    ObserverMgr::Remove("LanguageChange", &listener, &LanguageListener::On);
}

TEST_F(SettingAlertTest, EachLanguageNameIsDrawnInItsOwnLanguagesFaceWhateverThePlayersLanguage) {
    FontMgr::Instance().Init();
    LangMgr::Init();
    ASSERT_TRUE(app.FramesUntil([] { return LangMgr::isLanguageReady(); }));
    Open().OnLanguageClick();
    const std::string languagePath{LanguageAlert::kPath};
    app.FramesUntil([&] { return mgr.GetAlert(languagePath) != nullptr; });
    auto* window = mgr.GetAlert<LanguageAlert>(languagePath);
    ASSERT_NE(window, nullptr);
    // The faces that drew a label's glyphs, against those of its text laid out in the font of the language it names:
    // Chinese, Japanese and Korean share characters that each draws in a face of its own.
    const auto faces = [](const TextLayout& layout) {
        std::vector<int32_t> out;
        for (const PlacedGlyph& glyph : layout.glyphs) out.push_back(glyph.font);
        return out;
    };
    for (LangType player : {LangType::EN, LangType::JP, LangType::ZHT}) {
        SCOPED_TRACE(EnumName(player));
        LangMgr::SetCurrentLangType(player);
        // Both conditions are needed: the ready flag alone could still speak for the previous
        // language, and the current language alone says nothing of its texts being loaded.
        ASSERT_TRUE(
            app.FramesUntil([player] { return LangMgr::isLanguageReady() && LangMgr::CurrentLangType() == player; }));
        app.Seconds(0.5);
        int checked = 0;
        for (const Ref<Toggle>& ref : window->languages) {
            ASSERT_TRUE(ref);
            const LangType named = LanguageAlert::LanguageOf(*ref);
            for (const char* part : {"UnselectLanguage", "SelectLanguage"}) {
                const Label* label = ref->GetNode().Find(part)->Get<Label>();
                ASSERT_NE(label, nullptr) << EnumName(named) << " " << part;
                // A copy of the label's style in which only the font and the size are replaced.
                // With everything else equal, a different list of faces can only come from the
                // label using another font. The size is the one really shown, after any fitting.
                TextStyle own = label->Style();
                own.font = FontMgr::FontNameOf(named);
                own.size = label->ShownFontSize();
                EXPECT_EQ(faces(label->Layout()), faces(*TextEngine::Shared().Layout(label->Text(), own)))
                    << EnumName(named) << " " << part << " \"" << label->Text() << "\"";
                ++checked;
            }
        }
        // Two captions for each of 15 switches. The count keeps an empty or shortened list from
        // passing without a check.
        EXPECT_EQ(checked, 30);
    }
}

TEST_F(SettingAlertTest, TheSupportMailIsEncodedWholeAndEndsWithTheAccountId) {
    // The plus, ampersand, equals sign and space would each change the meaning of a mail link if
    // they went in unescaped.
    PlayerData::Instance().SetAccountId("a+b&cc=x y");
    const std::string link = SettingAlert::SupportMailLink();
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(link.rfind("mailto:", 0), 0u);
    EXPECT_EQ(link.find('+'), std::string::npos) << link;
    EXPECT_EQ(link.find(' '), std::string::npos) << link;
    EXPECT_EQ(link.find('\n'), std::string::npos) << link;
    // One subject and one body, whatever the id holds; the body ends with the id and no line break after it.
    EXPECT_EQ(link.find('&'), link.rfind('&')) << link;
    // The id "a+b&cc=x y" becomes a%2Bb%26cc%3Dx%20y, and the %0A before it is the line break that
    // sets it on its own line.
    EXPECT_TRUE(link.ends_with("%0Aa%2Bb%26cc%3Dx%20y")) << link;
    // Letters, digits and the four marks -_.~ pass unchanged. The accented letter is two bytes in
    // UTF-8, and each byte is escaped on its own, giving %C3%A9.
    EXPECT_EQ(SettingAlert::EncodeComponent("Aa0-_.~ /é"), "Aa0-_.~%20%2F%C3%A9");

    Open().OnSupportClick();
    Platform* platform = DeviceU::GetPlatform();
    ASSERT_NE(platform, nullptr);
    ASSERT_FALSE(platform->OpenedUrls().empty());
    EXPECT_EQ(platform->OpenedUrls().back(), link);
}

// Each language's word for the version ends without its space once compiled: the line puts one back, once.
TEST_F(SettingAlertTest, TheAboutWindowsVersionLinePartsTheWordFromTheNumberInEveryLanguage) {
    FontMgr::Instance().Init();
    LangMgr::Init();
    ASSERT_TRUE(app.FramesUntil([] { return LangMgr::isLanguageReady(); }));
    const std::string version = CrossU::GetClientVersionStr();
    for (LangType lang : EnumValues<LangType>()) {
        if (lang == LangType::None) continue;
        SCOPED_TRACE(EnumName(lang));
        LangMgr::SetCurrentLangType(lang);
        ASSERT_TRUE(
            app.FramesUntil([lang] { return LangMgr::isLanguageReady() && LangMgr::CurrentLangType() == lang; }));
        const std::string line = AboutAlert::VersionLine();
        // Fatal because the subtraction below relies on it: on a line shorter than the version the
        // unsigned length would wrap around.
        ASSERT_TRUE(line.ends_with(" " + version)) << line;
        // Cuts off the number and one space. With the line "Version 1.2.3" that is 13 - 5 - 1 = 7
        // characters, leaving "Version". Had the line held two spaces, the word would still end in
        // one and fail below.
        const std::string word = line.substr(0, line.size() - version.size() - 1);
        EXPECT_FALSE(word.empty());
        EXPECT_NE(word.back(), ' ') << line;
    }
}

// A caption that needs a smaller size to fit its box takes the whole row down with it, and a language whose captions
// all fit brings the row back to its full size, while the window stays open.
TEST_F(SettingAlertTest, TheFourSwitchCaptionsReadAtOneSizeInEveryLanguage) {
    FontMgr::Instance().Init();
    LangMgr::Init();
    ASSERT_TRUE(app.FramesUntil([] { return LangMgr::isLanguageReady(); }));
    // Variant 2 shows the vibration switch, so the row has its four captions.
    DebugData::Instance().mDebugABForce = 2;
    SettingAlert& alert = Open();
    // Looks the captions up afresh at each call and passes over a missing one. The size check in
    // the loop below is what insists on four.
    const auto captions = [&] {
        std::vector<const Label*> found;
        for (const Ref<Toggle>& toggle : {alert.btnSound, alert.btnMusic, alert.btnTip, alert.btnVibrate}) {
            Node* text = toggle ? toggle->GetNode().Find("Text") : nullptr;
            if (text && text->Get<Label>()) found.push_back(text->Get<Label>());
        }
        return found;
    };
    const auto rowSizes = [&](LangType lang) {
        LangMgr::SetCurrentLangType(lang);
        // A fatal check cannot be used in a lambda that returns a value, so a language that never
        // arrives is only recorded here.
        EXPECT_TRUE(
            app.FramesUntil([lang] { return LangMgr::isLanguageReady() && LangMgr::CurrentLangType() == lang; }));
        app.Seconds(0.5);
        std::vector<float> sizes;
        for (const Label* caption : captions()) sizes.push_back(caption->ShownFontSize());
        return sizes;
    };
    // fontSize is the size set on the label, ShownFontSize the one after fitting. The zero only
    // avoids reading the front of an empty list.
    const float full = captions().empty() ? 0.0f : captions().front()->fontSize;
    // In Russian the hints' caption is the widest and needs less than the full size; in Japanese all four fit.
    for (const auto& [lang, shrinks] : {std::pair{LangType::RU, true}, {LangType::JP, false}, {LangType::RU, true}}) {
        SCOPED_TRACE(EnumName(lang));
        // Russian comes before and after Japanese, so the row has to shrink, grow back and shrink
        // again in one open window.
        const std::vector<float> sizes = rowSizes(lang);
        ASSERT_EQ(sizes.size(), 4u);
        for (float size : sizes) EXPECT_FLOAT_EQ(size, sizes.front());
        if (shrinks)
            EXPECT_LT(sizes.front(), full);
        else
            EXPECT_FLOAT_EQ(sizes.front(), full);
    }
}

TEST_F(SettingAlertTest, TheSupportMailboxAndTheLegalPagesAreSettingsWithOursByDefault) {
    // Read before any setting is made, so this is the default. The next call picks up the new
    // mailbox without a restart.
    EXPECT_TRUE(SettingAlert::SupportMailLink().starts_with("mailto:support@velvetrow.game?subject="));
    CoreState::Current().SetSetting("supportMail", "help@example.invalid");
    EXPECT_TRUE(SettingAlert::SupportMailLink().starts_with("mailto:help@example.invalid?subject="));

    // Only the privacy page is set and the terms page is left alone, so the two clicks show an
    // override and a default side by side.
    CoreState::Current().SetSetting("privacyUrl", "https://example.invalid/privacy");
    // The click handlers are called on an object that was never opened as a window, as they need
    // only the settings and the platform.
    AboutAlert about;
    about.OnTermsClick();
    about.OnPrivacyClick();
    const std::vector<std::string>& opened = DeviceU::GetPlatform()->OpenedUrls();
    // Keeps the index below in range: with fewer than two entries, size minus 2 would wrap around.
    ASSERT_GE(opened.size(), 2u);
    EXPECT_EQ(opened[opened.size() - 2], AboutAlert::kTermsUrl);
    EXPECT_EQ(opened.back(), "https://example.invalid/privacy");
}

}  // namespace
}  // namespace vr

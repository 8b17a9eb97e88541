/*
 * Checks which font and outlines a language gets, and what is held after the language changes. The
 * fixture starts on the shipped files, has FontMgr load its default font and then makes languages
 * current through LangMgr. The tests read the result from the FontMgr singleton, so StartFonts has
 * to run before a language is used. Only the path and digit tests do without it.
 */
#include "app/TableFixture.h"
#include "app/text/DifferentFontExample.h"
#include "app/text/FontMgr.h"
#include "app/text/LangMgr.h"
#include "app/text/RichTextUIEx.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

namespace vr {
namespace {

struct FontMgrTest : test::TableFixture {
    void StartFonts() {
        StartShipped();
        // This host remembers nothing: the saved language is always empty, saving is dropped and
        // the device reports English.
        LangMgr::SetHost({[] { return std::string(); }, [](std::string_view) {}, [] { return LangType::EN; }});
        FontMgr::Instance().Init();
        Frames(2);
        ASSERT_TRUE(FontMgr::Instance().IsDefaultFontReady);
    }
    // Makes the language current the way a switch does, then asks for its font.
    void UseLanguage(LangType lang) {
        LangMgr::SetCurrentLangType(lang);
        // The limit of five frames makes a language that never gets ready fail a later check
        // instead of hanging the test.
        for (int frame = 0; !LangMgr::isLanguageReady() && frame < 5; ++frame) Frame();
    }
};

TEST(FontPaths, LatinLanguagesShareTheDefaultFont) {
    // None is in the list too: it has no font of its own and gets the English path.
    for (LangType lang : {LangType::DE, LangType::FR, LangType::PL, LangType::IND, LangType::None})
        EXPECT_EQ(FontMgr::GetFontFilePath(lang), FontMgr::GetFontFilePath(LangType::EN));
    EXPECT_EQ(FontMgr::GetFontFilePath(LangType::EN), "Fonts/FontAsset/EN/EN_SDF");
    EXPECT_EQ(FontMgr::GetFontFilePath(LangType::JP), "Fonts/FontAsset/JP/JP_SDF");
    EXPECT_EQ(FontMgr::GetFontOutlinePath(LangType::TH), "Fonts/Outline/TH/TH_SDF");
    EXPECT_EQ(FontMgr::GetFontOutlinePath(LangType::DE), "Fonts/Outline/EN/EN_SDF");
}

TEST_F(FontMgrTest, EveryFontHasEveryOutlineLook) {
    StartFonts();
    for (LangType lang : {LangType::EN, LangType::RU, LangType::ZHS, LangType::ZHT, LangType::JP, LangType::KO,
                          LangType::VI, LangType::TH}) {
        UseLanguage(lang);
        ASSERT_TRUE(FontMgr::Instance().fontAsset) << EnumName(lang);
        int found = 0;
        // An outline counts only if it was delivered and has a width, so a look that is missing or
        // has no width leaves the total short. No frame runs between the requests and the check,
        // so the answers must come inside the calls.
        auto count = [&found](const OutlinePtr& outline) { found += outline && outline->outline.width > 0; };
        for (auto type : EnumValues<TmpOutlineType_Old>())
            if (type != TmpOutlineType_Old::None) FontMgr::Instance().LoadOutlineMaterial(type, count);
        for (auto type : EnumValues<TextOutlineType>())
            if (type != TextOutlineType::None) FontMgr::Instance().LoadOutlineMaterial2(type, count);
        // The total covers both enums with None left out, so adding a look to either one changes
        // this number.
        EXPECT_EQ(found, 73) << EnumName(lang);
    }
}

TEST_F(FontMgrTest, OutlinesBelongToTheHeldFontAndCarryTheirColour) {
    StartFonts();
    OutlinePtr got;
    bool called = false;
    // No font held before any language is chosen.
    FontMgr::Instance().LoadOutlineMaterial(TmpOutlineType_Old::Outline18_White, [&](OutlinePtr o) {
        called = true;
        got = o;
    });
    // The callback runs even when there is no outline to give; the flag tells an empty answer from
    // no answer at all.
    EXPECT_TRUE(called);
    EXPECT_FALSE(got);
    UseLanguage(LangType::RU);
    FontMgr::Instance().LoadOutlineMaterial2(TextOutlineType::Outline_160_0_0_RedBtn, [&](OutlinePtr o) { got = o; });
    ASSERT_TRUE(got);
    EXPECT_EQ(got->address, "Fonts/Outline/RU/RU_SDF_Outline_160_0_0_RedBtn");
    // The look's name gives its colour as 160, 0, 0 and the outline holds it scaled to the range 0
    // to 1, so red is 160 / 255, about 0.627.
    EXPECT_NEAR(got->outline.color.r, 160.0f / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(got->outline.color.g, 0.0f);
    called = false;
    // The red outline is still in got here, so the null checked below can only come from this
    // callback: None is answered, not ignored.
    FontMgr::Instance().LoadOutlineMaterial(TmpOutlineType_Old::None, [&](OutlinePtr o) {
        called = true;
        got = o;
    });
    EXPECT_TRUE(called);
    EXPECT_FALSE(got);
}

TEST_F(FontMgrTest, AFontArrivingForALanguageNoLongerCurrentIsNotHeld) {
    StartFonts();
    UseLanguage(LangType::RU);
    // German shares the English font file, so the held font is named EN while langType stays DE.
    UseLanguage(LangType::DE);
    EXPECT_EQ(FontMgr::Instance().fontAsset->name, "EN");
    // Asked for Korean while German is current: the caller hears back with the held font.
    FontPtr answer;
    FontMgr::Instance().LoadFontAsset(
        LangType::KO, [&](FontPtr font) { answer = font; }, true);
    // No frame has run since the request, so the answer must have come inside the call.
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->name, "EN");
    EXPECT_EQ(FontMgr::Instance().langType, LangType::DE);
    // The held language's font comes back at once.
    bool called = false;
    FontMgr::Instance().SetAndLoadFont(LangType::DE, [&] { called = true; });
    EXPECT_TRUE(called);
}

TEST(DifferentFontExample, DigitsShowInTheSecondFont) {
    EXPECT_EQ(DifferentFontExample::Compose("JP"), "abc<font=JP>123</font><font=JP>123</font><font=JP>123</font>def");
}

TEST_F(FontMgrTest, ATextSetAfterASwitchTakesTheNewLanguagesFont) {
    StartFonts();
    UseLanguage(LangType::EN);
    Node& node = world.CreateNode("Title");
    auto& label = node.Add<Label>();
    auto& text = node.Add<RichTextUIEx>();
    text.SetText("Hello");
    EXPECT_EQ(text.language, LangType::EN);
    UseLanguage(LangType::TH);
    // The font is checked only after this second SetText, so the test covers a text set after the
    // switch and not one left as it was.
    text.SetText("สวัสดี");
    EXPECT_EQ(label.font, "TH");
    EXPECT_EQ(text.language, LangType::TH);
    EXPECT_EQ(text.text(), "สวัสดี");
}

}  // namespace
}  // namespace vr

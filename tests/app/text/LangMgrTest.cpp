/*
 * Checks how the game's language is chosen, switched and saved, and how texts are then looked up,
 * formatted and capitalised. The fixtures give LangMgr a host of three functions that read the
 * saved name, save a name and tell the device's language. LangMgr::Init or SetCurrentLangType
 * starts a switch, frames let its texts and font load, and a completed switch saves the name and
 * sends kLanguageChange. The host has to be set, and FontMgr started, before LangMgr::Init.
 */
#include "app/TableFixture.h"
#include "app/tables/LanguageExcel.h"
#include "app/tables/TableSource.h"
#include "app/text/FontMgr.h"
#include "app/text/LangMgr.h"
#include "app/text/TextU.h"
#include "core/ObserverMgr.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

namespace vr {
namespace {

// Counts the language change notices that reach an observer, which shows how many switches ran to
// completion.
struct ChangeCounter : Object {
    int heard = 0;
    void OnLanguageChange() { ++heard; }
};

struct LangMgrTest : test::TableFixture {
    // What the save holds: empty for a first launch, otherwise a name such as "EN". The host both
    // reads and writes it, so a test can set the choice beforehand and look at it afterwards.
    std::string saved;
    LangType device = LangType::EN;
    ChangeCounter counter;

    // The game's own fonts and texts, the saved choice in memory and the device's language as set.
    void StartGame() {
        StartShipped();
        // The functions capture the fixture and read its fields when they are called, so saved and
        // device have to hold the wanted values by the time LangMgr::Init asks.
        LangMgr::SetHost({[this] { return saved; }, [this](std::string_view lang) { saved = std::string(lang); },
                          [this] { return device; }});
        // Added before any switch starts, so the notice of the launch itself is counted too.
        ObserverMgr::Add(LangMgr::kLanguageChange, &counter, &ChangeCounter::OnLanguageChange);
        FontMgr::Instance().Init();
        for (int frame = 0; !FontMgr::Instance().IsDefaultFontReady && frame < 5; ++frame) Frame();
        ASSERT_TRUE(FontMgr::Instance().IsDefaultFontReady);
    }
    // Runs frames until the language is ready, five at most, and returns either way. A test that
    // needs the switch to have worked has to check isLanguageReady itself.
    void Settle() {
        for (int frame = 0; !LangMgr::isLanguageReady() && frame < 5; ++frame) Frame();
    }
};

TEST_F(LangMgrTest, SwitchingChangesTextsAndFontsTogetherAndIsSaved) {
    StartGame();
    LangMgr::Init();
    // Init only starts the loading; the texts and the font come in over the next frames.
    EXPECT_FALSE(LangMgr::isLanguageReady());
    Settle();
    ASSERT_TRUE(LangMgr::isLanguageReady());
    EXPECT_EQ(TextU::GetText("1001004"), "Cancel");
    EXPECT_EQ(FontMgr::Instance().fontAsset->name, "EN");
    // Nothing was saved before, so the device's English was picked, and the pick is written back
    // as the saved choice.
    EXPECT_EQ(saved, "EN");

    LangMgr::SetCurrentLangType(LangType::RU);
    // Until the new texts are in, the old ones are still found.
    EXPECT_EQ(TextU::GetText("1001004"), "Cancel");
    Settle();
    EXPECT_EQ(TextU::GetText("1001004"), "Отмена");
    EXPECT_EQ(FontMgr::Instance().fontAsset->name, "RU");
    // The outline path has to move with the font, or outlines loaded from now on would belong to
    // the font held before.
    EXPECT_EQ(FontMgr::Instance().outlinePath, FontMgr::GetFontOutlinePath(LangType::RU));

    LangMgr::SetCurrentLangType(LangType::JP);
    Settle();
    EXPECT_EQ(TextU::GetText("1001004"), "キャンセル");
    EXPECT_EQ(FontMgr::Instance().fontAsset->name, "JP");
    EXPECT_EQ(saved, "JP");
    // One notice each for the launch in English, the switch to Russian and the switch to Japanese.
    EXPECT_EQ(counter.heard, 3);
    // A text the language lacks shows its id (every shipped text is in every language, so this id is in none).
    EXPECT_EQ(TextU::GetText("9999999"), "9999999");

    // Setting the current language again starts nothing.
    LangMgr::SetCurrentLangType(LangType::JP);
    // There is no Settle before this check, so a load started by the repeated call would show as
    // not ready, and a completed one as a fourth notice.
    EXPECT_TRUE(LangMgr::isLanguageReady());
    EXPECT_EQ(counter.heard, 3);
}

TEST_F(LangMgrTest, OnlyTheLatestOfOverlappingSwitchesCompletes) {
    StartGame();
    LangMgr::Init();
    Settle();
    LangMgr::SetCurrentLangType(LangType::RU);
    LangMgr::SetCurrentLangType(LangType::EN);  // the English table is still held, so this answers at once
    Settle();
    // These extra frames give the overtaken Russian load time to arrive, so that the checks below
    // would catch it replacing the English texts, font or saved name.
    Frames(3);
    EXPECT_EQ(LangMgr::CurrentLangType(), LangType::EN);
    EXPECT_EQ(TextU::GetText("1001004"), "Cancel");
    EXPECT_EQ(FontMgr::Instance().fontAsset->name, "EN");
    EXPECT_EQ(saved, "EN");
    EXPECT_EQ(counter.heard, 2);  // the launch and the switch back; the overtaken one sent nothing
}

// Launches with this saved choice and device language; answers the language the game ends up in.
struct LaunchTest : LangMgrTest {
    LangType Launch(std::string savedChoice, LangType deviceLanguage) {
        // Both have to be in place before Init, which is where the choice is made.
        saved = std::move(savedChoice);
        device = deviceLanguage;
        StartGame();
        LangMgr::Init();
        Settle();
        // Whatever was picked must be running, or every text would show its id.
        EXPECT_TRUE(LangMgr::isLanguageReady());
        // The language the game ended up in is saved even when the earlier name was empty or
        // unusable, so the next launch finds a name it can read.
        EXPECT_EQ(saved, EnumName(LangMgr::CurrentLangType()));
        return LangMgr::CurrentLangType();
    }
};

TEST_F(LaunchTest, WithNothingSavedTheDevicesLanguage) { EXPECT_EQ(Launch("", LangType::ZHT), LangType::ZHT); }

TEST_F(LaunchTest, TheSavedLanguageWinsOverTheDevices) { EXPECT_EQ(Launch("FR", LangType::JP), LangType::FR); }

TEST_F(LaunchTest, ASavedNameOfNoLanguageFallsBackToTheDevices) {
    test::ExpectLoggedErrors(
        {"The saved language 'Klingon' names no language; using the device's (the save's kLanguage)"});
    EXPECT_EQ(Launch("Klingon", LangType::RU), LangType::RU);
}

TEST_F(LaunchTest, ASavedNumberOfNoLanguageFallsBackToTheDevices) {
    test::ExpectLoggedErrors({"names no language"});
    // The saved choice is text, so a number has to be refused like any unknown name and not taken
    // as a LangType value: 99 matches none.
    EXPECT_EQ(Launch("99", LangType::JP), LangType::JP);
}

TEST_F(LangMgrTest, AMissingLanguageTableKeepsTheTextsItHadAndSavesNothing) {
    // Only the fonts and the English texts of what ships.
    auto shipped = std::filesystem::canonical("/proc/self/exe").parent_path() / "data";
    for (const char* file : {"tables/Font.txt", "tables/TextOutline.txt", "texts/Language_EN.bytes"}) {
        // Copying a file does not make its folder, so that comes first; a folder that is already
        // there, as for the second table, is no error.
        std::filesystem::create_directories((std::filesystem::path(dir.path()) / file).parent_path());
        std::filesystem::copy_file(shipped / file, std::filesystem::path(dir.path()) / file);
    }
    test::ExpectLoggedErrors({"Language_DE"});
    Start();
    LangMgr::SetHost({[this] { return saved; }, [this](std::string_view lang) { saved = std::string(lang); },
                      [] { return LangType::EN; }});
    ObserverMgr::Add(LangMgr::kLanguageChange, &counter, &ChangeCounter::OnLanguageChange);
    FontMgr::Instance().Init();
    Frames(2);
    // English has to be in first, so that there are texts and a saved name for the failed switch
    // to leave alone.
    LangMgr::Init();
    Settle();
    LangMgr::SetCurrentLangType(LangType::DE);
    Frames(3);
    EXPECT_TRUE(LangMgr::IsReady_Excel());
    // The font side never gets ready, so the switch to German does not complete: the English texts
    // still answer, EN stays saved and the one notice heard is the launch's.
    EXPECT_FALSE(LangMgr::IsReady_Font());
    EXPECT_EQ(TextU::GetText("1001004"), "Cancel");
    EXPECT_EQ(saved, "EN");
    EXPECT_EQ(counter.heard, 1);
}

// A language table that is there but damaged, whether a row does not parse or it counts less than none of them, is
// told as the language table's and read as far as it goes, and the launch goes on in that language.
struct DamagedLanguageTest : LangMgrTest {
    // Launches on an English table that claims this many rows, whatever really follows. With 2,
    // the reader takes row 0 whole and runs out of data in row 1, which has an id and nothing
    // after it. With -3 it reads no row at all.
    void LaunchOnEnglishOf(int32_t count) {
        auto shipped = std::filesystem::canonical("/proc/self/exe").parent_path() / "data";
        for (const char* file : {"tables/Font.txt", "tables/TextOutline.txt"}) {
            std::filesystem::create_directories((std::filesystem::path(dir.path()) / file).parent_path());
            std::filesystem::copy_file(shipped / file, std::filesystem::path(dir.path()) / file);
        }
        // One whole row, and a second cut inside its text.
        BinaryWriter table;
        table.WriteInt32(count);
        table.WriteString("1001004");
        table.WriteString("Cancel");
        table.WriteString("1001005");
        Write("texts/Language_EN.bytes", table.bytes);
        Start();
        LangMgr::SetHost({[this] { return saved; }, [this](std::string_view lang) { saved = std::string(lang); },
                          [] { return LangType::EN; }});
        FontMgr::Instance().Init();
        Frames(2);
        LangMgr::Init();
        Settle();
        EXPECT_TRUE(LangMgr::isLanguageReady());
        // A damaged table, unlike a missing one, still lets the switch complete, so the choice is
        // saved.
        EXPECT_EQ(saved, "EN");
    }
    // True if some logged message contains this text; the message may say more around it.
    static bool Told(std::string_view error) {
        // Kept in a local so that begin and end below come from the same container.
        const auto messages = test::LoggedMessages();
        return std::any_of(messages.begin(), messages.end(),
                           [&](const std::string& message) { return message.find(error) != std::string::npos; });
    }
};

TEST_F(DamagedLanguageTest, ARowThatDoesNotParse) {
    test::ExpectLoggedErrors({"LanguageExcel: the data ends inside row 1 of 2"});
    LaunchOnEnglishOf(2);
    EXPECT_TRUE(Told("LanguageExcel: the data ends inside row 1 of 2"));
    // Row 0 was whole, so it is kept although the row after it failed.
    EXPECT_EQ(TextU::GetText("1001004"), "Cancel");
}

TEST_F(DamagedLanguageTest, ACountBelowNone) {
    test::ExpectLoggedErrors({"LanguageExcel: the row count is -3, less than none"});
    LaunchOnEnglishOf(-3);
    EXPECT_TRUE(Told("LanguageExcel: the row count is -3, less than none"));
    // No row was read, so the lookup gives back the id itself.
    EXPECT_EQ(TextU::GetText("1001004"), "1001004");
}

TEST(LangU, SystemLanguagesMapToGameLanguages) {
    EXPECT_EQ(LangU::LangTypeOfSystem("zh", "TW"), LangType::ZHT);
    EXPECT_EQ(LangU::LangTypeOfSystem("zh", "CN"), LangType::ZHS);
    // Chinese without a region counts as Simplified.
    EXPECT_EQ(LangU::LangTypeOfSystem("zh", ""), LangType::ZHS);
    // Dutch is not among the game's languages, and a system language always gets an answer here,
    // so it falls back to English. LangTypeOfCode below gives nothing for the same "nl".
    EXPECT_EQ(LangU::LangTypeOfSystem("nl", "NL"), LangType::EN);
    EXPECT_EQ(LangU::LangTypeOfSystem("id", "ID"), LangType::IND);
    EXPECT_EQ(LangU::LangTypeOfSystem("pt", "BR"), LangType::PT);
}

TEST(LangU, CodesAreReadInAnyCaseAsFileSuffixesOrLanguageTagsAndOnlyNameLanguages) {
    // For Chinese, a script such as Hant or a region such as TW picks Traditional, and a bare "zh"
    // gives Simplified. The regions in "pt-BR" and "en-GB" change nothing.
    const std::pair<const char*, LangType> named[] = {
        {"ru", LangType::RU},          {"RU", LangType::RU},       {"zhT", LangType::ZHT},     {"ind", LangType::IND},
        {"ja", LangType::JP},          {"JP", LangType::JP},       {"ko", LangType::KO},       {"id", LangType::IND},
        {"zh", LangType::ZHS},         {"zh-Hans", LangType::ZHS}, {"zh-Hant", LangType::ZHT}, {"zh_TW", LangType::ZHT},
        {"zh-Hant-HK", LangType::ZHT}, {"zh-CN", LangType::ZHS},   {"pt-BR", LangType::PT},    {"vi", LangType::VI},
        {"th", LangType::TH},          {"en-GB", LangType::EN},
    };
    for (const auto& [code, lang] : named) EXPECT_EQ(LangU::LangTypeOfCode(code), lang) << code;
    // A code has to match as a whole: "jap" only begins like "ja", "zh-" and "ja-" end in an empty
    // part, and "None" is a LangType value but no language. The empty answer, unlike a default of
    // English, lets the caller choose its own fallback.
    for (const char* code : {"", "none", "None", "2", "r u", "Klingon", "nl", "zh-", "-ja", "ja-", "j4", "jap"})
        EXPECT_EQ(LangU::LangTypeOfCode(code), std::nullopt) << code;
}

TEST(LangConfig, TallScriptsGetMoreAscentAndNoneHasNoRecord) {
    ManualClock clock;
    // There is no fixture here, so the test installs a core state of its own before it first asks
    // for the singleton.
    CoreState state{clock, clock, 1};
    ScopedCoreState installed{state};
    auto& config = LangConfig::Instance();
    EXPECT_FLOAT_EQ(config.GetLanguageTypeConfig(LangType::TH).ascent, 16.0f);
    EXPECT_FLOAT_EQ(config.GetLanguageTypeConfig(LangType::FR).ascent, 14.0f);
    EXPECT_FLOAT_EQ(config.GetLanguageTypeConfig(LangType::FR).lineSpace, 1.0f);
    EXPECT_FLOAT_EQ(config.GetLanguageTypeConfig(LangType::None).lineSpace, 0.0f);
}

TEST(TextU, LineBreaksPlaceholdersAndMissingIds) {
    ManualClock clock;
    CoreState state{clock, clock, 1};
    ScopedCoreState installed{state};
    auto compiled = TableSource::CompileLanguage("1 = two\\nlines\n2 = {0} coins\n3 = {{0}} {1} {0}{2}\n", "t.lang");
    ASSERT_TRUE(compiled.Ok());
    BinaryReader reader(compiled.bytes);
    LanguageExcel::Instance().Read(reader);
    // The compiled text holds a backslash and an n, not a line break. GetText turns the pair into
    // a real break, while GetFormatText leaves it as written.
    EXPECT_EQ(TextU::GetText("1"), "two\nlines");
    EXPECT_EQ(TextU::GetFormatText("1", 0), "two\\nlines");
    EXPECT_EQ(TextU::GetFormatText("2", 5), "5 coins");
    // Doubled braces give a literal brace, arguments may be used in any order, and {2} stays as
    // written because only arguments 0 and 1 were given.
    EXPECT_EQ(TextU::GetFormatText("3", {"a", "b"}), "{0} b a{2}");
    EXPECT_EQ(TextU::GetText("404"), "404");
    // The long number is 2 to the power of 64 plus 1, which would wrap round to 1 in 64 bits and
    // wrongly pick "b". It stays as written, and so do a name in braces and a brace that is never
    // closed.
    EXPECT_EQ(TextU::Format("{18446744073709551617}{x}{", {"a", "b"}), "{18446744073709551617}{x}{");
    // An id without a text stands in for the text, and its placeholders are still filled in.
    EXPECT_EQ(TextU::GetFormatText("missing {0}", 7), "missing 7");
    EXPECT_EQ(TextU::GetLanguageShow("Lv", "5"), "Lv5");
}

}  // namespace
// A heading takes a capital first letter in every script of ours that has case, and no other letter changes.
TEST(TextU, AHeadingStartsWithACapitalInTheScriptsWithCase) {
    // First letters such as "ё" and "ć" take more than one byte in UTF-8, so raising the first
    // byte alone would not do. Thai and Chinese have no capitals and come back unchanged, as does
    // an empty text.
    const std::pair<std::string, std::string> cases[] = {
        {"your super colour ball", "Your super colour ball"},
        {"deine Super-Farbkugel", "Deine Super-Farbkugel"},
        {"étoile", "Étoile"},
        {"ćma", "Ćma"},
        {"łódź", "Łódź"},
        {"żółw", "Żółw"},
        {"суперцветной шар", "Суперцветной шар"},
        {"ёлка", "Ёлка"},
        {"ước mơ", "Ước mơ"},
        {"ấm", "Ấm"},
        {"Already", "Already"},
        {"ซูเปอร์บอลสี", "ซูเปอร์บอลสี"},
        {"超级彩球", "超级彩球"},
        {"", ""},
    };
    for (const auto& [text, heading] : cases) EXPECT_EQ(TextU::CapitalFirst(text), heading) << text;
}

}  // namespace vr

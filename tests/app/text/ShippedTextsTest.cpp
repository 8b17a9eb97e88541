/*
 * Checks that the shipped tables, texts and pictures fit together, so that a gap in the content
 * fails here and not on the player's screen. SetUp loads the tables through ExcelFiles and then
 * reads the English texts into LanguageExcel, where the tests look up ids. The last test reads
 * each language in turn into that same LanguageExcel.
 */
#include "app/TableFixture.h"
#include "app/tables/BoardTables.h"
#include "app/tables/ExcelFiles.h"
#include "app/tables/LanguageExcel.h"
#include "app/tables/MetaTables.h"
#include "app/text/LangType.h"
#include "core/AddressU.h"
#include "core/StrU.h"
#include "play/flow/windows/UnlockElementAlert.h"

#include <gtest/gtest.h>

#include <set>

namespace vr {
namespace {

// The English table as shipped, with every table loaded.
struct ShippedTextsTest : test::TableFixture {
    void SetUp() override {
        StartShipped();
        bool done = false;
        ExcelFiles::LoadAll(OwnedCallback<>([&done] { done = true; }));
        for (int frame = 0; !done && frame < 5; ++frame) Frame();
        ASSERT_TRUE(done);
        // The texts are read straight from the English file, with no switch through LangMgr and so
        // no font to wait for.
        auto english = AddressU::LoadAsset_Sync("texts/Language_EN", AssetKind::Text);
        ASSERT_TRUE(english);
        // The cast makes only a temporary pointer; the text it leads to stays alive because
        // english still holds the asset.
        BinaryReader reader(std::dynamic_pointer_cast<const TextAsset>(english)->text);
        LanguageExcel::Instance().Read(reader);
    }
    static bool HasText(const std::string& id) { return LanguageExcel::Instance().getVo(id) != nullptr; }
};

TEST_F(ShippedTextsTest, EveryTextIdTheTablesNameHasItsEnglishText) {
    std::vector<std::string> ids;
    for (const auto& [key, item] : ItemExcel::Instance().items) ids.insert(ids.end(), {item->Name, item->Description});
    // These rows hold their text ids as numbers, while texts are looked up by string, so each is
    // converted first.
    for (const auto& [key, row] : ElementGuideExcel::Instance().items)
        for (int32_t id : {row->ElementName, row->ElementUnlock, row->ElementIntroduction})
            ids.push_back(std::to_string(id));
    for (const auto& row : GuideExcel::Instance().items) ids.push_back(row->TipLanguage);
    // A photo in a story is a flash and a pose, with no line of its own.
    constexpr int32_t kStoryPhoto = 5;
    for (const auto& [key, row] : StoryExcel::Instance().items)
        if (row->EventType != kStoryPhoto) ids.push_back(row->TextId);
    for (const auto& [key, row] : IapProductExcel::Instance().items) ids.push_back(std::to_string(row->TextId));
    // One DressDialog field packs several ids joined by "_". Parts that are empty or zero name no
    // text and are passed over.
    for (const auto& [key, row] : DressStepExcel::Instance().items)
        for (const auto& id : StrU::Split_ToStrList(row->DressDialog, "_"))
            if (StrU::IsNotNullOrEmptyOrZero(id)) ids.push_back(id);
    // The ids are all gathered first and a missing one does not end the loop, so a single run
    // lists every gap.
    for (const auto& id : ids) EXPECT_TRUE(HasText(id)) << "text id " << id;
}

// Each introduction's picture text names a picture that ships in the window's folder for that level, so that the
// window never opens on an empty frame.
TEST_F(ShippedTextsTest, NewElementPicturesNameArtThatShips) {
    // A failed ASSERT leaves only this lambda, so a row without a text fails the test while the
    // rows after it are still checked.
    auto check = [](const ElementGuideVo& row) {
        auto text = LanguageExcel::Instance().getVo(row.ElementPicture);
        ASSERT_TRUE(text) << row.ElementPicture;
        // Folder and file name come from the window's own functions, so a change to how it names
        // its pictures is followed here.
        const std::string address =
            AddressU::SpriteAddress(UnlockElementAlert::PictureFolder(row), UnlockElementAlert::PictureName(row));
        EXPECT_TRUE(AddressU::IsAssetExist(address)) << "level " << row.LV << ": no picture " << address;
    };
    int rows = 0;
    for (const auto& [key, row] : ElementGuideExcel::Instance().items) check(*row), ++rows;
    for (const auto& [key, row] : ElementGuide_BExcel::Instance().items) check(*row), ++rows;
    // With empty tables both loops would pass without checking anything; the count rules that out.
    EXPECT_GT(rows, 0);
}

TEST_F(ShippedTextsTest, TheTextsTheGameNamesInCodeAreWritten) {
    // These ids stand in code and not in a table, so the test that gathers ids from the tables
    // does not find them. An id newly used in code has to be added here by hand.
    for (const char* id : {"2003008", "1002012", "2002026", "2002027", "2002028", "2002029", "2002030", "2002031",
                           "2002032", "2002033", "1001002", "1001003", "1001004", "1001026", "2001013", "2002025",
                           "2003029", "2015003", "2015004", "2015005", "3000002", "3000015"})
        EXPECT_TRUE(HasText(id)) << "text id " << id;
}

// What the loading screen and the four switches say is written in every language, not only in English.
TEST_F(ShippedTextsTest, EveryLanguageSaysLoadingAndWhatEachSwitchDid) {
    for (LangType lang : EnumValues<LangType>()) {
        // None is a value of the enum but no language, so no table is asked for.
        if (lang == LangType::None) continue;
        auto table = AddressU::LoadAsset_Sync("texts/Language_" + EnumName(lang), AssetKind::Text);
        ASSERT_TRUE(table) << EnumName(lang);
        BinaryReader reader(std::dynamic_pointer_cast<const TextAsset>(table)->text);
        // The check relies on this read replacing the language before it: rows left over from that
        // one would hide a text this one lacks.
        LanguageExcel::Instance().Read(reader);
        for (const char* id :
             {"2003008", "2002026", "2002027", "2002028", "2002029", "2002030", "2002031", "2002032", "2002033"})
            EXPECT_TRUE(LanguageExcel::Instance().getVo(id)) << EnumName(lang) << " lacks " << id;
    }
}

}  // namespace
}  // namespace vr

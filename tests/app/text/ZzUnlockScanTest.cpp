/*
 * Lays out eight texts per language in a box of 760 by 140 and prints those whose last line comes
 * out narrower than 150. It expects nothing of the layouts, so the printed lines are its result.
 * Each language's table is read into the shared LanguageExcel instance before its texts are looked
 * up there by id.
 */
#include "app/TableFixture.h"
#include "app/tables/LanguageExcel.h"
#include "app/text/LangType.h"
#include "core/AddressU.h"
#include "engine/text/RichText.h"
#include "engine/text/TextEngine.h"

#include <gtest/gtest.h>
#include <cstdio>

namespace vr {
namespace {

std::string FontOf(LangType lang) {
    // A language missing from this list falls through to "EN".
    for (LangType own : {LangType::RU, LangType::ZHS, LangType::ZHT, LangType::JP, LangType::KO, LangType::VI, LangType::TH})
        if (lang == own) return EnumName(lang);
    return "EN";
}

struct ZzScan : test::TableFixture {
    void SetUp() override { StartShipped(); }
};

TEST_F(ZzScan, Print) {
    for (LangType lang : EnumValues<LangType>()) {
        if (lang == LangType::None) continue;
        auto table = AddressU::LoadAsset_Sync("texts/Language_" + EnumName(lang), AssetKind::Text);
        if (!table) continue;
        BinaryReader reader(std::dynamic_pointer_cast<const TextAsset>(table)->text);
        LanguageExcel::Instance().Read(reader);
        for (int id : {2005011, 2005012, 2005013, 2005014, 2005021, 2005022, 2005023, 2005024}) {
            auto text = LanguageExcel::Instance().getVo(std::to_string(id));
            if (!text) continue;
            TextStyle style;
            style.font = FontOf(lang);
            style.size = 42.0f;
            style.bold = true;
            style.outlineWidth = 2.0f;
            style.maxWidth = 760.0f;
            style.maxHeight = 140.0f;
            auto layout = TextEngine::Shared().LayoutBestFit(text->Content, style, 26.0f);
            // A text on one line has no wrapped tail to judge, and the check also keeps back() off
            // an empty list.
            if (layout->lines.size() < 2) continue;
            const TextLine& last = layout->lines.back();
            auto index = Utf16IndexOfBytes(layout->text);
            size_t begin = 0;
            // Ends one past the last byte whose index lies before the last line: with bytes 0 to 9
            // before it, begin becomes 10.
            for (size_t b = 0; b < layout->text.size(); ++b) if (index[b] < last.firstChar) begin = b + 1;
            std::string tail = layout->text.substr(begin);
            if (last.width < 150.0f) std::printf("LONE %s %d w=%.0f [%s] :: %s\n", EnumName(lang).c_str(), id, last.width, tail.c_str(), text->Content.c_str());
        }
    }
}

}  // namespace
}  // namespace vr

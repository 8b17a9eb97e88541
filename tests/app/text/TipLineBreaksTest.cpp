#include "app/TableFixture.h"
#include "app/tables/LanguageExcel.h"
#include "app/text/LangType.h"
#include "core/AddressU.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/RichText.h"
#include "engine/text/TextEngine.h"

#include <gtest/gtest.h>

namespace vr {
namespace {

// The font table's name for a language's font: the Latin languages share English's.
std::string FontOf(LangType lang) {
    for (LangType own :
         {LangType::RU, LangType::ZHS, LangType::ZHT, LangType::JP, LangType::KO, LangType::VI, LangType::TH})
        if (lang == own) return EnumName(lang);
    return "EN";
}

constexpr const char* kTipIds[] = {"2003101", "2003102", "2003103", "2003104", "2003105"};

// The shipped loading tips laid out as the loading screen's card shows them (the Body style at 44 px in a box of 780
// by 170), and in narrower boxes, so that each language's line breaking meets many different line ends.
struct TipLineBreaksTest : test::TableFixture {
    void SetUp() override { StartShipped(); }

    std::vector<std::string> Tips(LangType lang) {
        auto table = AddressU::LoadAsset_Sync("texts/Language_" + EnumName(lang), AssetKind::Text);
        EXPECT_TRUE(table) << EnumName(lang);
        if (!table) return {};
        BinaryReader reader(std::dynamic_pointer_cast<const TextAsset>(table)->text);
        LanguageExcel::Instance().Read(reader);
        std::vector<std::string> tips;
        for (const char* id : kTipIds) {
            auto text = LanguageExcel::Instance().getVo(id);
            EXPECT_TRUE(text) << EnumName(lang) << " lacks " << id;
            if (text) tips.push_back(text->Content);
        }
        return tips;
    }

    static std::shared_ptr<const TextLayout> Layout(const std::string& text, const std::string& font, float width) {
        TextStyle style;
        style.font = font;
        style.size = 44.0f;
        style.bold = true;
        style.outlineWidth = 2.0f;
        style.maxWidth = width;
        if (width >= kCardWidth) {
            style.maxHeight = 170.0f;
            return TextEngine::Shared().LayoutBestFit(text, style, 26.0f);
        }
        return TextEngine::Shared().Layout(text, style);
    }

    // The byte offset in the shown text where each line after the first begins.
    static std::vector<size_t> LineStarts(const TextLayout& layout) {
        auto index = Utf16IndexOfBytes(layout.text);
        std::vector<size_t> starts;
        for (size_t i = 1; i < layout.lines.size(); ++i)
            for (size_t b = 0; b < layout.text.size(); ++b)
                if (index[b] == layout.lines[i].firstChar) {
                    starts.push_back(b);
                    break;
                }
        return starts;
    }

    static std::string Shown(const TextLayout& layout) {
        std::string out = layout.text;
        auto starts = LineStarts(layout);
        for (auto it = starts.rbegin(); it != starts.rend(); ++it) out.insert(*it, " | ");
        return out;
    }

    static constexpr float kCardWidth = 780.0f;
    static constexpr float kWidths[] = {780.0f, 700.0f, 620.0f, 540.0f, 460.0f};
};

// Every language's tips fit the card at a readable size.
TEST_F(TipLineBreaksTest, EveryLanguagesTipsFitTheCard) {
    for (LangType lang : EnumValues<LangType>()) {
        if (lang == LangType::None) continue;
        for (const std::string& tip : Tips(lang)) {
            auto layout = Layout(tip, FontOf(lang), kCardWidth);
            EXPECT_TRUE(layout->Fits()) << EnumName(lang) << ": " << tip;
            EXPECT_EQ(layout->missingGlyphs, 0) << EnumName(lang) << ": " << tip;
        }
    }
}

// A Chinese, Japanese or Korean tip never ends on a line that holds one character alone.
TEST_F(TipLineBreaksTest, NoCjkTipEndsOnALoneCharacter) {
    for (LangType lang : {LangType::ZHS, LangType::ZHT, LangType::JP, LangType::KO}) {
        for (const std::string& tip : Tips(lang)) {
            for (float width : kWidths) {
                auto layout = Layout(tip, EnumName(lang), width);
                if (layout->LineCount() < 2) continue;
                std::string_view last = std::string_view(layout->text).substr(LineStarts(*layout).back());
                EXPECT_GT(LineBreaker::CharactersThatCount(last), 1)
                    << EnumName(lang) << " at " << width << ": " << Shown(*layout);
            }
        }
    }
}

// No line of a tip begins inside a word: Japanese words (verbs with their endings, kanji compounds, katakana
// loanwords) and Thai ones, whose script has no spaces between words. Korean breaks at spaces only.
TEST_F(TipLineBreaksTest, NoTipBreaksInsideAWord) {
    struct Words {
        LangType lang;
        std::vector<std::string> words;
    };
    const std::vector<Words> cases{
        {LangType::JP,
         {"ボム", "同士を", "入れ替えると", "大爆発！", "ロケットを", "3行", "3列を", "消せる！", "カラーボールを",
          "スペシャルピースと", "盤面中に", "広がる！", "紙飛行機", "3機が", "目標へ", "飛んでいく！", "縦と", "横を",
          "一列ずつ"}},
        {LangType::TH, {"สลับ",  "ระเบิด",  "สอง",   "ลูก",     "เข้า",     "ด้วย",    "เพื่อ",   "ครั้ง",
                        "ใหญ่",  "จรวด",   "เคลียร์", "สาม",    "แถว",     "คอลัมน์",  "ลูกบอล", "ไอเทม",
                        "พิเศษ", "กระจาย", "ทั่ว",    "กระดาน", "เครื่องบิน", "กระดาษ", "บิน",    "เป้าหมาย"}},
    };
    for (const Words& c : cases) {
        for (const std::string& tip : Tips(c.lang)) {
            for (float width : kWidths) {
                auto layout = Layout(tip, EnumName(c.lang), width);
                for (size_t start : LineStarts(*layout))
                    for (const std::string& word : c.words)
                        for (size_t at = tip.find(word); at != std::string::npos; at = tip.find(word, at + 1))
                            EXPECT_FALSE(at < start && start < at + word.size())
                                << EnumName(c.lang) << " at " << width << " parts " << word << ": " << Shown(*layout);
            }
        }
    }
    for (const std::string& tip : Tips(LangType::KO))
        for (float width : kWidths) {
            auto layout = Layout(tip, "KO", width);
            for (size_t start : LineStarts(*layout))
                EXPECT_EQ(layout->text[start - 1], ' ') << "at " << width << ": " << Shown(*layout);
        }
}

}  // namespace
}  // namespace vr

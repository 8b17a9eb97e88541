#include "engine/text/LineBreaks.h"

#include "engine/text/RichText.h"
#include "engine/text/TextEngine.h"

#include <gtest/gtest.h>

#include <string>

namespace vr {
namespace {

// The texts of the ranges, for readable failures.
std::vector<std::string> Pieces(const std::string& text, const std::vector<ByteRange>& ranges) {
    std::vector<std::string> out;
    for (const ByteRange& r : ranges) out.push_back(text.substr(r.begin, r.end - r.begin));
    return out;
}

TEST(LineBreaker, JapaneseKeepsPhrasesVerbsAndKanjiCompoundsWhole) {
    LineBreaker breaker;
    const std::string text = "ボム同士を入れ替えると大爆発！ヴァネッサを手伝ってくれる？";
    auto pieces = Pieces(text, breaker.UnbreakableRanges(text, "ja"));
    std::string joined;
    for (const auto& p : pieces) joined += p;
    EXPECT_EQ(joined, text) << "the ranges cover the text in order";
    for (const char* whole : {"入れ替えると", "大爆発！", "手伝ってくれる？"})
        EXPECT_NE(std::find(pieces.begin(), pieces.end(), whole), pieces.end()) << whole;
}

TEST(LineBreaker, KoreanBreaksOnlyBetweenWords) {
    LineBreaker breaker;
    const std::string text = "폭탄 두 개를 바꾸면  거대한 폭발!";
    EXPECT_EQ(Pieces(text, breaker.UnbreakableRanges(text, "ko")),
              (std::vector<std::string>{"폭탄", "두", "개를", "바꾸면", "거대한", "폭발!"}));
}

TEST(LineBreaker, OtherLanguagesNeedNoRangesAndOnlyCjkAvoidsLoneCharacters) {
    LineBreaker breaker;
    for (const char* language : {"en", "zh-cn", "zh-tw", "th", "ru", ""})
        EXPECT_TRUE(breaker.UnbreakableRanges("交换两个炸弹 swap two bombs สลับระเบิด", language).empty()) << language;
    for (const char* language : {"zh-cn", "zh-tw", "ja", "ko"})
        EXPECT_TRUE(LineBreaker::AvoidsLoneLastCharacter(language));
    for (const char* language : {"en", "th", "jam", "kok", ""})
        EXPECT_FALSE(LineBreaker::AvoidsLoneLastCharacter(language));
    EXPECT_EQ(LineBreaker::CharactersThatCount("场！"), 1);
    EXPECT_EQ(LineBreaker::CharactersThatCount(" 全场！"), 2);
}

TextStyle Wrapped(const char* font, float width) {
    TextStyle style;
    style.font = font;
    style.size = 40.0f;
    style.maxWidth = width;
    return style;
}

// The text of each line of a layout.
std::vector<std::string> LineTexts(const TextLayout& layout) {
    auto index = Utf16IndexOfBytes(layout.text);
    std::vector<std::string> out;
    for (const TextLine& line : layout.lines) {
        size_t begin = 0, end = 0;
        for (size_t b = 0; b < layout.text.size(); ++b) {
            if (index[b] < line.firstChar) begin = b + 1;
            if (index[b] < line.firstChar + line.charCount) end = b + 1;
        }
        out.push_back(layout.text.substr(begin, end - begin));
    }
    return out;
}

// A phrase wider than the whole box cannot be kept whole: it breaks where it must and the text stays in the box,
// while the phrases after it still keep together.
TEST(LineBreaker, APhraseWiderThanTheBoxBreaksRatherThanLeaveIt) {
    TextEngine engine;
    const std::string text = "スペシャルピースカラーボールロケットと入れ替えると大爆発！";
    auto layout = engine.Layout(text, Wrapped("JP", 300.0f));
    auto lines = LineTexts(*layout);
    ASSERT_GT(lines.size(), 3u);
    for (const TextLine& line : layout->lines) EXPECT_LE(line.width, 300.5f);
    EXPECT_EQ(lines[lines.size() - 2], "入れ替えると");
    EXPECT_EQ(lines.back(), "大爆発！");
}

// A Chinese paragraph that would end on one character takes one more from the line above; a text of a single line,
// and the lines before a line break of the text's own, are left as they are.
TEST(LineBreaker, AChineseParagraphDoesNotEndOnOneCharacter) {
    TextEngine engine;
    const std::string text = "彩球与任意特殊元素交换，让它遍布全场！";
    for (float width = 300.0f; width <= 800.0f; width += 10.0f) {
        auto layout = engine.Layout(text, Wrapped("ZHS", width));
        if (layout->LineCount() < 2) continue;
        EXPECT_GE(LineBreaker::CharactersThatCount(LineTexts(*layout).back()), 2) << width;
        for (const TextLine& line : layout->lines) EXPECT_LE(line.width, width + 0.5f);
    }
    auto twoParagraphs = engine.Layout("交换两个炸弹\n好", Wrapped("ZHS", 800.0f));
    EXPECT_EQ(twoParagraphs->LineCount(), 2);
}

// A paragraph of a language with spaces between its words takes a second word down rather than end on a line of one
// word ("Start the level with a rocket on the / board."), unless that would need another line; a text's own line
// break is left as it is, and Thai, which has no spaces, has a rule of its own.
TEST(LineBreaker, AParagraphDoesNotEndOnALineOfOneWord) {
    for (const char* language : {"en", "ru", "vi", ""}) EXPECT_TRUE(LineBreaker::AvoidsLoneLastWord(language));
    for (const char* language : {"th", "ja", "ko", "zh-cn"}) EXPECT_FALSE(LineBreaker::AvoidsLoneLastWord(language));
    TextEngine engine;
    const std::string text = "Start the level with a rocket on the board.";
    int checked = 0;
    for (float width = 300.0f; width <= 900.0f; width += 10.0f) {
        auto layout = engine.Layout(text, Wrapped("EN", width));
        if (layout->LineCount() < 2) continue;
        ++checked;
        EXPECT_NE(LineTexts(*layout).back().find(' '), std::string::npos) << width << ": " << LineTexts(*layout).back();
        for (const TextLine& line : layout->lines) EXPECT_LE(line.width, width + 0.5f);
    }
    EXPECT_GT(checked, 10);
    auto ownBreak = engine.Layout("Swap two bombs\nnow", Wrapped("EN", 800.0f));
    EXPECT_EQ(LineTexts(*ownBreak).back(), "now");
}

// A Thai paragraph, whose words Pango finds by its dictionary, does not end on a line of one word, nor of a number or
// word of another script filled in as the game runs ("x3!" after a plain space, not the shipped texts' no-break
// space): the word before it comes down too, unless that would need another line. English ends the same text with
// two words, and a text's own line break is left as it is.
TEST(LineBreaker, AThaiParagraphDoesNotEndOnALoneWordOrNumber) {
    EXPECT_TRUE(LineBreaker::FindsWordsByDictionary("th"));
    for (const char* language : {"en", "ja", "zh-cn", "thx", ""})
        EXPECT_FALSE(LineBreaker::FindsWordsByDictionary(language)) << language;
    TextEngine engine;
    const struct {
        const char* font;
        std::string text;
    } cases[] = {{"TH", "ชนะด่านนี้เพื่อรับไอเทมกิจกรรม x3!"}, {"EN", "Win this level to get event items x3!"}};
    for (const auto& each : cases) {
        int checked = 0;
        for (float width = 300.0f; width <= 900.0f; width += 10.0f) {
            auto layout = engine.Layout(each.text, Wrapped(each.font, width));
            if (layout->LineCount() < 2) continue;
            ++checked;
            const std::string last = LineTexts(*layout).back();
            EXPECT_NE(last.find("x3!"), std::string::npos) << each.font << " " << width;
            EXPECT_GT(last.size(), std::string("x3!").size() + 1) << each.font << " " << width << ": " << last;
            for (const TextLine& line : layout->lines) EXPECT_LE(line.width, width + 0.5f) << each.font << " " << width;
        }
        EXPECT_GT(checked, 10) << each.font;
    }
    // At this width the dictionary's last word "กิจกรรม" would stand alone under the line above.
    const std::string thai = "ชนะด่านนี้เพื่อรับไอเทมกิจกรรม";
    for (float width = 300.0f; width <= 900.0f; width += 10.0f) {
        auto layout = engine.Layout(thai, Wrapped("TH", width));
        if (layout->LineCount() < 2) continue;
        EXPECT_NE(LineTexts(*layout).back(), "กิจกรรม") << width;
    }
    // The shipped text keeps "กิจกรรม x3!" together with a no-break space: that piece brings one word down with it,
    // and the two are not taken for one lone word again, which would bring a third ("รับ").
    const std::string joined = "ชนะด่านนี้เพื่อรับไอเทมกิจกรรม\u00a0x3!";
    for (float width = 300.0f; width <= 900.0f; width += 10.0f) {
        auto layout = engine.Layout(joined, Wrapped("TH", width));
        if (layout->LineCount() < 2) continue;
        EXPECT_FALSE(LineTexts(*layout).back().starts_with("รับ")) << width << ": " << LineTexts(*layout).back();
    }
    auto ownBreak = engine.Layout("ชนะด่านนี้\nx3!", Wrapped("TH", 800.0f));
    EXPECT_EQ(LineTexts(*ownBreak).back(), "x3!");
}

// A label left in the Latin font that shows a Japanese or Korean text still breaks it by that language's rules: the
// sign-out question split "サインアウト" and the Korean "언제든" across lines.
TEST(LineBreaker, AJapaneseOrKoreanTextInTheLatinFontKeepsItsWordsWhole) {
    EXPECT_EQ(LineBreaker::LanguageOfText("サインアウトします。", "en"), "ja");
    EXPECT_EQ(LineBreaker::LanguageOfText("언제든 다시", "en"), "ko");
    EXPECT_EQ(LineBreaker::LanguageOfText("交换两个炸弹", "en"), "zh");
    EXPECT_EQ(LineBreaker::LanguageOfText("swap two bombs", "en"), "en");
    EXPECT_EQ(LineBreaker::LanguageOfText("交换两个炸弹", "ja"), "ja") << "a CJK font keeps its own language";

    TextEngine engine;
    const std::string korean =
        "진행 상황은 이 기기에 새 저장 데이터로 남아요. 언제든 다시 로그인하면 예전 데이터를 찾을 수 있어요.";
    const std::string japanese = "この端末はGoogleアカウントからサインアウトします。";
    const char* partsOfWords[] = {"インアウト", "ンアウト", "アウト", "ウト", "カウント", "ウント", "ント", "ト"};
    for (float width = 300.0f; width <= 700.0f; width += 20.0f) {
        for (std::string line : LineTexts(*engine.Layout(korean, Wrapped("EN", width)))) {
            while (!line.empty() && line.front() == ' ') line.erase(line.begin());
            while (!line.empty() && line.back() == ' ') line.pop_back();
            const bool startsAWord = korean.starts_with(line) || korean.find(" " + line) != std::string::npos;
            const bool endsAWord = korean.ends_with(line) || korean.find(line + " ") != std::string::npos;
            EXPECT_TRUE(startsAWord && endsAWord) << width << ": " << line;
        }
    }
    // Wide enough for its longest phrase, "Googleアカウントから".
    for (float width = 440.0f; width <= 800.0f; width += 20.0f)
        for (const std::string& line : LineTexts(*engine.Layout(japanese, Wrapped("EN", width))))
            for (const char* part : partsOfWords) EXPECT_FALSE(line.starts_with(part)) << width << ": " << line;
}

}  // namespace
}  // namespace vr

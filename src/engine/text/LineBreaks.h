// Where the lines of a text may not break, by the rules of its language. Pango breaks lines by Unicode's rules, which
// let Japanese and Korean break between any two characters, and finds Thai words with its own dictionary; this adds
// what those rules lack:
// - Japanese keeps each phrase whole: a word with the particles and endings that hang on it (ICU's phrase breaking
//   finds them), never parted between two kanji or before a hiragana that follows a kana or kanji.
// - Korean breaks between words only, at spaces.
// - Chinese, Japanese and Korean paragraphs do not end on a line of one character where that can be helped, and the
//   paragraphs of languages written with spaces between words not on a line of one word. A Thai paragraph does not
//   end on a line of one word as its dictionary finds words, nor of one piece of another script set in it (a
//   number, "x3!", a name filled in as the game runs).
// A text in one of those scripts takes its language's rules whatever font its label names.
#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace vr {

// Bytes [begin, end) of a UTF-8 text.
struct ByteRange {
    uint32_t begin = 0;
    uint32_t end = 0;
    bool operator==(const ByteRange&) const = default;
};

class LineBreaker {
public:
    LineBreaker();
    ~LineBreaker();
    LineBreaker(const LineBreaker&) = delete;
    LineBreaker& operator=(const LineBreaker&) = delete;

    // The ranges of `text` inside which no line may break, in text order; none for a language that needs none.
    // `language` is a BCP 47 tag as the font table gives it ("ja", "zh-cn", "ko").
    std::vector<ByteRange> UnbreakableRanges(std::string_view text, std::string_view language);

    // Whether the language is written in Chinese characters or Hangul, whose paragraphs should not end on a line of
    // a single character.
    static bool AvoidsLoneLastCharacter(std::string_view language);
    // Whether the language puts spaces between its words, whose paragraphs should not end on a line of a single word:
    // every language but those above and Thai, which Pango parts into words by its dictionary.
    static bool AvoidsLoneLastWord(std::string_view language);
    // Whether the language writes no spaces between its words, which Pango finds by its dictionary (Thai): its
    // paragraphs should not end on a line of one such word, or of one number or word of another script.
    static bool FindsWordsByDictionary(std::string_view language);
    // The language whose rules break the lines of `text`: the font's, unless that is another one's and the text is
    // written in kana ("ja"), Hangul ("ko") or Chinese characters alone ("zh"), as a label left in the Latin font
    // shows a text that the game set in the player's language.
    static std::string_view LanguageOfText(std::string_view text, std::string_view fontLanguage);
    // The characters of a line that count for that rule: punctuation and spaces beside a single character still
    // leave it alone.
    static int32_t CharactersThatCount(std::string_view line);

private:
    struct Icu;
    std::unique_ptr<Icu> icu_;
};

}  // namespace vr

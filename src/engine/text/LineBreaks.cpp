/*
 * Works out from a text and a language tag which byte ranges must stay on one line. For Japanese
 * it filters the breaks that ICU's phrase iterator offers by the scripts of the two characters
 * beside each; for Korean it joins the characters between spaces; other languages get no ranges.
 * Texts are walked as decoded characters that keep their byte offsets, so ICU's offsets and the
 * returned ranges share one measure. The static helpers sort language tags and texts by script and
 * need no iterator.
 */
#include "engine/text/LineBreaks.h"

#include "engine/base/Log.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

namespace vr {
namespace {

// The prefix must be a whole subtag: "ja" matches "ja", "ja-JP" and "ja_JP" but not "jav". Case
// counts.
bool HasPrefix(std::string_view language, std::string_view prefix) {
    return language.substr(0, prefix.size()) == prefix &&
           (language.size() == prefix.size() || language[prefix.size()] == '-' || language[prefix.size()] == '_');
}

UScriptCode ScriptOf(UChar32 c) {
    // A failed lookup, as for the negative value that U8_NEXT gives for malformed bytes, becomes a
    // script that none of the tests here look for.
    UErrorCode status = U_ZERO_ERROR;
    UScriptCode script = uscript_getScript(c, &status);
    return U_SUCCESS(status) ? script : USCRIPT_COMMON;
}

bool IsHan(UChar32 c) { return ScriptOf(c) == USCRIPT_HAN; }
bool IsHiragana(UChar32 c) { return ScriptOf(c) == USCRIPT_HIRAGANA; }
// The long-vowel mark and the kana iteration marks are of no script of their own, but belong to the kana they follow.
bool IsKana(UChar32 c) {
    UScriptCode script = ScriptOf(c);
    return script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA || c == 0x30FC || c == 0x309D || c == 0x309E ||
           c == 0x30FD || c == 0x30FE;
}

// One character of a text, with its bytes.
struct Character {
    UChar32 c = 0;
    uint32_t begin = 0;
    uint32_t end = 0;
};

std::vector<Character> Characters(std::string_view text) {
    std::vector<Character> out;
    auto length = static_cast<int32_t>(text.size());
    for (int32_t at = 0; at < length;) {
        Character ch;
        ch.begin = static_cast<uint32_t>(at);
        // Moves `at` past the character even when its bytes are malformed, so the loop ends and
        // the characters cover the text without gaps.
        U8_NEXT(text.data(), at, length, ch.c);
        ch.end = static_cast<uint32_t>(at);
        out.push_back(ch);
    }
    return out;
}

// Turns the places where a line may break into the ranges between them.
std::vector<ByteRange> RangesBetween(const std::vector<uint32_t>& breaks, uint32_t end) {
    std::vector<ByteRange> out;
    uint32_t from = 0;
    for (uint32_t at : breaks) {
        // Skips a break at 0, a repeated one and one at the end, none of which would part
        // anything. Breaks {3, 9} in 12 bytes give [0,3), [3,9) and [9,12).
        if (at <= from || at >= end) continue;
        out.push_back({from, at});
        from = at;
    }
    if (from < end) out.push_back({from, end});
    return out;
}

}  // namespace

struct LineBreaker::Icu {
    // Made on first use: loading the phrase data costs a few milliseconds, and most texts never need it.
    std::unique_ptr<icu::BreakIterator> japanesePhrases;
    bool triedJapanese = false;

    icu::BreakIterator* JapanesePhrases() {
        if (!triedJapanese) {
            // Set before the attempt, so a failure is logged once and not tried again for each
            // text.
            triedJapanese = true;
            UErrorCode status = U_ZERO_ERROR;
            japanesePhrases.reset(icu::BreakIterator::createLineInstance(icu::Locale("ja@lw=phrase"), status));
            if (U_FAILURE(status)) {
                Log::Warn("Japanese phrase breaking is not available ({}); Japanese lines break anywhere",
                          u_errorName(status));
                japanesePhrases.reset();
            }
        }
        return japanesePhrases.get();
    }

    // The byte offsets where ICU lets a Japanese line break.
    std::vector<uint32_t> PhraseBreaks(std::string_view text) {
        std::vector<uint32_t> out;
        icu::BreakIterator* phrases = JapanesePhrases();
        if (!phrases) return out;
        UErrorCode status = U_ZERO_ERROR;
        // Over UTF-8 a UText counts in bytes, so the iterator's offsets compare directly with
        // Character::begin.
        UText* utext = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
        if (U_FAILURE(status)) return out;
        phrases->setText(utext, status);
        if (U_SUCCESS(status))
            for (int32_t at = phrases->next(); at != icu::BreakIterator::DONE; at = phrases->next())
                out.push_back(static_cast<uint32_t>(at));
        // The iterator keeps its own clone of the text, so it may be closed here.
        utext_close(utext);
        return out;
    }
};

LineBreaker::LineBreaker() : icu_(std::make_unique<Icu>()) {}
// Defined here because unique_ptr needs the complete Icu to destroy it.
LineBreaker::~LineBreaker() = default;

std::vector<ByteRange> LineBreaker::UnbreakableRanges(std::string_view text, std::string_view language) {
    auto end = static_cast<uint32_t>(text.size());
    if (HasPrefix(language, "ja")) {
        std::vector<Character> chars = Characters(text);
        std::vector<uint32_t> kept;
        size_t next = 0;  // the character that starts at the break being judged
        for (uint32_t at : icu_->PhraseBreaks(text)) {
            while (next < chars.size() && chars[next].begin < at) ++next;
            // ICU also reports the end of the text as a break, and no character follows that one
            // to judge.
            if (next == 0 || next >= chars.size()) continue;
            UChar32 before = chars[next - 1].c, after = chars[next].c;
            bool compound = IsHan(before) && IsHan(after);
            // Drops a break between 食 and べ, where hiragana carries on the word, but keeps one
            // between は and 東, where a kanji starts a new one.
            bool ending = IsHiragana(after) && (IsHan(before) || IsKana(before));
            if (!compound && !ending) kept.push_back(at);
        }
        return RangesBetween(kept, end);
    }
    if (HasPrefix(language, "ko")) {
        // Each run of characters between spaces is a word.
        std::vector<ByteRange> words;
        for (const Character& ch : Characters(text)) {
            if (u_isUWhiteSpace(ch.c)) continue;
            // A skipped space leaves a gap between the last end and this begin, which starts a new
            // word: "가나 다" gives [0,6) and [7,10).
            if (!words.empty() && words.back().end == ch.begin)
                words.back().end = ch.end;
            else
                words.push_back({ch.begin, ch.end});
        }
        return words;
    }
    return {};
}

std::string_view LineBreaker::LanguageOfText(std::string_view text, std::string_view fontLanguage) {
    if (AvoidsLoneLastCharacter(fontLanguage)) return fontLanguage;
    bool han = false;
    for (const Character& ch : Characters(text)) {
        // Kana or Hangul settles the language at once, but Han must wait for the rest of the text,
        // since Japanese mixes both: "東京へ" is "ja", "東京" alone "zh".
        if (IsKana(ch.c)) return "ja";
        if (ScriptOf(ch.c) == USCRIPT_HANGUL) return "ko";
        han = han || IsHan(ch.c);
    }
    return han ? "zh" : fontLanguage;
}

bool LineBreaker::AvoidsLoneLastCharacter(std::string_view language) {
    return HasPrefix(language, "zh") || HasPrefix(language, "ja") || HasPrefix(language, "ko");
}

bool LineBreaker::AvoidsLoneLastWord(std::string_view language) {
    return !AvoidsLoneLastCharacter(language) && !FindsWordsByDictionary(language);
}

bool LineBreaker::FindsWordsByDictionary(std::string_view language) { return HasPrefix(language, "th"); }

int32_t LineBreaker::CharactersThatCount(std::string_view line) {
    int32_t count = 0;
    for (const Character& ch : Characters(line))
        if (!u_isUWhiteSpace(ch.c) && !u_ispunct(ch.c)) ++count;
    return count;
}

}  // namespace vr

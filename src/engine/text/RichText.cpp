/*
 * Turns markup into plain text plus spans that say which bytes of it carry a colour, size, font or
 * bold. The parser copies characters to the output and keeps a stack of open values per kind of
 * tag; each tag first closes the run before it and then changes the stacks. Anything that does not
 * parse as a known tag stays in the text as written. The UTF-16 helpers at the end map byte
 * offsets, which spans use, to character indices.
 */
#include "engine/text/RichText.h"

#include <charconv>

namespace vr {
namespace {

// A tag longer than this is not a tag; it keeps a stray '<' from swallowing a whole paragraph.
constexpr size_t kMaxTagLength = 64;

std::optional<glm::vec4> ParseHexColor(std::string_view hex) {
    if (!hex.starts_with('#')) return std::nullopt;
    hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    uint32_t value = 0;
    auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    if (error != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
    // Six digits get full alpha, so both forms read as RRGGBBAA: "#ff8000" becomes 0xff8000ff,
    // which is (1, 0.502, 0, 1).
    if (hex.size() == 6) value = (value << 8) | 0xffu;
    auto channel = [value](int shift) { return static_cast<float>((value >> shift) & 0xffu) / 255.0f; };
    return glm::vec4(channel(24), channel(16), channel(8), channel(0));
}

std::optional<float> ParseSize(std::string_view text) {
    float value = 0.0f;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole value must be a number: "36" passes, while "36px" and "50%" do not, and their tag
    // is then shown as text.
    if (error != std::errc() || end != text.data() + text.size() || value <= 0.0f) return std::nullopt;
    return value;
}

std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// Good for one Run, which moves the result out.
class Parser {
public:
    RichText Run(std::string_view markup) {
        size_t i = 0;
        while (i < markup.size()) {
            if (markup[i] == '<') {
                size_t close = markup.find('>', i + 1);
                // A '<' inside the candidate means that the first one was plain text. In "a < b
                // <b>c</b>" the first '<' is copied as it stands, and the search starts afresh at
                // "<b>".
                if (close != std::string_view::npos && close - i <= kMaxTagLength &&
                    markup.substr(i + 1, close - i - 1).find('<') == std::string_view::npos &&
                    ApplyTag(markup.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            out_.text.push_back(markup[i]);
            ++i;
        }
        Flush();
        return std::move(out_);
    }

private:
    bool ApplyTag(std::string_view tag) {
        bool closing = tag.starts_with('/');
        if (closing) tag.remove_prefix(1);
        auto eq = tag.find('=');
        std::string_view name = tag.substr(0, eq);
        std::string_view value = eq == std::string_view::npos ? std::string_view() : Unquote(tag.substr(eq + 1));
        // A closing tag takes no value, so "</color=x>" stays text.
        if (closing) return eq == std::string_view::npos && Close(name);
        if (name == "b" && value.empty()) return Change([&] { ++bold_; });
        if (name == "color") {
            auto color = ParseHexColor(value);
            return color && Change([&] { colors_.push_back(*color); });
        }
        if (name == "size") {
            auto size = ParseSize(value);
            return size && Change([&] { sizes_.push_back(*size); });
        }
        if (name == "font" && !value.empty()) return Change([&] { fonts_.emplace_back(value); });
        return false;
    }

    bool Close(std::string_view name) {
        // Bold is counted so that nested tags need as many closings. A closing tag with nothing
        // open is still removed from the text and changes nothing else.
        if (name == "b") return Change([&] { bold_ = std::max(0, bold_ - 1); });
        if (name == "color") return Change([&] { PopBack(colors_); });
        if (name == "size") return Change([&] { PopBack(sizes_); });
        if (name == "font") return Change([&] { PopBack(fonts_); });
        return false;
    }

    template <typename T>
    static void PopBack(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
    }

    template <typename F>
    bool Change(F&& change) {
        // Must come before the change, because Flush reads the values that applied to the text so
        // far.
        Flush();
        change();
        return true;
    }

    // Ends the run that the current tag values cover.
    void Flush() {
        auto end = static_cast<uint32_t>(out_.text.size());
        // Untagged and empty runs get no span, so spans come in text order without overlapping:
        // "a<b>b</b>c" gives the text "abc" and one span [1,2).
        if (end > runStart_ && (bold_ > 0 || !colors_.empty() || !sizes_.empty() || !fonts_.empty())) {
            RichSpan span{runStart_, end, std::nullopt, std::nullopt, bold_ > 0, {}};
            // The innermost open tag wins, and closing it brings back the one around it.
            if (!colors_.empty()) span.color = colors_.back();
            if (!sizes_.empty()) span.size = sizes_.back();
            if (!fonts_.empty()) span.font = fonts_.back();
            out_.spans.push_back(std::move(span));
        }
        runStart_ = end;
    }

    RichText out_;
    uint32_t runStart_ = 0;
    int bold_ = 0;
    std::vector<glm::vec4> colors_;
    std::vector<float> sizes_;
    std::vector<std::string> fonts_;
};

// Length of the UTF-8 sequence that starts with this byte; a stray continuation byte counts as one.
int SequenceLength(unsigned char lead) {
    if (lead >= 0xf0) return 4;
    if (lead >= 0xe0) return 3;
    if (lead >= 0xc0) return 2;
    return 1;
}

}  // namespace

RichText RichText::Parse(std::string_view markup) { return Parser().Run(markup); }

// Leaves tags in the text as ordinary characters.
RichText RichText::Plain(std::string_view text) { return RichText{std::string(text), {}}; }

int32_t Utf16Length(std::string_view utf8) {
    int32_t units = 0;
    for (size_t i = 0; i < utf8.size();) {
        int length = SequenceLength(static_cast<unsigned char>(utf8[i]));
        // Characters of four UTF-8 bytes lie above U+FFFF and take a surrogate pair in UTF-16.
        units += length == 4 ? 2 : 1;
        i += static_cast<size_t>(length);
    }
    return units;
}

// Gives each byte the index of the character it belongs to, with one more entry for the end: "aé"
// followed by an emoji of four bytes gives 0, 1, 1, 2, 2, 2, 2 and then 4.
std::vector<int32_t> Utf16IndexOfBytes(std::string_view utf8) {
    std::vector<int32_t> index(utf8.size() + 1);
    int32_t units = 0;
    for (size_t i = 0; i < utf8.size();) {
        int length = SequenceLength(static_cast<unsigned char>(utf8[i]));
        // The second test keeps a sequence cut off at the end of the text from writing past its
        // bytes.
        for (int k = 0; k < length && i + static_cast<size_t>(k) < utf8.size(); ++k)
            index[i + static_cast<size_t>(k)] = units;
        units += length == 4 ? 2 : 1;
        i += static_cast<size_t>(length);
    }
    index[utf8.size()] = units;
    return index;
}

}  // namespace vr

/*
 * Answers layout requests from a cache of finished layouts and builds one only when the cache
 * misses. Layout and LayoutBestFit each make a key from everything their answer depends on, and
 * the preferred sizes are Layout calls with limits lifted. Changing a font empties the cache,
 * since the keys say nothing of the table's contents. A process-wide pointer picks the engine that
 * Shared returns.
 */
#include "engine/text/TextEngine.h"

#include "engine/text/TextEnginePango.h"
#include "engine/text/TextLayoutRules.h"

#include <fmt/format.h>

#include <atomic>
#include <cmath>
#include <list>
#include <unordered_map>

namespace vr {
namespace {

using text_rules::kMinFontSize;

// Enough for every label of a few screens and their best-fit answers; older layouts are dropped first.
constexpr size_t kLayoutCacheCapacity = 2048;

}  // namespace

// A least-recently-used cache: the index holds iterators into the list, which stay valid when
// splice moves an entry to the front.
struct TextEngine::Cache {
    using Entry = std::pair<std::string, std::shared_ptr<const TextLayout>>;
    std::list<Entry> order;  // most recent first
    std::unordered_map<std::string, std::list<Entry>::iterator> index;

    std::shared_ptr<const TextLayout> Find(const std::string& key) {
        auto it = index.find(key);
        if (it == index.end()) return nullptr;
        order.splice(order.begin(), order, it->second);
        return it->second->second;
    }
    // Expects a key that Find has just missed. A second entry under one key would leave the older
    // one in the list, and dropping that later would erase the newer one's index.
    void Put(std::string key, std::shared_ptr<const TextLayout> layout) {
        order.emplace_front(key, std::move(layout));
        index[std::move(key)] = order.begin();
        if (order.size() > kLayoutCacheCapacity) {
            // The index goes first, because its key is read from the entry being dropped.
            index.erase(order.back().first);
            order.pop_back();
        }
    }
};

namespace {
// Starts at 1, so the 0 that a default TextLayout carries matches no engine.
std::atomic<uint64_t> nextSerial{1};
TextEngine* installed = nullptr;
}  // namespace

TextEngine& TextEngine::Shared() {
    if (installed) return *installed;
    static TextEngine fallback;
    return fallback;
}

void TextEngine::SetShared(TextEngine* engine) { installed = engine; }

TextEngine::TextEngine(FontTable fonts)
    : serial_(nextSerial++),
      fonts_(std::move(fonts)),
      atlas_([this](const GlyphKey& key) { return Paint(key); }),
      pango_(std::make_unique<Pango>()),
      cache_(std::make_unique<Cache>()) {}

// Uninstalls itself, so that Shared goes back to the fallback and not to a dead engine.
TextEngine::~TextEngine() {
    if (installed == this) installed = nullptr;
}

void TextEngine::SetFont(FontEntry entry) {
    fonts_.Set(std::move(entry));
    ClearLayoutCache();
}

void TextEngine::SetPictureFont(PictureFont font) {
    fonts_.SetPictureFont(std::move(font));
    ClearLayoutCache();
}

void TextEngine::ClearLayoutCache() { *cache_ = Cache(); }

size_t TextEngine::CachedLayoutCount() const { return cache_->order.size(); }

std::shared_ptr<const TextLayout> TextEngine::Layout(std::string_view text, const TextStyle& style) {
    std::string key = style.LayoutKey();
    key.push_back('\n');
    key.append(text);
    if (auto cached = cache_->Find(key)) return cached;
    auto layout = Build(text, style, 1.0f);
    cache_->Put(std::move(key), layout);
    return layout;
}

std::shared_ptr<const TextLayout> TextEngine::LayoutBestFit(std::string_view text, const TextStyle& style,
                                                            float minSize) {
    // The minimum is part of the key because it can change the answer for the same text and style.
    std::string key = fmt::format("fit {}|{}\n{}", minSize, style.LayoutKey(), text);
    if (auto cached = cache_->Find(key)) return cached;
    auto fits = [&](const TextLayout& layout) {
        bool fitsWidth = style.wrap || style.maxWidth <= 0.0f || layout.size.x <= style.maxWidth + 0.01f;
        return layout.Fits() && fitsWidth;
    };
    TextStyle trial = style;
    // The last argument shrinks tag sizes along with the text: a trial at 20 for a style of 40
    // passes 0.5. The floor on the divisor keeps a zero style size from dividing by zero.
    auto build = [&](float size) {
        trial.size = size;
        return Build(text, trial, size / std::max(style.size, kMinFontSize));
    };
    // A smaller size never fits worse, so halve the range of whole sizes; each new size loads fonts, which is what
    // costs, so the few tries matter.
    auto low = static_cast<int>(std::ceil(minSize)), high = static_cast<int>(std::floor(style.size));
    std::shared_ptr<const TextLayout> layout = build(static_cast<float>(high));
    if (!fits(*layout)) {
        std::shared_ptr<const TextLayout> best;
        --high;
        while (low <= high) {
            // Rounds up: 10 to 39 tries 25, then goes on with 26 to 39 if it fits, or 10 to 24 if
            // not. Both branches leave the middle out, so the loop ends.
            int middle = low + (high - low + 1) / 2;
            auto tried = build(static_cast<float>(middle));
            if (fits(*tried)) {
                best = std::move(tried);
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        // Also reached with no tries when the range is empty; minSize is used here unrounded.
        layout = best ? std::move(best) : build(minSize);
    }
    cache_->Put(std::move(key), layout);
    return layout;
}

float TextEngine::PreferredWidth(std::string_view text, const TextStyle& style) {
    TextStyle unbounded = style;
    // Zero means unbounded, which also turns wrapping off.
    unbounded.maxWidth = 0.0f;
    unbounded.maxHeight = 0.0f;
    return Layout(text, unbounded)->size.x;
}

float TextEngine::PreferredHeight(std::string_view text, const TextStyle& style) {
    TextStyle unbounded = style;
    unbounded.maxHeight = 0.0f;
    return Layout(text, unbounded)->size.y;
}

}  // namespace vr

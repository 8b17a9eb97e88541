#include "engine/assets/PictureLibrary.h"

#include "engine/assets/FileWalk.h"
#include "engine/base/Log.h"
#include "engine/render/PageTextures.h"
#include "engine/render/Renderer.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

namespace vr {
namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

PictureLibrary* installed = nullptr;

// The rows of a page of one picture alone, a band at a time from the top, as the atlas lays them out: the picture at
// the extrusion's width from the top-left, its edge pixels repeated around it, the padding clear. The picture's rows
// come in order from `read`, each band's straight into its place.
class FrameBands {
public:
    using ReadRows = std::function<bool(PixelRows rows, int count)>;
    FrameBands(glm::ivec2 picture, int extrude, glm::ivec2 frame, ReadRows read)
        : picture_(picture), extrude_(extrude), frame_(frame), read_(std::move(read)) {}

    // The next `count` rows of the page, each `frame.x` wide; false when the picture's rows fail. The first band holds
    // more rows than the extrusion's width.
    bool Next(PixelRows rows, int count) {
        const int e = extrude_;
        const int w = picture_.x;
        const int h = picture_.y;
        const int top = top_;
        top_ += count;
        // The picture's rows that this band shows.
        const int first = std::clamp(top - e, 0, h);
        const int end = std::clamp(top + count - e, 0, h);
        if (end > first && !read_({rows.Row(first + e - top) + e, rows.stride}, end - first)) return false;
        for (int i = 0; i < count; ++i) {
            Rgba8* row = rows.Row(i);
            const int source = top + i - e;
            if (source < 0 || source >= h) continue;
            std::fill_n(row, e, row[e]);
            std::fill_n(row + e + w, e, row[e + w - 1]);
            const int padding = (2 * e) + w;
            std::fill(row + padding, row + frame_.x, Rgba8{});
        }
        for (int i = 0; i < count; ++i) {
            Rgba8* row = rows.Row(i);
            const int source = top + i - e;
            if (source < 0) {
                std::copy_n(rows.Row(e - top), frame_.x, row);  // the first band holds the picture's top row
            } else if (source >= h && source < h + e) {
                const int last = h - 1 + e - top;
                std::copy_n(last >= 0 ? rows.Row(last) : lastRow_.data(), frame_.x, row);
            } else if (source >= h) {
                std::fill_n(row, frame_.x, Rgba8{});
            }
        }
        if (end == h && end > first) {
            const Rgba8* last = rows.Row(h - 1 + e - top);
            lastRow_.assign(last, last + frame_.x);
        }
        return true;
    }

private:
    glm::ivec2 picture_;
    int extrude_;
    glm::ivec2 frame_;
    ReadRows read_;
    int top_ = 0;
    std::vector<Rgba8> lastRow_;  // the picture's bottom row with its sides, for the border below it
};

}  // namespace

PictureLibrary* PictureLibrary::Installed() { return installed; }
void PictureLibrary::Install(PictureLibrary* library) { installed = library; }

PictureLibrary::PictureLibrary(Options options)
    : options_(std::move(options)), cache_(options_.cache), atlas_(options_.atlas), writer_(cache_) {
    atlas_.SetRestorer([this](int page) { RestorePage(page); });
    Scan();
}

PictureLibrary::~PictureLibrary() {
    if (installed == this) installed = nullptr;
}

void PictureLibrary::Scan() {
    // The listings are the launch's, and last no longer than this.
    const std::span<const FolderListing> listed = std::exchange(options_.listed, {});
    for (const auto& folder : options_.generated) {
        std::error_code missing;
        if (std::filesystem::is_directory(folder, missing)) ScanFolder(folder, listed);
    }
    ScanFolder(options_.root, listed);
}

void PictureLibrary::ScanFolder(const std::filesystem::path& folder, std::span<const FolderListing> listed) {
    const bool read = ForEachListedFile(listed, folder, [&](std::string_view relative) {
        const std::string_view address = WithoutExtension(relative);
        const std::string_view extension = relative.substr(address.size());
        if (extension != ".svg" && extension != ".alias") return;
        auto [at, added] = entries_.try_emplace(std::string(address));
        if (!added) {
            Log::Error("{}:1: {} is also the address of {}", (folder / relative).string(), address,
                       at->second.file.string());
            return;
        }
        at->second.kind = extension == ".svg" ? Kind::Svg : Kind::Alias;
        at->second.file = folder / relative;
    });
    if (!read) Log::Error("pictures: cannot read the asset folder {}", folder.string());
}

bool PictureLibrary::Has(std::string_view address) const { return entries_.find(address) != entries_.end(); }

std::vector<std::string> PictureLibrary::Addresses() const {
    std::vector<std::string> addresses;
    addresses.reserve(entries_.size());
    for (const auto& [address, entry] : entries_) addresses.push_back(address);
    return addresses;
}

std::optional<std::string> PictureLibrary::AddressOf(const std::filesystem::path& file) const {
    auto inFolder = [&](const std::filesystem::path& folder) -> std::optional<std::string> {
        auto relative = file.lexically_normal().lexically_relative(folder.lexically_normal());
        if (relative.empty() || *relative.begin() == "..") return std::nullopt;
        relative.replace_extension();
        std::string address = relative.generic_string();
        if (!Has(address)) return std::nullopt;
        return address;
    };
    for (const auto& folder : options_.generated)
        if (auto address = inFolder(folder)) return address;
    return inFolder(options_.root);
}

const Picture* PictureLibrary::Find(std::string_view address) {
    auto it = entries_.find(address);
    if (it == entries_.end()) return nullptr;
    Entry& entry = it->second;
    entry.deferred = false;
    if (entry.state == State::Unused) Load(it->first, entry);
    return entry.state == State::Ready ? entry.picture.get() : nullptr;
}

const Picture* PictureLibrary::FindSized(std::string_view address) {
    auto it = entries_.find(address);
    if (it == entries_.end()) return nullptr;
    Entry& entry = it->second;
    if (!entry.deferred || entry.state != State::Unused) return Find(address);
    if (entry.picture && entry.picture->size != glm::vec2(0, 0)) return entry.picture.get();
    // Its sizes as drawing it would give them, read from its source alone.
    auto text = ReadFile(entry.file);
    std::optional<Recipe> recipe = text ? RecipeOf(entry, *text, entry.rasterScale) : std::nullopt;
    std::optional<SvgInfo> info = recipe ? ReadSvgInfo(recipe->file, recipe->text) : std::nullopt;
    if (!info) return Find(address);  // says what is wrong with it
    if (!entry.picture) entry.picture = std::make_unique<Picture>();
    const SvgInfo shown = recipe->alias ? AliasInfo(*recipe->alias, *info) : *info;
    entry.picture->size = shown.size;
    entry.picture->slice = shown.slice;
    entry.picture->pivot = shown.pivot;
    return entry.picture.get();
}

void PictureLibrary::Defer(std::string_view address) {
    auto it = entries_.find(address);
    if (it == entries_.end() || it->second.state != State::Unused || pending_.contains(address)) return;
    auto text = ReadFile(it->second.file);
    std::optional<Recipe> recipe = text ? RecipeOf(it->second, *text, it->second.rasterScale) : std::nullopt;
    if (!recipe || cache_.Holds(recipe->scale, recipe->key)) return;
    it->second.deferred = true;
}

void PictureLibrary::StartDeferred() {
    for (auto& [address, entry] : entries_) {
        if (!entry.deferred) continue;
        entry.deferred = false;
        Prefetch(address);
    }
}

void PictureLibrary::Preload(std::string_view prefix) {
    for (auto& [address, entry] : entries_) {
        if (entry.state == State::Unused && std::string_view(address).starts_with(prefix)) Load(address, entry);
    }
}

void PictureLibrary::Prefetch(std::string_view address) {
    auto it = entries_.find(address);
    if (it == entries_.end() || it->second.state != State::Unused) return;
    if (auto pending = pending_.find(address); pending != pending_.end()) {
        pending->second.unwanted = false;  // wanted again
        return;
    }
    auto text = ReadFile(it->second.file);
    if (!text) return;  // Find says so when the picture is asked for
    std::optional<Recipe> recipe = RecipeOf(it->second, *text, it->second.rasterScale);
    if (!recipe) {
        MarkBroken(it->second);
        return;
    }
    it->second.deferred = false;
    DrawAheadFramed(address, std::move(*recipe));
}

void PictureLibrary::DrawAheadFramed(std::string_view address, Recipe recipe) {
    const uint64_t key = recipe.key;
    const Atlas::Options& atlas = atlas_.GetOptions();
    recipe.frameMargin = atlas.extrude;
    recipe.frameAround = 2 * atlas.extrude + atlas.padding;
    // One the cache holds is read from it on the thread, the same way.
    auto work = cache_.Holds(recipe.scale, recipe.key) ? &PictureLibrary::ReadFramed : &PictureLibrary::DrawFramed;
    pending_.emplace(std::string(address),
                     Pending{key, std::async(std::launch::async, work, std::move(recipe), &cache_)});
}

void PictureLibrary::SetRasterScale(std::string_view address, float factor) {
    auto it = entries_.find(address);
    if (it == entries_.end() || !(factor > 0)) return;
    Entry& entry = it->second;
    entry.rasterScale = factor;
    entry.alone = true;
    if (entry.state != State::Ready || entry.drawnAt == factor) return;
    auto pending = pending_.find(address);
    if (pending != pending_.end()) {
        // A thread still drawing another size is left to finish (its future would wait for it on the spot); Take
        // then draws this one itself.
        using namespace std::chrono_literals;
        if (pending->second.drawn.wait_for(0s) != std::future_status::ready) return;
        pending_.erase(pending);
    }
    auto text = ReadFile(entry.file);
    if (!text) return;  // Take says so
    std::optional<Recipe> recipe = RecipeOf(entry, *text, factor);
    if (!recipe) return;
    const uint64_t key = recipe->key;
    if (writer_.Queued(recipe->scale, recipe->key)) {
        pending_.emplace(std::string(address), Pending{key, std::async(std::launch::async, &PictureLibrary::ReadOrDraw,
                                                                       std::move(*recipe), &cache_, &writer_)});
        return;
    }
    // Drawn or read into the frame of the page of its own that it takes, so that the new pixels stand once beside
    // the device's copy, not also as a drawing of their own (the dress-up model drawn whole is 18 MB).
    DrawAheadFramed(address, std::move(*recipe));
}

void PictureLibrary::TakeRasterScale(std::string_view address) {
    auto it = entries_.find(address);
    if (it == entries_.end()) return;
    Entry& entry = it->second;
    if (entry.state != State::Ready || entry.drawnAt == entry.rasterScale) return;
    auto text = ReadFile(entry.file);
    Source source = text ? Seek(it->first, entry, *text, entry.rasterScale) : Source{};
    const int page = entry.picture->page;
    if (source.framed) {
        // The frame becomes the page as it stands.
        FramedPicture& framed = *source.framed;
        Bitmap frame = std::move(framed.frame);
        const AtlasPlacement placed = atlas_.Alone(page) ? atlas_.ReplaceFramed(page, std::move(frame))
                                                         : atlas_.AddFramed(std::move(frame), true);
        Place(entry, framed.info, framed.size, placed, framed.facts);
        entry.drawnAt = entry.rasterScale;
        return;
    }
    std::shared_ptr<const CachedPicture> made = Make(it->first, std::move(source));
    if (!made) {
        // Its source went or broke since it was placed: the pixels it has stay.
        Log::Warn("pictures: {} could not be drawn again at {} times its scale", it->first, entry.rasterScale);
        return;
    }
    const AtlasPlacement placed =
        atlas_.Alone(page) ? atlas_.Replace(page, made->pixels) : atlas_.AddAlone(made->pixels);
    Place(entry, *made, placed);
    entry.drawnAt = entry.rasterScale;
}

float PictureLibrary::RasterScaleOf(std::string_view address) const {
    auto it = entries_.find(address);
    if (it == entries_.end()) return 1;
    return it->second.state == State::Ready ? it->second.drawnAt : it->second.rasterScale;
}

void PictureLibrary::SetScale(float scale) {
    if (scale == options_.scale) return;
    options_.scale = scale;
    pending_.clear();  // drawn at the old scale; waits for them
    atlas_.Clear();
    ++generation_;
    for (auto& [address, entry] : entries_) {
        entry.deferred = false;
        if (entry.state == State::Ready) Load(address, entry);
    }
}

namespace {

// The pages' small pictures and the scene's nodes leave holes all over the heap, which the C library keeps for
// later; the next scene's pictures land elsewhere, so the holes would stay resident beside them.
void GiveBackFreePages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

void PictureLibrary::Release() {
    LetGoOfUnaskedDrawings();
    ReleaseBut({});
}

void PictureLibrary::LetGoOfUnaskedDrawings() {
    // A drawing begun for a screen that came and went without asking for it (a launch that goes straight on to a
    // level never shows its own backdrop) would keep its pixels for as long as the library lives. One that a whole
    // scene has passed by since it was begun is in the disk cache, or on its way there, where Find reads it. One still
    // being drawn is left: its future would wait for it here.
    using namespace std::chrono_literals;
    for (auto it = pending_.begin(); it != pending_.end();) {
        Pending& pending = it->second;
        const bool unasked = pending.sawRelease && pending.drawn.wait_for(0s) == std::future_status::ready;
        pending.sawRelease = true;
        it = unasked ? pending_.erase(it) : std::next(it);
    }
}

void PictureLibrary::ReleaseBut(std::vector<int> keep) {
    for (const auto& [address, entry] : entries_)
        if (entry.holds > 0 && entry.state == State::Ready && atlas_.Alone(entry.picture->page))
            keep.push_back(entry.picture->page);
    atlas_.Clear(keep);
    ++generation_;
    const std::vector<AtlasPage>& pages = atlas_.Pages();
    // The pages let go may be taken by new ones before the next frame is drawn: what it shows is known of the kept.
    std::erase_if(shown_, [&](int page) {
        return static_cast<size_t>(page) >= pages.size() || !pages[static_cast<size_t>(page)].keptAtClear;
    });
    for (auto& [address, entry] : entries_) {
        if (entry.state != State::Ready) continue;
        const auto page = static_cast<size_t>(entry.picture->page);
        if (page < pages.size() && pages[page].keptAtClear) continue;
        entry.state = State::Unused;
        *entry.picture = Picture{};
    }
    GiveBackFreePages();
}

void PictureLibrary::LetGoOfUnwantedDrawings() {
    using namespace std::chrono_literals;
    for (auto it = pending_.begin(); it != pending_.end();) {
        Pending& pending = it->second;
        const bool done = pending.unwanted && pending.drawn.wait_for(0s) == std::future_status::ready;
        it = done ? pending_.erase(it) : std::next(it);
    }
}

void PictureLibrary::NoteShown(std::span<const int> pages) {
    shown_.assign(pages.begin(), pages.end());
    shownKnown_ = true;
    LetGoOfUnwantedDrawings();
}

void PictureLibrary::ForgetShown() {
    shown_.clear();
    shownKnown_ = false;
    LetGoOfUnwantedDrawings();
}

void PictureLibrary::HoldThroughRelease(std::string_view address) {
    auto it = entries_.find(address);
    if (it == entries_.end()) return;
    ++it->second.holds;
    it->second.alone = true;
    if (auto pending = pending_.find(address); pending != pending_.end() && it->second.state == State::Unused)
        pending->second.unwanted = false;
}

void PictureLibrary::EndHold(std::string_view address) {
    auto it = entries_.find(address);
    if (it == entries_.end() || it->second.holds == 0) return;
    if (--it->second.holds > 0 || it->second.state != State::Unused) return;
    // Held for a screen that went without showing it: its drawing ahead is for nobody now.
    if (auto pending = pending_.find(address); pending != pending_.end()) {
        pending->second.unwanted = true;
        LetGoOfUnwantedDrawings();
    }
}

int64_t PictureLibrary::PageBytes() const {
    int64_t bytes = 0;
    for (const AtlasPage& page : atlas_.Pages())
        bytes += static_cast<int64_t>(page.size.x) * page.size.y * static_cast<int64_t>(sizeof(Rgba8));
    return bytes;
}

bool PictureLibrary::ReleaseOverBudget() {
    const int64_t held = PageBytes();
    if (held <= options_.budgetBytes) return false;
    Log::Info("pictures: the atlas pages hold {} MB, past the budget of {} MB; letting go of {}", held >> 20,
              options_.budgetBytes >> 20, shownKnown_ ? "those the last frame did not draw" : "them");
    ReleaseBut(shownKnown_ ? shown_ : std::vector<int>{});
    return true;
}

bool PictureLibrary::Load(std::string_view address, Entry& entry) {
    auto text = ReadFile(entry.file);
    if (!text) {
        Log::Error("{}:1: cannot read the picture", entry.file.string());
        MarkBroken(entry);
        return false;
    }
    Source source = Seek(address, entry, *text, entry.rasterScale);
    // Drawn into its frame, or read from the disk cache straight into its page, or else put in place as drawn.
    if (source.framed) {
        FramedPicture& framed = *source.framed;
        const AtlasPlacement placed = atlas_.AddFramed(std::move(framed.frame), entry.alone);
        Place(entry, framed.info, framed.size, placed, framed.facts);
    } else if (!source.cached || !PlaceCached(address, entry, *source.cached)) {
        if (source.cached) source.drawn = DrawNow(*source.recipe);
        if (!source.drawn) {
            MarkBroken(entry);
            return false;
        }
        const Bitmap& pixels = source.drawn->pixels;
        Place(entry, *source.drawn, entry.alone ? atlas_.AddAlone(pixels) : atlas_.Add(pixels));
    }
    entry.drawnAt = entry.rasterScale;
    entry.state = State::Ready;
    return true;
}

namespace {

// What a row's pixels tell, each pixel's bytes taken as a word, which the compiler works on many words at once: a
// backdrop's rows are all opaque, and a plain sky's rows all one colour, and both were tested a byte at a time.
static_assert(sizeof(Rgba8) == sizeof(uint32_t) && std::endian::native == std::endian::little);

uint32_t Word(const Rgba8& pixel) {
    uint32_t word = 0;
    std::memcpy(&word, &pixel, sizeof word);
    return word;
}

// Whether every pixel of the row is wholly opaque: the alpha, the high byte, of the words and-ed together.
bool OpaqueRow(const Rgba8* row, int width) {
    uint32_t all = ~0u;
    for (int x = 0; x < width; ++x) all &= Word(row[x]);
    return all >> 24 == 255;
}

// Whether every pixel of the row is `colour`.
bool RowOf(const Rgba8* row, int width, uint32_t colour) {
    uint32_t differs = 0;
    for (int x = 0; x < width; ++x) differs |= Word(row[x]) ^ colour;
    return differs == 0;
}

}  // namespace

PictureLibrary::PixelFacts PictureLibrary::FactsOf(const Rgba8* first, size_t stride, glm::ivec2 size) {
    PixelFacts facts{true, size.x > 0 && size.y > 0};
    for (int y = 0; y < size.y && (facts.opaque || facts.uniform); ++y) {
        const Rgba8* row = first + static_cast<size_t>(y) * stride;
        if (facts.opaque) facts.opaque = OpaqueRow(row, size.x);
        if (facts.uniform) facts.uniform = RowOf(row, size.x, Word(*first));
    }
    return facts;
}

bool PictureLibrary::PlaceCached(std::string_view address, Entry& entry, PictureCacheEntry& cached) {
    const glm::ivec2 size = cached.Size();
    const glm::ivec2 frame = atlas_.FrameSize(size);
    const int pageSize = atlas_.GetOptions().pageSize;
    if (entry.alone || frame.x > pageSize || frame.y > pageSize) {
        // A page of its own, which need never hold the picture whole: read once now a band at a time for its alpha
        // and its facts, and again so for its texture (SendInBands).
        const int e = atlas_.GetOptions().extrude;
        AlphaRuns alpha;
        PixelFacts facts{true, true};
        Rgba8 firstPixel;
        FrameBands bands(size, e, frame, [&cached](PixelRows rows, int count) { return cached.ReadRows(rows, count); });
        constexpr int kBandRows = 64;
        Bitmap band(frame.x, std::min(kBandRows, frame.y));
        for (int top = 0; top < frame.y; top += kBandRows) {
            const int count = std::min(kBandRows, frame.y - top);
            const PixelRows rows{band.pixels.data(), static_cast<size_t>(frame.x)};
            if (!bands.Next(rows, count)) {
                Log::Warn("pictures: {} could not be read from the disk cache; drawing it again", address);
                return false;
            }
            if (top == 0) firstPixel = band.At(e, e);
            for (int i = 0; i < count; ++i) {
                alpha.AddRow(rows.Row(i), frame.x);
                const int y = top + i - e;
                if (y < 0 || y >= size.y || !(facts.opaque || facts.uniform)) continue;
                const Rgba8* row = rows.Row(i) + e;
                const Rgba8* rowEnd = row + size.x;
                if (facts.opaque) facts.opaque = std::all_of(row, rowEnd, [](const Rgba8& p) { return p.a == 255; });
                if (facts.uniform)
                    facts.uniform = std::all_of(row, rowEnd, [&](const Rgba8& p) { return p == firstPixel; });
            }
        }
        ++stats_.cacheHits;
        Place(entry, cached.Info(), size, atlas_.AddAloneLetGo(size, std::move(alpha)), facts);
        return true;
    }
    bool read = false;
    PixelFacts facts;
    auto write = [&](PixelRows rows) {
        read = cached.Read(rows);
        if (read) facts = FactsOf(rows.first, rows.stride, size);
    };
    const AtlasPlacement placed = entry.alone ? atlas_.AddAlone(size, write) : atlas_.Add(size, write);
    if (!read) {
        // What the file gave stays in a place nothing shows, until the next release.
        Log::Warn("pictures: {} could not be read from the disk cache; drawing it again", address);
        return false;
    }
    ++stats_.cacheHits;
    Place(entry, cached.Info(), size, placed, facts);
    return true;
}

void PictureLibrary::Place(Entry& entry, const CachedPicture& made, AtlasPlacement placed) {
    const Bitmap& pixels = made.pixels;
    const glm::ivec2 size{pixels.width, pixels.height};
    Place(entry, made.info, size, placed, FactsOf(pixels.pixels.data(), static_cast<size_t>(pixels.width), size));
}

void PictureLibrary::Place(Entry& entry, const SvgInfo& info, glm::ivec2 size, AtlasPlacement placed,
                           PixelFacts facts) {
    const glm::ivec2 pageSize = atlas_.Pages()[static_cast<size_t>(placed.page)].size;
    if (!entry.picture) entry.picture = std::make_unique<Picture>();
    Picture& p = *entry.picture;
    p.page = placed.page;
    p.pixelOrigin = {placed.x, placed.y};
    p.pixelSize = size;
    p.uv = UvFromPixels(Rect::FromCorner(glm::vec2(p.pixelOrigin), glm::vec2(p.pixelSize)), pageSize);
    p.size = info.size;
    p.slice = info.slice;
    p.pivot = info.pivot;
    p.opaque = facts.opaque;
    p.uniform = facts.uniform;
}

TextureId PictureLibrary::SendInBands(int page, PageTextures& textures) {
    if (!atlas_.Alone(page)) return {};
    const AtlasPage& p = atlas_.Pages()[static_cast<size_t>(page)];
    if (!p.LetGo() || !p.pieces.empty()) return {};
    auto it = std::ranges::find_if(entries_, [page](const auto& named) {
        return named.second.state == State::Ready && named.second.picture->page == page;
    });
    if (it == entries_.end()) return {};
    const auto& [address, entry] = *it;
    const Picture& picture = *entry.picture;
    const int e = atlas_.GetOptions().extrude;
    if (picture.pixelOrigin != glm::ivec2(e, e) || atlas_.FrameSize(picture.pixelSize) != p.size) return {};
    // Only a picture that the disk cache holds at its size: a drawing it finds is left for KeepPixels to put back.
    auto text = ReadFile(entry.file);
    std::optional<Recipe> recipe = text ? RecipeOf(entry, *text, entry.drawnAt) : std::nullopt;
    if (!recipe || pending_.contains(address) || writer_.Queued(recipe->scale, recipe->key)) return {};
    std::optional<PictureCacheEntry> cached = cache_.Open(recipe->scale, recipe->key);
    if (!cached || cached->Size() != picture.pixelSize) return {};
    FrameBands bands(picture.pixelSize, e, p.size,
                     [&cached](PixelRows rows, int count) { return cached->ReadRows(rows, count); });
    const TextureId texture = textures.Fill(page, p.size, p.revision,
                                            [&bands](PixelRows rows, int count) { return bands.Next(rows, count); });
    if (texture.IsNull()) {
        Log::Warn("pictures: {} could not be read from the disk cache into its texture", address);
        return {};
    }
    return texture;
}

void PictureLibrary::RestorePage(int page) {
    atlas_.Restore(page);
    for (auto& [address, entry] : entries_) {
        if (entry.state != State::Ready || entry.picture->page != page) continue;
        const Picture& p = *entry.picture;
        auto text = ReadFile(entry.file);
        Source source = text ? Seek(address, entry, *text, entry.drawnAt) : Source{};
        if (source.cached && source.cached->Size() == p.pixelSize) {
            bool read = false;
            atlas_.Put(
                page, p.pixelSize, [&](PixelRows rows) { read = source.cached->Read(rows); }, p.pixelOrigin.x,
                p.pixelOrigin.y);
            if (read) {
                ++stats_.cacheHits;
                continue;
            }
        }
        if (source.cached) source.drawn = DrawNow(*source.recipe);
        if (source.framed) source.drawn = Unframed(*source.framed);
        const std::shared_ptr<const CachedPicture>& made = source.drawn;
        if (!made || glm::ivec2(made->pixels.width, made->pixels.height) != p.pixelSize) {
            // Its source went or changed since it was placed: its place stays blank until the next release.
            Log::Warn("pictures: {} could not be read again into page {}", address, page);
            continue;
        }
        atlas_.Put(page, made->pixels, p.pixelOrigin.x, p.pixelOrigin.y);
    }
}

void PictureLibrary::MarkBroken(Entry& entry) {
    entry.state = State::Broken;
    if (entry.picture) *entry.picture = Picture{};
    ++stats_.failed;
}

std::shared_ptr<const CachedPicture> PictureLibrary::Make(std::string_view address, Source source) {
    if (source.framed) return Unframed(*source.framed);
    if (!source.cached) return std::move(source.drawn);
    auto picture = std::make_shared<CachedPicture>();
    picture->info = source.cached->Info();
    picture->pixels = Bitmap(source.cached->Size().x, source.cached->Size().y);
    if (source.cached->Read({picture->pixels.pixels.data(), static_cast<size_t>(picture->pixels.width)})) {
        ++stats_.cacheHits;
        return picture;
    }
    Log::Warn("pictures: {} could not be read from the disk cache; drawing it again", address);
    return DrawNow(*source.recipe);
}

PictureLibrary::Source PictureLibrary::Seek(std::string_view address, const Entry& entry, std::string_view text,
                                            float factor) {
    Source source;
    source.recipe = RecipeOf(entry, text, factor);
    const std::optional<Recipe>& recipe = source.recipe;
    auto pending = pending_.find(address);
    // A page read back takes the pixels it held, and leaves a drawing of another size for the picture it is for.
    // An unwanted drawing is left to finish and go: the disk cache has it by then, or the picture is drawn here.
    if (pending != pending_.end() && !pending->second.unwanted &&
        (factor == entry.rasterScale || (recipe && recipe->key == pending->second.key))) {
        // Taken out before the wait, so that the drawing is used once whatever happens.
        Pending drawing = std::move(pending->second);
        pending_.erase(pending);
        if (recipe && recipe->key == drawing.key) {
            Drawn drawn = drawing.drawn.get();
            source.drawn = std::move(drawn.picture);
            source.framed = std::move(drawn.framed);
            if (drawn.fromCache)
                ++stats_.cacheHits;
            else if (source.drawn || source.framed)
                ++stats_.rasterised;
            return source;
        }
    }
    if (!recipe) return source;
    // A picture drawn a moment ago may still be on its way to the disk.
    if (auto queued = writer_.Queued(recipe->scale, recipe->key)) {
        ++stats_.cacheHits;
        source.drawn = std::move(queued);
        return source;
    }
    source.cached = cache_.Open(recipe->scale, recipe->key);
    if (!source.cached) source.drawn = DrawNow(*recipe);
    return source;
}

std::shared_ptr<const CachedPicture> PictureLibrary::DrawNow(const Recipe& recipe) {
    std::shared_ptr<const CachedPicture> made = Draw(recipe);
    if (made) {
        ++stats_.rasterised;
        writer_.Store(recipe.scale, recipe.key, made);
    }
    return made;
}

std::optional<PictureLibrary::Recipe> PictureLibrary::RecipeOf(const Entry& entry, std::string_view text,
                                                               float factor) {
    const float scale = options_.scale * factor;
    if (entry.kind == Kind::Svg) {
        const uint64_t key = KeyHasher().Add("svg").Add(text).Add(scale).Value();
        return Recipe{entry.file.string(), std::string(text), std::nullopt, scale, key};
    }
    const std::string file = entry.file.string();
    auto alias = ParseAlias(file, text, GetPalette());
    if (!alias) return std::nullopt;
    auto original = entries_.find(alias->of);
    if (original == entries_.end() || original->second.kind != Kind::Svg) {
        Log::Error("{}: of=\"{}\" must name an SVG picture{}", alias->where, alias->of,
                   original == entries_.end() ? "; there is none by that address" : ", not another alias");
        return std::nullopt;
    }
    const std::string originalFile = original->second.file.string();
    auto originalText = ReadFile(original->second.file);
    if (!originalText) {
        Log::Error("{}:1: cannot read the picture", originalFile);
        return std::nullopt;
    }
    const uint64_t key = KeyHasher().Add("alias").Add(text).Add(*originalText).Add(paletteText_).Add(scale).Value();
    return Recipe{originalFile, std::move(*originalText), std::move(alias), scale, key};
}

std::shared_ptr<const CachedPicture> PictureLibrary::Draw(const Recipe& recipe) {
    auto info = ReadSvgInfo(recipe.file, recipe.text);
    if (!info) return nullptr;
    const PictureAlias* alias = recipe.alias ? &*recipe.alias : nullptr;
    if (!alias) {
        auto pixels = RasteriseSvg(recipe.file, recipe.text, *info, recipe.scale);
        if (!pixels) return nullptr;
        return std::make_shared<const CachedPicture>(CachedPicture{*info, std::move(*pixels)});
    }
    if (alias->crop && (alias->crop->x + alias->crop->z > info->size.x + 0.01f ||
                        alias->crop->y + alias->crop->w > info->size.y + 0.01f)) {
        Log::Error("{}: the crop reaches outside {}, which is {} by {}", alias->where, alias->of, info->size.x,
                   info->size.y);
        return nullptr;
    }
    auto pixels = RasteriseSvg(recipe.file, recipe.text, *info, recipe.scale * alias->scale, alias->recolours);
    if (!pixels) return nullptr;
    return std::make_shared<const CachedPicture>(
        CachedPicture{AliasInfo(*alias, *info), ApplyAlias(*alias, std::move(*pixels), recipe.scale)});
}

PictureLibrary::Drawn PictureLibrary::ReadFramed(const Recipe& recipe, const PictureCache* cache) {
    std::optional<PictureCacheEntry> entry = cache->Open(recipe.scale, recipe.key);
    if (!entry) return DrawFramed(recipe, cache);
    FramedPicture framed;
    framed.margin = recipe.frameMargin;
    framed.size = entry->Size();
    framed.info = entry->Info();
    framed.frame = Bitmap(framed.size.x + recipe.frameAround, framed.size.y + recipe.frameAround);
    const auto stride = static_cast<size_t>(framed.frame.width);
    if (!entry->Read({&framed.frame.At(framed.margin, framed.margin), stride})) return DrawFramed(recipe, cache);
    framed.facts = FactsOf(framed.First(), stride, framed.size);
    return {nullptr, std::move(framed), true};
}

PictureLibrary::Drawn PictureLibrary::DrawFramed(const Recipe& recipe, const PictureCache* cache) {
    FramedPicture framed;
    framed.margin = recipe.frameMargin;
    auto frameOf = [&](glm::ivec2 size) {
        framed.size = size;
        framed.frame = Bitmap(size.x + recipe.frameAround, size.y + recipe.frameAround);
        return PixelRows{&framed.frame.At(framed.margin, framed.margin), static_cast<size_t>(framed.frame.width)};
    };
    if (!recipe.alias) {
        // Drawn where its page will show it.
        std::optional<SvgInfo> info = ReadSvgInfo(recipe.file, recipe.text);
        if (!info) return {};
        framed.info = *info;
        const PixelRows rows = frameOf(RasterSize(*info, recipe.scale));
        if (!RasteriseSvgInto(recipe.file, recipe.text, *info, recipe.scale, {}, rows)) return {};
    } else {
        // An alias works on the picture drawn whole, which is then copied in.
        std::shared_ptr<const CachedPicture> made = Draw(recipe);
        if (!made) return {};
        framed.info = made->info;
        const Bitmap& pixels = made->pixels;
        const PixelRows rows = frameOf({pixels.width, pixels.height});
        for (int row = 0; row < pixels.height; ++row) std::copy_n(&pixels.At(0, row), pixels.width, rows.Row(row));
    }
    const auto stride = static_cast<size_t>(framed.frame.width);
    framed.facts = FactsOf(framed.First(), stride, framed.size);
    cache->Store(recipe.scale, recipe.key, framed.info, {const_cast<Rgba8*>(framed.First()), stride}, framed.size);
    return {nullptr, std::move(framed)};
}

std::shared_ptr<const CachedPicture> PictureLibrary::Unframed(const FramedPicture& framed) {
    auto picture = std::make_shared<CachedPicture>();
    picture->info = framed.info;
    picture->pixels = Bitmap(framed.size.x, framed.size.y);
    for (int row = 0; row < framed.size.y; ++row)
        std::copy_n(framed.First() + static_cast<size_t>(row) * static_cast<size_t>(framed.frame.width), framed.size.x,
                    &picture->pixels.At(0, row));
    return picture;
}

PictureLibrary::Drawn PictureLibrary::ReadOrDraw(const Recipe& recipe, const PictureCache* cache,
                                                 PictureCacheWriter* writer) {
    if (auto queued = writer->Queued(recipe.scale, recipe.key)) return {std::move(queued), std::nullopt, true};
    if (auto cached = cache->Load(recipe.scale, recipe.key))
        return {std::make_shared<const CachedPicture>(std::move(*cached)), std::nullopt, true};
    std::shared_ptr<const CachedPicture> made = Draw(recipe);
    writer->Store(recipe.scale, recipe.key, made);
    return {std::move(made), std::nullopt};
}

const Palette& PictureLibrary::GetPalette() {
    if (palette_) return *palette_;
    palette_.emplace();
    auto it = entries_.find(options_.palette);
    if (it == entries_.end()) return *palette_;
    auto text = ReadFile(it->second.file);
    if (!text) return *palette_;
    paletteText_ = *text;
    if (auto read = ReadPalette(it->second.file.string(), *text)) palette_ = std::move(*read);
    return *palette_;
}

}  // namespace vr

// Every picture the game can show, by address: the SVG originals and the aliases under the asset folder. A picture
// is rasterised on first use at the scale it is shown, packed into an atlas page and kept on disk, so the next
// start-up finds it ready. Records keep their address for the library's life, also across a change of scale.
#pragma once
#include "engine/assets/FileWalk.h"
#include "engine/assets/PictureAlias.h"
#include "engine/assets/PictureCache.h"
#include "engine/render/Atlas.h"
#include "engine/render/Picture.h"

#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

class PageTextures;
struct TextureId;

class PictureLibrary {
public:
    struct Options {
        std::filesystem::path root;  // the asset folder; "art/ui/Frame" is root/art/ui/Frame.svg or .alias
        // Folders of pictures that the build writes (the data folder), read as the asset folder is; an address
        // that two folders hold is an error.
        std::vector<std::filesystem::path> generated;
        // The files of the folders above as a launch listed them once for all its catalogues, read by the
        // constructor only; a folder they do not hold is walked.
        std::span<const FolderListing> listed;
        std::filesystem::path cache;          // where rasterised pictures are kept; empty keeps none
        float scale = 1;                      // screen pixels per design pixel
        std::string palette = "art/Palette";  // the picture whose swatches name the colours aliases may use
        // A backdrop or a full-width panel (a tenth of a page or more) that no page has room for takes a page of its
        // own: a whole page opened for it would hold 16 MB, on each side of the upload, for a picture of 2 to 7.
        Atlas::Options atlas{.ownPageFrom = int64_t{Atlas::kPageSize} * Atlas::kPageSize / 10};
        // How much the atlas pages may hold before ReleaseOverBudget lets them go: a full page and a screen's
        // background or so. What still shows stays through a release of a drawn screen, so a low budget costs only
        // the read back of a window's pictures when it opens again.
        int64_t budgetBytes = int64_t{32} << 20;
    };

    struct Stats {
        int rasterised = 0;  // pictures drawn from their source
        int cacheHits = 0;   // pictures read back from the disk cache
        int failed = 0;      // broken sources and aliases, each counted once
    };

    explicit PictureLibrary(Options options);
    ~PictureLibrary();
    PictureLibrary(const PictureLibrary&) = delete;
    PictureLibrary& operator=(const PictureLibrary&) = delete;

    // The library that sprites and images look their pictures up in when code asks for their size or picture before
    // a frame draws them (a frame that nobody looks at is not drawn at all): the engine's, while it runs. Null when
    // none is installed (a library uninstalls itself as it goes); they then learn their picture as they are drawn.
    static PictureLibrary* Installed();
    static void Install(PictureLibrary* library);

    bool Has(std::string_view address) const;
    std::vector<std::string> Addresses() const;  // sorted
    // The picture, rasterised now if this is its first use. None for an unknown address, or for a broken source,
    // whose error (file and line) is logged once.
    const Picture* Find(std::string_view address);
    // The address of a picture file under the asset folder or a generated one; none for any other file.
    std::optional<std::string> AddressOf(const std::filesystem::path& file) const;
    // Rasterises everything listed whose address starts with `prefix`, so that a screen shows no first-use pause.
    void Preload(std::string_view prefix = "");
    // Starts rasterising a picture that the disk cache lacks on a thread of its own, so that a screen known to come
    // soon finds it drawn: its Find then waits for that thread instead of drawing it again. Nothing else changes, not
    // the frame in which anything answers nor what is shown; only a start-up's wall time, as big pictures draw beside
    // the rest of the work and beside each other. One that the disk cache holds is read from it on that thread, into
    // the frame of a page of its own, which costs the main thread no read. A picture already used or unknown is left.
    void Prefetch(std::string_view address);
    // Leaves a picture that the disk cache lacks undrawn until it is drawn on screen (a Find from a frame), or until
    // StartDeferred draws it on a thread: for a picture a screen is built with but that something covers at first
    // (the room behind the launch story), so that its drawing is not part of the start-up. Meanwhile FindSized answers
    // for it with its sizes, borders and pivot and no pixels (not Ready), as a layout, a native size or an asset load
    // needs. A picture already used, in the cache or unknown is left.
    void Defer(std::string_view address);
    // Starts drawing every deferred picture on a thread of its own, as Prefetch does.
    void StartDeferred();
    // Find, but for a deferred picture, which it gives unpixelled: for sizes, bounds and loads outside a draw.
    const Picture* FindSized(std::string_view address);

    // Draws the picture's pixels at `factor` times the library's scale from now on: for code that knows it shows the
    // picture at that share of its design size, so that it reads one texel to a pixel (a body drawn at half its size
    // then holds a quarter of the pixels). The picture keeps its design size, its borders and its pivot, so nothing
    // laid out by it moves; only the texels behind it change. It keeps a page of its own, which new pixels replace.
    // A picture not used yet is drawn so when first asked for. One in use keeps the pixels it has, while a thread of
    // its own draws the new ones (or reads them from the disk cache) for TakeRasterScale to put in their place.
    void SetRasterScale(std::string_view address, float factor);
    // Puts the pixels drawn at the factor last set in place of those the picture shows, waiting for their thread if it
    // has not finished: called as they must show, a while after SetRasterScale. Nothing for a picture not in use, or
    // one whose pixels are drawn at that factor already.
    void TakeRasterScale(std::string_view address);
    // The factor of the picture's pixels as they are now, or for a picture not in use as they will be drawn.
    float RasterScaleOf(std::string_view address) const;
    // Redraws every picture already used at the new scale, in the same records, and repacks the atlas.
    void SetScale(float scale);
    // Lets go of every picture's pixels and of the atlas pages that hold them, keeping the records: a record is not
    // Ready until its address is asked for again, which reads it back from the disk cache into a new page. For a
    // scene switch, after which the pictures of the scene that went would otherwise keep their pages for good.
    // A held picture stays (HoldThroughRelease). A prefetched picture that nobody asked for while a whole scene came
    // and went is let go too: the disk cache holds it.
    void Release();
    // Keeps a picture through Release while it is held, Ready on its page, and that page's texture with it: for a
    // picture that stays up over a scene switch (the launch screen's backdrop, as the main screen comes in under it),
    // which would otherwise be let go and read back from the disk cache a frame later. A held picture takes a page of
    // its own from then on. Holds are counted; a picture no longer held goes at the next release.
    // A picture whose last hold ends before anything asked for it lets go of its drawing ahead too (the launch screen,
    // gone before a frame showed it): at once when the drawing is done, else as soon as it is. The disk cache has it
    // then; a Find that comes before reads the cache or draws the picture itself. A new hold or Prefetch keeps it.
    void HoldThroughRelease(std::string_view address);
    void EndHold(std::string_view address);
    // Releases when the pages hold more than the budget; true when it did. Within one scene pictures take the pages
    // in the order first shown and keep them, so a long stay on one screen would gather every window's pictures on
    // pages shared by all: memory would grow with each window, and a window opened late would draw from many pages
    // in many calls. A window's close is the moment to ask. When the frame before was drawn, the pages it drew from
    // stay, pictures and all, and only the others go: what still shows need not be read back, nor sent again.
    bool ReleaseOverBudget();
    // The renderer's word, after each frame, of the pages that the frame drew pictures from: none known for a frame
    // that was not drawn (a headless frame that nobody looks at).
    void NoteShown(std::span<const int> pages);
    void ForgetShown();
    // Moves on whenever the atlas is packed anew (a release, a change of scale): the pages of an earlier generation
    // are gone, and so are their textures' contents.
    uint64_t Generation() const { return generation_; }
    float Scale() const { return options_.scale; }

    const std::vector<AtlasPage>& Pages() const { return atlas_.Pages(); }
    // The renderer's word that a page's texture on the device holds its pixels: they are let go but for their alpha
    // (AtlasPage::AlphaAt), as the device keeps a copy, and the pictures written to the page later go to the texture
    // as pieces.
    void NoteSent(int page) { atlas_.LetGo(page); }
    // Puts a page's pixels back when they were let go, reading each of its pictures again from the disk cache into
    // its place: for a texture made again, or anything else that reads the page. True when it did.
    bool KeepPixels(int page) { return atlas_.Keep(page); }
    // Makes the texture of a page of one picture alone whose pixels it let go (a backdrop read back from the disk
    // cache is placed so), reading the picture again a band of rows at a time, so that its pixels never stand whole
    // beside the texture. Null for any other page, or when the picture cannot be read: KeepPixels then puts it back.
    TextureId SendInBands(int page, PageTextures& textures);
    // The pixels that the atlas pages hold, in bytes: what a release would give back, and again on the GPU.
    int64_t PageBytes() const;
    const Stats& GetStats() const { return stats_; }

private:
    enum class Kind { Svg, Alias };
    enum class State { Unused, Ready, Broken };
    struct Entry {
        Kind kind = Kind::Svg;
        std::filesystem::path file;
        State state = State::Unused;
        std::unique_ptr<Picture> picture;
        float rasterScale = 1;  // asked for, times the library's scale (SetRasterScale)
        float drawnAt = 1;      // what the pixels in the atlas are drawn at, while Ready
        bool alone = false;     // keeps a page of its own, as its pixels may be drawn again at another size
        int holds = 0;          // HoldThroughRelease's, less EndHold's
        bool deferred = false;  // Unused, and to be drawn only when shown or StartDeferred (Defer)
    };
    // What drawing one picture takes, all read beforehand, so that any thread can draw it.
    struct Recipe {
        std::string file;  // the SVG that is drawn: the picture's own, or an alias's original
        std::string text;
        std::optional<PictureAlias> alias;
        float scale = 1;
        uint64_t key = 0;  // of the disk cache
        // For a drawing on a thread of its own: the atlas's extrusion and what a page of its own adds around a
        // picture, to draw it into such a frame (FramedPicture); a margin under 0 draws it alone.
        int frameMargin = -1;
        int frameAround = 0;
    };
    // What a picture's pixels tell of it, found as they are put in place.
    struct PixelFacts {
        bool opaque = false;
        bool uniform = false;
    };
    // A picture drawn on a thread of its own into the frame of a page of its own (Atlas::AddFramed), and kept in the
    // disk cache by that thread: a backdrop's page is then the very bitmap it was drawn into.
    struct FramedPicture {
        SvgInfo info;
        Bitmap frame;
        glm::ivec2 size{0, 0};
        int margin = 0;
        PixelFacts facts;
        const Rgba8* First() const { return &frame.At(margin, margin); }
    };
    // What a thread of the library's gives back.
    struct Drawn {
        std::shared_ptr<const CachedPicture> picture;
        std::optional<FramedPicture> framed;
        bool fromCache = false;  // read from the disk cache or the writer's queue rather than drawn
    };
    // Where a picture's pixels are found: drawn (by a thread, or queued for the disk), or in an entry of the disk cache
    // still to read, which goes straight to its page.
    struct Source {
        std::optional<Recipe> recipe;
        std::shared_ptr<const CachedPicture> drawn;
        std::optional<FramedPicture> framed;
        std::optional<PictureCacheEntry> cached;
    };
    struct Pending {
        uint64_t key = 0;
        std::future<Drawn> drawn;
        // A Release has come since it began: it was begun for the scene that went then, or for the next one.
        bool sawRelease = false;
        // Its picture's last hold ended before anything asked for it: it goes once drawn (LetGoOfUnwantedDrawings).
        bool unwanted = false;
    };

    // Release, keeping the pages named (as well as those of held pictures) with every picture on them.
    void ReleaseBut(std::vector<int> keep);
    void LetGoOfUnaskedDrawings();
    // Lets go of the finished drawings marked unwanted: called as each frame ends, drawn or not.
    void LetGoOfUnwantedDrawings();
    void Scan();
    void ScanFolder(const std::filesystem::path& folder, std::span<const FolderListing> listed);
    bool Load(std::string_view address, Entry& entry);
    // Puts a picture read from the disk cache in its place: on a page of its own for one alone, else where Atlas::Add
    // finds room. False when the file fails to give its pixels.
    bool PlaceCached(std::string_view address, Entry& entry, PictureCacheEntry& cached);
    void Place(Entry& entry, const CachedPicture& made, AtlasPlacement placed);
    void Place(Entry& entry, const SvgInfo& info, glm::ivec2 size, AtlasPlacement placed, PixelFacts facts);
    // Of the picture of `size` whose rows start `stride` pixels apart from `first`.
    static PixelFacts FactsOf(const Rgba8* first, size_t stride, glm::ivec2 size);
    void MarkBroken(Entry& entry);
    void RestorePage(int page);
    // The picture, as a bitmap of its own, from what Seek found.
    std::shared_ptr<const CachedPicture> Make(std::string_view address, Source source);
    // What Make takes the pixels from, the disk cache's entry left unread.
    Source Seek(std::string_view address, const Entry& entry, std::string_view text, float factor);
    // Draws the recipe now, on this thread, and queues its write to the disk cache.
    std::shared_ptr<const CachedPicture> DrawNow(const Recipe& recipe);
    std::optional<Recipe> RecipeOf(const Entry& entry, std::string_view text, float factor);
    const Palette& GetPalette();
    // Draws the recipe; safe on any thread.
    static std::shared_ptr<const CachedPicture> Draw(const Recipe& recipe);
    // Draws the recipe into its frame and writes it to the cache: a prefetch's work, on its own thread.
    static Drawn DrawFramed(const Recipe& recipe, const PictureCache* cache);
    // Reads the recipe's picture from the disk cache into its frame, or draws it when the entry proves missing or
    // damaged: a prefetch's work for a picture the cache holds.
    static Drawn ReadFramed(const Recipe& recipe, const PictureCache* cache);
    // Reads the recipe's picture from the disk cache, or draws and keeps it when the cache lacks it: a redraw's work.
    static Drawn ReadOrDraw(const Recipe& recipe, const PictureCache* cache, PictureCacheWriter* writer);
    // Starts a thread that reads the recipe's picture from the disk cache or draws it, into the frame of a page of
    // its own, for address.
    void DrawAheadFramed(std::string_view address, Recipe recipe);
    // The picture of a frame as a bitmap of its own.
    static std::shared_ptr<const CachedPicture> Unframed(const FramedPicture& framed);

    Options options_;
    PictureCache cache_;
    Atlas atlas_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::optional<Palette> palette_;
    std::string paletteText_;
    Stats stats_;
    uint64_t generation_ = 0;
    std::vector<int> shown_;  // NoteShown's pages, while shownKnown_
    bool shownKnown_ = false;
    // What is drawn goes to the disk cache through it, so that no drawing waits for its write.
    PictureCacheWriter writer_;
    // Pictures being drawn by Prefetch or SetRasterScale, by address. Last, so that the library waits for them before
    // anything goes.
    std::map<std::string, Pending, std::less<>> pending_;
};

}  // namespace vr

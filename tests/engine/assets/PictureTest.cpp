#include "engine/assets/ContactSheet.h"
#include "engine/assets/PictureAsset.h"
#include "engine/assets/PictureLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include <unistd.h>

namespace vr {
namespace {

namespace fs = std::filesystem;

// Two flat squares side by side: the left one of class "left", the right one with the id "right".
constexpr std::string_view kTwoSquares = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"
     data-slice="4 5 6 7" data-pivot="0.25 0">
  <rect class="left" x="0" y="0" width="20" height="20" fill="#ff0000"/>
  <rect id="right" x="20" y="0" width="20" height="20" fill="#0000ff"/>
</svg>
)";

constexpr std::string_view kPalette = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">
  <rect class="swatch" id="gold" width="10" height="10" fill="#d4a017"/>
</svg>
)";

class Pictures : public testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        folder_ = fs::temp_directory_path() / fmt::format("vr-pictures-{}-{}", ::getpid(), counter++);
        fs::remove_all(folder_);
        Write("art/Palette.svg", kPalette);
        Write("art/Squares.svg", kTwoSquares);
    }
    void TearDown() override { fs::remove_all(folder_); }

    void Write(const std::string& name, std::string_view text) {
        const auto path = folder_ / "assets" / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    PictureLibrary::Options Options(float scale = 1) {
        PictureLibrary::Options options;
        options.root = folder_ / "assets";
        options.cache = folder_ / "cache";
        options.scale = scale;
        options.atlas.pageSize = 256;
        return options;
    }

    // A page that holds no pixels of its own (sent, or born so as a page of its own read from the disk cache while the
    // cache writer has finished with it) puts them back first.
    static Rgba8 PixelOf(PictureLibrary& library, const Picture& p, int x, int y) {
        library.KeepPixels(p.page);
        return library.Pages()[static_cast<size_t>(p.page)].bitmap.At(p.pixelOrigin.x + x, p.pixelOrigin.y + y);
    }

    // Waits, ten seconds at most, until the disk cache holds `count` entries drawn at `scale`, each written whole: the
    // writer keeps them on a thread of its own, and a picture asked for before it has written it is taken from its
    // queue rather than read back from the disk.
    bool CacheWritten(float scale, size_t count) const {
        const fs::path folder = folder_ / "cache" / fmt::format("x{:.3f}", scale);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (;;) {
            size_t written = 0;
            std::error_code error;
            for (const auto& entry : fs::directory_iterator(folder, error))
                written += entry.path().extension() == ".px";
            if (written >= count) return true;
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    fs::path folder_;
};

TEST_F(Pictures, RasterisesOnFirstUseAndReadsTheCacheAfterwards) {
    Write("art/Blue.alias", R"(<Alias of="art/Squares" crop="20 0 20 20"/>)");
    Rgba8 firstPixel;
    {
        PictureLibrary library(Options(2));
        EXPECT_EQ(library.Addresses(), (std::vector<std::string>{"art/Blue", "art/Palette", "art/Squares"}));
        const Picture* squares = library.Find("art/Squares");
        ASSERT_TRUE(squares && library.Find("art/Blue"));
        EXPECT_EQ(library.GetStats().rasterised, 2);
        EXPECT_EQ(squares->size, glm::vec2(40, 20));
        EXPECT_EQ(squares->pixelSize, glm::ivec2(80, 40));
        EXPECT_EQ(squares->slice, (Borders{4, 5, 6, 7}));
        EXPECT_EQ(squares->pivot, glm::vec2(0.25f, 0));
        firstPixel = PixelOf(library, *squares, 70, 10);
        EXPECT_EQ(firstPixel, (Rgba8{0, 0, 255, 255}));
    }
    {
        PictureLibrary library(Options(2));
        const Picture* squares = library.Find("art/Squares");
        ASSERT_TRUE(squares && library.Find("art/Blue"));
        EXPECT_EQ(library.GetStats().rasterised, 0);
        EXPECT_EQ(library.GetStats().cacheHits, 2);
        EXPECT_EQ(squares->slice, (Borders{4, 5, 6, 7}));
        EXPECT_EQ(squares->pivot, glm::vec2(0.25f, 0));
        EXPECT_EQ(PixelOf(library, *squares, 70, 10), firstPixel);
    }
    {
        // Another scale is another set of entries.
        PictureLibrary library(Options(1));
        library.Preload("art/S");
        EXPECT_EQ(library.GetStats().rasterised, 1);
        ASSERT_TRUE(library.Find("art/Squares"));
        EXPECT_EQ(library.GetStats().rasterised, 1);
    }
    // Changing the original misses both it and the alias made from it.
    Write("art/Squares.svg", std::string(kTwoSquares).replace(kTwoSquares.find("#0000ff"), 7, "#00ff00"));
    PictureLibrary library(Options(2));
    const Picture* blue = library.Find("art/Blue");
    ASSERT_TRUE(blue && library.Find("art/Squares"));
    EXPECT_EQ(library.GetStats().rasterised, 2);
    EXPECT_EQ(library.GetStats().cacheHits, 0);
    EXPECT_EQ(PixelOf(library, *blue, 5, 5), (Rgba8{0, 255, 0, 255}));
}

TEST_F(Pictures, DamagedCacheEntryIsRasterisedAgain) {
    { PictureLibrary(Options()).Find("art/Squares"); }
    for (const auto& file : fs::recursive_directory_iterator(folder_ / "cache")) {
        if (file.is_regular_file()) fs::resize_file(file.path(), fs::file_size(file.path()) / 2);
    }
    PictureLibrary library(Options());
    ASSERT_TRUE(library.Find("art/Squares"));
    EXPECT_EQ(library.GetStats().rasterised, 1);
}

// A picture comes out in its place, on a shared page or on one of its own, as Find draws it there (its pixels and the
// edge repeated around it) when a thread drew it into its frame beforehand, when it is read back from the disk cache
// that thread wrote, straight into the page, and when a thread read it from there into its frame. An entry a byte
// too long is a miss.
TEST_F(Pictures, APicturePrefetchedOrReadFromTheCacheFillsItsPlaceAsDrawn) {
    Write("art/Wide.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="30">
  <rect width="100" height="30" fill="#336699"/><circle cx="20" cy="15" r="12" fill="#ffcc00"/></svg>)");
    Write("art/Blue.alias", R"(<Alias of="art/Squares" crop="20 0 20 20" tint="#808080"/>)");
    const std::vector<std::string> addresses = {"art/Squares", "art/Wide", "art/Blue"};
    auto options = [&] {
        PictureLibrary::Options o = Options(2);
        o.atlas.pageSize = 128;  // the wide one, 200 by 60, takes a page of its own
        return o;
    };
    // The picture's place with its repeated edge, as a bitmap of its own (a page that holds none puts it back).
    auto placeOf = [](PictureLibrary& library, const Picture& p) {
        library.KeepPixels(p.page);
        const Bitmap& page = library.Pages()[static_cast<size_t>(p.page)].bitmap;
        Bitmap place(p.pixelSize.x + 2, p.pixelSize.y + 2);
        for (int y = 0; y < place.height; ++y)
            for (int x = 0; x < place.width; ++x)
                place.At(x, y) = page.At(p.pixelOrigin.x - 1 + x, p.pixelOrigin.y - 1 + y);
        return place;
    };
    auto expectAsDrawn = [&](PictureLibrary& library, const std::vector<Bitmap>& drawn, const char* pass) {
        for (size_t i = 0; i < addresses.size(); ++i) {
            const Picture* picture = library.Find(addresses[i]);
            ASSERT_TRUE(picture) << addresses[i] << ", " << pass;
            EXPECT_EQ(placeOf(library, *picture).pixels, drawn[i].pixels) << addresses[i] << ", " << pass;
        }
        const Picture* wide = library.Find("art/Wide");
        EXPECT_NE(library.Find("art/Squares")->page, wide->page) << pass;
        EXPECT_EQ(library.Pages()[static_cast<size_t>(wide->page)].size, glm::ivec2(203, 63)) << pass;
        EXPECT_TRUE(wide->opaque && !wide->uniform) << pass;
    };
    std::vector<Bitmap> drawn;
    {
        PictureLibrary::Options uncached = options();
        uncached.cache.clear();
        PictureLibrary library(uncached);
        for (const std::string& address : addresses) {
            const Picture* picture = library.Find(address);
            ASSERT_TRUE(picture) << address;
            drawn.push_back(placeOf(library, *picture));
        }
    }
    {
        PictureLibrary library(options());
        for (const std::string& address : addresses) library.Prefetch(address);
        expectAsDrawn(library, drawn, "prefetched");
        EXPECT_EQ(library.GetStats().rasterised, 3);
    }
    {
        PictureLibrary library(options());
        const Picture* wide = library.Find("art/Wide");
        ASSERT_TRUE(wide);
        EXPECT_TRUE(library.Pages()[static_cast<size_t>(wide->page)].bitmap.Empty())
            << "a page of its own read from the cache never holds the picture until something reads the page";
        expectAsDrawn(library, drawn, "from the cache");
        EXPECT_EQ(library.GetStats().cacheHits, 4) << "each once, and the wide one again as its page is read";
    }
    {
        PictureLibrary library(options());
        for (const std::string& address : addresses) library.Prefetch(address);
        expectAsDrawn(library, drawn, "prefetched from the cache");
        EXPECT_EQ(library.GetStats().cacheHits, 3);
        EXPECT_EQ(library.GetStats().rasterised, 0);
    }
    for (const auto& file : fs::recursive_directory_iterator(folder_ / "cache"))
        if (file.is_regular_file()) std::ofstream(file.path(), std::ios::binary | std::ios::app) << 'x';
    PictureLibrary library(options());
    for (const std::string& address : addresses) ASSERT_TRUE(library.Find(address));
    EXPECT_EQ(library.GetStats().rasterised, 3);
    EXPECT_EQ(library.GetStats().cacheHits, 0);
}

TEST_F(Pictures, AliasParametersAreApplied) {
    Write("art/Recoloured.alias", R"(<Alias of="art/Squares">
  <Recolour part="left" to="gold"/>
  <Recolour part="right" to="#00ff0080"/>
</Alias>)");
    Write("art/Half.alias", R"(<Alias of="art/Squares" scale="0.5" tint="#808080"/>)");
    Write("art/Flipped.alias", R"(<Alias of="art/Squares" flip="x"/>)");
    Write("art/Cut.alias", R"(<Alias of="art/Squares" crop="10 0 20 10" slice="1" pivot="0 1"/>)");
    PictureLibrary library(Options());

    const Picture* recoloured = library.Find("art/Recoloured");
    ASSERT_TRUE(recoloured);
    EXPECT_EQ(PixelOf(library, *recoloured, 5, 5), (Rgba8{0xd4, 0xa0, 0x17, 255}));
    const Rgba8 seeThrough = PixelOf(library, *recoloured, 35, 5);
    EXPECT_EQ(seeThrough.g, 255);
    EXPECT_NEAR(seeThrough.a, 128, 1);

    const Picture* half = library.Find("art/Half");
    ASSERT_TRUE(half);
    EXPECT_EQ(half->size, glm::vec2(20, 10));
    EXPECT_EQ(half->pixelSize, glm::ivec2(20, 10));
    EXPECT_EQ(half->slice, (Borders{2, 2.5f, 3, 3.5f}));
    EXPECT_EQ(PixelOf(library, *half, 2, 2), (Rgba8{128, 0, 0, 255}));

    const Picture* flipped = library.Find("art/Flipped");
    ASSERT_TRUE(flipped);
    EXPECT_EQ(PixelOf(library, *flipped, 5, 5), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(flipped->slice, (Borders{6, 5, 4, 7}));
    EXPECT_EQ(flipped->pivot, glm::vec2(0.75f, 0));

    const Picture* cut = library.Find("art/Cut");
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->size, glm::vec2(20, 10));
    EXPECT_EQ(PixelOf(library, *cut, 2, 2), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(PixelOf(library, *cut, 17, 2), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(cut->slice, (Borders{1, 1, 1, 1}));
    EXPECT_EQ(cut->pivot, glm::vec2(0, 1));
}

TEST_F(Pictures, ChangingScaleRedrawsInTheSameRecords) {
    PictureLibrary library(Options(1));
    const Picture* squares = library.Find("art/Squares");
    ASSERT_TRUE(squares);
    const uint64_t revision = library.Pages()[0].revision;
    library.SetScale(1.5f);
    EXPECT_EQ(squares, library.Find("art/Squares"));
    EXPECT_EQ(squares->pixelSize, glm::ivec2(60, 30));
    EXPECT_EQ(squares->size, glm::vec2(40, 20));
    EXPECT_NE(library.Pages()[0].revision, revision);
}

// A picture that its code shows at a share of its design size is drawn at that share: the same record, the same
// design size and borders, fewer pixels, on a page of its own. A new share keeps the pixels shown until it is taken,
// then replaces them on the same page, also after the page let go of its pixels, and survives a release.
TEST_F(Pictures, APictureDrawnAtItsOwnRasterScaleKeepsItsDesignSize) {
    PictureLibrary::Options uncached = Options(2);
    uncached.cache.clear();
    PictureLibrary reference(uncached);
    const Picture* atTwo = reference.Find("art/Squares");
    uncached.scale = 1;
    PictureLibrary referenceAtOne(uncached);
    const Picture* atOne = referenceAtOne.Find("art/Squares");
    ASSERT_TRUE(atTwo && atOne);
    auto expectPixelsOf = [&](PictureLibrary& library, const Picture& p, PictureLibrary& ref, const Picture& r) {
        ASSERT_EQ(p.pixelSize, r.pixelSize);
        for (int y = 0; y < r.pixelSize.y; ++y)
            for (int x = 0; x < r.pixelSize.x; ++x) ASSERT_EQ(PixelOf(library, p, x, y), PixelOf(ref, r, x, y));
    };

    PictureLibrary library(Options(2));
    ASSERT_TRUE(library.Find("art/Palette"));  // a shared page, which the picture must not join
    library.SetRasterScale("art/Squares", 0.5f);
    EXPECT_EQ(library.RasterScaleOf("art/Squares"), 0.5f);
    const Picture* squares = library.Find("art/Squares");
    ASSERT_TRUE(squares);
    EXPECT_EQ(squares->size, glm::vec2(40, 20));
    EXPECT_EQ(squares->slice, (Borders{4, 5, 6, 7}));
    EXPECT_EQ(squares->SliceInPixels(), glm::vec4(4, 7, 6, 5));
    expectPixelsOf(library, *squares, referenceAtOne, *atOne);
    const int page = squares->page;
    EXPECT_NE(page, library.Find("art/Palette")->page);
    ASSERT_EQ(library.Pages().size(), 2u);

    library.SetRasterScale("art/Squares", 1);
    EXPECT_EQ(squares->pixelSize, glm::ivec2(40, 20)) << "shown as it was until taken";
    EXPECT_EQ(library.RasterScaleOf("art/Squares"), 0.5f);
    library.TakeRasterScale("art/Squares");
    EXPECT_EQ(library.Find("art/Squares"), squares);
    EXPECT_EQ(squares->page, page);
    EXPECT_EQ(squares->size, glm::vec2(40, 20));
    EXPECT_EQ(squares->SliceInPixels(), glm::vec4(8, 14, 12, 10));
    EXPECT_EQ(library.RasterScaleOf("art/Squares"), 1.0f);
    EXPECT_EQ(library.Pages().size(), 2u) << "the new pixels took the old ones' page";
    EXPECT_EQ(library.Pages()[static_cast<size_t>(page)].size, glm::ivec2(83, 43));
    expectPixelsOf(library, *squares, reference, *atTwo);

    // Sent to the device, then asked for smaller: the page still reads back what it shows, and then takes the rest.
    library.NoteSent(page);
    EXPECT_TRUE(library.Pages()[static_cast<size_t>(page)].bitmap.Empty()) << "the device holds the pixels";
    library.SetRasterScale("art/Squares", 0.5f);
    ASSERT_TRUE(library.KeepPixels(page));
    expectPixelsOf(library, *squares, reference, *atTwo);
    const int hits = library.GetStats().cacheHits;
    library.TakeRasterScale("art/Squares");
    EXPECT_EQ(library.GetStats().cacheHits, hits + 1) << "read into its page from the disk cache";
    expectPixelsOf(library, *squares, referenceAtOne, *atOne);
    EXPECT_EQ(library.Pages()[static_cast<size_t>(page)].size, glm::ivec2(43, 23));
    // Its page, once sent, holds no pixels of ours either, and reads back the same.
    library.NoteSent(page);
    EXPECT_TRUE(library.Pages()[static_cast<size_t>(page)].bitmap.Empty());
    ASSERT_TRUE(library.KeepPixels(page));
    expectPixelsOf(library, *squares, referenceAtOne, *atOne);

    // Read back from the disk after the release, once the writer has written the half-size drawing.
    ASSERT_TRUE(CacheWritten(1, 1));
    library.Release();
    squares = library.Find("art/Squares");
    ASSERT_TRUE(squares);
    ASSERT_TRUE(library.KeepPixels(squares->page)) << "read back from the cache onto a page born let go";
    expectPixelsOf(library, *squares, referenceAtOne, *atOne);
    EXPECT_TRUE(library.Pages().size() == 1u && squares->page == 0);
    EXPECT_EQ(library.GetStats().failed, 0);
}

// A held picture comes through a release on its own page, in its place and Ready, while the rest go; the pages
// that come next take the free places, and once its hold ends the next release lets it go too.
TEST_F(Pictures, AHeldPictureStaysThroughAReleaseOnItsOwnPage) {
    Write("art/Blue.alias", R"(<Alias of="art/Squares" crop="20 0 20 20"/>)");
    PictureLibrary library(Options());
    ASSERT_TRUE(library.Find("art/Blue"));
    library.HoldThroughRelease("art/Squares");
    library.HoldThroughRelease("art/Squares");
    const Picture* squares = library.Find("art/Squares");
    ASSERT_TRUE(squares);
    const int page = squares->page;
    ASSERT_EQ(page, 1) << "a page of its own, after the shared one";
    const Picture before = *squares;
    const uint64_t revision = library.Pages()[1].revision;

    library.Release();
    EXPECT_TRUE(squares->Ready());
    EXPECT_EQ(squares->page, page);
    EXPECT_EQ(squares->uv.min, before.uv.min);
    ASSERT_EQ(library.Pages().size(), 2u);
    EXPECT_TRUE(library.Pages()[1].keptAtClear);
    EXPECT_EQ(library.Pages()[1].revision, revision);
    EXPECT_EQ(library.Pages()[0].size, glm::ivec2(0, 0)) << "the shared page went";
    EXPECT_EQ(PixelOf(library, *squares, 30, 10), (Rgba8{0, 0, 255, 255}));
    const Picture* blue = library.Find("art/Blue");
    ASSERT_TRUE(blue);
    EXPECT_EQ(blue->page, 0) << "the free place is taken first";
    EXPECT_EQ(library.Find("art/Squares"), squares);
    EXPECT_EQ(library.GetStats().cacheHits, 1) << "only the picture let go is read back";

    library.EndHold("art/Squares");
    library.Release();
    EXPECT_TRUE(squares->Ready()) << "held once more";
    library.EndHold("art/Squares");
    library.Release();
    EXPECT_FALSE(squares->Ready());
    EXPECT_TRUE(library.Pages().empty());
    ASSERT_TRUE(library.Find("art/Squares"));
    EXPECT_EQ(PixelOf(library, *squares, 30, 10), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(library.GetStats().failed, 0);
}

// Past the budget, a release keeps the pages that the frame last drawn drew from, each picture on them Ready in its
// place, and lets the others go; after a frame that was not drawn nothing is known to show, and every page goes.
TEST_F(Pictures, AReleasePastTheBudgetKeepsThePagesThatTheLastDrawnFrameDrewFrom) {
    Write("art/A.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">
<rect width="200" height="200" fill="#ff0000"/></svg>)");
    Write("art/B.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">
<rect width="200" height="200" fill="#0000ff"/></svg>)");
    PictureLibrary::Options options = Options();
    options.budgetBytes = int64_t{256} * 256 * 4 / 2;  // less than a page
    PictureLibrary library(options);
    const Picture* a = library.Find("art/A");
    const Picture* b = library.Find("art/B");
    ASSERT_TRUE(a && b);
    ASSERT_NE(a->page, b->page) << "a page each";
    const Picture before = *a;
    const uint64_t revision = library.Pages()[static_cast<size_t>(a->page)].revision;
    const int shown[] = {a->page};
    library.NoteShown(shown);

    EXPECT_TRUE(library.ReleaseOverBudget());
    EXPECT_TRUE(a->Ready());
    EXPECT_EQ(a->page, before.page);
    EXPECT_EQ(a->uv.min, before.uv.min);
    EXPECT_TRUE(library.Pages()[static_cast<size_t>(a->page)].keptAtClear);
    EXPECT_EQ(library.Pages()[static_cast<size_t>(a->page)].revision, revision);
    EXPECT_FALSE(b->Ready());
    ASSERT_TRUE(library.Find("art/B"));
    EXPECT_EQ(PixelOf(library, *b, 100, 100), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(PixelOf(library, *a, 100, 100), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(library.GetStats().cacheHits, 1) << "only the picture let go is read back";

    // A page that a release let go and a new picture took before the next frame was drawn is not the page it drew.
    library.Release();
    ASSERT_TRUE(library.Find("art/B"));
    ASSERT_EQ(b->page, before.page);
    EXPECT_TRUE(library.ReleaseOverBudget());
    EXPECT_FALSE(b->Ready());

    ASSERT_TRUE(library.Find("art/A"));
    library.NoteShown(shown);
    library.ForgetShown();
    EXPECT_TRUE(library.ReleaseOverBudget());
    EXPECT_FALSE(a->Ready());
    EXPECT_TRUE(library.Pages().empty());
}

// A release lets go of every page; a record keeps its address and comes back, from the disk cache, when it is next
// asked for, also by a sprite that held it, whose size and picture read again as they were.
TEST_F(Pictures, ReleasedPicturesComeBackFromTheCacheInTheirRecords) {
    Write("art/Blue.alias", R"(<Alias of="art/Squares" crop="20 0 20 20"/>)");
    PictureLibrary library(Options());
    PictureLibrary::Install(&library);
    const Picture* squares = library.Find("art/Squares");
    ASSERT_TRUE(squares && library.Find("art/Blue"));
    World world;
    auto& sprite = world.CreateNode("squares").Add<SpriteRenderer>();
    sprite.picture = "art/Squares";
    ASSERT_EQ(sprite.GetPicture(), squares);
    const uint64_t generation = library.Generation();
    library.Release();
    EXPECT_NE(library.Generation(), generation);
    EXPECT_TRUE(library.Pages().empty());
    EXPECT_FALSE(squares->Ready());
    EXPECT_EQ(sprite.GetPicture(), squares);
    EXPECT_TRUE(squares->Ready());
    EXPECT_EQ(sprite.DrawnSize(), glm::vec2(0.4f, 0.2f));
    EXPECT_EQ(PixelOf(library, *squares, 30, 10), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(library.Pages().size(), 1u) << "only what was asked for again is packed";
    EXPECT_EQ(library.GetStats().rasterised, 2);
    EXPECT_EQ(library.GetStats().cacheHits, 1);
}

// A picture knows whether every pixel of it is opaque, and whether all are one colour, as drawn and as read back from
// the cache, so that the renderer can tell what it hides and what it may read from one texel: a round one is neither,
// a crop of its middle is both, two squares side by side are opaque in two colours.
TEST_F(Pictures, APictureKnowsWhetherItIsWhollyOpaqueAndOfOneColour) {
    Write("art/Dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">
  <circle cx="10" cy="10" r="10" fill="#00ff00"/></svg>)");
    Write("art/Blue.alias", R"(<Alias of="art/Squares" crop="20 0 20 20"/>)");
    Write("art/Middle.alias", R"(<Alias of="art/Dot" crop="5 5 10 10"/>)");
    struct Case {
        const char* address;
        bool opaque, uniform;
    };
    for (const char* pass : {"drawn", "from the cache"}) {
        PictureLibrary library(Options());
        for (auto [address, opaque, uniform] : {Case{"art/Squares", true, false}, Case{"art/Blue", true, true},
                                                Case{"art/Dot", false, false}, Case{"art/Middle", true, true}}) {
            const Picture* picture = library.Find(address);
            ASSERT_TRUE(picture) << address;
            EXPECT_EQ(picture->opaque, opaque) << address << ", " << pass;
            EXPECT_EQ(picture->uniform, uniform) << address << ", " << pass;
        }
    }
}

// A prefetched picture is drawn once, on its own thread, and found as if Find had drawn it; the drawing is kept in the
// cache even when nothing asks for it before the library goes, and a picture the cache holds is read, not drawn.
TEST_F(Pictures, PrefetchedPicturesAreDrawnOnceAndFoundAsIfDrawnInFind) {
    Write("art/Blue.alias", R"(<Alias of="art/Squares" crop="20 0 20 20" tint="#808080"/>)");
    Write("art/Loop.alias", R"(<Alias of="art/Blue"/>)");
    PictureLibrary::Options uncached = Options(2);
    uncached.cache.clear();
    PictureLibrary reference(uncached);
    const Picture* refSquares = reference.Find("art/Squares");
    const Picture* refBlue = reference.Find("art/Blue");
    ASSERT_TRUE(refSquares && refBlue);

    test::ExpectLoggedErrors({"must name an SVG picture, not another alias"});
    {
        PictureLibrary library(Options(2));
        for (std::string_view address : {"art/Squares", "art/Blue", "art/Squares", "art/Unknown", "art/Loop"})
            library.Prefetch(address);
        EXPECT_EQ(library.GetStats().failed, 1) << "a broken alias is found broken at once, and said once";
        EXPECT_EQ(library.Find("art/Loop"), nullptr);
        for (auto [address, ref] : {std::pair{"art/Squares", refSquares}, std::pair{"art/Blue", refBlue}}) {
            const Picture* found = library.Find(address);
            ASSERT_TRUE(found) << address;
            EXPECT_EQ(found->pixelSize, ref->pixelSize) << address;
            EXPECT_EQ(found->size, ref->size) << address;
            for (int y = 0; y < ref->pixelSize.y; ++y)
                for (int x = 0; x < ref->pixelSize.x; ++x)
                    ASSERT_EQ(PixelOf(library, *found, x, y), PixelOf(reference, *ref, x, y)) << address;
        }
        EXPECT_EQ(library.GetStats().rasterised, 2);
        EXPECT_EQ(library.GetStats().cacheHits, 0);
        EXPECT_EQ(library.GetStats().failed, 1);
    }
    fs::remove_all(folder_ / "cache");
    { PictureLibrary(Options(2)).Prefetch("art/Squares"); }
    PictureLibrary library(Options(2));
    library.Prefetch("art/Squares");
    ASSERT_TRUE(library.Find("art/Squares"));
    EXPECT_EQ(library.GetStats().rasterised, 0) << "the cache held it, so the prefetch read it from there";
    EXPECT_EQ(library.GetStats().cacheHits, 1);
}

// A deferred picture is not drawn while only its sizes are asked for (a native size, an asset load): it answers with
// its design size, borders and pivot and no pixels. Drawn on screen (Find) it is drawn then; StartDeferred draws the
// others on threads, found as drawn. One the cache holds is not deferred at all.
TEST_F(Pictures, ADeferredPictureGivesItsSizesUndrawnUntilShownOrStarted) {
    Write("art/Blue.alias", R"(<Alias of="art/Squares" crop="20 0 20 20"/>)");
    {
        PictureLibrary library(Options(2));
        library.Defer("art/Squares");
        library.Defer("art/Blue");
        const Picture* squares = library.FindSized("art/Squares");
        const Picture* blue = library.FindSized("art/Blue");
        ASSERT_TRUE(squares && blue);
        EXPECT_FALSE(squares->Ready());
        EXPECT_EQ(squares->size, glm::vec2(40, 20));
        EXPECT_EQ(squares->slice, (Borders{4, 5, 6, 7}));
        EXPECT_EQ(squares->pivot, glm::vec2(0.25f, 0));
        EXPECT_EQ(blue->size, glm::vec2(20, 20));
        EXPECT_EQ(library.GetStats().rasterised, 0);
        EXPECT_TRUE(library.Pages().empty());

        EXPECT_EQ(library.Find("art/Squares"), squares) << "the same record, drawn as it is shown";
        EXPECT_TRUE(squares->Ready());
        EXPECT_EQ(PixelOf(library, *squares, 70, 10), (Rgba8{0, 0, 255, 255}));
        EXPECT_FALSE(blue->Ready());
        library.StartDeferred();
        EXPECT_EQ(library.FindSized("art/Blue"), blue) << "once started, asking for its sizes places it";
        EXPECT_TRUE(blue->Ready());
        EXPECT_EQ(PixelOf(library, *blue, 5, 5), (Rgba8{0, 0, 255, 255}));
        EXPECT_EQ(library.GetStats().rasterised, 2);
    }
    PictureLibrary library(Options(2));
    library.Defer("art/Squares");
    const Picture* squares = library.FindSized("art/Squares");
    ASSERT_TRUE(squares);
    EXPECT_TRUE(squares->Ready()) << "the cache holds it, so it is read at once";
    EXPECT_EQ(library.GetStats().cacheHits, 1);
}

// A prefetched picture outlives the scene switch after it began, since it is begun for the next scene; one that a
// whole scene passed by without asking for lets its pixels go at the next switch, and is then read back from the disk
// cache the same, where a drawing still held is taken as it is.
TEST_F(Pictures, APrefetchNobodyAskedForThroughAWholeSceneGoesAtTheNextRelease) {
    PictureLibrary::Options uncached = Options(2);
    uncached.cache.clear();
    PictureLibrary reference(uncached);
    const Picture* refSquares = reference.Find("art/Squares");
    ASSERT_TRUE(refSquares);
    auto drawnToDisk = [&] {
        ASSERT_TRUE(CacheWritten(2, 1));
        // the drawing's thread ends just after it hands the picture on
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    };
    for (int releases : {1, 2}) {
        fs::remove_all(folder_ / "cache");
        PictureLibrary library(Options(2));
        library.Prefetch("art/Squares");
        drawnToDisk();
        for (int i = 0; i < releases; ++i) library.Release();
        const Picture* found = library.Find("art/Squares");
        ASSERT_TRUE(found);
        EXPECT_EQ(library.GetStats().rasterised, releases == 1 ? 1 : 0) << releases << " releases";
        EXPECT_EQ(library.GetStats().cacheHits, releases == 1 ? 0 : 1) << releases << " releases";
        ASSERT_EQ(found->pixelSize, refSquares->pixelSize);
        for (int y = 0; y < found->pixelSize.y; ++y)
            for (int x = 0; x < found->pixelSize.x; ++x)
                ASSERT_EQ(PixelOf(library, *found, x, y), PixelOf(reference, *refSquares, x, y)) << releases;
    }
}

// A held picture prefetched for a screen that goes before anything asks for it (the launch screen opened and closed
// before a frame drew it) lets its drawing go: a later Find reads the disk cache, drawn or not by then, where a
// picture still held takes the drawing as it is. Its pixels are the same either way.
TEST_F(Pictures, APrefetchWhoseLastHoldEndsUnaskedLetsItsDrawingGo) {
    PictureLibrary::Options uncached = Options(2);
    uncached.cache.clear();
    PictureLibrary reference(uncached);
    const Picture* ref = reference.Find("art/Squares");
    ASSERT_TRUE(ref);
    struct Case {
        int holds;
        int ended;
        bool drawingTaken;
    };
    for (const Case c : {Case{1, 1, false}, Case{2, 1, true}, Case{1, 0, true}}) {
        fs::remove_all(folder_ / "cache");
        PictureLibrary library(Options(2));
        for (int i = 0; i < c.holds; ++i) library.HoldThroughRelease("art/Squares");
        library.Prefetch("art/Squares");
        for (int i = 0; i < c.ended; ++i) library.EndHold("art/Squares");
        if (!c.drawingTaken) {
            // The prefetch's thread writes the disk cache as it ends; the drawing goes as a frame ends after that.
            ASSERT_TRUE(CacheWritten(2, 1));
            library.ForgetShown();
        }
        const Picture* found = library.Find("art/Squares");
        ASSERT_TRUE(found);
        EXPECT_EQ(library.GetStats().rasterised, c.drawingTaken ? 1 : 0)
            << c.holds << " holds, " << c.ended << " ended";
        EXPECT_EQ(library.GetStats().cacheHits, c.drawingTaken ? 0 : 1) << c.holds << " holds, " << c.ended << " ended";
        ASSERT_EQ(found->pixelSize, ref->pixelSize);
        for (int y = 0; y < found->pixelSize.y; ++y)
            for (int x = 0; x < found->pixelSize.x; ++x)
                ASSERT_EQ(PixelOf(library, *found, x, y), PixelOf(reference, *ref, x, y)) << c.holds << " holds";
    }
}

// The pictures queued for the disk cache are all written, each to its own entry, before the writer goes: a launch's
// pictures are drawn, shown and left to it, and the next launch reads them back.
TEST_F(Pictures, TheCacheWriterWritesEveryQueuedPictureBeforeItGoes) {
    const PictureCache cache(folder_ / "cache");
    constexpr int kPictures = 8;
    {
        PictureCacheWriter writer(cache);
        for (int i = 0; i < kPictures; ++i) {
            CachedPicture picture;
            picture.info.size = {150, 100};
            picture.pixels = Bitmap(300, 200);
            picture.pixels.At(1, 2) = {static_cast<uint8_t>(i), 0, 0, 255};
            writer.Store(2, static_cast<uint64_t>(i), std::make_shared<const CachedPicture>(std::move(picture)));
        }
    }
    for (int i = 0; i < kPictures; ++i) {
        const std::optional<CachedPicture> written = cache.Load(2, static_cast<uint64_t>(i));
        ASSERT_TRUE(written) << i;
        EXPECT_EQ(written->info.size, glm::vec2(150, 100));
        EXPECT_EQ(written->pixels.At(1, 2), (Rgba8{static_cast<uint8_t>(i), 0, 0, 255})) << i;
    }
}

// A page whose texture holds its pixels lets them go but for their alpha. They come back from the disk cache as they
// were, when asked for, or before another picture is written into an older page; the newest page keeps the pictures
// written to it after that as pieces, which read and hit-test as the page would, until its texture has them too.
TEST_F(Pictures, SentPagesLetGoOfTheirPixelsAndReadThemBackAsTheyWere) {
    auto svg = [](int w, int h, std::string_view fill) {
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">
  <rect width="{0}" height="{1}" fill="{2}"/><circle cx="30" cy="30" r="25.5" fill="#00ff00"/>
</svg>)",
                           w, h, fill);
    };
    Write("art/Wide.svg", svg(200, 100, "#ff000080"));
    Write("art/Tall.svg", svg(240, 200, "#0000ff"));
    Write("art/Flat.svg", svg(200, 100, "#ffffff40"));
    PictureLibrary library(Options());
    const Picture* wide = library.Find("art/Wide");
    ASSERT_TRUE(wide && library.Find("art/Tall"));
    ASSERT_EQ(wide->page, 0);
    ASSERT_EQ(library.Pages().size(), 2u);
    const Bitmap before = library.Pages()[0].bitmap;
    const Bitmap newest = library.Pages()[1].bitmap;
    const int64_t bytes = library.PageBytes();

    library.NoteSent(1);
    ASSERT_TRUE(library.Pages()[1].LetGo()) << "the newest page too";
    for (int y = 0; y < newest.height; ++y)
        for (int x = 0; x < newest.width; ++x)
            ASSERT_EQ(library.Pages()[1].AlphaAt(x, y), newest.At(x, y).a) << x << "," << y;
    library.NoteSent(0);
    const AtlasPage& page = library.Pages()[0];
    ASSERT_TRUE(page.LetGo());
    EXPECT_TRUE(page.bitmap.pixels.empty());
    EXPECT_EQ(library.PageBytes(), bytes) << "the budget still counts the device's copy";
    for (int y = 0; y < before.height; ++y)
        for (int x = 0; x < before.width; ++x) ASSERT_EQ(page.AlphaAt(x, y), before.At(x, y).a) << x << "," << y;

    EXPECT_TRUE(library.KeepPixels(0));
    EXPECT_FALSE(library.KeepPixels(0));
    EXPECT_TRUE(page.bitmap.pixels == before.pixels);
    EXPECT_EQ(library.GetStats().cacheHits, 1);

    library.NoteSent(0);
    const Picture* flat = library.Find("art/Flat");
    ASSERT_TRUE(flat);
    ASSERT_EQ(flat->page, 0) << "only the first page has room for it";
    EXPECT_FALSE(page.LetGo());
    for (int y = 0; y < wide->pixelSize.y; ++y)
        for (int x = 0; x < wide->pixelSize.x; ++x)
            ASSERT_EQ(PixelOf(library, *wide, x, y), before.At(wide->pixelOrigin.x + x, wide->pixelOrigin.y + y));
    EXPECT_EQ(PixelOf(library, *flat, 100, 80), (Rgba8{255, 255, 255, 0x40}));

    // The newest page, let go, takes a picture as a piece: nothing is read back for it, and it hit-tests at once.
    const Picture* squares = library.Find("art/Squares");
    ASSERT_TRUE(squares);
    ASSERT_EQ(squares->page, 1) << "room is left under the tall one";
    const AtlasPage& open = library.Pages()[1];
    EXPECT_TRUE(open.LetGo());
    EXPECT_EQ(open.pieces.size(), 1u);
    EXPECT_EQ(library.GetStats().cacheHits, 2) << "only the first page was read back";
    EXPECT_EQ(open.AlphaAt(squares->pixelOrigin.x + 5, squares->pixelOrigin.y + 5), 255);
    EXPECT_EQ(open.AlphaAt(squares->pixelOrigin.x + squares->pixelSize.x + 1, squares->pixelOrigin.y + 5), 0)
        << "the padding";
    // Sent again, the piece goes and its alpha stays; read back, the page has both pictures as they were.
    library.NoteSent(1);
    EXPECT_TRUE(open.pieces.empty());
    EXPECT_EQ(open.AlphaAt(squares->pixelOrigin.x + 5, squares->pixelOrigin.y + 5), 255);
    EXPECT_TRUE(library.KeepPixels(1));
    for (int y = 0; y < newest.height; ++y)
        for (int x = 0; x < newest.width; ++x) {
            const bool inSquares = x >= squares->pixelOrigin.x - 1 && y >= squares->pixelOrigin.y - 1 &&
                                   x <= squares->pixelOrigin.x + squares->pixelSize.x &&
                                   y <= squares->pixelOrigin.y + squares->pixelSize.y;
            if (inSquares) continue;
            ASSERT_EQ(open.bitmap.At(x, y), newest.At(x, y)) << x << "," << y;
        }
    EXPECT_EQ(PixelOf(library, *squares, 2, 2), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(PixelOf(library, *squares, 30, 2), (Rgba8{0, 0, 255, 255}));
}

// A broken picture logs where it is broken and gives none; the others still load.
TEST_F(Pictures, MalformedSourcesGiveFileAndLine) {
    struct Case {
        const char* file;
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"bad/Unclosed.svg", "<svg width=\"10\" height=\"10\">\n  <g>\n  <rect/>\n</svg>\n", "Unclosed.svg:4:"},
        {"bad/NoSize.svg", "<?xml version=\"1.0\"?>\n<svg viewBox=\"0 0 10 10\"/>\n",
         "NoSize.svg:2: <svg> needs a width"},
        {"bad/Slice.svg", "<svg width=\"10\" height=\"10\"\n data-slice=\"8\"/>", "Slice.svg:1: the slice borders"},
        {"bad/Attribute.alias", "<!-- wrong -->\n<Alias of=\"art/Squares\" size=\"2\"/>",
         "Attribute.alias:2: <Alias> has no attribute \"size\""},
        {"bad/Colour.alias", "<Alias of=\"art/Squares\">\n\n  <Recolour part=\"left\" to=\"mauve\"/>\n</Alias>",
         "Colour.alias:3: to=\"mauve\""},
        {"bad/Part.alias", "<Alias of=\"art/Squares\">\n  <Recolour part=\"middle\" to=\"gold\"/>\n</Alias>",
         "Part.alias:2:"},
        {"bad/Nowhere.alias", "\n<Alias of=\"art/Circle\"/>", "Nowhere.alias:2: of=\"art/Circle\""},
        {"bad/OfAlias.alias", "<Alias of=\"bad/Part\"/>",
         "OfAlias.alias:1: of=\"bad/Part\" must name an SVG picture, not another alias"},
        {"bad/Crop.alias", "<Alias of=\"art/Squares\" crop=\"30 0 20 20\"/>", "Crop.alias:1: the crop reaches outside"},
        {"bad/Broken.alias", "<Alias of=\"art/Squares\">\n<Recolour part=\"left\" to=\"gold\">\n</Alias>",
         "Broken.alias:3:"},
    };
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        Write(c.file, c.text);
        expected.push_back(c.error);
    }
    test::ExpectLoggedErrors(expected);
    PictureLibrary library(Options());
    for (const auto& c : cases) {
        std::string address = fs::path(c.file).replace_extension().generic_string();
        EXPECT_TRUE(library.Has(address));
        EXPECT_FALSE(library.Find(address)) << address;
        EXPECT_FALSE(library.Find(address)) << "a broken picture is reported once";
    }
    EXPECT_TRUE(library.Find("art/Squares"));
    EXPECT_FALSE(library.Find("art/Unknown"));
    EXPECT_EQ(library.GetStats().failed, static_cast<int>(std::size(cases)));

    std::vector<std::string> errors;
    for (const auto& m : test::LoggedMessages()) {
        for (const auto& c : cases) {
            if (m.find(c.error) != std::string::npos) errors.push_back(c.error);
        }
    }
    EXPECT_EQ(errors.size(), std::size(cases)) << "each broken picture logs its own error, once";
}

TEST_F(Pictures, LoadThroughTheAssetStore) {
    Write("art/Broken.svg", "<svg width=\"10\">\n</svg>");
    test::ExpectLoggedErrors({"Broken.svg:1: <svg> needs a width"});
    PictureLibrary library(Options());
    AssetStore store({folder_ / "assets"});
    RegisterPictureLoaders(store, library);
    auto squares = store.LoadNowAs<PictureAsset>("art/Squares");
    ASSERT_TRUE(squares);
    EXPECT_EQ(squares->picture, library.Find("art/Squares"));
    EXPECT_FALSE(store.LoadNowAs<PictureAsset>("art/Broken"));
}

// The picture's UVs are in the renderer's units (v up) and its borders in page pixels for a nine-slice draw.
TEST_F(Pictures, RecordsSpeakTheRenderersUnits) {
    PictureLibrary library(Options(2));
    const Picture* p = library.Find("art/Squares");
    ASSERT_TRUE(p);
    const glm::vec2 page(library.Pages()[0].bitmap.width, library.Pages()[0].bitmap.height);
    EXPECT_FLOAT_EQ(p->uv.min.x, static_cast<float>(p->pixelOrigin.x) / page.x);
    EXPECT_FLOAT_EQ(p->uv.max.y, 1.0f - static_cast<float>(p->pixelOrigin.y) / page.y);
    EXPECT_FLOAT_EQ(p->uv.min.y, 1.0f - static_cast<float>(p->pixelOrigin.y + p->pixelSize.y) / page.y);
    EXPECT_EQ(p->SliceInPixels(), glm::vec4(8, 14, 12, 10));

    // Stretched on the contact sheet, the borders keep their pixels and the middle stretches.
    Bitmap target(200, 40);
    DrawPicture(target, library, *p, 0, 0, 200, 40);
    EXPECT_EQ(target.At(7, 20), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(target.At(199 - 11, 20), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(target.At(103, 20), (Rgba8{255, 0, 0, 255}));  // the middle 60 px spread over 180
    EXPECT_EQ(target.At(105, 20), (Rgba8{0, 0, 255, 255}));
}

// The pictures of a screen opened later keep to the newest page, not into the gaps that earlier screens left on
// older pages, so that they draw in one batch.
TEST(Atlas, LaterPicturesKeepToTheNewestPage) {
    Atlas atlas({.pageSize = 128, .extrude = 0, .padding = 0});
    // An earlier screen: a picture that leaves strips on the first page, and one too large for them.
    EXPECT_EQ(atlas.Add(Bitmap(100, 100)).page, 0);
    EXPECT_EQ(atlas.Add(Bitmap(60, 60)).page, 1);
    // A later screen's small pictures would fit the first page's strips.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(atlas.Add(Bitmap(10, 10)).page, 1) << i;
    // Once the newest page is full, the gaps on older pages are filled before a page is opened.
    EXPECT_EQ(atlas.Add(Bitmap(120, 80)).page, 2);
    EXPECT_EQ(atlas.Add(Bitmap(20, 20)).page, 2);
    EXPECT_EQ(atlas.Add(Bitmap(20, 110)).page, 0);
    EXPECT_EQ(atlas.Pages().size(), 3u);
}

// A big picture that finds no room takes a page of its own, sized to it, and leaves the newest page to the pictures
// after it; one that still fits the newest page goes there.
TEST(Atlas, ABigPictureWithNoRoomTakesAPageSizedToIt) {
    Atlas atlas({.pageSize = 128, .extrude = 1, .padding = 1, .ownPageFrom = 70 * 70});
    EXPECT_EQ(atlas.Add(Bitmap(20, 20)).page, 0);
    EXPECT_EQ(atlas.Add(Bitmap(70, 70)).page, 0) << "the newest page has room for it";
    const AtlasPlacement big = atlas.Add(Bitmap(100, 90));
    ASSERT_EQ(big.page, 1);
    EXPECT_EQ(atlas.Pages()[1].size, glm::ivec2(100 + 3, 90 + 3)) << "its cell: extrusion on each side, then padding";
    EXPECT_EQ(atlas.Add(Bitmap(30, 30)).page, 0) << "the newest page is still the one the next pictures go to";
    EXPECT_TRUE(atlas.IsNewest(0));
    EXPECT_EQ(atlas.Add(Bitmap(64, 64)).page, 2) << "below the mark, a picture with no room opens a whole page";
    EXPECT_EQ(atlas.Pages()[2].size, glm::ivec2(128, 128));
}

TEST(Atlas, PacksWithoutOverlapKeepingPaddingAndExtrusion) {
    Atlas atlas({.pageSize = 128, .extrude = 2, .padding = 3});
    std::mt19937 random(7);
    struct Placed {
        AtlasPlacement at;
        int w, h;
    };
    std::vector<Placed> placed;
    for (int i = 0; i < 120; ++i) {
        const int w = 1 + static_cast<int>(random() % 40), h = 1 + static_cast<int>(random() % 40);
        Bitmap picture(w, h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x)
                picture.At(x, y) = {static_cast<uint8_t>(i), static_cast<uint8_t>(x), static_cast<uint8_t>(y), 255};
        }
        placed.push_back({atlas.Add(picture), w, h});
    }
    Bitmap huge(300, 20);
    const AtlasPlacement own = atlas.Add(huge);
    EXPECT_EQ(atlas.Pages()[static_cast<size_t>(own.page)].bitmap.width, 300 + 2 * 2 + 3);
    ASSERT_GT(atlas.Pages().size(), 2u);

    // Each picture's pixels, and its extrusion, are where the placement says, untouched by any later picture.
    for (size_t i = 0; i < placed.size(); ++i) {
        const auto& [at, w, h] = placed[i];
        const Bitmap& page = atlas.Pages()[static_cast<size_t>(at.page)].bitmap;
        ASSERT_GE(at.x, 2);
        ASSERT_GE(at.y, 2);
        ASSERT_LE(at.x + w + 2, page.width);
        ASSERT_LE(at.y + h + 2, page.height);
        EXPECT_EQ(page.At(at.x + w - 1, at.y + h - 1),
                  (Rgba8{static_cast<uint8_t>(i), static_cast<uint8_t>(w - 1), static_cast<uint8_t>(h - 1), 255}));
        EXPECT_EQ(page.At(at.x - 2, at.y - 2), (Rgba8{static_cast<uint8_t>(i), 0, 0, 255}));
        EXPECT_EQ(page.At(at.x + w + 1, at.y), (Rgba8{static_cast<uint8_t>(i), static_cast<uint8_t>(w - 1), 0, 255}));
    }
    // Cells (picture, extrusion and padding) never overlap, so extruded borders are at least the padding apart.
    for (size_t i = 0; i < placed.size(); ++i) {
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const auto& a = placed[i];
            const auto& b = placed[j];
            if (a.at.page != b.at.page) continue;
            const bool apart = a.at.x + a.w + 2 + 3 <= b.at.x - 2 || b.at.x + b.w + 2 + 3 <= a.at.x - 2 ||
                               a.at.y + a.h + 2 + 3 <= b.at.y - 2 || b.at.y + b.h + 2 + 3 <= a.at.y - 2;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
    }
}

}  // namespace
}  // namespace vr

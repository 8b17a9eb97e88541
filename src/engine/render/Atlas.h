// Packs pictures into square atlas pages so that the renderer can draw many of them in one batch. Each picture is
// surrounded by copies of its own edge pixels (extrusion), so that filtering at its border never samples a
// neighbour, and then by transparent padding.
#pragma once
#include "engine/render/AlphaRuns.h"
#include "engine/render/Bitmap.h"
#include "engine/render/PageChanges.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace vr {

struct AtlasPage {
    Bitmap bitmap;          // empty while the page's pixels are let go (Atlas::LetGo)
    AlphaRuns alpha;        // the alpha of the pixels let go, for hit tests
    glm::ivec2 size{0, 0};  // in pixels, whether they are held or let go
    uint64_t revision = 0;  // changes on every write, never repeating, even across Clear: the renderer uploads a page
                            // whose revision it has not seen
    PageChanges changes;    // where each revision wrote, so that an upload sends only what changed
    // While the pixels are let go: the revision the page stood at when they went, which its texture held, and the
    // pictures written into it since, each with its border, until the texture has them too.
    uint64_t letGoAt = 0;
    std::vector<PagePiece<Bitmap>> pieces;
    // The page was born let go (Atlas::Options::bornLetGo): its pieces are all it ever held, so a texture made blank
    // and given them holds the page, and so does a bitmap.
    bool blankAtLetGo = false;
    // The page came through the latest Clear with its picture (one kept), so a texture made of it before that still
    // holds what it shows.
    bool keptAtClear = false;

    bool LetGo() const { return bitmap.Empty() && size.x > 0; }
    uint8_t AlphaAt(int x, int y) const;
};

struct AtlasPlacement {
    int page = -1;
    int x = 0, y = 0;  // top-left of the picture's own pixels in the page
};

class Atlas {
public:
    static constexpr int kPageSize = 2048;

    struct Options {
        int pageSize = kPageSize;
        int extrude = 1;  // edge pixels repeated around each picture
        int padding = 1;  // transparent pixels between the extruded borders of two pictures
        // A picture of at least this many pixels that finds no room on a page gets a page of its own, sized to it,
        // rather than open a whole page for itself; 0 opens a whole page for any picture that fits one.
        int64_t ownPageFrom = 0;
        // A new page that takes many pictures starts with its pixels let go: the pictures written to it are kept as
        // pieces until its texture has them, so that no whole page is held on both sides of the upload. For pages
        // that a device will hold; until one is sent, its pieces are its pixels.
        bool bornLetGo = false;
    };

    Atlas();
    explicit Atlas(Options options);
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    // Copies the picture into the newest page if it has room, else into the first page with room, opening a new
    // page when none has. Pictures come in the order screens first show them, so a screen's new pictures keep to
    // the newest page and draw in few batches, where filling the gaps that earlier screens left on every older page
    // would scatter them. A picture larger than a page gets a page of its own, sized to fit, and so does one of
    // `ownPageFrom` pixels or more that no page has room for.
    AtlasPlacement Add(const Bitmap& picture);
    // The same for a picture of `size` whose pixels `write` puts in place itself, row by row where they go (a
    // page's pixels, or a piece while they are let go), so that a picture read from a file needs no bitmap of its
    // own on the way. Its border is repeated after.
    using PixelWriter = std::function<void(PixelRows)>;
    AtlasPlacement Add(glm::ivec2 size, const PixelWriter& write);
    // Gives the picture a page of its own, sized to it, whatever room the other pages have: for a picture whose
    // pixels will be drawn again at another size (Replace), which then leaves no hole behind.
    AtlasPlacement AddAlone(const Bitmap& picture);
    AtlasPlacement AddAlone(glm::ivec2 size, const PixelWriter& write);
    // Gives a picture of `size` a page of its own that never holds its pixels: born let go, with `alpha` (the whole
    // page's, border and padding included) for hit tests. Its texture is filled by whoever can read the pixels again
    // a band at a time (a picture in the disk cache), or, when the page's pixels are needed whole, through the
    // restorer; so a backdrop read back never stands whole beside its texture.
    AtlasPlacement AddAloneLetGo(glm::ivec2 size, AlphaRuns alpha);
    // The same for a picture drawn into its frame: a bitmap of the size of a page of its own, the picture at the
    // extrusion's width from its top-left, the rest clear. Where the picture takes a page of its own (`alone`, or as
    // Add would give it one) the frame becomes that page as it stands, with no copy; else it is copied as Add would.
    AtlasPlacement AddFramed(Bitmap frame, bool alone);
    // The size of a page of its own for a picture of `size`.
    glm::ivec2 FrameSize(glm::ivec2 size) const;
    // Puts another picture in place of the one that a page made by AddAlone holds; the page takes its size, and its
    // texture is made again.
    AtlasPlacement Replace(int page, const Bitmap& picture);
    // The same for a picture drawn into its frame (as AddFramed takes it): the frame becomes the page, with no copy.
    AtlasPlacement ReplaceFramed(int page, Bitmap frame);
    // Whether the page was made for one picture alone (by AddAlone, or as one too big to share).
    bool Alone(int page) const;
    // Forgets every picture and page (a change of scale repacks everything), but for the pages named in `keep`: those
    // stay in their places, page numbers, pictures and room and all, for pictures shown across the clear. New pages
    // take the free places first; the newest page stays the newest if it is kept.
    void Clear(std::span<const int> keep = {});

    // Frees a page's pixels but for their alpha, when its texture holds them: the pictures written to it after that
    // are kept as pieces until the texture holds them too (a second call lets go of those). A page whose pixels
    // are let go takes pictures still: the newest page, which the next pictures go to, keeps them as pieces; any
    // other has its pixels put back first, through the restorer, so that filling a gap on an old page costs what it
    // did when the page was whole.
    void LetGo(int page);
    // Called with a page whose pixels were let go, whenever its owner needs the pixels whole again. It calls Restore,
    // then writes each picture the page held back where it was (Put). A page born let go needs none: its pieces are
    // all it holds.
    void SetRestorer(std::function<void(int page)> restorer) { restorer_ = std::move(restorer); }
    void Restore(int page);
    void Put(int page, const Bitmap& picture, int x, int y);
    void Put(int page, glm::ivec2 size, const PixelWriter& write, int x, int y);
    // Puts a page's pixels back when they were let go; true when it did.
    bool Keep(int page);
    bool IsNewest(int page) const { return page == open_; }

    const std::vector<AtlasPage>& Pages() const { return pages_; }
    const Options& GetOptions() const { return options_; }

private:
    struct Packer;

    // Writes the picture with its border at x, y: into the page's pixels, or as a piece while they are let go.
    void Blit(AtlasPage& page, glm::ivec2 size, const PixelWriter& write, int x, int y);
    AtlasPage MakePage(glm::ivec2 size, bool letGo, Bitmap pixels = {}) const;
    // Add's placement on a page shared with other pictures; none when the picture is to have a page of its own.
    std::optional<AtlasPlacement> AddShared(glm::ivec2 size, const PixelWriter& write);
    // Puts a new page in the first free place that a Clear left, or after the last page; gives its number.
    int NewPage(AtlasPage page, std::unique_ptr<Packer> packer);

    Options options_;
    std::vector<AtlasPage> pages_;
    std::vector<std::unique_ptr<Packer>> packers_;  // one per page; null for a page made for one oversized picture
    int open_ = -1;  // the newest page that takes pictures, tried first; -1 before the first
    uint64_t lastRevision_ = 0;
    std::function<void(int page)> restorer_;
};

}  // namespace vr

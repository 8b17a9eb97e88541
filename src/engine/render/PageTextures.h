// GPU copies of atlas pages (pictures, glyphs) kept current: a page is uploaded when first asked for and again
// whenever its revision moves on, so rasterising more pictures or glyphs into a page shows on the next frame that is
// drawn (a frame recorded only for its counts leaves a changed page to the next drawn one). A page whose owner says
// where it wrote sends only that part again.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/CoverageBitmap.h"
#include "engine/render/PageChanges.h"
#include "engine/render/Textures.h"

namespace vr {

class PageTextures {
public:
    PageTextures(Textures& textures, TextureKind kind, std::string name);
    ~PageTextures();
    PageTextures(const PageTextures&) = delete;
    PageTextures& operator=(const PageTextures&) = delete;

    // The texture of a page, uploading it first if it is new or has changed: with `changes`, only the part written
    // since the revision the texture holds.
    TextureId Get(int page, const Bitmap& bitmap, uint64_t revision, const PageChanges* changes = nullptr);
    // The texture of a page whose owner let go of its pixels at revision `letGoAt` and holds only what was written
    // since, as pieces: each piece the texture lacks is sent to its place. With `blank` the page held nothing when
    // it let go, so a texture is made blank for it if it has none. Null when the texture does not hold the page as
    // it stood at `letGoAt`: the owner puts the pixels back and asks Get.
    TextureId Patch(int page, glm::ivec2 size, uint64_t revision, uint64_t letGoAt, bool blank,
                    const std::vector<PagePiece<Bitmap>>& pieces);
    TextureId Patch(int page, glm::ivec2 size, uint64_t revision, uint64_t letGoAt, bool blank,
                    const std::vector<PagePiece<CoverageBitmap>>& pieces);
    // Gives the next `count` rows of a page, top to bottom, each whole, into `rows`; false when it cannot.
    using BandFill = std::function<bool(PixelRows rows, int count)>;
    // The texture of a page whose owner holds its pixels nowhere whole, made anew at `revision` and filled a band of
    // rows at a time from a buffer of one band, so that the page's pixels stand whole only on the device. Null, and
    // no texture kept, when `fill` fails.
    TextureId Fill(int page, glm::ivec2 size, uint64_t revision, const BandFill& fill);
    // The same for a page of glyph coverage, kept in one channel.
    TextureId Get(int page, const CoverageBitmap& coverage, uint64_t revision, const PageChanges* changes = nullptr);
    // Frees every page (a change of scale repacks them all).
    void Clear();
    // Frees one page's texture, as its owner keeps what it needs to make it again (a page that nothing shown draws).
    void Drop(int page);
    // How many pages have had a place here, the dropped ones included.
    int Count() const { return static_cast<int>(pages_.size()); }
    // Starts a frame: the pages asked for from now on are used in it.
    void NewFrame() { ++frame_; }
    bool UsedThisFrame(int page) const {
        return page >= 0 && static_cast<size_t>(page) < pages_.size() &&
               pages_[static_cast<size_t>(page)].used == frame_;
    }
    int Uploads() const { return uploads_; }

private:
    struct Page {
        TextureId texture;
        uint64_t revision = 0;
        uint64_t used = 0;  // the last frame that asked for it
    };
    template <typename Pixels>
    TextureId PatchOf(int page, glm::ivec2 size, uint64_t revision, uint64_t letGoAt, bool blank,
                      const std::vector<PagePiece<Pixels>>& pieces);
    template <typename Pixels>
    TextureId GetOf(int page, const Pixels& pixels, uint64_t revision, const PageChanges* changes);

    Textures& textures_;
    TextureKind kind_;
    std::string name_;
    std::vector<Page> pages_;
    int uploads_ = 0;
    uint64_t frame_ = 1;
};

}  // namespace vr

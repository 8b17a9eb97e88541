// Where a page of an atlas was written at each of its recent revisions, so that a copy of it elsewhere (its GPU
// texture) takes only what changed since the revision it holds instead of the whole page.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace vr {

// A box of pixels, from the top left of a bitmap.
struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;
    bool Empty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelBox&) const = default;
};

// Pixels written into a page that keeps no copy of its own, held until the page's texture has them too.
template <typename Pixels>
struct PagePiece {
    int x = 0, y = 0;  // top-left in the page
    Pixels pixels;
    uint64_t revision = 0;  // the page's revision that wrote them
};

class PageChanges {
public:
    // `born` is the last revision before the page's own: a copy that holds it or an earlier one holds another
    // page that stood in this one's place, and takes the whole page.
    explicit PageChanges(uint64_t born = 0) : born_(born), forgotten_(born) {}

    // The box written at `revision`; revisions only grow.
    void Note(uint64_t revision, PixelBox box);
    // The box that bounds everything written after `revision`: an empty box when nothing was, none when the log no
    // longer reaches that far back (then the whole page may have changed).
    std::optional<PixelBox> Since(uint64_t revision) const;

private:
    static constexpr size_t kKept = 512;
    uint64_t born_ = 0;
    std::vector<std::pair<uint64_t, PixelBox>> log_;
    // Every write up to this revision has left the log.
    uint64_t forgotten_ = 0;
};

}  // namespace vr

// The alpha of a picture page's pixels while the page has let them go, for hit tests. Each row is kept as runs of
// one value where that takes fewer bytes than the row itself: most rows of our art are a few long runs (clear space
// between pictures, an opaque body, a backdrop) with a soft edge between them, and a row of fine detail stays as it
// was, so a page's alpha never takes more than its bytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/Bitmap.h"

namespace vr {

class AlphaRuns {
public:
    AlphaRuns() = default;
    explicit AlphaRuns(const Bitmap& bitmap);
    // A clear picture of this size.
    AlphaRuns(int width, int height);
    // Takes a row of `width` pixels below those it holds, for a picture whose rows come a band at a time and are never
    // held whole: one made empty takes the width of its first row, which every row must have.
    void AddRow(const Rgba8* pixels, int width);

    uint8_t At(int x, int y) const;
    // Takes the alpha of pictures written since, each at its top-left place: the rows they cross are read out, written
    // and kept again, the others stay as they are.
    struct Written {
        int x = 0, y = 0;
        const Bitmap* pixels = nullptr;
    };
    void Write(const std::vector<Written>& pictures);
    // What it holds, in bytes, its rows' table included.
    size_t Bytes() const;

private:
    struct Row {
        uint32_t offset = 0;
        uint32_t count = 0;  // runs, each its first x and value; or the row's bytes
        bool runs = false;
    };
    static constexpr size_t kRunBytes = 3;

    // Keeps a row of `width` alphas at the end of `data`, as runs where they take fewer bytes.
    static Row Append(const uint8_t* alpha, int width, std::vector<uint8_t>& data);
    // The row's alphas, `width_` of them.
    void ReadRow(const Row& row, uint8_t* alpha) const;

    int width_ = 0;
    std::vector<Row> rows_;
    std::vector<uint8_t> data_;
};

}  // namespace vr

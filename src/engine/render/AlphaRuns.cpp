#include "engine/render/AlphaRuns.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <unordered_map>

namespace vr {

namespace {

uint16_t RunStart(const uint8_t* run) { return static_cast<uint16_t>(run[0] | (run[1] << 8)); }

// A run's first x takes two bytes: a wider picture keeps its rows' bytes.
bool RunsFit(int width) { return width <= std::numeric_limits<uint16_t>::max() + 1; }

struct KeptRow {
    uint32_t offset = 0;
    uint32_t count = 0;
    bool runs = false;
};

uint8_t AlphaOf(const Rgba8& pixel) { return pixel.a; }
uint8_t AlphaOf(uint8_t alpha) { return alpha; }

// Where the run of `value` that goes on at `x` ends: the first x at or after it whose alpha differs, or `width`.
// Most of a page is long runs (clear space between pictures, an opaque body, a backdrop): pixels are passed four at
// a time, their alphas compared at once in two words.
int RunEnd(const Rgba8* row, int x, int width, uint8_t value) {
    static_assert(sizeof(Rgba8) == 4);
    constexpr Rgba8 kAlphaMask[2] = {{0, 0, 0, 0xff}, {0, 0, 0, 0xff}};
    const Rgba8 wanted[2] = {{0, 0, 0, value}, {0, 0, 0, value}};
    uint64_t mask = 0;
    uint64_t want = 0;
    std::memcpy(&mask, kAlphaMask, sizeof mask);
    std::memcpy(&want, wanted, sizeof want);
    for (; x + 4 <= width; x += 4) {
        uint64_t first = 0;
        uint64_t second = 0;
        std::memcpy(&first, row + x, sizeof first);
        std::memcpy(&second, row + x + 2, sizeof second);
        if ((((first ^ want) | (second ^ want)) & mask) != 0) break;
    }
    while (x < width && row[x].a == value) ++x;
    return x;
}

int RunEnd(const uint8_t* alpha, int x, int width, uint8_t value) {
    while (x < width && alpha[x] == value) ++x;
    return x;
}

// Keeps a row of `width` alphas at the end of `data`: as runs of three bytes, each its first x and value, where they
// take fewer bytes than the row, else the row's own bytes. The runs are written as they are found, in one pass over
// the row; a row found to hold too many for that gives their bytes back and keeps its own.
template <class Pixel>
KeptRow KeepRow(const Pixel* row, int width, std::vector<uint8_t>& data, size_t runBytes) {
    KeptRow kept{static_cast<uint32_t>(data.size()), 0, RunsFit(width) && width > 0};
    for (int x = 0; kept.runs && x < width;) {
        const uint8_t value = AlphaOf(row[x]);
        if ((kept.count + 1) * runBytes >= static_cast<size_t>(width)) {
            kept.runs = false;
            data.resize(kept.offset);
            break;
        }
        data.push_back(static_cast<uint8_t>(x & 0xff));
        data.push_back(static_cast<uint8_t>(x >> 8));
        data.push_back(value);
        ++kept.count;
        x = RunEnd(row, x + 1, width, value);
    }
    if (kept.runs) return kept;
    kept.count = static_cast<uint32_t>(width);
    data.resize(data.size() + static_cast<size_t>(width));
    uint8_t* out = data.data() + kept.offset;
    for (int x = 0; x < width; ++x) out[x] = AlphaOf(row[x]);
    return kept;
}

}  // namespace

AlphaRuns::Row AlphaRuns::Append(const uint8_t* alpha, int width, std::vector<uint8_t>& data) {
    const KeptRow kept = KeepRow(alpha, width, data, kRunBytes);
    return {kept.offset, kept.count, kept.runs};
}

AlphaRuns::AlphaRuns(const Bitmap& bitmap) : width_(std::max(bitmap.width, 0)) {
    rows_.resize(static_cast<size_t>(std::max(bitmap.height, 0)));
    for (int y = 0; y < bitmap.height; ++y) {
        const KeptRow kept = KeepRow(&bitmap.At(0, y), width_, data_, kRunBytes);
        rows_[static_cast<size_t>(y)] = {kept.offset, kept.count, kept.runs};
    }
    data_.shrink_to_fit();
}

AlphaRuns::AlphaRuns(int width, int height) : width_(std::max(width, 0)) {
    const std::vector<uint8_t> clear(static_cast<size_t>(width_));
    rows_.resize(static_cast<size_t>(std::max(height, 0)));
    if (rows_.empty()) return;
    rows_[0] = Append(clear.data(), width_, data_);
    // Every row is the same: they share its bytes.
    std::fill(rows_.begin() + 1, rows_.end(), rows_[0]);
}

void AlphaRuns::AddRow(const Rgba8* pixels, int width) {
    if (rows_.empty()) width_ = std::max(width, 0);
    const KeptRow kept = KeepRow(pixels, width_, data_, kRunBytes);
    rows_.push_back({kept.offset, kept.count, kept.runs});
}

void AlphaRuns::ReadRow(const Row& row, uint8_t* alpha) const {
    const uint8_t* data = data_.data() + row.offset;
    if (!row.runs) {
        std::copy_n(data, width_, alpha);
        return;
    }
    for (size_t i = 0; i < row.count; ++i) {
        const int start = RunStart(data + i * kRunBytes);
        const int end = i + 1 < row.count ? RunStart(data + (i + 1) * kRunBytes) : width_;
        std::fill(alpha + start, alpha + end, data[i * kRunBytes + 2]);
    }
}

void AlphaRuns::Write(const std::vector<Written>& pictures) {
    if (pictures.empty()) return;
    std::vector<uint8_t> data;
    data.reserve(data_.size());
    std::vector<uint8_t> alpha(static_cast<size_t>(width_));
    std::unordered_map<uint32_t, uint32_t> moved;  // old offsets of rows kept as they were, and their new ones
    for (size_t y = 0; y < rows_.size(); ++y) {
        const auto row = static_cast<int>(y);
        bool crossed = false;
        for (const Written& w : pictures) {
            if (row < w.y || row >= w.y + w.pixels->height) continue;
            if (!crossed) ReadRow(rows_[y], alpha.data());
            crossed = true;
            const Rgba8* source = &w.pixels->At(0, row - w.y);
            const int from = std::max(w.x, 0), to = std::min(w.x + w.pixels->width, width_);
            for (int x = from; x < to; ++x) alpha[static_cast<size_t>(x)] = source[x - w.x].a;
        }
        if (crossed) {
            rows_[y] = Append(alpha.data(), width_, data);
            continue;
        }
        // A row that no picture crosses keeps its bytes, moved over; rows that shared them (a clear page's) share
        // them again.
        Row& kept = rows_[y];
        const auto [at, added] = moved.try_emplace(kept.offset, static_cast<uint32_t>(data.size()));
        if (added) {
            const auto from = data_.begin() + static_cast<std::ptrdiff_t>(kept.offset);
            const size_t bytes = kept.runs ? kept.count * kRunBytes : kept.count;
            data.insert(data.end(), from, from + static_cast<std::ptrdiff_t>(bytes));
        }
        kept.offset = at->second;
    }
    data.shrink_to_fit();
    data_ = std::move(data);
}

uint8_t AlphaRuns::At(int x, int y) const {
    const Row& row = rows_[static_cast<size_t>(y)];
    const uint8_t* data = data_.data() + row.offset;
    if (!row.runs) return data[x];
    // The last run that starts at or before x.
    size_t low = 0, high = row.count;
    while (high - low > 1) {
        const size_t middle = (low + high) / 2;
        if (RunStart(data + middle * kRunBytes) <= x)
            low = middle;
        else
            high = middle;
    }
    return data[low * kRunBytes + 2];
}

size_t AlphaRuns::Bytes() const { return data_.size() + rows_.size() * sizeof(Row); }

}  // namespace vr

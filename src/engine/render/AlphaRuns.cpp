#include "engine/render/AlphaRuns.h"

#include <algorithm>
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

// Keeps a row of `width` alphas, `alphaAt(x)` each, at the end of `data`: as runs of three bytes, each its first x
// and value, where they take fewer bytes than the row, else the row's own bytes. Reads the row twice, once to count
// its runs and once to write it, so that a page's rows go straight from its pixels.
template <class AlphaAt>
KeptRow KeepRow(AlphaAt alphaAt, int width, std::vector<uint8_t>& data, size_t runBytes) {
    size_t runs = width > 0 ? 1 : 0;
    for (int x = 1; x < width; ++x) runs += alphaAt(x) != alphaAt(x - 1);
    KeptRow row{static_cast<uint32_t>(data.size()), 0, RunsFit(width) && runs * runBytes < static_cast<size_t>(width)};
    if (!row.runs) {
        row.count = static_cast<uint32_t>(width);
        data.resize(data.size() + static_cast<size_t>(width));
        uint8_t* out = data.data() + row.offset;
        for (int x = 0; x < width; ++x) out[x] = alphaAt(x);
        return row;
    }
    row.count = static_cast<uint32_t>(runs);
    data.resize(data.size() + runs * runBytes);
    uint8_t* out = data.data() + row.offset;
    for (int x = 0; x < width; ++x) {
        if (x > 0 && alphaAt(x) == alphaAt(x - 1)) continue;
        out[0] = static_cast<uint8_t>(x & 0xff);
        out[1] = static_cast<uint8_t>(x >> 8);
        out[2] = alphaAt(x);
        out += runBytes;
    }
    return row;
}

}  // namespace

AlphaRuns::Row AlphaRuns::Append(const uint8_t* alpha, int width, std::vector<uint8_t>& data) {
    const KeptRow kept = KeepRow([alpha](int x) { return alpha[x]; }, width, data, kRunBytes);
    return {kept.offset, kept.count, kept.runs};
}

AlphaRuns::AlphaRuns(const Bitmap& bitmap) : width_(std::max(bitmap.width, 0)) {
    rows_.resize(static_cast<size_t>(std::max(bitmap.height, 0)));
    for (int y = 0; y < bitmap.height; ++y) {
        const Rgba8* row = &bitmap.At(0, y);
        const KeptRow kept = KeepRow([row](int x) { return row[x].a; }, width_, data_, kRunBytes);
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
    const KeptRow kept = KeepRow([pixels](int x) { return pixels[x].a; }, width_, data_, kRunBytes);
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

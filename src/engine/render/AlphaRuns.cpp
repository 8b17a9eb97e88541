#include "engine/render/AlphaRuns.h"

#include <algorithm>
#include <limits>

namespace vr {

namespace {

uint16_t RunStart(const uint8_t* run) { return static_cast<uint16_t>(run[0] | (run[1] << 8)); }

}  // namespace

AlphaRuns::AlphaRuns(const Bitmap& bitmap) {
    rows_.resize(static_cast<size_t>(std::max(bitmap.height, 0)));
    // A run's first x takes two bytes: a wider page keeps its rows' bytes.
    const bool runsFit = bitmap.width <= std::numeric_limits<uint16_t>::max() + 1;
    for (int y = 0; y < bitmap.height; ++y) {
        const Rgba8* row = &bitmap.At(0, y);
        size_t runs = 0;
        for (int x = 0; x < bitmap.width; ++x) runs += x == 0 || row[x].a != row[x - 1].a;
        Row& kept = rows_[static_cast<size_t>(y)];
        kept.offset = static_cast<uint32_t>(data_.size());
        kept.runs = runsFit && runs * kRunBytes < static_cast<size_t>(bitmap.width);
        if (!kept.runs) {
            kept.count = static_cast<uint32_t>(bitmap.width);
            for (int x = 0; x < bitmap.width; ++x) data_.push_back(row[x].a);
            continue;
        }
        kept.count = static_cast<uint32_t>(runs);
        for (int x = 0; x < bitmap.width; ++x) {
            if (x > 0 && row[x].a == row[x - 1].a) continue;
            data_.push_back(static_cast<uint8_t>(x & 0xff));
            data_.push_back(static_cast<uint8_t>(x >> 8));
            data_.push_back(row[x].a);
        }
    }
    data_.shrink_to_fit();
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

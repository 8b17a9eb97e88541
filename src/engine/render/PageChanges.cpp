/*
 * Keeps a bounded log of written boxes and answers with one box around what came after a given
 * revision. Since walks back from the newest entry and stops at the first one old enough, so it
 * relies on Note being called with revisions that never fall.
 */
#include "engine/render/PageChanges.h"

#include <algorithm>

namespace vr {

void PageChanges::Note(uint64_t revision, PixelBox box) {
    if (log_.size() == kKept) {
        // The older half goes at once, so that a busy page pays for the move once in a while.
        const auto half = static_cast<std::ptrdiff_t>(kKept / 2);
        forgotten_ = log_[static_cast<size_t>(half) - 1].first;
        log_.erase(log_.begin(), log_.begin() + half);
    }
    log_.emplace_back(revision, box);
}

std::optional<PixelBox> PageChanges::Since(uint64_t revision) const {
    // A copy that stands exactly at `forgotten_` can still be answered: only later writes matter
    // to it, and those are in the log.
    if (revision <= born_ || revision < forgotten_) return std::nullopt;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;
    for (auto it = log_.rbegin(); it != log_.rend() && it->first > revision; ++it) {
        const PixelBox& b = it->second;
        if (b.Empty()) continue;
        if (!any) {
            x0 = b.x, y0 = b.y, x1 = b.x + b.width, y1 = b.y + b.height;
            any = true;
            continue;
        }
        x0 = std::min(x0, b.x), y0 = std::min(y0, b.y);
        x1 = std::max(x1, b.x + b.width), y1 = std::max(y1, b.y + b.height);
    }
    return any ? PixelBox{x0, y0, x1 - x0, y1 - y0} : PixelBox{};
}

}  // namespace vr

/*
 * Turns the merge board's state into saved text and back, and does the clock arithmetic for
 * bubbles. A layout is split on "|" into cell texts, and a bubble's cell carries its deadline
 * after the "_", in the ticks that ToTicks produces. SaveEntry writes one waiting entry,
 * SplitSaveIds takes a joined string of them apart, and ParseIds turns an entry's lists into
 * numbers. The functions keep no state between calls.
 */
#include "meta/merge/MergeBoardU.h"

#include "core/StrU.h"
#include "engine/base/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace vr {

namespace {

// Epoch milliseconds to 100 ns ticks from 0001-01-01, and the wall clock of UTC-8.
constexpr int64_t kTicksPerMs = 10'000;
constexpr int64_t kEpochTicks = 621'355'968'000'000'000;
constexpr int64_t kZoneMs = int64_t{8} * 3'600'000;
// More of one piece than the board could ever hold is a mistake of the table; the board takes this many.
constexpr int32_t kMostOfOne = 2 * MergeBoardU::kCellCount;

}  // namespace

int64_t MergeBoardU::ToTicks(int64_t epochMs) { return (epochMs - kZoneMs) * kTicksPerMs + kEpochTicks; }

std::string MergeBoardU::Remaining(int64_t deadlineTicks, int64_t nowMs) {
    // Whole seconds, rounded down. Both sides are in ToTicks' scale, so the zone shift cancels
    // out; a deadline already past counts as 0.
    const int64_t seconds = std::max<int64_t>(0, (deadlineTicks - ToTicks(nowMs)) / kTicksPerMs / 1000);
    // 3,725 seconds left show as "02:05": 62 minutes wrap to 2.
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

// Without a "_" the find gives npos and substr keeps the whole text, so "17" and "17_500" both
// give 17.
int32_t MergeBoardU::CellId(std::string_view cell) { return StrU::ToInt(cell.substr(0, cell.find('_'))); }

std::optional<int64_t> MergeBoardU::CellDeadline(std::string_view cell) {
    const size_t mark = cell.find('_');
    if (mark == std::string_view::npos) return std::nullopt;
    return StrU::TryParseLong(cell.substr(mark + 1));
}

std::string MergeBoardU::BubbleText(int32_t id, int64_t deadlineTicks) {
    return fmt::format("{}_{}", id, deadlineTicks);
}

std::vector<std::string> MergeBoardU::SplitLayout(std::string_view layout) {
    std::vector<std::string> cells;
    if (!layout.empty()) cells = StrU::Split_ToStrList(layout, "|");
    const size_t count = kCellCount;
    if (cells.size() > count) {
        // A damaged or hand-edited record: the board has no cell for the rest, and its next save leaves them out.
        std::string past;
        // Must run before the resize below drops these cells. With 32 cells it joins those at
        // indexes 30 and 31.
        for (size_t i = count; i < cells.size(); ++i) past += (i > count ? "|" : "") + cells[i];
        Log::Error(
            "The merge board's saved layout (MergeShowScore) holds {} cells, {} more than the board: the cells "
            "past the {}th ({}) are left out",
            cells.size(), cells.size() - count, count, past);
    }
    // Both cuts and pads: whatever came in, callers get exactly kCellCount texts.
    cells.resize(count, "0");
    return cells;
}

std::string MergeBoardU::JoinLayout(const std::vector<std::string>& cells) {
    std::string text;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) text += '|';
        text += cells[i];
    }
    return text;
}

namespace {

void AppendIds(std::string& text, const std::vector<int32_t>& ids) {
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(ids[i]);
    }
}

}  // namespace

std::string MergeBoardU::SaveEntry(int32_t grid, const std::vector<int32_t>& waiting,
                                   const std::vector<int32_t>& handouts) {
    // A piece with nothing left to give writes no entry at all, not a bare "7_".
    if (waiting.empty() && handouts.empty()) return {};
    std::string text = std::to_string(grid) + "_";
    AppendIds(text, waiting);
    if (!handouts.empty()) {
        // The "+" is written only when handouts follow, so SplitSaveIds can tell the lists apart
        // even when waiting is empty.
        text += '+';
        AppendIds(text, handouts);
    }
    return text;
}

std::vector<MergeBoardU::Entry> MergeBoardU::SplitSaveIds(std::string_view saved) {
    std::vector<Entry> entries;
    for (const std::string& entry : StrU::Split_ToStrList(saved, "|")) {
        if (entry.empty()) continue;
        std::vector<std::string> parts;
        for (std::string& part : StrU::Split_ToStrList(entry, "_"))
            if (!part.empty()) parts.push_back(std::move(part));
        if (parts.empty()) continue;
        const std::optional<int32_t> grid = StrU::TryParseInt(parts[0]);
        if (!grid) continue;
        Entry out;
        out.grid = *grid;
        if (parts.size() > 1) {
            // "3_+1,2" arrives here as "+1,2": waiting becomes empty and handouts "1,2". Without a
            // "+" the whole text is waiting.
            const std::vector<std::string> lists = StrU::Split_ToStrList(parts[1], "+");
            out.waiting = lists[0];
            if (lists.size() > 1) out.handouts = lists[1];
        }
        entries.push_back(std::move(out));
    }
    return entries;
}

std::vector<int32_t> MergeBoardU::ParseIds(std::string_view list) {
    std::vector<int32_t> ids;
    if (list.empty()) return ids;
    for (const std::string& id : StrU::Split_ToStrList(list, ",")) ids.push_back(StrU::ToInt(id));
    return ids;
}

std::vector<int32_t> MergeBoardU::ExpandReward(std::string_view reward) {
    std::vector<int32_t> ids;
    if (reward.empty()) return ids;
    for (const std::string& pair : StrU::Split_ToStrList(reward, "|")) {
        const std::vector<std::string> parts = StrU::Split_ToStrList(pair, "_");
        const int32_t id = StrU::ToInt(parts[0]);
        // A pair without a count adds nothing, and a count above 60 is cut to 60. "13_3|17_1"
        // gives 13, 13, 13, 17.
        const int32_t count = std::min(parts.size() > 1 ? StrU::ToInt(parts[1]) : 0, kMostOfOne);
        if (id <= 0) continue;
        for (int32_t i = 0; i < count; ++i) ids.push_back(id);
    }
    return ids;
}

}  // namespace vr

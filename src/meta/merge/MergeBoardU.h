// The merge board's two saved strings and its bubble deadlines: the layout of the 30 cells ("0", a piece id, or an
// id, "_" and a deadline), the entries of the pieces that still hold pieces to give out ("7_13,17", "3_+1,2"), and
// the deadlines themselves, which are 100 ns ticks from year 1 of the wall-clock time in UTC-8.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <cstdint>

namespace vr {

struct MergeBoardU {
    static constexpr int32_t kCellCount = 30;
    static constexpr int64_t kBubbleMs = 300'000;

    // A wall-clock time in UTC-8 as ticks, from epoch milliseconds.
    static int64_t ToTicks(int64_t epochMs);
    // The deadline of a bubble made at epochMs: five minutes on.
    static int64_t BubbleDeadline(int64_t epochMs) { return ToTicks(epochMs + kBubbleMs); }
    // "mm:ss" of the time left until the deadline; the hours are not shown.
    static std::string Remaining(int64_t deadlineTicks, int64_t nowMs);

    // A cell text's piece id (the number before the first "_"; 0 for text that is not a number) and deadline.
    static int32_t CellId(std::string_view cell);
    static std::optional<int64_t> CellDeadline(std::string_view cell);
    static std::string BubbleText(int32_t id, int64_t deadlineTicks);

    // The 30 cell texts of a layout (empty texts kept, missing ones "0"); a fresh board for the empty string.
    static std::vector<std::string> SplitLayout(std::string_view layout);
    static std::string JoinLayout(const std::vector<std::string>& cells);

    // A piece's entry of the waiting-pieces string: empty when both lists are.
    static std::string SaveEntry(int32_t grid, const std::vector<int32_t>& waiting,
                                 const std::vector<int32_t>& handouts);
    struct Entry {
        int32_t grid = -1;
        std::string waiting;
        std::string handouts;
    };
    // The entries of a waiting-pieces string, as written; entries without a grid id are left out.
    static std::vector<Entry> SplitSaveIds(std::string_view saved);
    // Ids of a ","-joined list; parts that are not numbers count as 0, and an empty text gives none.
    static std::vector<int32_t> ParseIds(std::string_view list);
    // The "id_count" pairs of a row's reward as a list, each id repeated by its count, in row order.
    static std::vector<int32_t> ExpandReward(std::string_view reward);
};

}  // namespace vr

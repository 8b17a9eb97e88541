// Contact sheets of the shipped levels for the gallery: every board drawn small under its number as it opens for
// play, with all its obstacles and layers, one sheet for the first layout and one for the second, so that a designer
// sees the whole curve at once.
#pragma once
#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <vector>

namespace vr {

class DriveSession;

namespace levelsheet {
constexpr int kColumns = 10;
constexpr int kGap = 14;
constexpr int kCaption = 44;  // room for two lines over each board
// The tallest picture that cairo draws into; a taller surface comes back without pixels.
constexpr int kMaxHeight = 32767;
}  // namespace levelsheet

// How many boards each sheet holds, in order, when `count` boards of `boardHeight` pixels are laid out a row of
// levelsheet::kColumns at a time: as many whole rows as keep a sheet within kMaxHeight. A tall screen's 1000 levels
// take more than one sheet.
inline std::vector<size_t> LevelSheetSizes(size_t count, int boardHeight) {
    using namespace levelsheet;
    const int rowHeight = kCaption + boardHeight + kGap;
    const size_t rows = static_cast<size_t>(std::max(1, (kMaxHeight - kGap) / rowHeight));
    const size_t perSheet = rows * kColumns;
    std::vector<size_t> sizes;
    for (size_t left = count; left > 0; left -= std::min(left, perSheet)) sizes.push_back(std::min(left, perSheet));
    return sizes;
}

// Writes levels.png and levels_B.png into dir (levels-2.png and on for the boards that one sheet cannot hold); false
// when a level could not be drawn or a sheet not written.
bool WriteLevelSheets(DriveSession& session, const std::filesystem::path& dir);

}  // namespace vr

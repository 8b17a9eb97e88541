// Contact sheets of the shipped levels for the gallery: every board drawn small under its number as it opens for
// play, with all its obstacles and layers, one sheet for the first layout and one for the second, so that a designer
// sees the whole curve at once.
#pragma once
#include <filesystem>

namespace vr {

class DriveSession;

// Writes levels.png and levels_B.png into dir; false when a level could not be drawn or a sheet not written.
bool WriteLevelSheets(DriveSession& session, const std::filesystem::path& dir);

}  // namespace vr

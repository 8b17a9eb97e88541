// `velvetrow-drive gallery DIR`: a picture of every template as the game shows it, and contact sheets of the shipped
// levels. A picture that is one flat colour, or that shows no more than the bare main screen, is a logged error that
// names its template, so that a showcase which hides its template fails the gallery.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace vr {

class DriveSession;

struct GalleryPlan {
    std::filesystem::path dir;
    // Only the templates whose address holds one of these texts, and no level sheets; every template when empty.
    std::vector<std::string> only;
};

// Returns the process's exit code: 1 when a picture or a sheet could not be made, or an error was logged.
int RunGallery(DriveSession& session, const GalleryPlan& plan);

}  // namespace vr

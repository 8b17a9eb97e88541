// Lays pictures out on one bitmap, each at its native size on a chosen background, and a nine-sliced one also
// stretched, so that a person can check a whole set of art at a glance.
#pragma once
#include "engine/assets/PictureLibrary.h"

#include <string>
#include <vector>

namespace vr {

struct ContactSheetCell {
    std::string address;
    int x = 0, y = 0, width = 0, height = 0;  // the cell, caption strip included
    int captionY = 0;                         // top of the strip under the picture left for its name
};

struct ContactSheet {
    Bitmap bitmap;
    std::vector<ContactSheetCell> cells;
};

struct ContactSheetOptions {
    int maxWidth = 1800;
    int gap = 24;
    int captionHeight = 20;
    Rgba8 background{0xfb, 0xf1, 0xe4, 255};
    float stretch = 1.8f;  // how much wider a sliced picture's second copy is drawn
};

ContactSheet MakeContactSheet(PictureLibrary& library, const std::vector<std::string>& addresses,
                              const ContactSheetOptions& options = {});

// Draws a picture over `target` at (x, y) stretched to width by height pixels, keeping its nine-slice borders.
void DrawPicture(Bitmap& target, PictureLibrary& library, const Picture& picture, int x, int y, int width, int height);

}  // namespace vr

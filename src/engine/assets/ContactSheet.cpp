/*
 * Works in two passes: the first finds each address in the library, sizes its cell and places the
 * cells in rows, and only then is the sheet's size known. The second fills the background and
 * draws each picture into the cell of the same index. Drawing takes the nearest source pixel and
 * blends it over what is already there.
 */
#include "engine/assets/ContactSheet.h"

#include <algorithm>
#include <cmath>

namespace vr {
namespace {

// Maps a target pixel to a source one along one axis, keeping the borders at their size.
int SourceIndex(int t, int targetSize, int sourceSize, int before, int after) {
    if (t < before) return t;
    if (t >= targetSize - after) return sourceSize - (targetSize - t);
    const int middleTarget = targetSize - before - after;
    const int middleSource = sourceSize - before - after;
    if (middleTarget <= 0 || middleSource <= 0) return std::clamp(t, 0, sourceSize - 1);
    // The middle is sampled in proportion. With borders of 10, a source of 100 and a target of
    // 180, t = 90 gives 10 + 80 * 80 / 160 = 50, while t = 170 falls in the far border and gives
    // 90.
    return before + (t - before) * middleSource / middleTarget;
}

// The top's alpha gives the weights, and adding 127 rounds the division: 200 at alpha 128 over 100
// gives 150. An opaque bottom stays opaque.
Rgba8 Over(Rgba8 top, Rgba8 bottom) {
    const int a = top.a;
    auto mix = [a](int t, int b) { return static_cast<uint8_t>((t * a + b * (255 - a) + 127) / 255); };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b),
            static_cast<uint8_t>(a + bottom.a * (255 - a) / 255)};
}

}  // namespace

void DrawPicture(Bitmap& target, PictureLibrary& library, const Picture& picture, int x, int y, int width, int height) {
    if (!picture.Ready()) return;
    library.KeepPixels(picture.page);
    const Bitmap& page = library.Pages()[static_cast<size_t>(picture.page)].bitmap;
    const float scale = library.Scale();
    const int sw = picture.pixelSize.x, sh = picture.pixelSize.y;
    // The slice is scaled to pixels here, since pixelSize and the page are already in pixels.
    const int left = static_cast<int>(std::lround(picture.slice.left * scale));
    const int right = static_cast<int>(std::lround(picture.slice.right * scale));
    const int top = static_cast<int>(std::lround(picture.slice.top * scale));
    const int bottom = static_cast<int>(std::lround(picture.slice.bottom * scale));
    for (int ty = 0; ty < height; ++ty) {
        if (y + ty < 0 || y + ty >= target.height) continue;
        // Borders larger than the picture would index past it: with a border of 12 on a source of
        // 10, t = 11 gives 11, held to 9 here.
        const int sy = std::clamp(SourceIndex(ty, height, sh, top, bottom), 0, sh - 1);
        for (int tx = 0; tx < width; ++tx) {
            if (x + tx < 0 || x + tx >= target.width) continue;
            const int sx = std::clamp(SourceIndex(tx, width, sw, left, right), 0, sw - 1);
            Rgba8& out = target.At(x + tx, y + ty);
            out = Over(page.At(picture.pixelOrigin.x + sx, picture.pixelOrigin.y + sy), out);
        }
    }
}

ContactSheet MakeContactSheet(PictureLibrary& library, const std::vector<std::string>& addresses,
                              const ContactSheetOptions& options) {
    struct Item {
        std::string address;
        const Picture* picture;
        int width, height;
    };
    std::vector<Item> items;
    for (const auto& address : addresses) {
        const Picture* picture = library.Find(address);
        if (!picture) continue;
        int width = picture->pixelSize.x;
        // Room for both copies: at the default gap and stretch, a picture 100 wide takes 100 + 24
        // + 180 = 304.
        if (picture->Sliced())
            width += options.gap + static_cast<int>(std::lround(picture->pixelSize.x * options.stretch));
        items.push_back({address, picture, width, picture->pixelSize.y + options.captionHeight});
    }

    // Shelves: left to right, a new row when the next cell would pass the width.
    ContactSheet sheet;
    int x = options.gap, y = options.gap, rowHeight = 0, sheetWidth = 0;
    for (const auto& item : items) {
        // A row's first cell is never moved down, so one wider than maxWidth still gets a row of
        // its own.
        if (x > options.gap && x + item.width + options.gap > options.maxWidth) {
            x = options.gap;
            y += rowHeight + options.gap;
            rowHeight = 0;
        }
        sheet.cells.push_back({item.address, x, y, item.width, item.height, y + item.picture->pixelSize.y});
        x += item.width + options.gap;
        rowHeight = std::max(rowHeight, item.height);
        sheetWidth = std::max(sheetWidth, x);
    }
    // With no picture found, the bitmap is still made, 1 wide and two gaps high.
    sheet.bitmap = Bitmap(std::max(sheetWidth, 1), y + rowHeight + options.gap);
    std::fill(sheet.bitmap.pixels.begin(), sheet.bitmap.pixels.end(), options.background);
    for (size_t i = 0; i < items.size(); ++i) {
        const Picture& p = *items[i].picture;
        const auto& cell = sheet.cells[i];
        DrawPicture(sheet.bitmap, library, p, cell.x, cell.y, p.pixelSize.x, p.pixelSize.y);
        if (!p.Sliced()) continue;
        const int stretchedX = cell.x + p.pixelSize.x + options.gap;
        DrawPicture(sheet.bitmap, library, p, stretchedX, cell.y, cell.width - p.pixelSize.x - options.gap,
                    p.pixelSize.y);
    }
    return sheet;
}

}  // namespace vr

#include "LevelSheet.h"

#include "DriveSession.h"
#include "PlaySteps.h"
#include "board/level/LevelConfig.h"
#include "core/JsonU.h"
#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/SheetSurface.h"
#include "engine/base/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"

#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

namespace vr {
namespace {

namespace fs = std::filesystem;

constexpr int kShrink = 6;          // screen pixels per sheet pixel
constexpr float kBoardTop = 0.19f;  // the level screen's board, between the goal bar and the boosters
constexpr float kBoardBottom = 0.89f;
using levelsheet::kCaption;
using levelsheet::kColumns;
using levelsheet::kGap;
constexpr double kCaptionFont = 15, kCaptionFontMin = 11;
constexpr Rgba8 kSheetGround{0xf3, 0xe3, 0xd6, 255};

struct LevelEntry {
    std::string address;  // "levels/12", "levels/Level_B/12"
    std::string caption;
    int order = 0;
};

// Numbered levels in order of their number; levels named otherwise (the default level) after them, by name.
int OrderOf(std::string_view name) {
    int number = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    return error == std::errc() && end == name.data() + name.size() ? number : 1 << 20;
}

std::vector<LevelEntry> ShippedLevels(AssetStore& assets, std::string_view folder) {
    std::vector<LevelEntry> levels;
    for (const auto& address : assets.Addresses()) {
        if (!address.starts_with(folder) || assets.Locate(address).extension() != ".json") continue;
        std::string name = address.substr(folder.size());
        if (name.find('/') != std::string::npos) continue;  // the examples and the second layout's folder
        levels.push_back({address, name, OrderOf(name)});
    }
    std::sort(levels.begin(), levels.end(), [](const auto& a, const auto& b) {
        return a.order != b.order ? a.order < b.order : a.caption < b.caption;
    });
    return levels;
}

// "24 moves  hard": what a designer reads beside the level's name, over its board.
std::string Details(AssetStore& assets, const LevelEntry& entry) {
    auto text = assets.LoadNowAs<TextAsset>(entry.address);
    if (!text) return {};
    auto parsed = Json::Parse(text->text);
    auto level = parsed ? LevelConfig::TryLoadLevelConfig(*parsed.value, entry.order, entry.address) : nullptr;
    if (!level) return {};
    static constexpr const char* kDifficulty[] = {"", "", "  hard", "  super hard", "  coin"};
    int difficulty = std::clamp(static_cast<int>(level->levelDifficultyType), 0, 4);
    return fmt::format("{} moves{}", level->stepLimit, kDifficulty[difficulty]);
}

// The board part of the screen, shrunk by averaging each block of pixels.
Bitmap Thumbnail(const Bitmap& screen) {
    const int top = static_cast<int>(static_cast<float>(screen.height) * kBoardTop);
    const int bottom = static_cast<int>(static_cast<float>(screen.height) * kBoardBottom);
    Bitmap thumb(screen.width / kShrink, (bottom - top) / kShrink);
    for (int y = 0; y < thumb.height; ++y)
        for (int x = 0; x < thumb.width; ++x) {
            unsigned sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < kShrink; ++dy)
                for (int dx = 0; dx < kShrink; ++dx) {
                    const Rgba8& p = screen.At(x * kShrink + dx, top + y * kShrink + dy);
                    sum[0] += p.r, sum[1] += p.g, sum[2] += p.b, sum[3] += p.a;
                }
            constexpr unsigned kCount = kShrink * kShrink;
            thumb.At(x, y) = {static_cast<uint8_t>(sum[0] / kCount), static_cast<uint8_t>(sum[1] / kCount),
                              static_cast<uint8_t>(sum[2] / kCount), static_cast<uint8_t>(sum[3] / kCount)};
        }
    return thumb;
}

// Opens each level as a player would and captures its board as it stands before the first move, with every piece,
// obstacle and layer that the level lays.
bool DrawBoards(DriveSession& session, const std::vector<LevelEntry>& levels, std::vector<Bitmap>& thumbs) {
    Engine& engine = session.GetApp().GetEngine();
    for (const auto& level : levels) {
        std::string error;
        if (!PlayLevel(session, level.address, error)) {
            Log::Error("level sheet: {}", error);
            return false;
        }
        session.Settle(10);
        session.Seconds(0.2);  // the capture is of the last frame drawn: let the settled board be drawn
        Bitmap screen = engine.CaptureScreen();
        if (screen.Empty()) {
            Log::Error("level sheet: nothing was drawn for {}", level.address);
            return false;
        }
        thumbs.push_back(Thumbnail(screen));
    }
    return true;
}

double TextWidth(cairo_t* cr, const std::string& text, double size) {
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return extents.x_advance;
}

// Draws the text at its usual size, or smaller down to a floor so that it keeps within the width; past the floor it
// is cut short with an ellipsis rather than run into the next board.
void ShowFitted(cairo_t* cr, const std::string& text, int x, int baseline, int width) {
    double size = kCaptionFont;
    if (const double full = TextWidth(cr, text, size); full > width)
        size = std::max(kCaptionFontMin, size * width / full);
    std::string shown = text;
    if (TextWidth(cr, shown, size) > width) {
        do {
            shown.pop_back();
            while (!shown.empty() && (static_cast<unsigned char>(shown.back()) & 0xC0) == 0x80) shown.pop_back();
        } while (!shown.empty() && TextWidth(cr, shown + "...", size) > width);
        shown += "...";
    }
    cairo_set_font_size(cr, size);
    cairo_move_to(cr, x, baseline);
    cairo_show_text(cr, shown.c_str());
}

bool WriteSheet(std::span<const LevelEntry> levels, std::span<const std::string> details,
                std::span<const Bitmap> thumbs, const fs::path& file) {
    const int cellW = thumbs.front().width, cellH = thumbs.front().height;
    const int columns = std::min(kColumns, static_cast<int>(thumbs.size()));
    const int rows = (static_cast<int>(thumbs.size()) + columns - 1) / columns;
    Bitmap sheet(kGap + columns * (cellW + kGap), kGap + rows * (kCaption + cellH + kGap));
    std::fill(sheet.pixels.begin(), sheet.pixels.end(), kSheetGround);
    for (size_t i = 0; i < thumbs.size(); ++i) {
        const int left = kGap + static_cast<int>(i) % columns * (cellW + kGap);
        const int top = kGap + static_cast<int>(i) / columns * (kCaption + cellH + kGap) + kCaption;
        for (int y = 0; y < cellH; ++y)
            for (int x = 0; x < cellW; ++x) sheet.At(left + x, top + y) = thumbs[i].At(x, y);
    }
    cairo_surface_t* surface = ToCairoSurface(sheet);
    if (!surface) {
        Log::Error("level sheet: {} would be {}x{}, past what a picture may hold", file.string(), sheet.width,
                   sheet.height);
        return false;
    }
    cairo_t* cr = cairo_create(surface);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_source_rgb(cr, 0.30, 0.10, 0.30);
    for (size_t i = 0; i < levels.size(); ++i) {
        const int left = kGap + static_cast<int>(i) % columns * (cellW + kGap);
        const int top = kGap + static_cast<int>(i) / columns * (kCaption + cellH + kGap);
        const std::string& name = levels[i].caption;
        const std::string oneLine = details[i].empty() ? name : name + "  " + details[i];
        // The caption stays over its own board: on one line when it fits, else the name over the details.
        if (TextWidth(cr, oneLine, kCaptionFont) <= cellW - 4) {
            ShowFitted(cr, oneLine, left + 2, top + kCaption - 9, cellW - 4);
        } else {
            ShowFitted(cr, name, left + 2, top + kCaption - 25, cellW - 4);
            ShowFitted(cr, details[i], left + 2, top + kCaption - 8, cellW - 4);
        }
    }
    cairo_destroy(cr);
    const bool written = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!written) Log::Error("level sheet: cannot write {}", file.string());
    return written;
}

}  // namespace

bool WriteLevelSheets(DriveSession& session, const fs::path& dir) {
    AssetStore& assets = session.GetApp().GetEngine().Assets();
    // The small levels that show one kind of obstacle or terrain each come last, by name.
    const std::pair<std::string_view, std::string_view> sheets[] = {
        {"levels/", "levels.png"}, {"levels/Level_B/", "levels_B.png"}, {"levels/examples/", "levels_examples.png"}};
    for (auto [folder, name] : sheets) {
        std::vector<LevelEntry> levels = ShippedLevels(assets, folder);
        if (levels.empty()) continue;
        std::vector<std::string> details;
        for (const auto& level : levels) details.push_back(Details(assets, level));
        std::vector<Bitmap> thumbs;
        if (!DrawBoards(session, levels, thumbs)) return false;
        size_t first = 0;
        int sheet = 1;
        for (const size_t count : LevelSheetSizes(levels.size(), thumbs.front().height)) {
            const fs::path file =
                dir / (sheet == 1 ? fs::path(name) : fs::path(name).stem().concat(fmt::format("-{}.png", sheet)));
            const auto slice = [&](const auto& all) { return std::span(all).subspan(first, count); };
            if (!WriteSheet(slice(levels), slice(details), slice(thumbs), file)) return false;
            std::printf("%zu levels on %s\n", count, file.string().c_str());
            first += count;
            ++sheet;
        }
    }
    return true;
}

}  // namespace vr

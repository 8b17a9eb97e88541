// Draws every picture under a prefix of the asset folder onto one PNG, named, on a cream or deep plum ground; a
// nine-sliced picture is shown a second time, stretched, to check its borders.
//
//     velvetrow-artsheet --prefix art/ --background plum --out sheet.png
//
// It reads the asset folder and the data folder beside its own build unless told others, so it works from any
// folder.
#include "engine/assets/ContactSheet.h"
#include "engine/assets/SheetSurface.h"
#include "engine/base/Log.h"

#include <cairo.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

// The folder this program was built into, which holds "assets" and "data".
std::filesystem::path BuildFolder(const char* argv0) {
    std::error_code failed;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (failed) self = std::filesystem::absolute(argv0, failed);
    return self.parent_path();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Lays pictures out on one PNG"};
    const std::filesystem::path build = BuildFolder(argv[0]);
    std::string assets = (build / "assets").string(), prefix = "art/", out = "artsheet.png", background = "cream",
                cache, data = (build / "data").string();
    float scale = 1;
    app.add_option("--assets", assets, "the asset folder (the one beside this program's build)");
    app.add_option("--prefix", prefix, "only addresses that start with this");
    app.add_option("--out", out, "the PNG to write");
    app.add_option("--background", background, "cream, plum or #rrggbb");
    app.add_option("--scale", scale, "pixels per design pixel")->check(CLI::Range(0.25f, 4.0f));
    app.add_option("--cache", cache, "keep rasterised pictures here");
    app.add_option("--data", data,
                   "a build's data folder, for the pictures it writes (the dress-up's outfits; the one beside this "
                   "program's build)");
    CLI11_PARSE(app, argc, argv);

    if (!std::filesystem::is_directory(assets)) {
        std::fprintf(stderr, "no asset folder %s (--assets names one)\n", assets.c_str());
        return 2;
    }
    std::vector<std::filesystem::path> generated;
    if (!data.empty() && std::filesystem::is_directory(data)) generated.emplace_back(data);
    vr::PictureLibrary library({.root = assets, .generated = generated, .cache = cache, .scale = scale});
    const vr::Palette named{{"cream", {0xfb, 0xf1, 0xe4, 255}}, {"plum", {0x2e, 0x12, 0x30, 255}}};
    auto ground = vr::ParseColour(background, named);
    if (!ground) {
        std::fprintf(stderr, "unknown background %s\n", background.c_str());
        return 2;
    }
    std::vector<std::string> addresses;
    for (auto& address : library.Addresses()) {
        if (address.starts_with(prefix)) addresses.push_back(address);
    }
    // Cairo draws on images up to 32767 pixels a side: a set too tall for that is laid out wider.
    constexpr int kCairoLimit = 32767;
    vr::ContactSheetOptions options{.background = *ground};
    vr::ContactSheet sheet = vr::MakeContactSheet(library, addresses, options);
    while (sheet.bitmap.height > kCairoLimit && options.maxWidth < kCairoLimit / 2) {
        options.maxWidth *= 2;
        sheet = vr::MakeContactSheet(library, addresses, options);
    }

    cairo_surface_t* surface = vr::ToCairoSurface(sheet.bitmap);
    if (!surface) {
        std::fprintf(stderr, "a %dx%d sheet is too large to draw\n", sheet.bitmap.width, sheet.bitmap.height);
        return 1;
    }
    cairo_t* cr = cairo_create(surface);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 12);
    const bool dark = ground->r + ground->g + ground->b < 3 * 128;
    cairo_set_source_rgb(cr, dark ? 0.9 : 0.25, dark ? 0.85 : 0.15, dark ? 0.9 : 0.25);
    // Captions drop the folder that every address shares.
    const size_t shared = prefix.rfind('/') == std::string::npos ? 0 : prefix.rfind('/') + 1;
    for (const auto& cell : sheet.cells) {
        cairo_move_to(cr, cell.x, cell.captionY + 15);
        cairo_show_text(cr, cell.address.substr(shared).c_str());
    }
    cairo_destroy(cr);
    const bool written = cairo_surface_write_to_png(surface, out.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!written) {
        std::fprintf(stderr, "could not write %s\n", out.c_str());
        return 1;
    }
    std::printf("%zu pictures on %s (%dx%d)\n", sheet.cells.size(), out.c_str(), sheet.bitmap.width,
                sheet.bitmap.height);
    return vr::Log::ErrorCount() == 0 ? 0 : 1;
}

// The game's entry point: ./run starts this.
#include "app/App.h"
#include "debug/DebugMgr.h"
#include "engine/base/Log.h"
#include "main/MainScene.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>

namespace {

// Returns the exit code: 0 after a normal run, 1 when the app cannot be created, 2 for a malformed
// size.
int Run(int argc, char** argv) {
    CLI::App cli{"Velvetrow: a match-three boutique"};
    vr::AppOptions options;
    options.program = argv[0];
    std::string size;
    int level = 0;
    cli.add_option("--data-dir", options.dataDir, "Folder of the save (default: the user's data folder)");
    cli.add_option("--cloud", options.cloudFile, "File of the local cloud store, shared between installs");
    cli.add_option(
        "--language", options.language,
        "Language for this run, over the saved one: en, ja, zh-Hans, zh-Hant... or a file suffix such as RU or ZHT");
    cli.add_option("--size", size, "Window size in pixels, WxH");
    if constexpr (vr::DebugMgr::IsDevMode())
        cli.add_option("--level", level, "Developer builds: open this level straight after the launch")
            ->check(CLI::PositiveNumber);
    // This macro returns from Run by itself on a parse error or a request for help, so nothing
    // below runs then.
    CLI11_PARSE(cli, argc, argv);
    // The level travels as a text setting. Without the option it stays 0 and no setting is added.
    if (level > 0) options.settings.emplace_back(std::string(vr::MainScene::kStartLevelSetting), std::to_string(level));
    // Both numbers must be read: "540x960" gives 2 and passes, "540" gives 1 and is refused. An
    // empty size keeps the default of the options.
    if (!size.empty() && std::sscanf(size.c_str(), "%dx%d", &options.size.x, &options.size.y) != 2) {
        std::fprintf(stderr, "--size wants WxH, such as 540x960\n");
        return 2;
    }
    std::string error;
    auto app = vr::App::Create(options, error);
    if (!app) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    app->Run();
    return 0;
}

}  // namespace

// Whatever the game cannot handle ends it with its reason, not with an abort.
int main(int argc, char** argv) {
    // Catching here makes the stack unwind, so the app's destructor runs before the reason is
    // printed and 1 is returned.
    try {
        return Run(argc, argv);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "velvetrow stopped: %s\n", failure.what());
    } catch (...) {
        std::fprintf(stderr, "velvetrow stopped on an unknown exception\n");
    }
    return 1;
}

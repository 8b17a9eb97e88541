// velvetrow-drive: the whole game with no window, on a virtual clock, driven through the real input path.
#include "Bench.h"
#include "DriveSession.h"
#include "Gallery.h"
#include "Monkey.h"
#include "Mutated.h"
#include "Script.h"
#include "Soak.h"
#include "engine/Engine.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/MaterialAsset.h"
#include "engine/assets/PictureLibrary.h"
#include "engine/assets/Templates.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/DriveRegistry.h"
#include "engine/base/Log.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

namespace fs = std::filesystem;
using vr::DriveSession;
using vr::Log;

// A material reads, and every picture it names as a texture exists.
void CheckMaterial(vr::Engine& engine, const std::string& address) {
    vr::MaterialPtr material = vr::LoadMaterialNow(engine.Assets(), address);
    if (!material) {
        Log::Error("material '{}' does not load", address);
        return;
    }
    // Goes on after a missing picture, so one run reports each bad name of the material. A
    // material that did not load has returned above, since it has no values to read.
    for (const std::string& picture : material->Values().TexturePictures())
        if (!engine.Pictures().Find(picture))
            Log::Error("material '{}' names a missing picture '{}'", address, picture);
}

// Loads everything the game ships and checks that it builds; errors are logged with file and line.
int CheckAssets(DriveSession& session) {
    vr::Engine& engine = session.GetApp().GetEngine();
    int checked = 0;
    for (const auto& address : engine.Assets().Addresses()) {
        fs::path file = engine.Assets().Locate(address);
        auto ext = file.extension().string();
        // Asked before the extension is looked at, because a template is recognised from file and
        // address together; the extension sorts only what is left.
        if (vr::IsTemplate(file, address)) {
            if (!engine.GetTemplates().Prototype(address)) Log::Error("template '{}' does not build", address);
        } else if (ext == ".svg" || ext == ".alias") {
            if (!engine.Pictures().Find(address)) Log::Error("picture '{}' does not rasterise", address);
        } else if (ext == ".material") {
            CheckMaterial(engine, address);
        } else if (ext == ".sound" || ext == ".wav") {
            if (!engine.Audio().Preload(address)) Log::Error("sound '{}' does not load", address);
        }
        // Counts each address, including those whose extension no branch above checks, so the
        // printed number is of assets listed rather than of assets loaded.
        ++checked;
    }
    // The count is the log's own and is not reset before the loop. The checks need not return
    // anything: whatever they log, directly or inside the engine, decides the result.
    std::printf("%d assets checked, %lld errors\n", checked, static_cast<long long>(Log::ErrorCount()));
    return Log::ErrorCount() == 0 ? 0 : 1;
}

// The driver's own data folder when it was given none, removed however the run ends.
struct TempFolder {
    // Stays empty when the caller named a data folder, and then the destructor deletes nothing. A
    // folder given with --data-dir must never be stored here.
    fs::path path;
    TempFolder() = default;
    // Not copyable, since a copy going out of scope would delete the folder while the other still
    // names it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // The overload with an error code reports a failed removal here instead of throwing out of
        // a destructor, which would end the program when it runs during the unwinding of a stop
        // signal.
        std::error_code ignored;
        if (!path.empty()) fs::remove_all(path, ignored);
    }
};

// Returns the process's exit code: 2 for arguments or a data folder that cannot be used, otherwise
// what the command gives, turned into 1 when errors were logged. The order matters: parse, settle
// the options, make the data folder, and only then build a session from them.
int Drive(int argc, char** argv) {
    // Taken before the options are parsed, so that the bench, which is handed it, can count the
    // launch as well.
    const auto started = std::chrono::steady_clock::now();
    CLI::App cli{"velvetrow-drive: the game with no window, on a virtual clock"};
    // Exactly one command has to be given, which is why at most one of the parsed() branches below
    // runs.
    cli.require_subcommand(1);
    vr::AppOptions options;
    options.program = argv[0];
    // The driver plays one phone whatever machine it runs on, so that a script sees the same game everywhere: the
    // device's tier (measured from its memory, clock and cores) decides which switches a window shows and which
    // pictures load. A data folder's settings.json may still name another phone.
    options.baseSettings = {{"device.memoryMB", "6144"}, {"device.cpuMHz", "2400"}, {"device.cpuCount", "8"}};
    // Kept as text while parsing and split into two numbers afterwards.
    std::string size = "1080x1920";
    cli.add_option("--data-dir", options.dataDir, "Folder of the save (default: a fresh temporary folder)");
    cli.add_option("--cloud", options.cloudFile, "File of the local cloud store");
    cli.add_option("--seed", options.seed, "Random seed")->default_val(1);
    cli.add_option("--size", size, "Screen size in pixels, WxH")->default_val("1080x1920");
    cli.add_option(
        "--language", options.language,
        "Language for this run, over the saved one: en, ja, zh-Hans, zh-Hant... or a file suffix such as RU or ZHT");
    vr::FramePlan frames;
    cli.add_option("--frame-rate", frames.rate, "Frames a second of the virtual clock")
        ->default_val(60)
        ->check(CLI::Range(1.0, 1000.0));
    cli.add_option("--long-frames", frames.longEvery,
                   "Now and then, about this many seconds apart, one frame lasts --long-frame-length (0: never)")
        ->default_val(0)
        ->check(CLI::Range(0.0, 100000.0));
    cli.add_option("--long-frame-length", frames.longSeconds, "Seconds that a long frame lasts")
        ->default_val(0.5)
        ->check(CLI::Range(0.001, 10.0));
    std::vector<std::string> settings;
    cli.add_option("--setting", settings,
                   "NAME=VALUE over the data folder's settings.json (repeatable): device.cpuCount=4 plays a Low phone, "
                   "as each of a soak's launches does");

    std::string scriptFile;
    vr::GalleryPlan galleryPlan;
    auto* script = cli.add_subcommand("script", "Run a script of steps, a step a line ('-' reads stdin)");
    script->add_option("file", scriptFile)->required();
    script->footer(vr::ScriptStepsHelp());
    auto* assets = cli.add_subcommand("assets", "Load every asset and check every name they use");
    auto* gallery = cli.add_subcommand("gallery", "Write a picture of every window and piece");
    gallery->add_option("dir", galleryPlan.dir)->required();
    gallery->add_option("--only", galleryPlan.only,
                        "Only templates whose address holds this text (repeatable); no level sheets");
    std::string soakLevels = "1-100";
    vr::SoakPlan soakPlan;
    auto* soak =
        cli.add_subcommand("soak", "A goal-seeking bot plays levels under several seeds and checks every move");
    soak->add_option("--levels", soakLevels, "Levels: A-B, N or a level file, comma-separated")->default_val("1-100");
    soak->add_option("--seeds", soakPlan.seeds, "Seeds per level, from --seed up")
        ->default_val(1)
        ->check(CLI::Range(1, 1000));
    // No default is set, so without the option the plan keeps the value it was made with, and the
    // range applies only to a number that was typed.
    soak->add_option("--moves", soakPlan.moves,
                     "Play every level with this many moves instead of its own, to see how many each win takes")
        ->check(CLI::Range(1, 150));
    soak->add_flag("--reached", soakPlan.reached,
                   "Play each level as a player who has unlocked it, so that the activities past its gates count it");
    soak->add_option("--layout-group", soakPlan.layoutGroup,
                     "Make every new player one of this layout group of the first levels: 0 plays the first layouts, "
                     "1 the second ones where a level has one (a release driver; a developer driver plays the first)")
        ->check(CLI::Range(0, 1));
    vr::MonkeyPlan monkeyPlan;
    auto* monkey = cli.add_subcommand(
        "monkey", "Random taps, drags, Back, pauses, restarts and clock jumps; fails on an error or a deaf screen");
    monkey->add_option("--steps", monkeyPlan.steps, "Things to do")->default_val(20000)->check(CLI::Range(1, 10000000));
    // Left out, the plan's reach stays 0 and the monkey starts on the save as it is; the range
    // keeps 0 from being typed.
    monkey
        ->add_option("--reach", monkeyPlan.reach,
                     "Play a player who has unlocked this level, launched again on that save (1500: past every gate)")
        ->check(CLI::Range(1, 100000));
    vr::MutatedPlan mutatedPlan;
    auto* mutated = cli.add_subcommand(
        "mutated",
        "Put each file of DIR where the game reads that input, launch on it afresh and play a little: prints a JSON "
        "line per input that logged errors and a line of counts; fails on an error that names no source, a game "
        "that does not settle or a crash, but not on the errors the inputs are made to cause");
    // Only the presence of a kind is checked here, the list being its help text. RunMutated looks
    // the name up and answers 2 for one it does not know.
    mutated->add_option("kind", mutatedPlan.kind, vr::MutatedKinds())->required();
    mutated->add_option("dir", mutatedPlan.folder, "Folder of inputs (tests/fuzz/mutate.py --write makes them)")
        ->required();
    mutated->add_option("--moves", mutatedPlan.moves, "Bot moves in each level")->default_val(3);
    mutated->add_option("--seconds", mutatedPlan.seconds, "Game seconds played after each launch")->default_val(5);
    auto* bench = cli.add_subcommand("bench", "Measure the frames of every screen: a JSON line each, then the worst");
    std::vector<std::string> benchOnly;
    bench->add_option("--only", benchOnly, "Measure only these screens after the launch (main, windows, level...)");
    // Commands that features register (soak, monkey...) take the rest of the line.
    std::vector<std::pair<CLI::App*, std::string>> registered;
    for (const auto& [name, usage] : vr::DriveRegistry::Commands()) {
        auto* sub = cli.add_subcommand(name, usage);
        // Without this the parser would refuse arguments it has no option for; they are collected
        // and handed to the command through remaining() at the end.
        sub->allow_extras();
        registered.emplace_back(sub, name);
    }
    // This macro returns from Drive by itself on --help or a bad argument, with the parser's exit
    // code. Nothing has been created on disk by then.
    CLI11_PARSE(cli, argc, argv);

    // Both numbers must be read: "1080x1920" fills x with 1080 and y with 1920, while "1080" or
    // "1080x" yields one and is refused.
    if (std::sscanf(size.c_str(), "%dx%d", &options.size.x, &options.size.y) != 2) {
        std::fprintf(stderr, "--size wants WxH\n");
        return 2;
    }
    for (const std::string& setting : settings) {
        // Splits at the first '=' only, so "a=b=c" sets a to "b=c". "a=" sets an empty value, and
        // "=4" is refused for having no name.
        const size_t equals = setting.find('=');
        if (equals == std::string::npos || equals == 0) {
            std::fprintf(stderr, "--setting wants NAME=VALUE, not %s\n", setting.c_str());
            return 2;
        }
        options.settings.emplace_back(setting.substr(0, equals), setting.substr(equals + 1));
    }
    // Set on the class rather than on one session, and before any session or soak begins.
    DriveSession::SetFramePlan(frames);
    // Declared before the session, so it is destroyed after it: the folder goes only once the game
    // that uses it is gone.
    TempFolder temp;
    if (options.dataDir.empty()) {
        // Made new and empty by the system, never one that an earlier run with the same process id left behind.
        std::string pattern = (fs::temp_directory_path() / "velvetrow-drive-XXXXXX").string();
        // Replaces the X's in the string's own buffer, so the pattern has to be a writable string
        // and holds the real folder's path afterwards.
        if (!::mkdtemp(pattern.data())) {
            std::fprintf(stderr, "no fresh data folder could be made in %s\n", fs::temp_directory_path().c_str());
            return 2;
        }
        // Stored only after the folder exists, so a failed attempt leaves the destructor nothing
        // to remove.
        temp.path = pattern;
        options.dataDir = temp.path;
    }
    // Makes a folder named with --data-dir, parents included; for one that is already there it
    // does nothing.
    fs::create_directories(options.dataDir);

    // Handled before the session below is built, because a soak is given the options and not a
    // running game.
    if (soak->parsed()) {
        if (!soakPlan.ParseLevels(soakLevels)) {
            std::fprintf(stderr, "--levels wants A-B, N or a level file's address, comma-separated, from level 1\n");
            return 2;
        }
        const int code = vr::RunSoak(options, soakPlan);
        return code != 0 || Log::ErrorCount() != 0 ? 1 : 0;
    }

    // Has to come between the data folder and the session: for the table and language kinds it
    // sets the tables folder to a path inside dataDir, and the session takes the options as they
    // are when it is constructed.
    if (mutated->parsed()) vr::PrepareMutated(mutatedPlan, options);
    DriveSession session(options);
    std::string error;
    if (!session.Start(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    int code = 0;
    if (script->parsed()) {
        int failed = 0;
        if (scriptFile == "-") {
            failed = vr::RunScript(session, std::cin, "stdin");
        } else {
            std::ifstream in(scriptFile);
            if (!in) {
                std::fprintf(stderr, "cannot read %s\n", scriptFile.c_str());
                return 1;
            }
            failed = vr::RunScript(session, in, scriptFile);
        }
        code = failed != 0 || Log::ErrorCount() != 0 ? 1 : 0;
    } else if (assets->parsed()) {
        code = CheckAssets(session);
    } else if (gallery->parsed()) {
        code = vr::RunGallery(session, galleryPlan);
    } else if (bench->parsed()) {
        code = vr::RunBench(session, started, benchOnly);
    } else if (monkey->parsed()) {
        code = vr::RunMonkey(session, static_cast<unsigned>(options.seed), monkeyPlan);
    } else if (mutated->parsed()) {
        // Gives 1 when an input was at fault and starts the game again before it returns, so the
        // Stop below closes a running game. Errors logged during that Stop come after the reset
        // and still count.
        code = vr::RunMutated(session, mutatedPlan);
        // The errors that the inputs caused are what it measures; it has told those that are faults.
        Log::ResetErrorCount();
    }
    // The names come from the registry's own list, so the lookup is made only for commands it has
    // announced.
    for (auto& [sub, name] : registered)
        if (sub->parsed()) code = (*vr::DriveRegistry::FindCommand(name))(sub->remaining());
    // Stopped before the errors are counted, so that one logged while the game closes fails the
    // run too.
    session.Stop();
    if (Log::ErrorCount() != 0) code = 1;
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    // Installed before anything is created. A stop arrives as an exception, and its unwinding
    // through Drive destroys the session and then the temporary folder.
    DriveSession::CatchStopSignals();
    try {
        return Drive(argc, argv);
    } catch (const vr::DriveStopped& stop) {
        std::fprintf(stderr, "velvetrow-drive: stopped by signal %d\n", stop.signal);
        // The shell's convention for a process ended by a signal: an interrupt, signal 2, gives
        // 130, and a terminate, signal 15, gives 143.
        return 128 + stop.signal;
    }
}

// App: the one object that makes and destroys a game. Everything the game keeps hangs off it, the static helpers'
// state included, so that a test can start a game, kill it and start it again on the same data folder.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

namespace vr {

class Backends;
class CloudStore;
class CoreState;
class Engine;
class KeyValueStore;
class LocalCloudStore;
class SaveState;
class SaveStartup;

struct AppOptions {
    std::filesystem::path program;  // the running program, to find the assets beside it
    std::filesystem::path dataDir;  // the save; empty picks the user's data folder
    std::string cloudFile;          // the shared local cloud store; empty keeps it beside the save
    // Where rasterised pictures are kept between runs; empty keeps them in the data folder. They hang on the art
    // alone, so runs on different saves may share them.
    std::filesystem::path cacheDir;
    // A developer build reads the design tables and texts found in this folder (as tables/NAME.txt and
    // texts/Language_XX.bytes) in place of the shipped ones, for the driver's runs of damaged tables; a release
    // build ignores it.
    std::filesystem::path tablesDir;
    uint64_t seed = 0;  // 0 draws one from the device clock
    glm::ivec2 size{0, 0};
    std::string language;  // empty uses the device's
    bool headless = false;
    // A headless game's calendar at launch, in epoch milliseconds: a game started again after its clock was moved
    // loads its save at that moment, as a phone's next launch does. 0 keeps the virtual clock's own start.
    int64_t clockEpochMs = 0;
    // The local cloud store fails every call from the launch on, as a cloud that cannot be reached does (the
    // driver's `cloud away`).
    bool cloudAway = false;
    // The scene the game opens with; empty opens none (tests of single systems).
    std::string firstScene = "LaunchScene";
    // Settings given by the caller, over those of the data folder's settings.json.
    std::vector<std::pair<std::string, std::string>> settings;
    // Settings that stand until the data folder's settings.json or `settings` name them otherwise.
    std::vector<std::pair<std::string, std::string>> baseSettings;
};

class App {
public:
    // Null, with the reason, when the game cannot start (no window can be had).
    static std::unique_ptr<App> Create(const AppOptions& options, std::string& error);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Engine& GetEngine() { return *engine_; }
    CoreState& Core() { return *core_; }
    Backends& Services() { return *backends_; }
    SaveState& Save() { return *save_; }
    SaveStartup& Startup() { return *startup_; }
    // The local cloud store; there is none when the settings name a cloud server.
    LocalCloudStore& Cloud() { return *cloud_; }
    const AppOptions& Options() const { return options_; }

    // Runs frames at the display's pace until the player quits.
    void Run();
    // One frame, for the driver and tests.
    bool Frame(float dt);

    // Takes the settings from the text of a settings file: each text member becomes a setting of `core`; anything
    // else is logged as an error naming the file, and changes nothing.
    static void ReadSettings(std::string_view text, const std::string& file, CoreState& core);

private:
    App() = default;
    void LoadSettings();
    void StartAssetLoader();
    void StartLanguages();
    // Opens the device store and the cloud store, and loads the save.
    void OpenSave();
    void StartupFrame();
    AppOptions options_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<CoreState> core_;
    std::unique_ptr<Backends> backends_;
    std::unique_ptr<KeyValueStore> store_;
    std::unique_ptr<LocalCloudStore> cloud_;
    std::unique_ptr<CloudStore> serverCloud_;
    std::unique_ptr<SaveState> save_;
    std::unique_ptr<SaveStartup> startup_;
};

}  // namespace vr

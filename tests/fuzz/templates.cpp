// A downloaded module's template (XML of nodes and components), parsed and built into its prototype, where every
// attribute is bound to a node setting or a component's field. Unknown names, bad values and broken references are
// errors of the template, never of the game.
#include "engine/assets/Templates.h"
#include "engine/scene/World.h"
#include "fuzz/common/FuzzGame.h"
#include "fuzz/common/FuzzInput.h"

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The template lives in a folder of its own for the whole run, rewritten for each input.
struct Module {
    fs::path folder = vr::fuzz::RunFolder("templates");
    fs::path file = folder / "Prefabs_remote" / "Fuzz.xml";
    vr::World world;
    std::unique_ptr<vr::AssetStore> assets;
    std::unique_ptr<vr::Templates> templates;

    Module() {
        fs::create_directories(file.parent_path());
        Write({});
        assets = std::make_unique<vr::AssetStore>(std::vector<fs::path>{folder});
        templates = std::make_unique<vr::Templates>(world, *assets);
    }
    ~Module() {
        templates.reset();
        assets.reset();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    void Write(std::string_view text) const { std::ofstream(file, std::ios::binary | std::ios::trunc) << text; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vr::fuzz::QuietLog();
    static Module module;
    std::string_view text = vr::fuzz::AsText(data, size);
    vr::ParseTemplate("Fuzz.xml", text);
    module.Write(text);
    module.assets->Unload("Prefabs_remote/Fuzz");
    module.templates->Reload();
    module.templates->Prototype("Prefabs_remote/Fuzz");
    return 0;
}

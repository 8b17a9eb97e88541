// A level file, as the game reads one from its assets, a download or the editor's folder. What it reads, the board
// then asks about cell by cell; what the editor writes back from it must read again, and settle on one file.
#include "board/level/LevelConfig.h"
#include "core/JsonU.h"
#include "fuzz/common/FuzzGame.h"
#include "fuzz/common/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vr::fuzz::QuietLog();
    vr::fuzz::FuzzCore core;
    std::optional<vr::Json> document;
    try {
        document = vr::JsonU::ToJson(vr::fuzz::AsText(data, size));
    } catch (const vr::JsonError&) {
        return 0;
    }
    if (!document) return 0;
    auto level = vr::LevelConfig::TryLoadLevelConfig(*document, 1, "fuzz.json");
    if (!level) return 0;

    int cells = level->mapRow * level->mapCol;
    for (int tile = -1; tile <= cells; ++tile) {
        level->GetTileConfig(tile);
        level->GetElementConfig(tile);
        level->GetElementConfigByElementIndex(tile);
        level->IsCoveredByArea(tile);
        level->GetEntrance_CustomChanceConfig_ByElementIndex(tile);
        level->GetEntrance_CustomPresetConfig_ByElementIndex(tile);
        level->IsEntrance_CustomPreset_Effective(tile);
    }
    level->GetRealRowCount();
    level->GetElementColorCount();
    level->CheckEditLevelConfig();
    level->ResetDynamicConfig();

    // A write may settle what a hand-made file left loose (a drop choice of weight 0 is written once, then dropped),
    // so the file written from the written file must be that file again.
    vr::Json written;
    for (int round = 0; round < 2; ++round) {
        written = level->SaveLevelConfig();
        try {
            level = vr::LevelConfig::LoadLevelConfig(written, 1);
        } catch (const vr::JsonError& error) {
            fmt::print(stderr, "{}\n{}\n", error.what(), written.Dump());
            vr::fuzz::Fail("a level the editor writes cannot be read back");
        }
    }
    if (std::string rewritten = level->SaveLevelConfig().Dump(); rewritten != written.Dump()) {
        fmt::print(stderr, "written:   {}\nrewritten: {}\n", written.Dump(), rewritten);
        vr::fuzz::Fail("a level changes when written and read again");
    }
    return 0;
}

// The save as the game reads it back from the device store at launch. Each line of the input puts one entry in the
// store, as "t KEY=TEXT", "i KEY=INTEGER" or "f KEY=NUMBER"; then the game loads, and must leave a save that loads
// again the same way. With FUZZ_SOUND_SAVE set, the input is a save the game wrote itself and its first load must
// not complain either: samples of sound saves that the game no longer reads as such would only fuzz its repairs.
#include "fuzz/common/SaveCheck.h"

#include <cstdlib>
#include <string>

namespace {

void PutEntry(vr::KeyValueStore& store, std::string_view line) {
    size_t equals = line.find('=');
    if (line.size() < 3 || line[1] != ' ' || equals == std::string_view::npos) return;
    std::string key(line.substr(2, equals - 2));
    std::string value(line.substr(equals + 1));
    switch (line[0]) {
        case 't':
            store.SetText(key, value);
            break;
        case 'i':
            store.SetInt(key, std::strtoll(value.c_str(), nullptr, 10));
            break;
        case 'f':
            store.SetFloat(key, std::strtod(value.c_str(), nullptr));
            break;
        default:
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vr::fuzz::QuietLog();
    vr::fuzz::FuzzGame game;
    std::string_view rest = vr::fuzz::AsText(data, size);
    while (!rest.empty()) {
        auto [line, after] = vr::fuzz::FirstLine(rest);
        PutEntry(game.Store(), line);
        rest = after;
    }
    const int64_t errors = vr::Log::ErrorCount();
    vr::fuzz::LoadSave();
    if (std::getenv("FUZZ_SOUND_SAVE") && vr::Log::ErrorCount() != errors)
        vr::fuzz::Fail("a save in the game's own format was read as a damaged one");
    vr::fuzz::ExpectStableReload(game);
    return 0;
}

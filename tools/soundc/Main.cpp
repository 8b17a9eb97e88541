// Renders one sound recipe to a WAV file. The build runs it for every recipe under assets/.
#include "engine/audio/SoundRecipe.h"
#include "engine/audio/SoundSynth.h"
#include "engine/audio/WavFile.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool ReadText(const fs::path& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::ostringstream buffer;
    buffer << file.rdbuf();
    text = buffer.str();
    return true;
}

// Written beside the target and renamed over it, so that a half-written sound never exists.
bool WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    fs::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file.flush()) return false;
    }
    fs::rename(temporary, path, ec);
    return !ec;
}

// Renders the recipe; answers the errors, "file:line: message" a line each, or empty.
std::string Compile(const fs::path& recipePath, const fs::path& outPath) {
    std::string text;
    if (!ReadText(recipePath, text)) return recipePath.string() + ":0: cannot be read\n";
    auto parsed = vr::ParseSoundRecipe(text);
    if (!parsed) return parsed.Describe(recipePath.string());
    auto sound = vr::RenderSound(parsed.recipe);
    if (!WriteFile(outPath, vr::EncodeWav(sound.samples, vr::kSoundSampleRate))) {
        return recipePath.string() + ":0: cannot write " + outPath.string() + "\n";
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Renders a sound recipe to a 44.1 kHz 16-bit WAV file"};
    std::string recipe, out, errorFile;
    app.add_option("recipe", recipe, "the .sound file")->required();
    app.add_option("out", out, "the .wav file to write")->required();
    app.add_option("--error-file", errorFile,
                   "on a bad recipe, write the errors here and exit 0, so that a build renders the other recipes; "
                   "the file is removed after a good render");
    CLI11_PARSE(app, argc, argv);

    auto errors = Compile(recipe, out);
    std::error_code ec;
    if (errors.empty()) {
        if (!errorFile.empty()) fs::remove(errorFile, ec);
        return 0;
    }
    std::fputs(errors.c_str(), stderr);
    if (errorFile.empty()) return 1;
    fs::remove(out, ec);
    std::vector<uint8_t> bytes(errors.begin(), errors.end());
    return WriteFile(errorFile, bytes) ? 0 : 1;
}

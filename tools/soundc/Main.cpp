// Renders one sound recipe to a WAV file. The build runs it for every recipe under assets/.
#include "engine/audio/SoundRecipe.h"
#include "engine/audio/SoundSynth.h"
#include "engine/audio/WavFile.h"

#include "tools/common/BuildFiles.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Renders the recipe; answers the errors, "file:line: message" a line each, or empty.
std::string Compile(const fs::path& recipePath, const fs::path& outPath) {
    std::string text;
    if (!vr::tools::ReadText(recipePath, text)) return recipePath.string() + ":0: cannot be read\n";
    // Parsing comes before any writing, so a bad recipe leaves whatever is at the output path
    // untouched; main decides whether to remove it.
    auto parsed = vr::ParseSoundRecipe(text);
    if (!parsed) return parsed.Describe(recipePath.string());
    auto sound = vr::RenderSound(parsed.recipe);
    if (!vr::tools::WriteOutput(outPath, vr::EncodeWav(sound.samples, vr::kSoundSampleRate))) {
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
    // Passing an error code keeps the removals below from throwing; a file that is already absent
    // is no error, and the code is not looked at.
    std::error_code ec;
    if (errors.empty()) {
        if (!errorFile.empty()) fs::remove(errorFile, ec);
        return 0;
    }
    std::fputs(errors.c_str(), stderr);
    if (errorFile.empty()) return 1;
    // Exit 0 reads as success to the build, so an older WAV must go first or it would pass for
    // this recipe's sound.
    fs::remove(out, ec);
    // If the errors cannot be saved either, exit 1 keeps the failure from passing unnoticed.
    return vr::tools::WriteOutput(errorFile, errors) ? 0 : 1;
}

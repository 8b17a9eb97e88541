// Compiles one design table or one language's texts into what the game reads. The build runs it for every source
// under assets/tables and assets/texts.
#include "app/tables/TableSource.h"

#include "tools/common/BuildFiles.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Compiles a design table (NAME.table) or a language's texts (Language_XX.lang)"};
    std::string source, out, errorFile;
    app.add_option("source", source, "the source file")->required();
    app.add_option("out", out, "the compiled file")->required();
    app.add_option("--error-file", errorFile,
                   "on a bad source, write the errors here and exit 0, so that a build compiles the other sources; "
                   "the file is removed once the source compiles");
    CLI11_PARSE(app, argc, argv);

    fs::path path(source);
    std::string text;
    vr::CompiledTable compiled;
    if (!vr::tools::ReadText(path, text)) {
        compiled.errors.push_back(source + ":0: cannot be read");
    } else if (path.extension() == ".lang") {
        compiled = vr::TableSource::CompileLanguage(text, source);
    } else {
        compiled = vr::TableSource::CompileTable(path.stem().string(), text, source);
    }
    if (compiled.Ok() && !vr::tools::WriteOutput(out, compiled.bytes))
        compiled.errors.push_back(source + ":0: cannot write " + out);

    std::error_code ec;
    if (compiled.Ok()) {
        if (!errorFile.empty()) fs::remove(errorFile, ec);
        return 0;
    }
    std::string errors;
    for (const auto& line : compiled.errors) errors += line + "\n";
    std::fputs(errors.c_str(), stderr);
    // A table that does not compile must not leave an older good copy for the game to read.
    fs::remove(out, ec);
    if (errorFile.empty()) return 1;
    return vr::tools::WriteOutput(errorFile, errors) ? 0 : 1;
}

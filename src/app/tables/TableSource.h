// Turns the sources of the design tables and the language texts, kept as commented text, into what the game reads.
// A table source has comment lines ("#"), blank lines, a header row naming the columns and a "^"-separated row per
// line; it compiles to the bare rows, or to the binary form for a binary table. A language source has a text per
// line, "id = text". Errors name the source file and line.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vr {

struct CompiledTable {
    std::string bytes;
    std::vector<std::string> errors;  // "file:line: message"
    bool Ok() const { return errors.empty(); }
};

struct TableSource {
    static CompiledTable CompileTable(std::string_view tableName, std::string_view source, std::string_view file);
    static CompiledTable CompileLanguage(std::string_view source, std::string_view file);
};

}  // namespace vr

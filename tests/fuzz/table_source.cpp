// The table compiler's reading of a table source (comments, a header row, rows): the first line of the input names
// the table, the rest is the source. What it accepts, the game's reader must read back whole and without an error.
#include "app/tables/TableCatalog.h"
#include "app/tables/TableSource.h"
#include "fuzz/common/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vr::fuzz::QuietLog();
    auto [name, source] = vr::fuzz::FirstLine(vr::fuzz::AsText(data, size));
    auto reader = vr::TableCatalog::NewReader(name);
    if (!reader) return 0;
    auto compiled = vr::TableSource::CompileTable(name, source, "fuzz.table");
    if (!compiled.Ok()) return 0;
    int64_t errorsBefore = vr::Log::ErrorCount();
    if (reader->Form() == vr::TableForm::Text) {
        reader->Read(std::string_view(compiled.bytes));
        if (reader->Count() != vr::table_detail::SplitLines(compiled.bytes).size())
            vr::fuzz::Fail("the game reads fewer rows than the compiler wrote");
    } else {
        vr::BinaryReader bytes(compiled.bytes);
        reader->Read(bytes);
        if (bytes.Remaining() != 0) vr::fuzz::Fail("the game leaves compiled bytes unread");
    }
    if (vr::Log::ErrorCount() != errorsBefore)
        vr::fuzz::Fail("the game logs an error for a table the compiler accepted");
    return 0;
}

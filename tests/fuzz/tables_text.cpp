// The design tables in their text form, as the game reads them from its assets: the first line of the input names
// the table, the rest is its rows.
#include "app/tables/TableCatalog.h"
#include "fuzz/common/FuzzInput.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vr::fuzz::QuietLog();
    auto [name, content] = vr::fuzz::FirstLine(vr::fuzz::AsText(data, size));
    auto reader = vr::TableCatalog::NewReader(name);
    if (!reader) return 0;
    reader->Read(content);
    size_t rows = reader->Count();
    if (rows > vr::table_detail::SplitLines(content).size()) vr::fuzz::Fail("more rows than lines");
    // Reading again replaces the rows, so the same content gives the same table.
    reader->Read(content);
    if (reader->Count() != rows) vr::fuzz::Fail("a second read of the same text gives another table");
    return 0;
}

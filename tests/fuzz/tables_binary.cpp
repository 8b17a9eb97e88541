// The design tables in their binary form (the language tables and the binary design tables): the first line of the
// input names the table, the rest is its bytes. Every keyed table has a binary reader, so any may be named.
#include "app/tables/TableCatalog.h"
#include "fuzz/common/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vr::fuzz::QuietLog();
    auto [name, bytes] = vr::fuzz::FirstLine(vr::fuzz::AsText(data, size));
    auto reader = vr::TableCatalog::NewReader(name);
    if (!reader) return 0;
    vr::BinaryReader first(bytes);
    reader->Read(first);
    size_t rows = reader->Count();
    vr::BinaryReader second(bytes);
    reader->Read(second);
    if (reader->Count() != rows) vr::fuzz::Fail("a second read of the same bytes gives another table");
    return 0;
}

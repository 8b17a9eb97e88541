// A language table as it arrives with a language switch (binary form), then its texts as the game shows them: line
// breaks put in, and placeholders filled.
#include "app/tables/LanguageExcel.h"
#include "app/text/TextU.h"
#include "fuzz/common/FuzzGame.h"
#include "fuzz/common/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vr::fuzz::QuietLog();
    vr::fuzz::FuzzGame game;
    auto& table = vr::LanguageExcel::Instance();
    vr::BinaryReader bytes(vr::fuzz::AsText(data, size));
    table.Read(bytes);
    const std::vector<std::string> params{"7", "{0}", "Lucy"};
    for (const auto& [id, row] : table.items) {
        if (table.getVo(id) != row) vr::fuzz::Fail("a text cannot be found by its own id");
        std::string shown = vr::TextU::GetText(id);
        if (shown.size() > row->Content.size()) vr::fuzz::Fail("putting in line breaks made a text longer");
        vr::TextU::GetFormatText(id, params);
        vr::TextU::GetFormatText(id, 3);
    }
    return 0;
}

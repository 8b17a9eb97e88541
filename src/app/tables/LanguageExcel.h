// The language table: the texts of one language by text id, in the binary form. Only one language is held at a
// time; reading another replaces every text.
#pragma once
#include "app/tables/BaseExcel.h"
#include "app/tables/ExcelReader.h"

namespace vr {

struct LanguageVo {
    std::string Id;
    std::string Content;  // "\n" written as backslash and n stands for a line break
    VR_TABLE_COLUMNS(LanguageVo, Id, Content)
};

class LanguageExcel : public KeyedExcel<LanguageVo, TableForm::Binary> {
public:
    VR_EXCEL_READER(LanguageExcel)
    Row getVo(const std::string& id) const { return Find(id); }
};

}  // namespace vr

// The game's fonts and outline looks: a font per script, with the families that draw it, and every named outline
// that text widgets may ask for.
#pragma once
#include "app/tables/BaseExcel.h"
#include "app/tables/ExcelReader.h"

namespace vr {

struct FontVo {
    std::string Name;      // what labels name: "EN", "RU"
    std::string Families;  // tried in order for each character
    std::string Language;  // the BCP 47 tag that guides shaping
    VR_TABLE_COLUMNS(FontVo, Name, Families, Language)
};

class FontExcel : public KeyedExcel<FontVo> {
public:
    VR_EXCEL_READER(FontExcel)
};

struct TextOutlineVo {
    std::string Name;   // the outline type's name
    int32_t Value = 0;  // the number widgets store
    std::string Color;  // "#RRGGBB"
    float Width = 0.0f;
    VR_TABLE_COLUMNS(TextOutlineVo, Name, Value, Color, Width)
};

class TextOutlineExcel : public KeyedExcel<TextOutlineVo> {
public:
    VR_EXCEL_READER(TextOutlineExcel)
};

}  // namespace vr

/*
 * The compiled half of the enum conversions. ToString_Better asks FixedName first and falls back
 * to its cached member name on null, while ToEnum tries the member names, then ParseDecimal, then
 * LogBadName.
 */
#include "core/QMEnumEx.h"

#include "core/BoardKinds.h"
#include "core/StrU.h"
#include "engine/base/Log.h"

namespace vr::enum_detail {

// These overloads beat the header's catch-all template for their own type. A new one must be
// declared in the header too, or ToString_Better silently picks the template and gets null.
const std::string* FixedName(FlexElementType value) { return BoardKinds::ArtName(value); }
const std::string* FixedName(SpecialElementType value) { return BoardKinds::ArtName(value); }
const std::string* FixedName(BarrierElementType value) { return BoardKinds::ArtName(value); }
const std::string* FixedName(LargeElementType value) { return BoardKinds::ArtName(value); }
const std::string* FixedName(GroundType value) { return BoardKinds::ArtName(value); }
const std::string* FixedName(SurroundType value) { return BoardKinds::ArtName(value); }
const std::string* FixedName(CoverType value) { return BoardKinds::ArtName(value); }
const std::string* FixedName(SkyType value) { return BoardKinds::ArtName(value); }
const std::string* FixedName(AppendType value) { return BoardKinds::ArtName(value); }

std::optional<int64_t> ParseDecimal(std::string_view text) { return StrU::TryParseLong(text); }

void LogBadName(std::string_view typeName, std::string_view text) {
    Log::Error("{} has no member '{}'", typeName, text);
}

}  // namespace vr::enum_detail

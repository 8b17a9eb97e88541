// The kinds that only the level editor places: a layer's "nothing here" and the main layer's and the barriers' "any
// piece", which the level file stores as such and play fills in. Their templates are the editor's own, in each
// layer's "Edit/" folder.
#include "core/BoardKinds.h"

namespace vr {

VR_BOARD_KIND(FlexElementType::None, FlexElementType::None, .folder = "Edit/", .palette = "None")
VR_BOARD_KIND(FlexElementType::Jewel_Random, FlexElementType::Jewel_Random, .folder = "Edit/", .palette = "Random")
VR_BOARD_KIND(BarrierElementType::None, BarrierElementType::None, .folder = "Edit/", .palette = "None")
VR_BOARD_KIND(BarrierElementType::Random, BarrierElementType::Random, .folder = "Edit/", .palette = "Random")
VR_BOARD_KIND(LargeElementType::None, LargeElementType::None, .folder = "Edit/")
VR_BOARD_KIND(GroundType::None, GroundType::None, .folder = "Edit/", .palette = "None")
VR_BOARD_KIND(SurroundType::None, SurroundType::None, .folder = "Edit/", .palette = "None")
VR_BOARD_KIND(CoverType::None, CoverType::None, .folder = "Edit/", .palette = "None")
VR_BOARD_KIND(SkyType::None, SkyType::None, .folder = "Edit/")
VR_BOARD_KIND(AppendType::None, AppendType::None, .folder = "Edit/")

}  // namespace vr

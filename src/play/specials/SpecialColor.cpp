#include "play/specials/SpecialColor.h"

#include "core/CoreState.h"

namespace vr {

VR_REGISTER_COMPONENT(SpecialColor)

namespace {
struct ColourBallState {
    std::vector<FlexElementType> matchTypes;
};
}  // namespace

std::vector<FlexElementType>& SpecialColor::matchTypes() {
    return CoreState::Current().Store<ColourBallState>().matchTypes;
}

}  // namespace vr

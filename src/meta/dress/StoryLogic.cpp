#include "meta/dress/StoryLogic.h"

#include "core/CoreState.h"
#include "engine/base/Log.h"

namespace vr {

StoryLogic& StoryLogic::Instance() { return CoreState::Current().Store<StoryLogic>(); }

std::vector<StoryEventConfig> StoryLogic::GetNowEvenConfigList() {
    Unbuilt();
    return {};
}

}  // namespace vr

#include "meta/events/WaterChallendeAlert.h"

#include "core/CoreState.h"
#include "engine/base/Log.h"

namespace vr {

namespace {
struct WaterWindowState {
    std::function<void()> callback;
};
}  // namespace

std::function<void()>& WaterChallendeAlert::staticCallback() {
    return CoreState::Current().Store<WaterWindowState>().callback;
}

AssetQueuePtr WaterChallendeAlert::Preload(WaterChallengeOpenType) {
    Unbuilt();
    return AssetQueueU::ApplyQueue();
}

// No window yet: the road goes on as though it had been continued.
void WaterChallendeAlert::Open(WaterChallengeOpenType) {
    Unbuilt();
    if (auto then = std::move(staticCallback())) then();
}

void WaterChallendeAlert::SetOpenType(WaterChallengeOpenType) { Unbuilt(); }

AssetQueuePtr WaterChallengeJoinAlert::Preload() {
    Unbuilt();
    return AssetQueueU::ApplyQueue();
}

void WaterChallengeJoinAlert::SetCDState() { Unbuilt(); }

AssetQueuePtr WaterChallengeRewardsAlert::PreLoad() {
    Unbuilt();
    return AssetQueueU::ApplyQueue();
}

}  // namespace vr

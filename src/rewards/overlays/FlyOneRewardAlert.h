// One reward that grows out of a place on the screen into the middle, under a title and a line of text, and flies to
// its bar on a tap: the main screen's announcement that the super colour ball is ready.
#pragma once
#include "core/AssetQueue.h"
#include "rewards/overlays/RewardOverlay.h"

#include <glm/vec3.hpp>

#include <string>

namespace vr {

class FlyOneRewardAlert : public RewardOverlay {
    VR_COMPONENT(FlyOneRewardAlert, RewardOverlay)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/Reward/FlyOneRewardAlert";
    static constexpr int32_t kSuperColour = 25;

    Ref<RichTextEx> infoTxt;
    VR_FIELDS(infoTxt)

public:
    glm::vec3 startPos{0};
    glm::vec3 endPos{0};

    // A pooled queue with the item's picture and the icon template; the window opens once both are in.
    static AssetQueuePtr PreLoad(int32_t itemId);
    // Text ids may be empty: an empty title or info hides its line, an empty tap text keeps the layout's.
    void ShowRewardLayer(const RewardConfig& rewardConfig, glm::vec3 fromPos, float fromScale,
                         const std::string& titleId, const std::string& infoId, const std::string& taptoId,
                         OwnedCallback<> callback = {});
    void ShowRewardLayer(Node* rewardObj, const std::string& titleId, const std::string& infoId,
                         const std::string& taptoId, OwnedCallback<> callback = {});

protected:
    bool OwnsTapText() const override { return false; }
    void StartFlyOut() override;

private:
    Routine FlyOneReward();
    Routine FlyOut();
};

}  // namespace vr

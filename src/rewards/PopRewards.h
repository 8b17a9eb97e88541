// A short-lived row of reward icons that pops up where a reward was claimed, each icon rising and fading after the
// one before: a light acknowledgement, not a flight to a bar.
#pragma once
#include "app/items/RewardConfig.h"
#include "core/AssetQueue.h"
#include "core/BaseMono.h"
#include "engine/anim/Curve.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Canvas.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace vr {

class PopRewards : public BaseMono {
    VR_COMPONENT(PopRewards, BaseMono)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/Reward/PopRewards";

    Curve scaleCurve = Curve::Linear01();
    VR_FIELDS(scaleCurve)

public:
    std::vector<Ref<CanvasGroup>> rewardList;
    std::vector<glm::vec3> posList;
    RewardConfigSet curRewardConfigSet;
    AssetQueuePtr queue;
    bool isPreloadEnd = false;
    bool isNeedUnload = true;
    std::string rewardTipPath;

    // One tip per reward, side by side: offset2 apart for two, offset3 for three.
    void ShowPopup1(const RewardConfigSet& rewardConfigSet, float offset2, float offset3, bool isNeedUnload);
    // The same row of the larger tips, at height offsetY.
    void ShowPopup2(const RewardConfigSet& rewardConfigSet, float offset2, float offset3, float offsetY,
                    bool isNeedUnload);
    // The contents of a chest: one row, or two rows of two for four and more.
    void ShowBoxPopup(const RewardConfigSet& rewardConfigSet, float offset2, float offset3, float offsetY,
                      bool isNeedUnload);

    // The places of n tips, local to the pop-up.
    static std::vector<glm::vec3> Places(size_t n, float offset2, float offset3, float offsetY, bool box);

protected:
    void OnDestroy() override;

private:
    enum class PopKind { Row, RaisedRow, Box };
    void SetUp(const RewardConfigSet& set, float offset2, float offset3, float offsetY, bool needUnload, PopKind kind);
    Routine Rise(PopKind kind);
};

}  // namespace vr

// One slot of the goal panel: the goal's icon, the number still to collect and a tick once the goal is met. The level
// screen refreshes its slots as goal items land; at the end of a won level its first slot becomes the coin counter.
#pragma once
#include "board/level/LevelRecords.h"
#include "core/BaseMono.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace vr {

class BaseAlert;

class GoalItem : public BaseMono {
    VR_COMPONENT(GoalItem, BaseMono)
public:
    static constexpr std::string_view kIconFolder = "NotAtlas/ElementCollectTarget";
    static constexpr std::string_view kCoinHitEffect =
        "Effects/Particle/UI/LevelScene/LevelDoneCollectCoinParticle_Hit";
    static constexpr std::string_view kGoalHitEffect = "Effects/Particle/UI/LevelScene/WinCoinGetLightParticle_Hit";
    static constexpr std::string_view kFinishSound = "LevelScene/SFX_TargetFinish";
    // The tick's own drawing order while it lands, over the panel.
    static constexpr int kTickSortingOrder = 21001;

    // The part that SetOriginScale scales; the icon when unset.
    Ref<Node> content;
    Ref<Label> goalNum;
    Ref<Image> goalIcon;
    Ref<Node> noComplete;
    Ref<Node> completed;
    VR_FIELDS(content, goalNum, goalIcon, noComplete, completed)
public:
    std::shared_ptr<LevelTarget> currentTarget;
    int currentCount = 0;
    glm::vec3 originScale{0.76f};
    bool isFirstCollectCoin = true;
    std::string sprPath;
    std::string effectPath;
    bool isCompleted = false;

    // Shows a goal; window owns the loaded icon.
    virtual void Fill(BaseAlert* window, std::shared_ptr<LevelTarget> levelTarget);
    // Writes the number still to collect, popping the icon when asked (never on a coin goal's first count).
    void SetCount(int count, bool showAnimation);
    // Re-reads the goal's progress: collected and landed items only.
    void UpdateGoal(bool isShowAnim);
    // The goal is met: the number gives way to the tick.
    void UpdateCompleted();
    // The icon's pop, in the level scene only.
    void PlayAnimation();
    void SetOriginScale(float scaleValue);
    // A full panel of goals stands in two rows too close for a count under each icon: the count (and the tick that
    // replaces it) then stands beside the icon, level with it.
    void SetCountBeside(bool beside);

    // The text SetCount writes for a count of the kind.
    static std::string CountText(LevelCollectType type, int count);

protected:
    void Awake() override;

private:
    // Where the count and the tick stand under the icon, as the template places them.
    glm::vec3 countHome{0.0f};
    glm::vec3 tickHome{0.0f};
    TextAlign countAlign = TextAlign::Center;
    void SpawnEffect(std::string_view path, Node* beside, glm::vec3 at);
    void LoadIcon(BaseMono& owner, LevelCollectType type);
};

}  // namespace vr

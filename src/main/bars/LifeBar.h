// The life counter at the top of the main screen: the lives and the wait for the next one, or the unlimited-lives
// icon and its countdown, or "full".
#pragma once
#include "core/BaseMono.h"
#include "engine/text/Label.h"
#include "ui/widgets/TimeLabels.h"

#include <cstdint>

namespace vr {

class LifeBar : public BaseMono {
    VR_COMPONENT(LifeBar, BaseMono)
public:
    static constexpr std::string_view kFlyTargetName = "FlyTarget_LifeBar";
    static constexpr std::string_view kFullTextId = "1002010";

    Ref<Node> lifeEndlessImg;
    Ref<Node> lifeAddImg;
    Ref<Label> lifeCountText;
    Ref<Label> lifeFullText;
    Ref<Text_Time> lifeCountdownText;
    VR_FIELDS(lifeEndlessImg, lifeAddImg, lifeCountText, lifeFullText, lifeCountdownText)

public:
    // Records the player's lives and unlimited-lives end in GameMgr, then shows them.
    void Refresh();
    // Shows the given values without recording them (lives still to fly in).
    void Refresh(int32_t count, int64_t endlessEndTime);
    Node* GetFlyTargetTransform();

private:
    Ref<Node> flyTargetTransform;
};

}  // namespace vr

// The merge gift chain's window: six gifts of the chain from the player's current one, laid out in a snake of three
// rows of two. Taking the current gift plays its card's claim, then the cards slide one place forward and the taken
// card comes in at the end with the gift six places on.
#pragma once
#include "core/AssetQueue.h"
#include "core/ElementTypes.h"
#include "engine/anim/Ease.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/RectTransform.h"
#include "meta/merge/MergeEndlessGiftCell.h"
#include "rewards/tips/RewardBoxContentTip.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"
#include "ui/widgets/TimeLabels.h"

#include <array>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include <cstdint>

namespace vr {

class MergeEndlessGiftAlert : public BaseAlert {
    VR_COMPONENT(MergeEndlessGiftAlert, BaseAlert)
public:
    std::vector<Ref<MergeEndlessGiftCell>> cellList;
    Ease moveCurve = Ease::InOutQuad;
    Ref<Node> Mask;
    Ref<Text_Time> cdTxt;
    Ref<RewardBoxContentTip> rewardTip;
    Ref<ButtonEx> closeBtn;
    Ref<RectTransform> topContent;
    Ref<RectTransform> content;
    VR_FIELDS(cellList, moveCurve, Mask, cdTxt, rewardTip, closeBtn, topContent, content)

public:
    static constexpr size_t kCards = 6;
    // The card places in the content, in the snake's order.
    static constexpr std::array<glm::vec2, kCards> cellPosList{
        {{-270.0f, 510.0f}, {270.0f, 510.0f}, {270.0f, 0.0f}, {-270.0f, 0.0f}, {-270.0f, -510.0f}, {270.0f, -510.0f}}};

    // The pictures the cards show at once, and the pop-ups of a claim.
    static AssetQueuePtr PreLoad();
    // How much the card area is scaled on a screen of this design height.
    static float ContentScale(float designHeight);

    // The chain position of the card at the last place; -1 until the window is filled.
    int32_t curIdx = -1;
    // The card at the first place, which holds the current gift.
    int32_t curRewardIdx = 0;

    void ClickBuyBtn();
    void ShowNext();
    void ShowBoxTip(glm::vec3 pos, const std::string& rewardStr, int32_t idx);
    void OnCloseBtn() override;

protected:
    void Start() override;
    void OnEnable() override;

private:
    void FitScreen();
    void Fill();
    MergeEndlessGiftCell* CardAt(size_t place) const;
    Routine Slide();
};

}  // namespace vr

// One line of the cup rank's table: the place (a medal for the first three), the gift picture of the top ten, the
// avatar in its frame, the name and the cups; the player's own line on a brighter plate. Lines sweep in from the
// right when the table is filled, lower ones further out and slower.
#pragma once
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "rewards/OneRewardTip.h"
#include "ui/widgets/ButtonEx.h"
#include "ui/widgets/ChangeSprite.h"
#include "ui/widgets/RingList.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <optional>

namespace vr {

struct CupRankInfo;

class CupRankCell : public RingCell {
    VR_COMPONENT(CupRankCell, RingCell)
public:
    static constexpr glm::vec4 fontColor1{160 / 255.0f, 50 / 255.0f, 10 / 255.0f, 1.0f};
    static constexpr glm::vec4 fontColor2{20 / 255.0f, 50 / 255.0f, 15 / 255.0f, 1.0f};
    static constexpr glm::vec2 leftPos{-20.0f, 0.0f};

    Ref<Node> goBg1;
    Ref<Node> goBg2;
    Ref<ChangeSprite> csIcon;
    Ref<Label> txtID;
    Ref<Label> txtName;
    Ref<Label> txtNameOutline;
    Ref<Label> txtCupNum;
    Ref<Image> imgReward;
    Ref<OneRewardTip> rewardTip;
    Ref<Label> txtReward;
    Ref<ButtonEx> btnReward;
    Ref<Image> headIcon;
    Ref<Image> headBorderIcon;
    Ref<Node> goRoot;
    VR_FIELDS(goBg1, goBg2, csIcon, txtID, txtName, txtNameOutline, txtCupNum, imgReward, rewardTip, txtReward,
              btnReward, headIcon, headBorderIcon, goRoot)

public:
    // 0: no entry animation, 1: play it at the next refresh, 2: played.
    int32_t playEnterAnim = 0;

    void SetData(const CupRankInfo& rankInfo, int32_t index);
    void ShowEntryAni(int32_t index);
    // Draws the row of the table's current ranking at this cell's place.
    void Refresh() override;
    void ResetState() override;
    // The reward button's one handler, given by the window.
    void SetRewardHandler(OwnedCallback<> handler);

private:
    // Where the line's content rests, taken before it first moves.
    glm::vec3 RootHome(const Node& root);
    std::optional<glm::vec3> rootHome_;
};

}  // namespace vr

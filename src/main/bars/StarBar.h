// The star counter at the top of the main screen: the stars to spend on dress-up tasks. A tap opens the window that
// tells how to get more.
#pragma once
#include "core/BaseMono.h"
#include "core/EventBus.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/text/Label.h"
#include "ui/widgets/ButtonEx.h"

#include <glm/vec3.hpp>

namespace vr {

class StarBar : public BaseMono {
    VR_COMPONENT(StarBar, BaseMono)
public:
    static constexpr std::string_view kFlyTargetName = "FlyTarget_StarBar";
    static constexpr std::string_view kGenStarClip = "GenStarClip";

    Ref<Label> starCountText;
    Ref<ButtonEx> buttonEx;
    Ref<ClipPlayer> rootAnimator;
    VR_FIELDS(starCountText, buttonEx, rootAnimator)
    VR_HANDLERS(OnClick)

public:
    // Shows the player's stars.
    void Refresh();
    // Shows a count of the caller's choosing (stars still to land).
    void SetStarCountTextStr(int32_t starCount);
    // Closes every window and opens the get-stars window.
    void OnClick();
    void SetForbidClick(bool isFrobid);
    // Stars arriving from a dress-up task.
    void PlayGenStarAnimation();
    Node* GetFlyTargetTransform();
    glm::vec3 GetFlyTargetGlobalPos();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStarShowChange(const EventArgs& args);
    Ref<Node> flyTargetTransform;
};

}  // namespace vr

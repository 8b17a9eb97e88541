// The rating prompt: five stars to choose with a finger, shown first by a hand that sweeps across them. Fewer than
// five stars just close it; five start the store's review, or open the game's store page.
#pragma once
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Image.h"
#include "engine/scene/AssetAddress.h"
#include "engine/widgets/RectTransform.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"

#include <cstdint>
#include <vector>

namespace vr {

struct PointerEventData;

class RateAlert : public BaseAlert {
    VR_COMPONENT(RateAlert, BaseAlert)
public:
    static constexpr int32_t kStars = 5;
    static constexpr float kDemoDelay = 0.25f;
    static constexpr float kDemoLength = 4.2f;
    static constexpr float kAutoShowDelay = 0.2f;

    // The lit and the unlit star.
    AssetAddress star1;
    AssetAddress star2;
    std::vector<Ref<Image>> starBtns;
    Ref<RectTransform> area;
    Ref<ButtonEx> closeBtn;
    Ref<ButtonEx> submitBtn;
    Ref<ButtonEx> submitGrayBtn;
    Ref<ClipPlayer> animator;
    Ref<Node> mask;
    Ref<Node> hand;
    VR_FIELDS(star1, star2, starBtns, area, closeBtn, submitBtn, submitGrayBtn, animator, mask, hand)

public:
    int32_t selectIdx = -1;
    bool showFinger = false;

    void ShowBtns();
    // The stars for a count: lit up to it, the submit button once a count is chosen.
    void ShowStars(int32_t count);
    // The count a touch at a point of the screen picks; none outside the stars' area.
    std::optional<int32_t> PickAt(glm::vec2 worldPoint) const;
    void OnClose();
    void OnSubmit();
    // Back is the close button while that can be pressed, so that the main screen's pop-ups go on after it.
    void OnEscape() override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    void Pick(const PointerEventData& touch);
    void OnTouchDown(Node& node);
    void OnTouchDrag(Node& node);
    void OnTouchUp(Node& node);
    void CloseWith(const std::string& analyticsValue);
    DelayCallHandle demoEnd;
};

}  // namespace vr

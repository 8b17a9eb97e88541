// The super colour's explanation: its steps spring up one after another (win levels in a row, fill the bar, make
// balls that clear two colours), then a tap anywhere leads back to the super colour's window.
#pragma once
#include "engine/anim/ClipPlayer.h"
#include "engine/text/Label.h"
#include "engine/widgets/Layout.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"

#include <string>
#include <vector>

namespace vr {

class SuperColorInfoAlert : public BaseAlert {
    VR_COMPONENT(SuperColorInfoAlert, BaseAlert)
public:
    static constexpr float kGrowTime = 0.5f;
    static constexpr float kTapDelay = 0.2f;
    static constexpr float kSpacingBest = 120;
    static constexpr float kSpacingSmall = 60;

    // Revealed one by one, each after its own wait: seconds, written with spaces between them ("0.3 0.4 0.4").
    std::vector<Ref<Node>> aniObjs;
    std::string aniDelays;
    Ref<ClipPlayer> tapToContinue;
    Ref<ButtonEx> closeBtn;
    // Takes no presses while the steps come up.
    Ref<Node> mask;
    Ref<VerticalLayoutGroup> laytouGroup;
    Ref<Label> desc1Tex;
    VR_FIELDS(aniObjs, aniDelays, tapToContinue, closeBtn, mask, laytouGroup, desc1Tex)
    VR_HANDLERS(OnClose)

public:
    // The steps' spacing for a screen of this design height: roomier on tall screens.
    static float SpacingFor(float designHeight);
    // The waits of aniDelays; a wait missing or unreadable is none (logged).
    std::vector<float> Delays() const;
    void SetUIPosition();
    void OnClose();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Routine Reveal();
    bool closing_ = false;
};

}  // namespace vr

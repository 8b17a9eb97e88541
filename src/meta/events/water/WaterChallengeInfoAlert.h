// The water challenge's rules: its blocks pop in one after another (a hundred players race over the water, a lost
// level is a fall and a rest, the survivors share the pot), then a tap-to-continue hint shows and a tap closes it.
#pragma once
#include "core/AssetQueue.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Image.h"
#include "engine/scene/NumberListField.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Layout.h"
#include "ui/BaseAlert.h"

#include <vector>

namespace vr {

class WaterChallengeInfoAlert : public BaseAlert {
    VR_COMPONENT(WaterChallengeInfoAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs_remote/UI/WaterChallenge/WaterChallengeInfoAlert";

    // Seconds before each block pops in.
    std::vector<float> aniDelays;
    std::vector<Ref<Node>> aniObjs;
    Ref<ClipPlayer> tapToContinue;
    Ref<Button> closeBtn;
    Ref<Node> mask;
    Ref<VerticalLayoutGroup> laytouGroup;
    Ref<Label> msgTex1;
    Ref<Label> msgTex3;
    Ref<Image> image1;
    Ref<Image> image3;
    VR_FIELDS(aniDelays, aniObjs, tapToContinue, closeBtn, mask, laytouGroup, msgTex1, msgTex3, image1, image3)

public:
    // The two rule pictures in the device tier's size.
    static AssetQueuePtr PreLoad();
    void OnClose();
    void SetUIPosition();
    // The blocks' spacing for a screen of that design height.
    static float SpacingFor(float designHeight, bool bannerAllowed);

    float openBlackMaskAlphaValue() const override { return 0; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Routine PopIn();
};

}  // namespace vr

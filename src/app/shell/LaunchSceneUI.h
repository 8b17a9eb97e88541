// The launch screen: the background, the loading text and the percentage. It goes when the launch is closed.
#pragma once
#include "core/BaseMono.h"
#include "core/EventBus.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"

#include <string>
#include <vector>

namespace vr {

class LaunchSceneUI : public BaseMono {
    VR_COMPONENT(LaunchSceneUI, BaseMono)
public:
    Ref<Label> loadingTxt;
    Ref<Label> dotTxt;
    Ref<Image> bgImage;
    // Entry 0 is the ordinary background; the others belong to seasonal themes. Separated by spaces.
    std::string activityBgs;
    VR_FIELDS(loadingTxt, dotTxt, bgImage, activityBgs)

public:
    void SetData();
    // Shows 5 % a step, clamped to 0-100.
    void SetProcess(int process);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLaunchSceneClose(const EventArgs& args);
    void CentreLine();

    std::string heldBackdrop_;  // the backdrop's picture, held through the first scene switch's release
};

}  // namespace vr

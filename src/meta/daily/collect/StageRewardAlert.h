// The weekly collection's window: what the round collects and toward which target, the bar of the stage reached,
// and a button that goes to the next level.
#pragma once
#include "core/AssetQueue.h"
#include "meta/daily/StageRewardBar.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"
#include "ui/widgets/RichTextEx.h"

namespace vr {

class StageRewardAlert : public BaseAlert {
    VR_COMPONENT(StageRewardAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/CollectActivity/CollectActivityAlert";

    Ref<Node> redObj;
    Ref<Node> planeObj;
    Ref<RichTextEx> contentRedTxt;
    Ref<RichTextEx> contentPlaneTxt;
    Ref<StageRewardBar> activityBar;
    Ref<ButtonEx> closeBtn;
    Ref<ButtonEx> sureBtn;
    Ref<Node> redRoleRoot;
    Ref<Node> planeRoleRoot;
    VR_FIELDS(redObj, planeObj, contentRedTxt, contentPlaneTxt, activityBar, closeBtn, sureBtn, redRoleRoot,
              planeRoleRoot)
    VR_HANDLERS(OnSureClick)

public:
    // Opened from the stage list, to which closing goes back.
    bool isFormProgressView = false;

    static AssetQueuePtr PreLoad();
    void SetData(bool isFormProgress);
    void OnCloseBtn() override;
    void OnSureClick();

protected:
    void Start() override;

private:
    void Close();
};

}  // namespace vr

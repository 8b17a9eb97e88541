// The collection's stage list: every stage of the round from the last at the top down to the first, opened on the
// stage after the one being collected, with the bar above it and a help button that explains the round.
#pragma once
#include "core/AssetQueue.h"
#include "meta/daily/StageRewardBar.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"
#include "ui/widgets/RingList.h"

#include <set>
#include <string>

namespace vr {

class StageRewardProgressAlert : public BaseAlert {
    VR_COMPONENT(StageRewardProgressAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/CollectActivity/CollectActivityProgressAlert";

    Ref<Node> redObj;
    Ref<Node> planeObj;
    Ref<StageRewardBar> activityBar;
    Ref<RingList> ringList;
    Ref<ButtonEx> closeBtn;
    Ref<ButtonEx> helpBtn;
    VR_FIELDS(redObj, planeObj, activityBar, ringList, closeBtn, helpBtn)
    VR_HANDLERS(OnHelpClick)

public:
    // The pictures the cells loaded, let go with the window.
    std::set<std::string> resList;

    // The reward icons of the stages from the current one up to the fourth or two past it.
    static AssetQueuePtr PreLoad();
    void SetData();
    void OnHelpClick();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ResetCells();
};

}  // namespace vr

// The cup rank's invitation: in start mode the round's countdown and a play button that opens the level-start
// window of the highest unlocked level; in preview mode, before the cup rank opens, a greyed button with the level
// it opens after.
#pragma once
#include "core/ModuleTypes.h"
#include "engine/base/Enum.h"
#include "engine/text/Label.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"
#include "ui/widgets/TimeLabels.h"

#include <cstdint>
#include <string_view>

namespace vr {

VR_ENUM(CupRankStartType, int32_t, None = 0, Start = 1, Preview = 2)

class CupRankStartAlert : public BaseAlert {
    VR_COMPONENT(CupRankStartAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs_remote/UI/CupRank/CupRankStartAlert";
    // Above this level the play button has no level to start and only closes the window.
    static constexpr int32_t kLastStartLevel = 1000;

    Ref<ButtonEx> closeBtn;
    Ref<ButtonEx> sureBtn;
    Ref<Label> descTxt;
    Ref<Label> tipTxt;
    Ref<Node> finishedImg;
    Ref<Node> startImg;
    Ref<Node> cdObj;
    Ref<Text_Time> cdTime;
    Ref<Node> txtFinished;
    Ref<Node> greenBtn;
    Ref<Node> grayBtn;
    Ref<Label> grayText;
    VR_FIELDS(closeBtn, sureBtn, descTxt, tipTxt, finishedImg, startImg, cdObj, cdTime, txtFinished, greenBtn, grayBtn,
              grayText)

public:
    bool isGuide = false;
    CupRankStartType startType = CupRankStartType::None;
    ModuleType moduleType() const { return ModuleType::CupRank; }

    void Init(CupRankStartType type);
    // The guide's face: its own words, and closing hands over to the ranking window.
    void ShowInGuide() { isGuide = true; }
    void OnSureClick();
    void OnCloseBtn() override;
    void OnCountdownFinishCD();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void CloseKeepingDim();
};

}  // namespace vr

// The cup rank's rules: a page of items that spring up one after another, then "tap to continue"; a tap anywhere
// closes it and redraws the ranking window that opened it.
#pragma once
#include "engine/anim/ClipPlayer.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/RectTransform.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"

#include <vector>

namespace vr {

class CupRankAlert;

class CupRankHelpAlert : public BaseAlert {
    VR_COMPONENT(CupRankHelpAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs_remote/UI/CupRank/CupRankHelpAlert";

    Ref<Node> normalRoot;
    Ref<VerticalLayoutGroup> layouGroup;
    Ref<ButtonEx> closeBtn;
    // Takes the taps while the items come up.
    Ref<Node> mask;
    Ref<Node> blackBg;
    Ref<ClipPlayer> tapToContinue;
    std::vector<Ref<Node>> aniObjs;
    VR_FIELDS(normalRoot, layouGroup, closeBtn, mask, blackBg, tapToContinue, aniObjs)

public:
    // The ranking window to redraw on closing, when the opener gave one.
    Ref<CupRankAlert> showAlert;

    void ShowNormal(CupRankAlert* alert);
    void OnClose();
    void OnEscape() override;
    void SetUIPosition();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Routine PopIn();
};

}  // namespace vr

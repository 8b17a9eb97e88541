// The merge board's rules page: a column of panels popping in one after another, then a hint to tap to go on. The
// main screen's button bars slide away while it is up.
#pragma once
#include "core/AssetQueue.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Layout.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"

#include <vector>

namespace vr {

class MergeView;

class MergeHelpAlert : public BaseAlert {
    VR_COMPONENT(MergeHelpAlert, BaseAlert)
public:
    Ref<Node> normalRoot;
    Ref<VerticalLayoutGroup> laytouGroup;
    Ref<ButtonEx> closeBtn;
    Ref<Node> mask;
    Ref<Node> blackBg;
    Ref<ClipPlayer> tapToContinue;
    // The panels, in the order they pop in.
    std::vector<Ref<Node>> aniObjs;
    VR_FIELDS(normalRoot, laytouGroup, closeBtn, mask, blackBg, tapToContinue, aniObjs)
    VR_HANDLERS(OnClose)

public:
    Ref<MergeView> mergeView;

    // Sends the main screen's button bars away; the page needs nothing loaded.
    static AssetQueuePtr PreLoad();
    // The column's spacing for a screen of this height on the 1080-wide design.
    static float ColumnSpacing(float designHeight);
    // The wait before each panel of a column of `count`.
    static double WaitBefore(size_t index, size_t count);

    void ShowNormal(MergeView& view);
    void OnClose();
    // Back closes the page as its button does, once the panels are in.
    void OnEscape() override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    Routine PopPanels();
};

}  // namespace vr

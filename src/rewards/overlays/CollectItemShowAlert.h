// Back on the main screen after a level: how many weekly collection items the level won, red jewels or planes, popped
// in over a glow and doubled while double rewards run, then handed to the main screen, which flies the number into
// the collection bar and closes this window.
#pragma once
#include "engine/anim/ClipPlayer.h"
#include "engine/text/Label.h"
#include "engine/widgets/Canvas.h"
#include "ui/BaseAlert.h"

#include <string>

namespace vr {

class CollectItemShowAlert : public BaseAlert {
    VR_COMPONENT(CollectItemShowAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/CollectActivity/CollectItemShowAlert";
    static constexpr std::string_view kEffectPath = "Prefabs/UI/MainScene/CollectActivity/CollectEffect";

    Ref<Node> numObj;
    Ref<Node> planeObj;
    Ref<Node> redObj;
    Ref<Label> numTxt;
    Ref<Node> aniObj;
    Ref<ClipPlayer> doubleAnim;
    Ref<Node> numEff;
    Ref<ClipPlayer> animator;
    Ref<Node> bgEffRoot;
    Ref<CanvasGroup> lightEffObj;
    VR_FIELDS(numObj, planeObj, redObj, numTxt, aniObj, doubleAnim, numEff, animator, bgEffRoot, lightEffObj)

public:
    Ref<Node> bgEffObj;
    std::string bgEffPath{kEffectPath};

    float closeBlackMaskAlphaTime() const override { return 0.24f; }
    // Back waits while the items are on their way to the main screen, which closes the window when it takes them.
    // Passed on, it opened the leave-game dialog over the pop-ups, which then waited for the rest of the visit.
    void OnEscape() override;

protected:
    void Start() override;

private:
    void InitView();
    void Double(int32_t count);
    void HandOver();
    // A window with nothing to collect goes at once, puts the collection bar back and lets the queue go on.
    void CloseUnused();
    bool handOverDue = false;
};

}  // namespace vr

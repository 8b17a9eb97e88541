// The wait overlay over a network request: it takes every touch at once and shows its spinner only after a delay, so
// that a quick answer never flashes anything; it can turn into an error mark that goes by itself. It lives on the
// persistent root beside the windows, and is no window of the window manager.
#pragma once
#include "core/DelayCallU.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/text/Label.h"
#include "engine/widgets/Canvas.h"

#include <string>

namespace vr {

class Templates;

class WaitingAlert : public Component {
    VR_COMPONENT(WaitingAlert, Component)
public:
    Ref<Node> bgMask;        // full screen; takes the touches
    Ref<CanvasGroup> group;  // the visible panel
    Ref<Node> icon_Loading;
    Ref<Node> icon_Close;
    Ref<Label> msg;
    float crossfadeTime = 0.24f;
    VR_FIELDS(bgMask, group, icon_Loading, icon_Close, msg, crossfadeTime)

public:
    // The overlay of the running game, or null before it has started.
    static WaitingAlert* Instance();
    // Makes the overlay and its canvas on the persistent root, above every window.
    static void Create(World& world, Templates& templates);

    // A transparent overlay only takes touches; otherwise the panel fades in after delay seconds. Does nothing
    // while shown.
    void ShowLoading(bool isTransparent, float delay);
    void HideLoading();
    // Shows the language text under the spinner.
    void SetMsg(const std::string& id);
    // Swaps the spinner for the error mark and hides the overlay 2 s later.
    void SetError();
    bool IsOnShow() const { return isOnShow; }

protected:
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void ResetParts();

    bool isOnShow = false;
    DelayCallHandle waitShowBlack;
    DelayCallHandle errorHide;
};

}  // namespace vr

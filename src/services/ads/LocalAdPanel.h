// The ad screen of the local ad networks, which have none of their own: a labelled panel over everything with the
// sample ad and a countdown. Its end closes the ad (with the reward, for a rewarded video); the close button closes
// it at once, and a rewarded video closed early earns nothing. As on a device, where the ad is a screen of its own,
// Back goes to the ad while it shows, as its close button, and never to the game under it.
#pragma once
#include "engine/scene/Component.h"
#include "engine/text/Label.h"

namespace vr {

class LocalAdNetwork;
enum class AdFormat : int32_t;

class LocalAdPanel : public Component {
    VR_COMPONENT(LocalAdPanel, Component)
public:
    static constexpr float kRewardedSeconds = 15.0f;
    static constexpr float kInterstitialSeconds = 5.0f;

    Ref<Label> title;
    Ref<Label> source;
    Ref<Label> countdown;
    Ref<Label> tip;
    VR_FIELDS(title, source, countdown, tip)
    VR_HANDLERS(OnCloseTap)
public:
    // Shows the ad that `network` has just put on screen. The app's own ad classes pay a rewarded ad at any close,
    // so their panel gives no warning about closing early.
    void Open(LocalAdNetwork& network, AdFormat format, bool paysAtAnyClose = false);
    bool IsOpen() const { return network_ != nullptr; }
    void OnCloseTap();

protected:
    void Update(float dt) override;

private:
    void Finish(bool watchedToTheEnd);
    void ShowCountdown();
    void TakeBack();

    // Owns the Back listener while the ad shows.
    Ref<Node> backOwner_;
    LocalAdNetwork* network_ = nullptr;
    AdFormat format_{};
    float left_ = 0;
    int shownSeconds_ = -1;
};

}  // namespace vr

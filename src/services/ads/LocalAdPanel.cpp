/*
 * Runs one sample ad over the game and tells the network how it ended. Open stores the network and
 * starts the clock, Update counts it down, and the clock's end, the close button and Back all meet
 * in Finish. A set network_ means that an ad is showing; without one, Update does nothing.
 */
#include "services/ads/LocalAdPanel.h"

#include "app/text/TextU.h"
#include "backends/AdNetwork.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

#include <cmath>

namespace vr {

VR_REGISTER_COMPONENT(LocalAdPanel)

namespace {

constexpr const char* kTitleText = "2091001";       // Advertisement
constexpr const char* kSourceText = "2091002";      // a sample ad from the game's own ad service
constexpr const char* kRewardInText = "2091003";    // Reward in {0} s
constexpr const char* kClosesInText = "2091004";    // Closes in {0} s
constexpr const char* kEarlyCloseText = "2091005";  // closing now gives no reward
constexpr const char* kInterTipText = "2091006";    // the game goes on after the ad

}  // namespace

void LocalAdPanel::Open(LocalAdNetwork& network, AdFormat format, bool paysAtAnyClose) {
    network_ = &network;
    format_ = format;
    const bool rewarded = format == AdFormat::Rewarded;
    left_ = rewarded ? kRewardedSeconds : kInterstitialSeconds;
    // No countdown value equals -1, so the first ShowCountdown writes the label even when the last
    // ad stopped on the same number.
    shownSeconds_ = -1;
    if (Label* label = title.Get()) label->SetText(TextU::GetText(kTitleText));
    if (Label* label = source.Get()) label->SetText(TextU::GetText(kSourceText));
    const bool warn = rewarded && !paysAtAnyClose;
    if (Label* label = tip.Get()) label->SetText(TextU::GetText(warn ? kEarlyCloseText : kInterTipText));
    GetNode().SetActive(true);
    ShowCountdown();
    TakeBack();
}

// The listener hangs on a child node made for this showing, which Finish destroys. While that node
// lives, a second call adds nothing, so one Back press closes the ad once.
void LocalAdPanel::TakeBack() {
    EventSystem* events = EventSystem::Current();
    if (!events || backOwner_.Get()) return;
    Node& owner = GetWorld().CreateNode("BackListener", &GetNode());
    backOwner_ = Ref<Node>(&owner);
    events->AddBackListener(OwnedCallback<>(owner, [self = Ref<LocalAdPanel>(this)] {
        if (LocalAdPanel* panel = self.Get()) panel->OnCloseTap();
    }));
}

void LocalAdPanel::Update(float dt) {
    if (!network_) return;
    left_ -= dt;
    if (left_ <= 0) {
        Finish(true);
        return;
    }
    ShowCountdown();
}

void LocalAdPanel::ShowCountdown() {
    // Rounds up, so 4.2 seconds left reads 5 and 0.3 reads 1. The label is rewritten only when the
    // whole number changes, not at each frame.
    const int seconds = static_cast<int>(std::ceil(std::max(left_, 0.0f)));
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    const char* pattern = format_ == AdFormat::Rewarded ? kRewardInText : kClosesInText;
    if (Label* label = countdown.Get()) label->SetText(TextU::GetFormatText(pattern, seconds));
}

void LocalAdPanel::OnCloseTap() { Finish(false); }

void LocalAdPanel::Finish(bool watchedToTheEnd) {
    LocalAdNetwork* network = network_;
    // Cleared before the network hears of the end: a second Finish then reports nothing, and an ad
    // opened from within that call keeps its new state.
    network_ = nullptr;
    if (Node* owner = backOwner_.Get()) GetWorld().Destroy(*owner);
    backOwner_ = {};
    GetNode().SetActive(false);
    if (network) network->Finish(format_, watchedToTheEnd);
}

}  // namespace vr

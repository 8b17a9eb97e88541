/*
 * Drives a temporary coin counter from two broadcast events, listened to only while the window is
 * enabled. DoShow sets the starting count and fades the bar in, each TempCoinFlyHit raises the
 * count and plays the hit, and TempCoinFlyEnd settles the final count, fades the bar out and
 * closes the window. A caller with counts of its own must set StartShowCoinCount before DoShow and
 * FinalShowCoinCount before the end event.
 */
#include "play/flow/windows/TempGetFlyCoinAlert.h"

#include "app/player/PlayerData.h"
#include "core/AssetQueue.h"
#include "core/CountU.h"
#include "core/DelayCallU.h"
#include "core/ObserverMgr.h"
#include "core/ScreenU.h"
#include "engine/scene/Node.h"
#include "engine/widgets/RectTransform.h"
#include "main/bars/CoinBar.h"
#include "ui/tween/TweenEx.h"

#include <any>
#include <string>

namespace vr {

VR_REGISTER_COMPONENT(TempGetFlyCoinAlert)

namespace {
constexpr float kSquash = 0.85f;
constexpr float kSquashTime = 0.1f;
constexpr float kRecoverTime = 0.15f;
}  // namespace

void TempGetFlyCoinAlert::OnEnable() {
    Super::OnEnable();
    // Stays invisible until DoShow fades it in, so the bar is not seen before its count is set.
    if (CanvasGroup* fade = group.Get()) fade->alpha = 0;
    if (Node* top = topNode.Get())
        if (auto* rect = top->Get<RectTransform>())
            rect->SetAnchoredPosition(glm::vec2(0, -static_cast<float>(ScreenU::GetNotchHeight())));
    ObserverMgr::Add_WithArray("TempCoinFlyHit", this, &TempGetFlyCoinAlert::OnCoinHit);
    ObserverMgr::Add_WithArray("TempCoinFlyEnd", this, &TempGetFlyCoinAlert::OnCoinEnd);
}

void TempGetFlyCoinAlert::OnDisable() {
    ObserverMgr::Remove_WithArray("TempCoinFlyHit", this, &TempGetFlyCoinAlert::OnCoinHit);
    ObserverMgr::Remove_WithArray("TempCoinFlyEnd", this, &TempGetFlyCoinAlert::OnCoinEnd);
    Super::OnDisable();
}

Node* TempGetFlyCoinAlert::GetFlyTargetTransform() const { return coinBar.Get(); }

CoinBar* TempGetFlyCoinAlert::Bar() const {
    Node* node = coinBar.Get();
    return node ? node->Get<CoinBar>() : nullptr;
}

void TempGetFlyCoinAlert::DoShow(int totalAddCoins) {
    // Without a given start, the coins being added must already be in PlayerData: a player now at
    // 500 after gaining 50 starts from 450.
    if (CoinBar* bar = Bar())
        bar->ShowCount(StartShowCoinCount >= 0 ? StartShowCoinCount
                                               : CountU::Subtract(PlayerData::Instance().CoinCount(), totalAddCoins));
    if (CanvasGroup* fade = group.Get()) TweenEx::FadeToU(fade, 1.0f, kFadeTime);
}

void TempGetFlyCoinAlert::OnCoinHit(const EventArgs& args) {
    // The cast matches int32_t exactly; with no argument or one of another type the count stays as
    // it is and only the hit plays.
    const auto* added = args.empty() ? nullptr : std::any_cast<int32_t>(&args[0]);
    CoinBar* bar = Bar();
    if (!bar) return;
    const int real = PlayerData::Instance().CoinCount();
    // A negative amount means no addition but a jump to the player's real count. Otherwise the
    // amount is added unless the bar already shows that count.
    if (added && *added < 0)
        bar->Refresh_Real();
    else if (added && bar->Shown() != real)
        bar->SetCoinTextStrWithAddCount(*added);
    PlayHit();
}

void TempGetFlyCoinAlert::PlayHit() {
    CoinBar* bar = Bar();
    if (!bar) return;
    Node& barNode = bar->GetNode();
    Node* target = barNode.FindDeep("FlyTarget_CoinBar");
    const glm::vec3 at = (target ? target : &barNode)->WorldPosition();
    // The burst hangs from the bar's parent, so the squash does not scale it. Its position is
    // taken beforehand and held by value, as the callback may run after the bar has begun to
    // shrink.
    AssetUEx::Instantiate(*this, kHitPath, barNode.Parent(),
                          InstanceCallback(*this, [at](const std::string&, Node* burst) {
                              if (burst) burst->SetWorldPosition(at);
                          }));
    // Coins can land faster than the 0.25 s a squash and recovery take, so the running tween is
    // stopped before a new one starts.
    TweenEx::KillTweensU(&barNode);
    TweenEx::ScaleToU(&barNode, kSquash, kSquashTime).OnComplete(barNode, [squashed = Ref<Node>(barNode)] {
        if (Node* node = squashed.Get()) TweenEx::ScaleToU(node, 1.0f, kRecoverTime);
    });
}

void TempGetFlyCoinAlert::OnCoinEnd(const EventArgs&) {
    if (CoinBar* bar = Bar()) {
        if (StartShowCoinCount == -1)
            bar->Refresh_Real();
        else
            bar->ShowCount(FinalShowCoinCount);
    }
    if (CanvasGroup* fade = group.Get()) TweenEx::FadeToU(fade, 0.0f, kFadeTime);
    // The wait equals the fade, so the window closes as the bar vanishes; the Ref covers a window
    // that is gone by then.
    DelayCallU::DelayCall(&GetNode(), kFadeTime, [self = Ref<TempGetFlyCoinAlert>(this)] {
        if (TempGetFlyCoinAlert* window = self.Get()) window->OnCloseBtn();
    });
}

}  // namespace vr

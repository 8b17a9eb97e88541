/*
 * Plays the level-won celebration as one timed routine over the dimmed board. Start asks for the
 * two ribbons and the logo, and their load callbacks fill uIParticle_Left, uIParticle_Right and
 * logoAnim. Celebrate runs beside those loads and waits on the same three references before it
 * uses them, so a slow load delays the show instead of dropping a part. The routine's end, the
 * skip event and the continue button all meet in OnCloseBtn.
 */
#include "play/flow/windows/LevelDoneCongratulateAlert.h"

#include "app/AudioMgr.h"
#include "core/ObserverMgr.h"
#include "debug/VideoMakeData.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "ui/tween/TweenEx.h"

namespace vr {

VR_REGISTER_COMPONENT(LevelDoneCongratulateAlert)

namespace {
// The routine's time unit, a sixth of a second: 3.5 beats are about 0.58 s.
constexpr double kBeat = 1.0 / 6.0;
constexpr float kDimAlpha = 0.8f;
}  // namespace

void LevelDoneCongratulateAlert::Start() {
    Super::Start();
    ObserverMgr::Add_WithArray(kSkipEvent, this, &LevelDoneCongratulateAlert::OnSkip);
    AudioMgr::StopMusic();
    MakeRibbon(kRibbonLeft, leftEffectRoot, true);
    MakeRibbon(kRibbonRight, rightEffectRoot, false);
    AssetUEx::Instantiate(*this, kLogoPath, logoEffectRoot.Get(),
                          InstanceCallback(*this, [this](const std::string&, Node* made) {
                              if (!made) return;
                              Node* clip = made->Find("3005LevelDoneTextClip/Velvetrow");
                              // Filling logoAnim is what releases the first wait in Celebrate. The
                              // logo is then switched off, so it stays out of sight until its
                              // "appear" clip starts.
                              if (auto* player = clip ? clip->Get<ClipPlayer>() : nullptr) logoAnim = player;
                              made->SetActive(false);
                          }));
    if (ClipPlayer* barrel = firewordsBarrelEffect.Get()) barrel->GetNode().SetActive(false);
    if (Image* dim = blackBgImg.Get()) dim->color = glm::vec4(0.0f);
    // A video is recorded without the logo and the ribbons when asked: they play on, unseen.
    if (!VideoMakeData::ShowsTapContinue())
        for (const Ref<Node>& root : {leftEffectRoot, rightEffectRoot, logoEffectRoot})
            if (Node* n = root.Get()) n->SetActive(false);
    StartRoutine(Celebrate());
}

void LevelDoneCongratulateAlert::MakeRibbon(std::string_view path, const Ref<Node>& under, bool left) {
    AssetUEx::Instantiate(*this, path, under.Get(),
                          InstanceCallback(*this, [this, left](const std::string&, Node* made) {
                              if (!made) return;
                              // Held still on arrival; Celebrate plays both sides together once
                              // the second one is in.
                              if (auto* emitter = made->Get<ParticleEmitter>()) emitter->Stop(true);
                              (left ? uIParticle_Left : uIParticle_Right) = made;
                          }));
}

Routine LevelDoneCongratulateAlert::Celebrate() {
    if (Image* dim = blackBgImg.Get()) TweenEx::ColorToU(dim, glm::vec4(0, 0, 0, kDimAlpha), 0.2f);
    co_await Seconds(kBeat);
    auto logoReady = Until([this] { return logoAnim.Get() != nullptr; });
    co_await logoReady;
    if (ClipPlayer* logo = logoAnim.Get()) {
        // The load callback switched the logo instance off, so the nodes from the clip up to that
        // instance are switched on again. The walk stops below logoEffectRoot, which keeps the
        // logo unseen when Start hid that root for a video.
        for (Node* n = &logo->GetNode(); n && n != logoEffectRoot.Get() && n != &GetNode(); n = n->Parent())
            n->SetActive(true);
        logo->Play("appear");
    }
    AudioMgr::PlaySound("LevelScene/Confetti_Show_Up");
    co_await Seconds(3.5 * kBeat);
    if (ClipPlayer* barrel = firewordsBarrelEffect.Get()) {
        barrel->GetNode().SetActive(true);
        barrel->Play("appear");
    }
    co_await Seconds(1.0 / 15.0);
    // With assets ready at once this comes about 0.82 s after the start, the ribbons at 1.28 s,
    // the fade at 3.12 s and the close at 3.42 s.
    ObserverMgr::Notify("LevelDone_ShowTapToCointiue");
    co_await Seconds(7.0 / 15.0);
    auto ribbonsReady = Until([this] { return uIParticle_Left.Get() && uIParticle_Right.Get(); });
    co_await ribbonsReady;
    for (const Ref<Node>& ribbon : {uIParticle_Left, uIParticle_Right})
        if (auto* emitter = ribbon ? ribbon->Get<ParticleEmitter>() : nullptr) emitter->Play();
    co_await Seconds(8 * kBeat);
    if (ClipPlayer* barrel = firewordsBarrelEffect.Get()) barrel->Play("disappear");
    if (ClipPlayer* logo = logoAnim.Get()) logo->SetTrigger("disappear");
    co_await Seconds(3 * kBeat);
    if (Image* dim = blackBgImg.Get()) TweenEx::ColorToU(dim, glm::vec4(0.0f), 0.3f);
    // Matches the 0.3 s fade above, so the window closes on a clear board.
    co_await Seconds(0.3);
    OnCloseBtn();
}

void LevelDoneCongratulateAlert::OnSkip(const EventArgs&) { OnCloseBtn(); }

void LevelDoneCongratulateAlert::OnCloseBtn() {
    // A window closed earlier in the frame goes at its end, and hears the skip and runs its routine until then.
    if (Destroying() || GetNode().Destroying()) return;
    Super::OnCloseBtn();
}

void LevelDoneCongratulateAlert::OnDisable() {
    ObserverMgr::Remove_WithArray(kSkipEvent, this, &LevelDoneCongratulateAlert::OnSkip);
    Super::OnDisable();
}

void LevelDoneCongratulateAlert::OnDestroy() {
    // A ribbon that did not arrive has an empty reference and is passed over.
    for (const Ref<Node>& ribbon : {uIParticle_Left, uIParticle_Right})
        if (Node* n = ribbon.Get()) GetWorld().Destroy(*n);
    Super::OnDestroy();
}

}  // namespace vr

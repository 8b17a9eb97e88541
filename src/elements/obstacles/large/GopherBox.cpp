/*
 * Runs the box of gophers: hits knock gophers down, quiet moves bring them back, and the last hit
 * point bursts the box. ShowHp ties it together, as GetGopherIndexToBeAttacked turns it into a
 * place in singleGopherList, so gophers fall from index 0 upwards and return in the reverse order.
 * BeAttacked lowers ShowHp, then either drops a gopher and shakes the box or calls Break.
 * ChangeStatus_GopherBox undoes one hit, and beAtking, atkedStep, changing and canChangeStatus
 * decide whether it may. SingleGopher plays the clips of one figure.
 */
#include "elements/obstacles/large/GopherBox.h"

#include "app/AudioMgr.h"
#include "board/grid/MapU.h"
#include "board/grid/TileMgr.h"
#include "core/BoardKinds.h"
#include "core/CosmeticRandom.h"
#include "core/ObserverMgr.h"
#include "core/QMC.h"
#include "elements/main/PieceU.h"
#include "elements/obstacles/large/LargeKindU.h"
#include "elements/obstacles/large/OilBox.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Tweens.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogicU.h"
#include "play/flow/LevelSceneMgr.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/pools/EffectPool.h"
#include "ui/tween/TweenEx.h"

namespace vr {

VR_REGISTER_COMPONENT(SingleGopher)
VR_REGISTER_COMPONENT(GopherBox)

VR_BOARD_KIND(LargeElementType::GopherBox, LargeElementType::GopherBox, .folder = "GopherBox/",
              .goal = LevelCollectType::GopherBox, .goalPicture = "GopherBox4", .palette = "GopherBox")

namespace {

constexpr std::string_view kBreak = "GopherBox/GopherBoxBreakParticle";
constexpr std::string_view kAppearLight = "GopherBox/GopherAppearLightParticle";
constexpr std::string_view kDisappearLight = "GopherBox/GopherDisappearLightParticle";
constexpr std::string_view kPopSound = "MainScene/WaterChanllegen_BoxingGlove";

constexpr float kShakeHold = 0.15f;
constexpr float kReturnSeconds = 0.5f;
constexpr int kReturnRaise = 400;
constexpr int kBreakFrames = 15;
constexpr float kBreakPulse = 0.2f;

bool Squashes(int gopherId) { return gopherId == 3 || gopherId == 4; }

}  // namespace

// --- One gopher -------------------------------------------------------------------------------------------------

Node* SingleGopher::Figure() const {
    ClipPlayer* clips = gopherAnimation.Get();
    return clips ? &clips->GetNode() : nullptr;
}

void SingleGopher::resetAnimation() {
    ClipPlayer* clips = gopherAnimation.Get();
    if (!clips) return;
    // Stopping the clips comes first, so that none keeps driving the figure while it is posed. The
    // scale is reset as well because PlayDisappear can leave a figure flattened to a height of 0.
    clips->StopAll();
    clips->SetupPose();
    clips->GetNode().SetLocalScale(1.0f);
    clips->Play("idle", {.normalizedTime = 0, .layer = 0});
}

void SingleGopher::playRandomIdleAniamtion() {
    ClipPlayer* clips = gopherAnimation.Get();
    if (!clips) return;
    clips->StopAll();
    clips->Play("idle", {.normalizedTime = CosmeticRandom::Float(0.0f, 1.0f / 3.0f), .layer = 0});
}

void SingleGopher::PlayAppear() {
    AudioMgr::PlaySound(kPopSound);
    if (Node* light = LargeKindU::ShowEffect(kAppearLight, GetNode().WorldPosition())) light->SetAsFirstSibling();
    if (ClipPlayer* clips = gopherAnimation.Get()) clips->Play("appear", {.normalizedTime = 0, .layer = 0});
    if (!Squashes(gopherId)) return;
    // The figure may be inactive and flat from its last disappearance, so a sixtieth of a second
    // into the clip it is switched on and stretched back to full size.
    After(1.0f / 60.0f, [this] {
        if (Node* figure = Figure()) {
            figure->SetActive(true);
            TweenEx::ScaleToU(figure, glm::vec3(1.0f), 1.0f / 12.0f);
        }
    });
}

void SingleGopher::PlayDisappear() {
    AudioMgr::PlaySound(kPopSound);
    if (Node* light = LargeKindU::ShowEffect(kDisappearLight, GetNode().WorldPosition())) light->SetAsFirstSibling();
    if (ClipPlayer* clips = gopherAnimation.Get()) clips->Play("disappear", {.normalizedTime = 0, .layer = 0});
    if (!Squashes(gopherId)) return;
    // The squash starts late in the clip and scales the height alone to 0 within a thirtieth of a
    // second. PlayAppear has to undo this.
    After(0.28333f, [this] {
        if (Node* figure = Figure()) TweenEx::ScaleToU(figure, glm::vec3(1.0f, 0.0f, 1.0f), 1.0f / 30.0f);
    });
}

void SingleGopher::DisAppearAnimationCompleted() {
    // Hides the figure's node and not the gopher's own, so this component stays active and can
    // play its return.
    if (Node* figure = Figure()) figure->SetActive(false);
}

// --- The box ----------------------------------------------------------------------------------------------------

void GopherBox::OnEnable() {
    Super::OnEnable();
    // A box that broke mid-bow went back to its pool bent.
    GetNode().SetLocalScale(1.0f);
    GetNode().SetLocalRotation(0.0f);
    beAtking = false;
    // With -1 the last hit matches no real move count, so a fresh box is not taken for one hit
    // this move.
    atkedStep = -1;
    changing = false;
    canChangeStatus = true;
    collectedGopherCount = 0;
}

void GopherBox::Init(std::shared_ptr<LargeConfig> config) {
    Super::Init(config);
    _gopherBoxConfig = std::dynamic_pointer_cast<GopherBoxConfig>(config);
    InitView();
}

void GopherBox::InitView() {
    // The reset comes before the refresh, which may return early for a locked box; the gophers
    // then still stand in a clean idle pose.
    for (auto& ref : singleGopherList)
        if (SingleGopher* gopher = ref.Get()) gopher->resetAnimation();
    refreshGopherBox(false);
}

void GopherBox::refreshGopherBox(bool) {
    // While a gopher is coming back its appear clip is playing, and restarting the idles here
    // would cut it off.
    if (LockCount() > 0 || changing) return;
    for (int i = 0; i < static_cast<int>(singleGopherList.size()); ++i) {
        SingleGopher* gopher = singleGopherList[static_cast<size_t>(i)].Get();
        if (!gopher) continue;
        gopher->GetNode().SetActive(Hp() >= i);
        if (Hp() >= i) gopher->playRandomIdleAniamtion();
    }
}

int GopherBox::GetGopherIndexToBeAttacked(bool isNeedAdd) const {
    if (ShowHp() == 0) return -1;
    // With ShowHp at 4 the next hit takes index 4 - 4 = 0. After that hit ShowHp is 3, and
    // isNeedAdd makes it 4 again, which gives the same index 0. A ShowHp of 0 has already returned
    // -1, so the addition cannot bring back a gopher of an empty box.
    const int a = ShowHp() + (isNeedAdd && ShowHp() < kMaxGopherBoxLife ? 1 : 0);
    return a >= 1 && a <= kMaxGopherBoxLife ? kMaxGopherBoxLife - a : -1;
}

void GopherBox::Preload() {
    Super::Preload();
    LargeKindU::WarmEffect(kBreak);
    LargeKindU::WarmEffect(kAppearLight);
    LargeKindU::WarmEffect(kDisappearLight);
    if (EffectPool* effects = EffectPool::Instance())
        effects->SetCommonSpinePool(OilBox::kBurstFolder, OilBox::kBurstEffect);
}

void GopherBox::OnTouchClick() {
    AudioMgr::PlaySound("LevelScene/SFX_Elements_BalloonBoxClick");
    AddOrder_ByClick(0.5f);
    StartRoutine(PlayGopherBoxShakeAni());
}

void GopherBox::BeSideAttacked(int atkedElementIndex, int matchColorType) {
    // Set before the test below, so even a match that merely shakes the box uses up its next
    // chance to regain a gopher.
    canChangeStatus = false;
    if (GetGopherIndexToBeAttacked(false) == -1) {
        StartRoutine(PlayGopherBoxShakeAni());
        return;
    }
    // The hit goes through ElementSprite's own version, named explicitly; a plain call would come
    // straight back to this override.
    ElementSprite::BeSideAttacked(atkedElementIndex, matchColorType);
}

void GopherBox::BeSideAttacked2(int atkedElementIndex, int matchColorType, int) {
    if (GetGopherIndexToBeAttacked(false) == -1) {
        StartRoutine(PlayGopherBoxShakeAni());
        return;
    }
    ElementSprite::BeSideAttacked(atkedElementIndex, matchColorType);
}

void GopherBox::BeAttacked(int, float, bool, bool) {
    if (PieceU::RefuseSpentHit(*this)) return;
    beAtking = true;
    // ChangeStatus_GopherBox compares this with the current move, and a box hit during a move gets
    // no gopher back after it.
    atkedStep = LevelSceneMgr::usedStep();
    // Must come before DisappearGopher, which works back from the lowered value to the gopher just
    // hit.
    ShowHp(ShowHp() - 1);
    // The cap is the number of cells covered, so a 2 x 2 box counts at most 4.
    if (collectedGopherCount < static_cast<int>(areaIndexList.size())) ++collectedGopherCount;
    AddOrder_ByAtk(0.5f);
    if (LevelTargetMgr::IsNeedCollect(collectType, false)) Collected();
    if (ShowHp() > 0) {
        DisappearGopher();
        StartRoutine(PlayGopherBoxShakeAni());
    } else {
        // The last gopher gets no disappear clip of its own; it goes with the box.
        Break();
    }
    AudioMgr::PlaySound("LevelScene/SFX_Elements_BalloonBreak");
}

void GopherBox::DisappearGopher() {
    const int index = GetGopherIndexToBeAttacked(true);
    SingleGopher* gopher = index >= 0 && index < static_cast<int>(singleGopherList.size())
                               ? singleGopherList[static_cast<size_t>(index)].Get()
                               : nullptr;
    if (!gopher) {
        Log::Error("index error {}", index);
        return;
    }
    gopher->PlayDisappear();
}

// The cells are held from refilling at once; the box bows, swells and a quarter of a second later bursts.
void GopherBox::Break() {
    const float now = LevelLogicU::PassTime();
    // The cells stay closed for 0.26667 seconds, slightly longer than the quarter second until the
    // burst, so nothing drops into a box that is still standing.
    for (int cell : areaIndexList) TileMgr::SetDropTime(cell, now + kRefillDelay);
    // The node can go back to its pool and be used again before the timer fires. The count taken
    // now tells the callback whether it still has the same box, and a stale timer does nothing.
    const int recycled = returnToPoolTimes;
    After(FixedFramesToSeconds(kBreakFrames), [this, recycled] {
        if (returnToPoolTimes != recycled) return;
        beAtking = false;
        const glm::vec3 corner = MapU::GetTilePosition(tileIndex);
        // Half a tile right and half a tile down from the corner cell is the middle of the 2 x 2
        // box.
        LargeKindU::ShowEffect(kBreak, corner + glm::vec3(QMC::kTileSizeX * 0.5f, -QMC::kTileSizeY * 0.5f, 0));
        LargeSprite::Destroyed();
        AudioMgr::PlaySound("LevelScene/SFX_Elements_BalloonBoxBreak");
    });
    Tweens* tweens = Tweens::Of(GetWorld());
    // The burst is scheduled above this check, so the box still breaks when there are no tweens.
    if (!tweens) return;
    Node& node = GetNode();
    Sequence pulse = tweens->MakeSequence();
    // The two steps last 0.2 seconds each, 0.4 in all, so the burst at a quarter second falls
    // early in the second step. Scale and tilt are then still off their rest values, which is why
    // OnEnable resets both.
    pulse.Append(tweens->Scale(&node, 0.9f, kBreakPulse))
        .Join(tweens->Rotate(&node, glm::vec3(0, 0, -5), kBreakPulse))
        .Append(tweens->Scale(&node, 1.1f, kBreakPulse))
        .Join(tweens->Rotate(&node, glm::vec3(0), kBreakPulse));
}

Routine GopherBox::PlayGopherBoxShakeAni() {
    if (ClipPlayer* clips = basketAni.Get()) clips->Play("milkBoxShakeClip", {.normalizedTime = 0, .layer = 0});
    // ShowHp has already been lowered by a hit, so just the gophers still standing shake. At 3 of
    // 4 those are indices 3, 2 and 1.
    LargeKindU::ShakeParts(gopherAnimatorList, Excel_MaxHp(), ShowHp(), "milkBottleShakeClip");
    co_await Seconds(kShakeHold);
    // Until this line runs, ChangeStatus_GopherBox refuses to bring a gopher back.
    beAtking = false;
}

void GopherBox::Collected() { LargeKindU::CountGoal(collectType); }

void GopherBox::ChangeStatus_GopherBox() {
    // The mark of a side match is spent here: this call only clears it, and the next one may bring
    // a gopher back.
    if (!canChangeStatus) {
        canChangeStatus = true;
        return;
    }
    if (Hp() < 1 || changing || LockCount() > 0 || beAtking || atkedStep == LevelSceneMgr::usedStep()) return;
    if (ShowHp() >= kMaxGopherBoxLife) return;
    const int index = LevelTargetUI::GetLevelTargetIndex(collectType);
    // The goal gives back one count just when the level has this goal, mirroring what Collected
    // added at the hit.
    if (index != -1) {
        LevelTargetMgr::ReduceAlreadyCollectCount(collectType);
        ObserverMgr::Notify_WithArray("LevelUI_RefreshTarget", index, false);
    }
    // Both counts rise together, and before the routine starts, because the routine looks up the
    // returning gopher from the new ShowHp. Going from 3 to 4 yields index 0, the gopher that fell
    // first.
    ShowHp(ShowHp() + 1);
    Hp(Hp() + 1);
    changing = true;
    if (collectedGopherCount > 0) --collectedGopherCount;
    StartRoutine(AppearOneGopherAnimation());
}

Routine GopherBox::AppearOneGopherAnimation() {
    PlayAnimation("LampClip_HitShake");
    AddOrder(kReturnRaise);
    const int index = GetGopherIndexToBeAttacked(false);
    if (index >= 0 && index < static_cast<int>(singleGopherList.size()))
        if (SingleGopher* gopher = singleGopherList[static_cast<size_t>(index)].Get()) gopher->PlayAppear();
    co_await Seconds(kReturnSeconds);
    // Takes off exactly the raise added at the start; an unequal amount would shift the box's
    // drawing order a little more with each return.
    AddOrder(-kReturnRaise);
    changing = false;
}

}  // namespace vr

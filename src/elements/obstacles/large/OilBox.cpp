/*
 * Runs a box of coloured balloons from its record to its break, and the burst effect that goes
 * with each balloon. Init turns the record into colorList, whose positions are the balloon numbers
 * that the sprites and hadClearIndexList share. A side match leaves its colours in attackedType
 * and attackedType2 and is passed on if a standing balloon fits. BeAttacked lowers the hit points,
 * has DisappearNextBallon mark and burst one balloon, counts it for the goal, then shakes or
 * breaks the box. OnEnable has to empty the lists before Init fills them, as a pooled box still
 * holds those of its last use.
 */
#include "elements/obstacles/large/OilBox.h"

#include "app/AudioMgr.h"
#include "board/grid/MapU.h"
#include "board/grid/TileMgr.h"
#include "core/AssetQueue.h"
#include "core/BoardKinds.h"
#include "core/CoroutineU.h"
#include "core/CosmeticRandom.h"
#include "core/ObjectPool.h"
#include "core/ObserverMgr.h"
#include "core/QMC.h"
#include "editor/LEMgr.h"
#include "elements/main/PieceU.h"
#include "engine/anim/Tweens.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelLogicU.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/pools/EffectPool.h"
#include "ui/tween/TweenEx.h"
#include "ui/tween/TweenMakeU.h"

#include <algorithm>

namespace vr {

VR_REGISTER_COMPONENT(SingleOilExplode)
VR_REGISTER_COMPONENT(OilBox)

VR_BOARD_KIND(LargeElementType::OilBox, LargeElementType::OilBox, .folder = "OilBox/", .goal = LevelCollectType::OilBox,
              .goalPicture = "Balloon1", .palette = "BalloonBox")

namespace {

constexpr int kSprayFrames = 3;
constexpr int kBreakFrames = 15;
// The balloon stays up this long after its hit, so the pop is already in place when the picture
// goes.
constexpr float kHideBalloonAfter = 1.0f / 30.0f;
// A burst's pop is back in its pool by then.
constexpr float kBurstLife = 0.6f;
// One half of the wobble in Break; the squeeze and the swell together last 0.4 seconds.
constexpr float kWobbleTime = 0.2f;

// Match colours 1 to 5: the balloon's picture, its pop's name and its spray.
struct BalloonColour {
    const char* sprite;
    const char* pop;
    const char* spray;
};

// Colours count from 1 and the table from 0, so 3 gives the "OilBlue" row, while 0 or 6 gives
// null, which callers must check. The table is static, so the pointer stays valid after the
// return.
const BalloonColour* ColourOf(int colorType) {
    static constexpr BalloonColour kColours[] = {
        {"OilRed", "Red", "OilBox/Element_OilBoxBreak_Red"},
        {"OilGreen", "Green", "OilBox/Element_OilBoxBreak_Green"},
        {"OilBlue", "Blue", "OilBox/Element_OilBoxBreak_Blue"},
        {"OilYellow", "Yellow", "OilBox/Element_OilBoxBreak_Yellow"},
        {"OilPink", "Pink", "OilBox/Element_OilBoxBreak_Purple"},
    };
    return colorType >= 1 && colorType <= 5 ? &kColours[colorType - 1] : nullptr;
}

// One colour for each balloon, in balloon order; an empty list means the type names no balloons.
std::vector<int> ColoursOf(BallonBoxColorType type) {
    using C = BallonBoxColorType;
    switch (type) {
        case C::AllRed:
        case C::AllGreen:
        case C::AllBlue:
        case C::AllYellow:
        case C::AllPink:
            // The enumerator's own value serves as the match colour, so the single-colour types
            // must keep the numbers ColourOf expects. The round brackets matter: braces would make
            // a list of two numbers instead of four equal ones.
            return std::vector<int>(4, static_cast<int>(type));
        case C::FixedFourColor:
            // Red and yellow land on the even balloons, which pop to the left, green and blue on
            // the odd ones, which pop to the right.
            return {1, 2, 4, 3};
        default:
            return {};
    }
}

}  // namespace

// --- The burst ------------------------------------------------------------------------------------------------------

std::string SingleOilExplode::GetParticlePathByColorType(int colorType) {
    const BalloonColour* colour = ColourOf(colorType);
    return colour ? colour->spray : std::string();
}

// Colour 4 on the right gives "YellowRight". The fallback ignores the side.
std::string SingleOilExplode::TriggerOf(int colorType, bool isLeft) {
    const BalloonColour* colour = ColourOf(colorType);
    if (!colour) return "BlueLeft";
    return std::string(colour->pop) + (isLeft ? "Left" : "Right");
}

void SingleOilExplode::ExplodeBallloon(int flexElementType, bool isLeft) {
    if (ClipPlayer* clips = animator.Get()) clips->SetTrigger(TriggerOf(flexElementType, isLeft));
    const std::string spray = GetParticlePathByColorType(flexElementType);
    // The spray's path is copied into the callback, but the position is read when the callback
    // runs, so the spray appears where the pop is by then.
    StartRoutine(CoroutineU::DelayFixedFrames(kSprayFrames, [this, spray] {
        EffectPool* effects = EffectPool::Instance();
        if (!effects || spray.empty()) return;
        EffectPool::Spawn(effects->GetLargeParticlePool(spray), GetNode().WorldPosition());
    }));
}

// --- The box --------------------------------------------------------------------------------------------------------

void OilBox::OnEnable() {
    Super::OnEnable();
    // A box taken again from its pool starts with every balloon up.
    hadClearIndexList.clear();
    colorList.clear();
    attackedType = attackedType2 = FlexElementType::None;
    for (const auto& shake : oilAnis)
        if (ClipPlayer* clips = shake.Get()) clips->GetNode().SetActive(true);
}

void OilBox::Init(std::shared_ptr<LargeConfig> config) {
    // The cast comes before the move below, which empties the parameter. A record of another type
    // leaves null here, and the box then gets no colours and no pictures.
    _oilBoxConfig = std::dynamic_pointer_cast<OilBoxConfig>(config);
    Super::Init(std::move(config));
    InitData();
    InitView();
}

// Appends to colorList rather than replacing it, so a second call without OnEnable between would
// leave eight colours for four balloons. It must run before InitView, which reads the list.
void OilBox::InitData() {
    if (!_oilBoxConfig) return;
    std::vector<int> colours = ColoursOf(_oilBoxConfig->ballonBoxColorType);
    // Without colours the box still loses hit points to direct hits, but side matches stop at the
    // -1 they get from GetNextBalloonIndexToBeAttacked.
    if (colours.empty())
        Log::Error("oil box at {}: balloon colours {} give no balloons", tileIndex,
                   static_cast<int>(_oilBoxConfig->ballonBoxColorType));
    colorList.insert(colorList.end(), colours.begin(), colours.end());
}

void OilBox::InitView() {
    // The pictures are loaded in the name of the running level, or of the level editor when there
    // is no level; with neither, the load has no owner.
    BaseMono* owner = LevelLogic::Instance();
    if (!owner) owner = LEMgr::Instance();
    for (size_t i = 0; i < colorList.size() && i < bollonSpriteList.size(); ++i) {
        SpriteRenderer* balloon = bollonSpriteList[i].Get();
        const BalloonColour* colour = ColourOf(colorList[i]);
        // A missing sprite or a colour outside 1 to 5 skips that balloon and leaves the others to
        // load.
        if (!balloon || !colour) continue;
        if (owner)
            AssetUEx::LoadSprite(*balloon, *owner, kBalloonSheet, colour->sprite);
        else
            AddressU::LoadSprite_UnSafe(*balloon, kBalloonSheet, colour->sprite);
    }
}

// With colours {1, 2, 4, 3} and balloon 0 burst, no remembered colour gives 1, a remembered 4
// gives 2, and a remembered 1 gives -1 because its one balloon has gone.
int OilBox::GetNextBalloonIndexToBeAttacked(bool isNeedAdd) {
    if (colorList.empty() || hadClearIndexList.size() >= colorList.size()) return -1;
    for (int i = 0; i < static_cast<int>(colorList.size()); ++i) {
        if (std::ranges::count(hadClearIndexList, i) != 0) continue;
        const int colour = colorList[static_cast<size_t>(i)];
        const bool allowed = attackedType == FlexElementType::None || colour == static_cast<int>(attackedType) ||
                             colour == static_cast<int>(attackedType2);
        if (!allowed) continue;
        if (isNeedAdd) hadClearIndexList.push_back(i);
        return i;
    }
    return -1;
}

// BeAttacked is given no colour, so the match's colour travels in the fields while the base call
// runs. They are cleared afterwards so that a later blast is not limited to this colour.
void OilBox::BeSideAttacked(int atkedElementIndex, int matchColorType) {
    attackedType = static_cast<FlexElementType>(matchColorType);
    attackedType2 = FlexElementType::None;
    // Asks without marking. Marking here would use up one balloon for the question and another for
    // the hit itself.
    if (GetNextBalloonIndexToBeAttacked(false) != -1) ElementSprite::BeSideAttacked(atkedElementIndex, matchColorType);
    attackedType = attackedType2 = FlexElementType::None;
}

// Either colour is enough to let the hit in. The base call receives the first colour alone; the
// second reaches the choice of balloon through attackedType2.
void OilBox::BeSideAttacked2(int atkedElementIndex, int matchColorType, int matchColorType2) {
    attackedType = static_cast<FlexElementType>(matchColorType);
    attackedType2 = static_cast<FlexElementType>(matchColorType2);
    if (GetNextBalloonIndexToBeAttacked(false) != -1) ElementSprite::BeSideAttacked(atkedElementIndex, matchColorType);
    attackedType = attackedType2 = FlexElementType::None;
}

// The order matters: the hit points drop first so that the shake and the break see the new count,
// and the balloon is chosen while the remembered colours still stand.
void OilBox::BeAttacked(int, float, bool, bool) {
    if (PieceU::RefuseSpentHit(*this)) return;
    ShowHp(ShowHp() - 1);
    AddOrder_ByAtk(0.5f);
    DisappearNextBallon();
    // From here a further hit may take any standing balloon, as None in this field lifts the
    // colour limit whatever attackedType2 holds.
    attackedType = FlexElementType::None;
    if (LevelTargetMgr::IsNeedCollect(collectType, false)) Collected();
    if (ShowHp() > 0) PlayBalloonBoxShakeAni();
    // Each hit takes one point, so the break starts on the hit that brings the count to 0; that
    // hit plays no shake.
    if (ShowHp() == 0) Break();
    AudioMgr::PlaySound("LevelScene/SFX_Elements_BalloonBreak");
}

void OilBox::Break() {
    // The cells under the box are given a drop time kDropHold seconds ahead, set now rather than
    // when the delayed part below runs.
    for (int cell : areaIndexList) TileMgr::SetDropTime(cell, LevelLogicU::PassTime() + kDropHold);
    const int life = returnToPoolTimes;
    StartRoutine(CoroutineU::DelayFixedFrames(kBreakFrames, [this, life] {
        // returnToPoolTimes differs if the box has been back to the pool during the wait. The late
        // callback then belongs to an earlier use and must not destroy the new one.
        if (returnToPoolTimes != life) return;
        const glm::vec3 at =
            MapU::GetTilePosition(tileIndex) + glm::vec3(0.5f * QMC::kTileSizeX, -0.5f * QMC::kTileSizeY, 0.0f);
        if (EffectPool* effects = EffectPool::Instance())
            if (Node* burst = EffectPool::Spawn(effects->GetLargeParticlePool(kBreakParticle), at))
                burst->SetAsFirstSibling();
        LargeSprite::Destroyed();
        AudioMgr::PlaySound("LevelScene/SFX_Elements_BalloonBoxBreak");
    }));
    Node& node = GetNode();
    // Shrinks to 0.9 while tilting by 5 degrees, then swells to 1.1 while turning upright; each
    // Join runs beside the Append before it.
    TweenMakeU::MakeSequence()
        .Append(TweenEx::ScaleToU(&node, 0.9f, kWobbleTime))
        .Join(TweenEx::RotateToU(&node, {0.0f, 0.0f, -5.0f}, kWobbleTime))
        .Append(TweenEx::ScaleToU(&node, 1.1f, kWobbleTime))
        .Join(TweenEx::RotateToU(&node, {0.0f, 0.0f, 0.0f}, kWobbleTime))
        .SetTarget(node);
}

void OilBox::DisappearNextBallon() {
    // The balloon is marked as burst here, before the checks below, so a missing sprite or effect
    // does not make the next hit choose it again.
    int i = GetNextBalloonIndexToBeAttacked(true);
    if (i == -1 && attackedType != FlexElementType::None) {
        // No balloon of the remembered colours: the first one standing goes.
        attackedType = attackedType2 = FlexElementType::None;
        i = GetNextBalloonIndexToBeAttacked(true);
    }
    // A box without balloon colours takes its hits with nothing to burst.
    if (i < 0 || i >= static_cast<int>(bollonSpriteList.size()) || i >= static_cast<int>(colorList.size())) return;
    SpriteRenderer* balloon = bollonSpriteList[static_cast<size_t>(i)].Get();
    if (!balloon) return;
    // Held as a Ref and looked up again in the callback, since the node may be gone when the delay
    // ends.
    Ref<Node> balloonNode(&balloon->GetNode());
    After(kHideBalloonAfter, [balloonNode] {
        if (Node* b = balloonNode.Get()) b->SetActive(false);
    });

    EffectPool* effects = EffectPool::Instance();
    ObjectPool* pool = effects ? effects->GetCommonSpinePool(kBurstFolder, kBurstEffect) : nullptr;
    Node* pop = pool ? pool->ApplyObject(true) : nullptr;
    if (!pop) return;
    const glm::vec3 at = balloon->GetNode().WorldPosition();
    // Position and scale are set after the parent, so that a reused pop keeps nothing of its last
    // place or size.
    pop->SetParent(&GetNode(), false);
    pop->SetWorldPosition(at);
    pop->SetLocalScale(1.0f);
    // The side follows the balloon's number, not its colour: with {1, 2, 4, 3}, balloon 2 is
    // yellow and pops with "YellowLeft".
    if (auto* burst = pop->Get<SingleOilExplode>())
        burst->ExplodeBallloon(colorList[static_cast<size_t>(i)], i % 2 == 0);
    Ref<Node> popRef(pop);
    Ref<ObjectPool> home(pool);
    // The pop goes back if both it and its pool still exist when the time is up.
    After(kBurstLife, [popRef, home] {
        if (popRef && home) home->ReturnObject(*popRef);
    });
}

void OilBox::PlayBalloonBoxShakeAni() {
    if (ClipPlayer* basket = basketAni.Get()) basket->Play("milkBoxShakeClip", {.normalizedTime = 0});
    const int most = Excel_MaxHp();
    for (int i = 0; i < ShowHp(); ++i) {
        // Counts back from the last balloon: with a maximum of 4 and 2 points left it tries
        // balloons 3 and 2.
        const int k = most - 1 - i;
        if (k < 0 || k >= static_cast<int>(oilAnis.size())) continue;
        ClipPlayer* shake = oilAnis[static_cast<size_t>(k)].Get();
        // A burst balloon may be among those tried, and a switched-off animator is passed over.
        if (!shake || !shake->IsActiveAndEnabled()) continue;
        // Random starting points keep the balloons from swinging in step.
        shake->Play("milkBottleShakeClip", {.normalizedTime = CosmeticRandom::Float(0.0f, 0.4f)});
    }
}

void OilBox::Collected() {
    const int index = LevelTargetUI::GetLevelTargetIndex(collectType);
    // The level does not list this goal, so there is nothing to count or refresh.
    if (index == -1) return;
    LevelTargetMgr::AddAlreadyCollectCount(collectType);
    ObserverMgr::Notify_WithArray("LevelUI_RefreshTarget", index, false);
}

void OilBox::OnTouchClick() {
    PlayBalloonBoxShakeAni();
    AudioMgr::PlaySound("LevelScene/SFX_Elements_BalloonBoxClick");
    AddOrder_ByClick(0.5f);
}

void OilBox::Preload() {
    Super::Preload();
    EffectPool* effects = EffectPool::Instance();
    if (!effects) return;
    effects->SetLargeParticlePool(kBreakParticle);
    effects->SetCommonSpinePool(kBurstFolder, kBurstEffect);
    // Asks for the sprays of all five colours, as nothing here looks at which ones the box's
    // record uses.
    for (int colour : {3, 2, 5, 1, 4})
        effects->SetLargeParticlePool(SingleOilExplode::GetParticlePathByColorType(colour));
}

}  // namespace vr

/*
 * Queues hits and serves them one at a time. BeAttacked merely counts a hit; Update releases one
 * when attackCdTime has passed since the last, and BeRealAttacked starts the case animation and,
 * after kServeDelay, frees the tip's cell, has the base take the hit and slides the tape in.
 * ShowHp links these steps: it picks the cell, the tape's position and the last-hit animation. The
 * first cell of the area is left for Destroyed to clear.
 */
#include "elements/obstacles/large/TapeMeasure2.h"

#include "app/AudioMgr.h"
#include "board/grid/MapU.h"
#include "board/grid/TileMgr.h"
#include "core/BoardKinds.h"
#include "core/QMC.h"
#include "editor/LEMgr.h"
#include "elements/main/PieceU.h"
#include "elements/obstacles/LargeConfigs.h"
#include "elements/obstacles/large/LargeKindU.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Tweens.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"

namespace vr {

VR_REGISTER_COMPONENT(TapeMeasure2)

VR_BOARD_KIND(LargeElementType::TapeMeasure2, LargeElementType::TapeMeasure2, .folder = "TapeMeasure2/",
              .goal = LevelCollectType::TapeMeasure, .goalPicture = "TapeMeasure", .palette = "TapeMeasure2")

namespace {

constexpr float kTile = QMC::kTileSizeY;
constexpr float kRulerFadeWait = 0.2f;
constexpr float kClickRaise = 0.5f;
// The longest tapes: ten cells up or down, eight across.
constexpr float kLongestUpright = 10;
constexpr float kLongestLying = 8;

// The effect's suffix names the side opposite the tape's direction, so Up gives the Down effect;
// no direction gives an empty name, which PlayRulerBoxBreakParticle skips.
std::string_view BreakParticle(DirectionType direction) {
    switch (direction) {
        case DirectionType::Up:
            return "RulerBox/RulerBoxBreakParticle_Down";
        case DirectionType::Down:
            return "RulerBox/RulerBoxBreakParticle_Up";
        case DirectionType::Left:
            return "RulerBox/RulerBoxBreakParticle_Right";
        case DirectionType::Right:
            return "RulerBox/RulerBoxBreakParticle_Left";
        default:
            return {};
    }
}

}  // namespace

void TapeMeasure2::OnEnable() {
    // With the level editor present nothing here runs, the base's OnEnable included.
    if (LEMgr::Instance()) return;
    if (Node* box = boxAnimator.Get() ? &boxAnimator.Get()->GetNode() : nullptr) box->SetActive(true);
    Super::OnEnable();
}

void TapeMeasure2::Init(std::shared_ptr<LargeConfig> config) {
    auto line = std::dynamic_pointer_cast<LargeLineConfig>(config);
    Super::Init(std::move(config));
    isCanPlayFakeMove = false;
    if (!line || line->Direction == DirectionType::None || line->areaIndexList.size() < 2) {
        Log::Error("tape measure at {}: its record lies along no row or column; it is left off the board", tileIndex);
        MarkDestryAndReturnPool();
        return;
    }
    InitData(*line);
    InitView();
}

void TapeMeasure2::InitData(const LargeLineConfig& config) {
    // Reads the member list, not config, so that list must be filled before this call; five cells
    // give 4 hit points.
    Hp(static_cast<int>(areaIndexList.size()) - 1);
    ShowHp(Hp());
    directionType = config.Direction;
    waitAttackCount = 0;
    // Starts with the cooldown already served, so the first hit goes out at the next update.
    curTime = attackCdTime;
}

void TapeMeasure2::InitView() {
    if (Node* ruler = mainBodyObj.Get()) {
        ruler->SetActive(true);
        ruler->SetLocalPosition(GetMainBodyPos());
    }
    if (ClipPlayer* box = boxAnimator.Get()) box->GetNode().SetActive(true);
    PlayIdle();
}

void TapeMeasure2::PlayIdle() {
    if (ClipPlayer* ruler = rulerAnimator.Get()) ruler->SetTrigger("rule_idle");
    if (ClipPlayer* box = boxAnimator.Get()) box->SetTrigger("rulerBox_idle");
}

// The tape is shifted back by the cells it lacks from the longest one. Upwards with 4 hit points y
// is -6 tiles, and -7 after a hit; to the left x goes from 4 tiles to 5.
glm::vec3 TapeMeasure2::GetMainBodyPos() const {
    const float hp = static_cast<float>(ShowHp());
    switch (directionType) {
        case DirectionType::Up:
            return {0, -kTile * (kLongestUpright - hp), 0};
        case DirectionType::Down:
            return {0, kTile * (kLongestUpright - hp), 0};
        case DirectionType::Left:
            return {kTile * (kLongestLying - hp), 0, 0};
        case DirectionType::Right:
            return {-kTile * (kLongestLying - hp), 0, 0};
        default:
            return glm::vec3(0);
    }
}

void TapeMeasure2::BeAttacked(int, float, bool, bool) {
    if (PieceU::RefuseSpentHit(*this)) return;
    ++waitAttackCount;
}

void TapeMeasure2::Update(float dt) {
    Super::Update(dt);
    curTime += dt;
    // curTime keeps growing while idle, so a hit after a long pause isn't held back. Three hits at
    // once are served at least attackCdTime apart, since the time restarts from zero.
    if (waitAttackCount <= 0 || ShowHp() <= 0 || curTime < attackCdTime) return;
    curTime = 0;
    --waitAttackCount;
    BeRealAttacked();
}

void TapeMeasure2::BeRealAttacked() {
    // The routine has to see the hit points before the delayed callback takes one, as it tells the
    // last hit by ShowHp being 1.
    StartRoutine(AttackRoutine());
    const int recycled = returnToPoolTimes;
    After(kServeDelay, [this, recycled] {
        if (returnToPoolTimes != recycled || ShowHp() < 1) return;
        // The tape's tip is the cell the shown hit points reach.
        const int tip =
            areaIndexList[static_cast<size_t>(std::min<int>(ShowHp(), static_cast<int>(areaIndexList.size()) - 1))];
        // For five cells, 4 hit points give index 4, then 3, 2 and 1 on later hits; index 0 is
        // left to Destroyed.
        if (LevelLogic* logic = LevelLogic::Instance(); logic && TileMgr::GetElementSprite(tip) == this) {
            logic->SetElementSprite(tip, nullptr);
            if (RemoveDeleyDropTime() > 0) TileMgr::SetDropTime(tip, logic->passTime + RemoveDeleyDropTime());
        }
        if (Node* ruler = mainBodyObj.Get()) startPos = ruler->LocalPosition();
        ElementSprite::BeAttacked(tip, 0, true, false);
        if (ShowHp() > 0) UpdateRulerPosition();
    });
}

Routine TapeMeasure2::AttackRoutine() {
    ClipPlayer* box = boxAnimator.Get();
    if (ShowHp() != 1) {
        if (box) box->SetTrigger("ruleBoxBreak");
        co_return;
    }
    if (box) box->Play("ruleBoxDisappearClick", {.normalizedTime = 0, .loop = false});
    co_await NextFrame();
    if (Node* ruler = mainBodyObj.Get()) ruler->SetActive(false);
    co_await Seconds(kRulerFadeWait);
    PlayRulerBoxBreakParticle();
}

void TapeMeasure2::UpdateRulerPosition() {
    PlayIdle();
    endPos = GetMainBodyPos();
    Tweens* tweens = Tweens::Of(GetWorld());
    Node* ruler = mainBodyObj.Get();
    // A move time of zero would make v / length below a division by zero, and without tweens
    // nothing would move the tape, so it is put at its end directly.
    if (!tweens || !ruler || onceMoveTime <= 0) {
        if (ruler) ruler->SetLocalPosition(endPos);
        return;
    }
    // The lambdas outlive this call, so they share the value by pointer, hold their own copies of
    // the rest and check the node on each step.
    Ref<Node> rulerRef(ruler);
    auto value = std::make_shared<float>(0.0f);
    const glm::vec3 from = startPos, to = endPos;
    const Curve ease = animationCurve;
    const float length = onceMoveTime;
    // The tween runs linearly from 0 to onceMoveTime, so v / length goes from 0 to 1 and
    // animationCurve alone shapes the motion; a curve value of 0.5 puts the tape halfway.
    tweens
        ->To([value] { return *value; },
             [value, rulerRef, from, to, ease, length](float v) {
                 *value = v;
                 if (Node* r = rulerRef.Get()) r->SetLocalPosition(from + (to - from) * ease.Evaluate(v / length));
             },
             onceMoveTime, onceMoveTime)
        .SetEase(Ease::Linear)
        .SetTarget(*this);
}

void TapeMeasure2::PlayRulerBoxBreakParticle() {
    const std::string_view name = BreakParticle(directionType);
    if (!name.empty()) LargeKindU::ShowEffect(name, GetNode().WorldPosition());
}

void TapeMeasure2::Destroyed() {
    AudioMgr::PlaySound("LevelScene/SFX_Element_TapeMeasureBreak");
    if (LevelLogic* logic = LevelLogic::Instance();
        logic && !areaIndexList.empty() && TileMgr::GetElementSprite(areaIndexList.front()) == this)
        logic->SetElementSprite(areaIndexList.front(), nullptr);
    MarkDestryAndReturnPool();
}

void TapeMeasure2::OnTouchClick() {
    if (ClipPlayer* ruler = rulerAnimator.Get()) ruler->SetTrigger("rulerClick");
    if (ClipPlayer* box = boxAnimator.Get()) box->SetTrigger("ruleBoxClick");
    AudioMgr::PlaySound("LevelScene/SFX_Element_TapeMeasureClick");
    AddOrder_ByClick(kClickRaise);
}

void TapeMeasure2::PlaySound_BeAttacked() { AudioMgr::PlaySound("LevelScene/SFX_Element_TapeMeasurl"); }

void TapeMeasure2::Preload() {
    Super::Preload();
    // Going through BreakParticle keeps the warmed names the same as those shown later.
    for (DirectionType way : {DirectionType::Up, DirectionType::Down, DirectionType::Left, DirectionType::Right})
        LargeKindU::WarmEffect(BreakParticle(way));
}

void TapeMeasure2::SetMainBodyScaleY_Edit() {
    if (!LEMgr::Instance()) return;
    Node* ruler = mainBodyObj.Get();
    if (!ruler || directionType == DirectionType::None) return;
    // The tape's picture is longer than any tape and its own mask cuts it at the case, so the preview is placed
    // as play places it: pulled out by its length.
    ruler->SetLocalScale(1.0f);
    ruler->SetLocalPosition(GetMainBodyPos());
}

}  // namespace vr

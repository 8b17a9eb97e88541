/*
 * Collects hits as lit candles and, when the points run out, flies the cake over the board and
 * blasts it. Side hits leave their colour in curAttackType, which BeAttacked reads to choose a
 * candle; other hits light the first free one. The last hit books a turn on a clock shared between
 * cakes, so that take-offs follow one another. Destroyed then sets separate timers for the flare,
 * TakeOff, leaving the cells and Blast, whose delays have to stay in step with the tweens. Timers
 * that touch the cake check returnToPoolTimes, as the object is pooled.
 */
#include "elements/obstacles/large/CakeBomb.h"

#include "app/AudioMgr.h"
#include "app/GameMgr.h"
#include "board/grid/MapU.h"
#include "board/grid/TileMgr.h"
#include "core/BoardKinds.h"
#include "core/CoreState.h"
#include "elements/GoalIconU.h"
#include "elements/main/PieceU.h"
#include "elements/obstacles/large/CakeBombCandle.h"
#include "elements/obstacles/large/LargeKindU.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelLogicU.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/specials/MapBombU.h"
#include "ui/tween/TweenEx.h"

#include <array>

namespace vr {

VR_REGISTER_COMPONENT(CakeBomb)

VR_BOARD_KIND(LargeElementType::CakeBomb, LargeElementType::CakeBomb, .folder = "CakeBomb/",
              .goal = LevelCollectType::TNT, .goalPicture = "TNT1", .unlockPicture = "CakeBomb", .palette = "TNT")

namespace {

// Each colour's first candle and its two skeleton slots.
struct CandleColour {
    int colour;
    int firstCandle;
    std::array<std::string_view, 2> slots;
};
// The slot numbers do not follow the candle numbers: blue has candles 2 and 3 but slots lazhu5 and
// lazhu6, while red has candles 4 and 5 with lazhu3 and lazhu4. The row order is also the order in
// which colourless hits fill the candles.
constexpr std::array<CandleColour, 4> kColours{{
    {static_cast<int>(FlexElementType::Jewel_Green), 0, {"lazhu1", "lazhu2"}},
    {static_cast<int>(FlexElementType::Jewel_Blue), 2, {"lazhu5", "lazhu6"}},
    {static_cast<int>(FlexElementType::Jewel_Red), 4, {"lazhu3", "lazhu4"}},
    {static_cast<int>(FlexElementType::Jewel_Yellow), 6, {"lazhu7", "lazhu8"}},
}};
constexpr std::array<std::string_view, 8> kSlots{"lazhu1", "lazhu2", "lazhu3", "lazhu4",
                                                 "lazhu5", "lazhu6", "lazhu7", "lazhu8"};
constexpr std::string_view kUnlitAttachment = "wdr1";
constexpr std::string_view kLitAttachment = "dr1";

const CandleColour* ColourOf(int matchColorType) {
    for (const auto& colour : kColours)
        if (colour.colour == matchColorType) return &colour;
    return nullptr;
}

// The take-off, from the call of Destroyed.
constexpr float kFlareAt = 0.3f;
constexpr float kLiftAt = 1.35f;
constexpr float kMaskAfterLift = 0.1667f;
constexpr float kRiseWait = 0.1f + 0.1333f + 0.16f;
constexpr float kRiseSeconds = 0.2667f;
constexpr float kSwellSeconds = 0.1667f;
constexpr float kSwell = 1.05f;
constexpr float kEffectsSeconds = 0.6667f;
constexpr float kCandleSwellAfter = 0.2667f;
constexpr float kFlameSwellSeconds = 0.2f;
constexpr float kRibbonsAfterLift = 0.3f;
constexpr float kBlowOutAfterLift = 0.4667f;
constexpr float kLeaveCellsAfterLift = 0.167f;
// About 1.293 seconds after the lift. The rise ends at 0.66, and the effects it switches on end
// near 1.327, just after the blast and before the cake has finished shrinking.
constexpr float kBlastAfterLift = 0.4267f + 0.8667f;
constexpr float kShrinkSeconds = 0.1333f;
constexpr float kMaskOffAfterBlast = 0.3f;
// How far above the board's middle the cake rises, in board units: its blast centres on the cell it stands over then,
// the same on every screen.
constexpr float kRiseAboveBoard = 2.0f;
constexpr int kFlyingOrder = 11200;

// The goal icon rises from its candle before it flies.
constexpr float kIconScale = 0.47f;
constexpr float kIconRise = 1.4f;
constexpr float kIconRiseSeconds = 0.5f;

struct CakeClock {
    float nextDestroyedTime = 0;
};

}  // namespace

// Kept in the current CoreState rather than in the cake, so that cakes on the same board queue
// behind each other. It returns a reference that BeAttacked writes through.
float& CakeBomb::nextDestroyedTime() { return CoreState::Current().Store<CakeClock>().nextDestroyedTime; }

void CakeBomb::OnEnable() {
    Super::OnEnable();
    maxHp = Excel_MaxHp();
    // The counters and the slot pictures must be reset together, since the counters decide which
    // slot is lit next.
    redAttack = greenAttack = blueAttack = yellowAttack = 0;
    curAttackType = FlexElementType::None;
    for (std::string_view slot : kSlots) ChangeSlotAttachment(slot, kUnlitAttachment);
    if (Node* node = backEffect.Get()) node->SetActive(false);
    if (Node* node = frontEffect.Get()) node->SetActive(false);
}

// Anything that is not red, green or blue lands on the yellow counter, so callers check ColourOf
// first.
int& CakeBomb::CounterOf(int matchColorType) {
    switch (static_cast<FlexElementType>(matchColorType)) {
        case FlexElementType::Jewel_Red:
            return redAttack;
        case FlexElementType::Jewel_Green:
            return greenAttack;
        case FlexElementType::Jewel_Blue:
            return blueAttack;
        default:
            return yellowAttack;
    }
}

int CakeBomb::LitOf(int matchColorType) const {
    if (!ColourOf(matchColorType)) return 0;
    // The cast only lets this const method share the lookup; the counter is read, not changed.
    return const_cast<CakeBomb*>(this)->CounterOf(matchColorType);
}

// A negative colour stands for a hit without one and asks whether any candle is left.
bool CakeBomb::CanLight(int matchColorType) const {
    if (matchColorType < 0) {
        for (const auto& colour : kColours)
            if (LitOf(colour.colour) < 2) return true;
        return false;
    }
    return ColourOf(matchColorType) && LitOf(matchColorType) < 2;
}

// Lights one candle and reports whether it did. Each colour holds two; when nothing is left to
// light, the cake shakes instead.
bool CakeBomb::LightCandle(int matchColorType) {
    if (matchColorType < 0) {
        // With both green candles lit and one blue, a colourless hit lights the second blue one.
        for (const auto& colour : kColours)
            if (LitOf(colour.colour) < 2) return LightCandle(colour.colour);
        ShakeByAttack();
        return false;
    }
    const CandleColour* colour = ColourOf(matchColorType);
    if (!colour) return false;
    int& lit = CounterOf(matchColorType);
    if (lit >= 2) {
        ShakeByAttack();
        return false;
    }
    // A second red hit gives 4 + 1 = candle 5 and slot lazhu4. A missing candle object is skipped,
    // but the hit still counts as lit.
    const int index = colour->firstCandle + lit;
    if (index < static_cast<int>(candles.size()))
        if (CakeBombCandle* candle = candles[static_cast<size_t>(index)].Get())
            candle->SetState(CakeBombCandle::kLighting);
    ChangeSlotAttachment(colour->slots[static_cast<size_t>(lit)], kLitAttachment);
    ++lit;
    AudioMgr::PlaySound("LevelScene/SFX_Cake_CandleLightOne");
    return true;
}

void CakeBomb::ChangeSlotAttachment(std::string_view slotName, std::string_view state) {
    Node* root = spine.Get();
    Skeleton* skeleton = root ? root->Get<Skeleton>() : nullptr;
    if (skeleton && skeleton->HasSlot(slotName)) skeleton->SetAttachment(slotName, state);
}

void CakeBomb::ShakeByAttack() {
    // Once the points are gone the cake is waiting for or playing its take-off, which the click
    // animation would interrupt.
    if (ShowHp() == 0) return;
    PlayAnimation("Click");
    for (auto& ref : candles)
        if (CakeBombCandle* candle = ref.Get(); candle && candle->state == CakeBombCandle::kBurning)
            candle->SetState(CakeBombCandle::kFlicker);
}

void CakeBomb::SetCandles(int state) {
    for (auto& ref : candles)
        if (CakeBombCandle* candle = ref.Get()) candle->SetState(state);
}

void CakeBomb::UpdateElementSprite() { Super::UpdateElementSprite(); }

void CakeBomb::Preload() {
    Super::Preload();
    LargeKindU::WarmEffect(kRibbons);
    LargeKindU::WarmEffect(kRibbonsBomb);
}

void CakeBomb::OnTouchClick() {
    ShakeByAttack();
    AudioMgr::PlaySound("LevelScene/SFX_Cake_Click");
    AddOrder_ByClick(0.5f);
}

// A side hit lights a candle only when it is taken: a colour whose candles all burn shakes the cake and costs nothing,
// and a hit that the cell's layers or the cake's locks refuse lights nothing.
void CakeBomb::BeSideAttacked(int atkedElementIndex, int matchColorType) {
    curAttackType = FlexElementType::None;
    if (!CanLight(matchColorType)) {
        if (ColourOf(matchColorType)) ShakeByAttack();
        return;
    }
    // Hands the colour to BeAttacked, which has no parameter for it. It is cleared again after the
    // call because a refused hit may never reach BeAttacked, and a later colourless hit would then
    // take this colour.
    curAttackType = static_cast<FlexElementType>(matchColorType);
    Super::BeSideAttacked(atkedElementIndex, matchColorType);
    curAttackType = FlexElementType::None;
}

void CakeBomb::BeSideAttacked2(int atkedElementIndex, int matchColorType, int matchColorType2) {
    curAttackType = FlexElementType::None;
    // The first colour with a free candle wins, and 0 means neither has one. With red full and one
    // blue lit, a red and blue hit lights blue and costs a single point.
    const int colour = CanLight(matchColorType) ? matchColorType : CanLight(matchColorType2) ? matchColorType2 : 0;
    if (colour == 0) {
        if (ColourOf(matchColorType) || ColourOf(matchColorType2)) ShakeByAttack();
        return;
    }
    curAttackType = static_cast<FlexElementType>(colour);
    Super::BeSideAttacked(atkedElementIndex, colour);
    curAttackType = FlexElementType::None;
}

void CakeBomb::BeAttacked(int, float delay, bool, bool) {
    if (PieceU::RefuseSpentHit(*this)) return;
    AddOrder_ByAtk(0.5f);
    ShowHp(ShowHp() - 1);
    // Comes after the points are lowered, so a last hit that finds no candle to light does not
    // start the click animation.
    LightCandle(curAttackType == FlexElementType::None ? -1 : static_cast<int>(curAttackType));
    if (ShowHp() == 0) {
        // The level stays busy until the fireworks have hit the board.
        ++GameMgr::totalActivatingpecialDestroySCount();
        const float now = LevelLogicU::PassTime();
        float& next = nextDestroyedTime();
        float wait = delay;
        // If DestroyedNeedTime were 3, a cake finished at 10 with no delay would start at once and
        // set the clock to 13. A second one finished at 11 would wait 13 - 11 = 2 and move the
        // clock to 16.
        if (now > next) {
            next = now + DestroyedNeedTime + delay;
        } else {
            wait = next + delay - now;
            next += delay + DestroyedNeedTime;
        }
        if (wait <= 0) {
            Destroyed();
        } else {
            const int recycled = returnToPoolTimes;
            After(wait, [this, recycled] {
                if (returnToPoolTimes == recycled) Destroyed();
            });
        }
    }
    curAttackType = FlexElementType::None;
    UpdateElementSprite();
    if (LevelTargetMgr::IsNeedCollect(collectType, false)) Collected();
}

// Counts the goal, then sends an icon up from a candle and on to the panel. The candle follows
// from the points left: with a maximum of 8, the first hit leaves 7 and uses candle 0.
void CakeBomb::Collected() {
    const int index = GoalIconU::CountGoal(*this);
    if (index == -1) return;
    Node* icon = GoalIconU::Take(*this);
    if (!icon) return;
    // The k-th hit's icon rises from the k-th candle, whichever candle it lit.
    const int candle = maxHp - 1 - ShowHp();
    glm::vec3 from = GetNode().WorldPosition();
    if (candle >= 0 && candle < static_cast<int>(candles.size()))
        if (CakeBombCandle* lit = candles[static_cast<size_t>(candle)].Get()) from = lit->GetNode().WorldPosition();
    GoalIconU::Show(*icon, from, kIconScale);
    // Registered before the icon rises, so the level knows of the flight during that half second
    // too.
    if (LevelLogic* logic = LevelLogic::Instance()) logic->AddFlyingCountDic(collectType);
    // The callback holds a Ref and copies instead of the cake, so the icon can still fly on if the
    // cake has gone or been reused.
    const Ref<Node> flying(*icon);
    const LevelCollectType type = collectType;
    TweenEx::MoveToU(icon, from + glm::vec3(0, kIconRise, 0), kIconRiseSeconds).OnComplete([flying, type, index] {
        LevelLogic* logic = LevelLogic::Instance();
        if (Node* live = flying.Get(); live && logic) logic->MoveToUIGoalItem(live, type, index, true, false);
    });
}

// Sets the whole timetable at once, measured from this call: flare at 0.3 seconds, TakeOff at
// 1.35, leaving the cells at about 1.517 and Blast at about 2.643. The base version is not called;
// Blast returns the cake to its pool.
void CakeBomb::Destroyed() {
    const int recycled = returnToPoolTimes;
    const auto live = [this, recycled] { return returnToPoolTimes == recycled; };
    After(kFlareAt, [this, live] {
        if (live()) SetCandles(CakeBombCandle::kFlare);
    });
    After(kLiftAt, [this, live] {
        if (live()) TakeOff();
    });
    After(kLiftAt + kLeaveCellsAfterLift, [this, live] {
        if (!live()) return;
        if (LevelLogic* logic = LevelLogic::Instance())
            for (int cell : areaIndexList)
                if (TileMgr::GetElementSprite(cell) == this) logic->SetElementSprite(cell, nullptr);
        // Taken back in Blast by the same amount; changing one without the other would leave a
        // reused cake in the wrong order.
        AddOrder(kFlyingOrder);
        PlayAnimation("Fly");
        AudioMgr::PlaySound("LevelScene/SFX_Cake_CandleLightAll");
    });
    After(kLiftAt + kBlastAfterLift, [this, recycled] {
        if (returnToPoolTimes == recycled) Blast(recycled);
    });
}

void CakeBomb::TakeOff() {
    const int recycled = returnToPoolTimes;
    After(kMaskAfterLift, [this, recycled] {
        if (LevelLogic* logic = LevelLogic::Instance(); logic && returnToPoolTimes == recycled)
            logic->ShowSpecialBlackMask(true);
    });
    redAttack = greenAttack = blueAttack = yellowAttack = 0;
    PlayAnimation("disappear");

    const float boardY = MapU::GetLevelMapBeautifulOffsetY();
    Node& node = GetNode();
    Tweens* tweens = Tweens::Of(GetWorld());
    // Without Tweens the rise, the ribbons and the blowing out are skipped, but the mask and Blast
    // run on timers of their own.
    if (!tweens) return;
    Sequence rise = tweens->MakeSequence();
    // The move and the swell start together. The effects come on when the longer of the two, the
    // move, has ended.
    rise.AppendInterval(kRiseWait)
        .Append(tweens->Move(&node, glm::vec3(0, boardY + kRiseAboveBoard * MapU::BoardScale(), 0), kRiseSeconds))
        .Join(tweens->Scale(&node, kSwell, kSwellSeconds))
        .AppendCallback(*this,
                        [this] {
                            if (Node* back = backEffect.Get()) back->SetActive(true);
                            if (Node* front = frontEffect.Get()) front->SetActive(true);
                        })
        .AppendInterval(kEffectsSeconds)
        .AppendCallback(*this, [this] {
            if (Node* back = backEffect.Get()) back->SetActive(false);
            if (Node* front = frontEffect.Get()) front->SetActive(false);
        });
    for (auto& ref : candles) {
        CakeBombCandle* candle = ref.Get();
        if (!candle) continue;
        TweenEx::ScaleToU(&candle->GetNode(), kSwell, kSwellSeconds).SetDelay(kCandleSwellAfter);
        if (Node* flame = candle->fireTrans.Get())
            TweenEx::ScaleToU(flame, 2.0f, kFlameSwellSeconds).SetDelay(kCandleSwellAfter);
    }
    // Captures only the height, so the ribbons show at the middle of the board whatever has become
    // of the cake.
    After(kRibbonsAfterLift, [boardY] { LargeKindU::ShowEffect(kRibbons, glm::vec3(0, boardY, 0)); });
    After(kBlowOutAfterLift, [this, recycled] {
        if (returnToPoolTimes == recycled) SetCandles(CakeBombCandle::kBlownOut);
    });
}

// Takes the count captured in Destroyed, so the check after the shrink still refers to the life
// that began the take-off.
void CakeBomb::Blast(int recycled) {
    AudioMgr::PlaySound("LevelScene/SFX_Cake_CongratulateFireworks");
    // Read before the shrink, as the blast is centred on where the cake hovers and not on the
    // cells it left.
    const glm::vec3 at = GetNode().WorldPosition();
    MapBombU::BombAllByCake(Col(), Row(), at, this, false, true);
    SetCandles(CakeBombCandle::kUnlit);
    TweenEx::ScaleToU(&GetNode(), 0.0f, kShrinkSeconds).SetEase(Ease::InSine).OnComplete(*this, [this, recycled] {
        if (returnToPoolTimes != recycled) return;
        // The order is restored before the cake goes back to the pool, where its next life would
        // inherit it.
        AddOrder(-kFlyingOrder);
        MarkDestryAndReturnPool();
    });
    // Copied because the shrink ends after 0.1333 seconds, so the cake may be back in its pool
    // when this runs at 0.3.
    const int anchor = tileIndex;
    After(kMaskOffAfterBlast, [anchor] {
        if (LevelLogic* logic = LevelLogic::Instance()) logic->ShowSpecialBlackMask(false);
        LargeKindU::ShowTileHighLight(anchor);
    });
}

}  // namespace vr

// A colour ball fired alone or swapped with a plain piece, and the two-colour ball likewise.
#include "app/AudioMgr.h"
#include "board/grid/MapU.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "core/AddressU.h"
#include "core/CollectionPool.h"
#include "core/CoroutineU.h"
#include "core/DelayCallU.h"
#include "core/MotionTuning.h"
#include "core/ObjectPool.h"
#include "core/QMC.h"
#include "core/RandomU.h"
#include "elements/layers/SurroundSprite.h"
#include "elements/main/FiveColorSprite.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Node.h"
#include "play/MapDestroyU.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/pools/EffectPool.h"
#include "play/specials/ColorBallU.h"
#include "play/specials/Combo.h"
#include "play/specials/SuperSpecialColor.h"

#include <algorithm>

namespace vr {

namespace {

// StartAttack adds this to the ball's order and PlayExport subtracts the value it is passed, so
// both must keep using the same constant.
constexpr int kFiringOrder = 5400;
constexpr float kBeforeCover = 0.15f;
constexpr float kBeforeClear = 0.08f;
constexpr float kIceShakeDelay = 0.2f;
constexpr float kLateHit = 0.1f;
constexpr std::string_view kRaySound = "LevelScene/Super_Magic_Ball_Ray";
constexpr float kRayVolume = 0.6f;
constexpr std::string_view kTakenSound = "LevelScene/Special_ColorBall_DestroyedByColor";
constexpr std::string_view kExport = "export";
constexpr int kSecondColourRetries = 2;

// Both balls share StartAttack, ScanColour and Finish, which read their differences from these
// values through Tune().
const ColorAndJewelCombo::Tuning kBall{0.07f, 0.5f, 5, true, false, "LevelScene/Special_ColorBall_Explode"};
const ColorAndJewelCombo::Tuning kSuperBall{0.06f, 0.3f, 4, false, true, "LevelScene/Super_Magic_Ball_Explode"};

// A ball's shake of an ice cube's piece: the landing shake of a piece that fell at full speed.
void ShakeAsIfLanded(ElementSprite* piece) {
    // DropEndShakeMove takes no arguments, so the landing is staged through the piece's own speed
    // and direction. Both are put back afterwards, or a later drop would start from the staged
    // values.
    if (!piece) return;
    const float speed = piece->speed;
    const DirectionType direction = piece->dropEndDir;
    piece->speed = MotionTuning::Live().kDropSpeedMax;
    piece->dropEndDir = DirectionType::None;
    piece->DropEndShakeMove();
    piece->speed = speed;
    piece->dropEndDir = direction;
}

}  // namespace

const ColorAndJewelCombo::Tuning& ColorAndJewelCombo::Tune() const { return kBall; }
const ColorAndJewelCombo::Tuning& SuperColorAndJewelCombo::Tune() const { return kSuperBall; }

// The plain ball also refuses a piece with a nonzero lockedByPlaneCount; the two-colour ball's
// version has no such test and can take one.
bool ColorAndJewelCombo::TileFree(const ElementSprite& piece) const {
    const Tile* tile = TileMgr::GetTile(piece.tileIndex);
    return tile && tile->IsStatus_CanBeAttack_NoSky() && piece.lockedByPlaneCount == 0;
}

bool SuperColorAndJewelCombo::TileFree(const ElementSprite& piece) const {
    const Tile* tile = TileMgr::GetTile(piece.tileIndex);
    return tile && !tile->IsStatus_Locked_Or_Skyed();
}

// Picks out the FiveColorSprite of the pair, side A first, and bars it from normal matches until
// ActiveSpecial lifts the bar. With none on either side the handle stays empty and the later steps
// for it are skipped.
void ColorAndJewelCombo::PreActiveSpecial(bool, int) {
    FiveColorSprite* piece = As<FiveColorSprite>(elementSpriteA.Get());
    if (!piece) piece = As<FiveColorSprite>(elementSpriteB.Get());
    fiveColorSprite = ElementLife<FiveColorSprite>(piece);
    if (piece) piece->cannotNormalMatch = true;
}

// Settles the colour, finds the ball and hands over to the StartAttack coroutine. The colour is
// claimed here when it is known from the partner or the level; if it is still -1, StartAttack
// chooses one.
void ColorAndJewelCombo::ActiveSpecial(bool IsCreateCarpet, int toIndex) {
    Combo::ActiveSpecial(IsCreateCarpet, toIndex);
    ElementSprite* a = elementSpriteA.Get();
    ElementSprite* b = elementSpriteB.Get();
    if (FiveColorSprite* piece = fiveColorSprite.Get()) {
        piece->cannotNormalMatch = false;
        // A successful PreSubHp books the hit, and the raised lock count keeps ScanColour from
        // taking the same piece again, as it accepts only a count of 0. On failure the flag makes
        // Finish drop the piece from the targets.
        if (piece->PreSubHp(piece->tileIndex, false))
            piece->LockCount(piece->LockCount() + 1);
        else
            isFiveColorElementSubHpSuccess = false;
    }
    WidenCarpet();

    if (b) {
        // The partner's colour decides. If A is a FiveColorSprite the ball must be B, so A is
        // read; otherwise B is read.
        ElementSprite* plain = As<FiveColorSprite>(a) ? a : b;
        matchType = ColorBallU::ColourOf(*plain);
        ColorBallU::Claim(matchType);
    } else if (LevelTargetMgr::isOnlyRemainPinkJewelNeedCollect()) {
        matchType = static_cast<int>(FlexElementType::Jewel_Pink);
        ColorBallU::Claim(matchType);
    } else if (LevelLogic* logic = LevelLogic::Instance()) {
        matchType = LevelTargetMgr::isOnlyRemainBlanketNeedCollect() ? logic->GetMaxColorType_OnBlanket()
                                                                     : logic->GetMaxColorType();
        ColorBallU::Claim(matchType);
    }

    SpecialColor* ball = As<SpecialColor>(a);
    if (!ball) ball = As<SpecialColor>(b);
    if (!ball) {
        // StartAttack will not run to release the colour, so the claim has to be given back before
        // leaving.
        ColorBallU::Release(matchType);
        EndCombo();
        return;
    }
    color = Ref<SpecialColor>(*ball);
    Reserve(ball);
    CoroutineU::StartCoroutine(StartAttack(shared_from_this()));
}

// --- The run --------------------------------------------------------------------------------------------------------

Routine ColorAndJewelCombo::StartAttack(std::shared_ptr<Combo> /*self: held by the frame*/) {
    const Tuning& tune = Tune();
    if (SpecialColor* ball = color.Get()) {
        ball->AddOrder(kFiringOrder);
        ball->StartBomb();
    }
    // The coroutine hands its result back through the shared int, which starts at -1. If it is
    // still -1 afterwards, both scans are skipped but Finish still runs, so the ball leaves the
    // board all the same.
    if (matchType == -1) {
        auto found = std::make_shared<int>(-1);
        co_await ColorBallU::ChooseColour(found, tune.colourRetries);
        matchType = *found;
    }
    auto run = std::make_shared<ColorBallRun>();
    run->targetElementList = ListPool::Apply<ElementLife<>>();
    if (FiveColorSprite* piece = fiveColorSprite.Get()) {
        // This piece goes in ahead of the scan and gets its line even when its hit could not be
        // booked; Finish sorts that case out.
        run->targetElementList.emplace_back(piece);
        if (tune.marksTargets && isFiveColorElementSubHpSuccess) piece->LockedByColorBall(true);
        if (SpecialColor* ball = color.Get()) ball->ShowLine(piece, false, {});
        co_await Seconds(tune.lineInterval);
    }
    int secondColour = -1;
    if (matchType != -1) {
        run->tileIndexList = ListPool::Apply<int>();
        ColorBallU::FillTileIndices(run->tileIndexList);
        co_await ScanColour(matchType, run);

        // The second colour is chosen while the first is still claimed, so the two differ.
        if (tune.twoColours) {
            auto found = std::make_shared<int>(-1);
            co_await ColorBallU::ChooseColour(found, kSecondColourRetries);
            secondColour = *found;
        }
        ColorBallU::Release(matchType);
        // Without a second colour the run goes on with one, and PartingHit receives -1 for the
        // other.
        if (secondColour != -1) {
            co_await ColorBallU::SecondColourSquash(color);
            co_await ScanColour(secondColour, run);
            ColorBallU::Release(secondColour);
        }
        ListPool::Return(run->tileIndexList);
    }
    co_await Finish(run, secondColour);
}

// Passes over the cells again and again, taking matching pieces one by one, until no piece has
// been taken for quietPeriod seconds. Repeating the pass lets pieces that drop in or come free
// meanwhile join the run.
Routine ColorAndJewelCombo::ScanColour(int colour, std::shared_ptr<ColorBallRun> run) {
    const Tuning& tune = Tune();
    run->timeCount = ColorBallU::Now();
    auto& taken = run->targetElementList;
    while (true) {
        // A new order on every pass makes the lines jump about the board instead of sweeping it
        // cell by cell.
        RandomU::Shuffle(run->tileIndexList);
        for (size_t i = 0; i < run->tileIndexList.size(); ++i) {
            const int cell = run->tileIndexList[i];
            ElementSprite* piece = TileMgr::GetElementSprite(cell);
            // The cast must stay first, as the later tests dereference the piece. Taken pieces
            // stay on the board until Finish, so the search through taken is what stops a second
            // line to the same one.
            if (!As<FlexSprite>(piece) || !TileFree(*piece) || piece->LockCount() != 0 || piece->Hp() < 1 ||
                ColorBallU::ColourOf(*piece) != colour ||
                std::ranges::any_of(taken, [piece](const ElementLife<>& t) { return t.Get() == piece; }))
                continue;
            // A refused hit leaves timeCount alone, so a piece that keeps refusing cannot hold the
            // scan open.
            if (!piece->PreSubHp(cell, false)) continue;
            taken.emplace_back(piece);
            if (tune.marksTargets) piece->LockedByColorBall(true);
            AudioMgr::PlaySound(kRaySound, kRayVolume);
            if (SpecialColor* ball = color.Get()) ball->ShowLine(piece, false, {});
            co_await Seconds(tune.lineInterval);
            // Restarted after the wait, so that the line's own interval does not count as quiet
            // time.
            run->timeCount = ColorBallU::Now();
        }
        // Gives up control even after a pass that took nothing; without it the loop would spin
        // inside one frame and the clock would have no chance to run out.
        co_await NextFrame();
        if (ColorBallU::Now() - run->timeCount > tune.quietPeriod) break;
    }
}

// --- The finish -----------------------------------------------------------------------------------------------------

Routine ColorAndJewelCombo::Finish(std::shared_ptr<ColorBallRun> run, int secondColour) {
    // Turns the collected targets into hits, then sends the ball off. The level may end during
    // either wait, so LevelGone is asked after each one before the board is touched.
    const Tuning& tune = Tune();
    co_await Seconds(kBeforeCover);
    if (ColorBallU::LevelGone()) co_return;
    auto& targets = run->targetElementList;

    // Covers and ice cubes take the hit meant for the piece under them, which stays.
    for (size_t i = 0; i < targets.size();) {
        ElementSprite* piece = targets[i].Get();
        LevelLogic* logic = LevelLogic::Instance();
        bool isIceCube = false;
        if (!piece || !logic || !logic->ExplodeCover(piece->tileIndex, piece, isIceCube)) {
            ++i;
            continue;
        }
        // The index stays put after an erase because the next target slides into its place: with
        // p, q, r and a cover on p, i remains 0 and q is looked at next.
        targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(i));
        if (!isIceCube) continue;
        // The piece may be gone when the delay ends, so the callback keeps a Ref and checks it.
        Ref<ElementSprite> held(*piece);
        DelayCallU::DelayCall(kIceShakeDelay, [held] {
            ElementSprite* p = held.Get();
            if (!p) return;
            if (Tweens* tweens = AddressU::GetTweens()) tweens->KillTweensOf(p->GetNode());
            // The light's shake and pulse stop wherever they were: the piece, still in its cell, rests there again.
            if (!p->IsMoving() && !p->IsHidden()) {
                // A moving piece is left out, as this would snap it back to its cell in the middle
                // of its move.
                p->GetNode().SetLocalPosition(MapU::GetTilePosition_Local(p->tileIndex));
                p->GetNode().SetLocalScale(1.0f);
            }
            if (!QMC::useLogicDropEndMove || p->Kind().IsA(FiveColorSprite::StaticKind())) return;
            ShakeAsIfLanded(p);
            ShakeAsIfLanded(TileMgr::GetSurround(p->tileIndex));
        });
    }

    co_await Seconds(kBeforeClear);
    if (ColorBallU::LevelGone()) co_return;

    // Looked up after the last wait: nothing below suspends, so the raw pointer is not carried
    // across a frame.
    SpecialColor* ball = color.Get();
    if (ball) {
        ball->PlayLightBomb();
        ball->CancelLight(false);
        ball->StopBackFrontLightAnim();
    }
    // No hit was booked on this piece, so it must not be exploded with the others.
    if (!isFiveColorElementSubHpSuccess)
        if (ElementSprite* piece = fiveColorSprite.Get())
            std::erase_if(targets, [piece](const ElementLife<>& t) { return t.Get() == piece; });
    // Copied out so that the delayed callbacks need not capture the combo, which ends before they
    // run.
    const bool carpet = isCreateCarpet;
    const bool marks = tune.marksTargets;
    for (const ElementLife<>& target : targets) {
        ElementSprite* piece = target.Get();
        LevelLogic* logic = LevelLogic::Instance();
        if (!piece || !logic) continue;
        // Pieces the level still has to collect explode at once. The others give their side hit
        // now and explode 0.1 s later, with break particles and a sound.
        if (LevelTargetMgr::IsNeedCollect(piece->collectType, false)) {
            if (marks) piece->LockedByColorBall(false);
            logic->ExplodeSideElementSprite(piece, nullptr, nullptr);
            logic->ExplodeElementSprite_Core(piece->tileIndex, piece, carpet, 0, true, true, false);
            continue;
        }
        logic->ExplodeSideElementSprite(piece, nullptr, nullptr);
        // The target is looked up again when the delay ends, and its tileIndex is read then, so
        // the explosion lands on the cell the piece holds at that moment.
        DelayCallU::DelayCall(kLateHit, [target, carpet, marks] {
            ElementSprite* p = target.Get();
            LevelLogic* l = LevelLogic::Instance();
            if (!p || !l) return;
            if (marks) p->LockedByColorBall(false);
            l->ExplodeElementSprite_WithBreakParticle(p->tileIndex, p, carpet, 0, true, true, false);
            AudioMgr::PlaySound(kTakenSound, 1);
        });
    }
    // The list can go back already, because each delayed callback captured its own copy of its
    // target.
    ListPool::Return(targets);

    AudioMgr::PlaySound(tune.endSound, 1);
    if (ball) {
        // PlayExport has to come last: without an export clip it retires the ball on the spot,
        // while the carpet, the parting hit and the ground still need the ball or its cell.
        const int cell = ball->tileIndex;
        if (isCreateCarpet)
            if (LevelLogic* logic = LevelLogic::Instance()) logic->CreateCarpet(cell, cell);
        PartingHit(*ball, secondColour);
        MapDestroyU::DestroyGroundElement(cell);
        PlayExport(*ball, kFiringOrder);
    }
    EndCombo();
}

// Plays the ball's exit and retires it at the end. The captured returnToPoolTimes tells this use
// of the ball from a later one: if it was 3 here and reads 4 in the callback, the ball has been
// through the pool and is left alone.
void ColorAndJewelCombo::PlayExport(SpecialColor& ball, int order) {
    Ref<SpecialColor> held(ball);
    const int life = ball.returnToPoolTimes;
    auto leave = [held, life, order] {
        SpecialColor* b = held.Get();
        if (!b || b->returnToPoolTimes != life) return;
        b->AddOrder(-order);
        // Read before Retire gives the ball up, since the highlight still needs its cell.
        const glm::vec3 at = MapU::GetTilePosition(b->tileIndex);
        Retire(b);
        TileHighlight(at);
    };
    ClipPlayer* bone = ball.boneAnimation.Get();
    // Without the clip no completion would ever arrive, so the exit runs directly.
    if (bone && bone->HasClip(kExport))
        bone->Play(kExport, {.normalizedTime = 0, .onComplete = OwnedCallback<>(ball, std::move(leave))});
    else
        leave();
}

void SuperColorAndJewelCombo::PartingHit(SpecialColor& ball, int secondColour) {
    // Passes on both colours of the run; a ball that is not a SuperSpecialColor makes no parting
    // hit.
    if (auto* super = As<SuperSpecialColor>(&ball)) super->AttackSide(nullptr, nullptr, matchType, secondColour);
}

}  // namespace vr

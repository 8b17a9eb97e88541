// The run every colour ball shares with a bomb, a rocket or a plane: the colour, the lines, the converted pieces, the
// second colour of the two-colour ball, and the ball's exit.
#include "app/AudioMgr.h"
#include "board/grid/MapU.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "core/AddressU.h"
#include "core/CollectionPool.h"
#include "core/CoroutineU.h"
#include "core/RandomU.h"
#include "elements/ComboHolds.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/base/Log.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"
#include "play/specials/ColorBallU.h"
#include "play/specials/Combo.h"
#include "play/specials/SpecialColor.h"

#include <algorithm>

namespace vr {

namespace {

// StartAttack adds this once and ExportAndRemove subtracts it once; the two must stay paired.
constexpr int kFiringOrder = 11400;
// The Fire versions subtract a kMadeOrder of their own, also 400, from the pieces made here.
// Change one and the others must follow, or pieces that survive keep a shifted order.
constexpr int kMadeOrder = 400;
constexpr float kMadeLight = 1.1f;
constexpr float kLine = 0.07f, kSuperLine = 0.06f;
constexpr float kQuiet = 0.5f, kSuperQuiet = 0.3f;
constexpr float kPlanePause = 0.03f;
constexpr int kColourRetries = 5;
constexpr int kSecondColourRetries = 3;
constexpr std::string_view kRaySound = "LevelScene/Super_Magic_Ball_Ray";
constexpr float kRayVolume = 0.6f;
constexpr std::string_view kExport = "export";

}  // namespace

// Works out which side is the ball and which its partner, then starts StartAttack, passing a
// shared pointer to keep the combo alive. Either side may be the ball, A being tried first.
void ColorAndSpecialCombo::ActiveSpecial(bool IsCreateCarpet, int toIndex) {
    SetMovedExitMap();
    BeginPair(IsCreateCarpet, toIndex);
    ElementSprite* a = elementSpriteA.Get();
    ElementSprite* b = elementSpriteB.Get();
    Reserve(a);
    Reserve(b);
    SpecialColor* ball = As<SpecialColor>(a);
    ElementSprite* partner = b;
    if (!ball) {
        ball = As<SpecialColor>(b);
        partner = a;
    }
    if (!ball) {
        EndCombo();
        return;
    }
    color = Ref<SpecialColor>(*ball);
    // Must be set before the coroutine starts, because FirstKind reads it to give the first rocket
    // the swapped one's type. An empty Ref makes it fall back to a row rocket.
    if (auto* rocketPair = dynamic_cast<ColorAndRowColCombo*>(this)) {
        SpecialRowCol* rocket = As<SpecialRowCol>(partner);
        rocketPair->rowCol = rocket ? Ref<SpecialRowCol>(*rocket) : Ref<SpecialRowCol>();
    }
    // The partner is only hidden here; ExportAndRemove disposes of it later through elementSpriteA
    // and elementSpriteB.
    if (partner) partner->GetNode().SetActive(false);
    if (ClipPlayer* bone = ball->boneAnimation.Get()) bone->GetNode().SetActive(true);
    CoroutineU::StartCoroutine(StartAttack(shared_from_this()));
}

// Makes the first special, scans one or two colours while the lines convert pieces, then passes
// everything to Fire. If no colour is found the scans are skipped, and Fire still runs so that the
// ball leaves and the combo ends.
Routine ColorAndSpecialCombo::StartAttack(std::shared_ptr<Combo> self) {
    auto run = std::make_shared<ColorSpecialRun>();
    if (SpecialColor* ball = color.Get()) {
        // Its cell goes to the first special, and the ball stays a guest there until the run is over, however long
        // the pieces that keep the colour open make it.
        ComboHolds::Hold(*ball, self);
        // Planes get the same raise further down, once the colour is chosen. Each run must raise
        // the ball exactly once.
        if (!Planes()) ball->AddOrder(kFiringOrder);
        ball->StartBomb();
    }
    auto found = std::make_shared<int>(-1);
    co_await ColorBallU::ChooseColour(found, kColourRetries);
    const int first = *found;
    if (Planes())
        if (SpecialColor* ball = color.Get()) ball->AddOrder(kFiringOrder);

    // The first special, where the swap ended.
    run->list = ListPool::Apply<int>();
    // Fire gives list and newTiles back to the pool, so a new Fire has to do so too; tileIndexList
    // is returned in this method.
    run->newTiles = ListPool::Apply<ElementLife<>>();
    // The bombs' shared list of cells hit; the two-colour ball's bombs keep a second one, beside their waves'.
    run->allColorWrappedBombDestroy = std::make_shared<std::vector<int>>();
    if (TwoColours()) run->allColorWrappedBombDestroy2 = std::make_shared<std::vector<int>>();
    const std::shared_ptr<std::vector<int>>& bombHits =
        TwoColours() ? run->allColorWrappedBombDestroy2 : run->allColorWrappedBombDestroy;
    SpecialColor* ball = color.Get();
    // The swap's end cell wins, 0 included; otherwise the ball's cell serves. With moveToIndex -1
    // and the ball on 24 this gives 24. With no ball either it is -1, and no first special is
    // made.
    run->endIndex = moveToIndex >= 0 ? moveToIndex : (ball ? ball->tileIndex : -1);
    LevelLogic* logic = LevelLogic::Instance();
    if (ElementSprite* made = logic && run->endIndex >= 0 ? logic->CreateSpecialElementSprite(
                                                                FirstKind(), run->endIndex, true, true, true, true)
                                                          : nullptr) {
        made->allSpecialBombCreateByColorDestroy = bombHits;
        made->AddOrder(kMadeOrder);
        made->PreSubHp(run->endIndex, false);
        if (Planes()) {
            // The first plane is kept apart in newTile because the planes' Fire launches it on its
            // own 0.25 s timer. Other kinds enter newTiles ahead of the converted pieces: rockets
            // fire from the front, so it goes first, while bombs are walked from the back, so it
            // goes last.
            made->LockCount(made->LockCount() + 1);
            run->newTile = Ref<ElementSprite>(*made);
        }
        made->SetHighLight(true, true, kMadeLight);
        if (!Planes()) run->newTiles.emplace_back(made);
    }

    if (first != -1) {
        run->tileIndexList = ListPool::Apply<int>();
        ColorBallU::FillTileIndices(run->tileIndexList);
        co_await ScanColour(self, first, run);
        if (TwoColours()) {
            // The second colour is chosen while the first is still claimed, so the two differ.
            co_await ColorBallU::ChooseColour(found, kSecondColourRetries);
            const int second = *found;
            ColorBallU::Release(first);
            if (second != -1) {
                co_await ColorBallU::SecondColourSquash(color);
                co_await ScanColour(self, second, run);
                ColorBallU::Release(second);
            }
        } else {
            ColorBallU::Release(first);
        }
        ListPool::Return(run->tileIndexList);
    }
    co_await Fire(run);
}

// Takes matching pieces in repeated shuffled passes until the quiet time has run out. Taking a
// piece only books its hit and sends a line; Convert does the rest when ShowLine calls back.
Routine ColorAndSpecialCombo::ScanColour(std::shared_ptr<Combo> self, int colour,
                                         std::shared_ptr<ColorSpecialRun> run) {
    const float line = TwoColours() ? kSuperLine : kLine;
    const float quiet = TwoColours() ? kSuperQuiet : kQuiet;
    run->timeCount = ColorBallU::Now();
    while (true) {
        RandomU::Shuffle(run->tileIndexList);
        for (size_t i = 0; i < run->tileIndexList.size(); ++i) {
            const int cell = run->tileIndexList[i];
            ElementSprite* piece = TileMgr::GetElementSprite(cell);
            const Tile* tile = TileMgr::GetTile(cell);
            // The run remembers cells, not pieces, and keeps the same list for both colours, so a
            // cell gets one line per run even if another piece drops into it.
            if (!As<FlexSprite>(piece) || !tile || tile->IsStatus_Locked_Or_Skyed() || piece->LockCount() != 0 ||
                piece->Hp() < 1 || ColorBallU::ColourOf(*piece) != colour ||
                std::ranges::find(run->list, cell) != run->list.end())
                continue;
            if (!piece->PreSubHp(cell, false)) {
                // A piece that will not be taken yet keeps the colour open, except for planes.
                if (!Planes()) run->timeCount = ColorBallU::Now();
                continue;
            }
            run->list.push_back(cell);
            AudioMgr::PlaySound(kRaySound, kRayVolume);
            if (SpecialColor* ball = color.Get()) {
                // The cast holds because ActiveSpecial started the coroutine with this combo as
                // self. Capturing pair and run keeps both alive until the callback is done with
                // them.
                auto pair = std::static_pointer_cast<ColorAndSpecialCombo>(self);
                ElementLife<> reached(piece);
                ball->ShowLine(piece, true, [pair, run, reached, cell] { pair->Convert(run, reached, cell); });
            }
            // Planes count quiet time from the take, the others from the end of the line's wait.
            // With a line of 0.07 and a quiet time of 0.5, a last take at 2.0 s lets a plane run
            // end after 2.5 s and a bomb run after 2.57 s.
            if (Planes()) run->timeCount = ColorBallU::Now();
            co_await Seconds(line);
            if (!Planes()) run->timeCount = ColorBallU::Now();
        }
        // Both branches suspend, which a pass that takes nothing relies on to let time move on.
        if (Planes())
            co_await Seconds(kPlanePause);
        else
            co_await NextFrame();
        if (ColorBallU::Now() - run->timeCount > quiet) break;
    }
}

// Lands the booked hit, then goes by what stands on the cell: empty, a special is made there; the
// same piece, it joins the run as it is; a different one, it is left alone.
void ColorAndSpecialCombo::Convert(const std::shared_ptr<ColorSpecialRun>& run, const ElementLife<>& piece, int cell) {
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic) return;
    ElementSprite* reached = piece.Get();
    if (reached) logic->ExplodeNomalTileNonRecursive(reached, false, true);
    // Looked up after the hit, since the hit may have emptied the cell.
    ElementSprite* standing = TileMgr::GetElementSprite(cell);
    if (standing && standing != reached) {
        // The piece the line reached was taken by another hit meanwhile, and another has come into its cell: that
        // one holds no hit of this run.
        return;
    }
    if (!standing) {
        standing = logic->CreateSpecialElementSprite(ConvertKind(), cell, true, true, true, true);
        if (!standing) return;
        standing->allSpecialBombCreateByColorDestroy =
            TwoColours() ? run->allColorWrappedBombDestroy2 : run->allColorWrappedBombDestroy;
        standing->AddOrder(kMadeOrder);
        standing->PreSubHp(cell, false);
    } else {
        // Fire lowers the order of every piece in newTiles, so a survivor has to be raised like a
        // new special.
        standing->AddOrder(kMadeOrder);
    }
    standing->SetHighLight(true, true, kMadeLight);
    run->newTiles.emplace_back(standing);
    ColorBallU::Tremble(*standing);
}

// Sets off one entry of newTiles for Fire. The caller decides ofKind, as each combo tests for its
// own special.
void ColorAndSpecialCombo::HitMade(ElementSprite& made, bool ofKind, std::string_view oddOne) {
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic) return;
    if (ofKind) {
        logic->ExplodeElementSprite_Core(made.tileIndex, &made, isCreateCarpet, 0, false, true, false);
        return;
    }
    // A piece that stood its ground on a converted cell (covered, or tougher than one hit) takes one more.
    Log::Warn("{}", oddOne);
    logic->ExplodeTileNonRecursive(&made, false, true);
}

// Plays the ball's exit, then removes both swapped pieces. With byEndIndex false both are retired
// alike; with true the cell decides: for endIndex 24, the side on 24 is marked and pooled, as the
// first special was made on that cell, and the other is Destroyed.
void ColorAndSpecialCombo::ExportAndRemove(int endIndex, bool byEndIndex) {
    SpecialColor* ball = color.Get();
    if (!ball) return;
    Ref<SpecialColor> held(*ball);
    // Copied into the callback because Fire may end the combo while the export clip is still
    // playing.
    Ref<ElementSprite> a = elementSpriteA, b = elementSpriteB;
    // A changed count later means the ball has been pooled since, and the callback then touches
    // nothing.
    const int life = ball->returnToPoolTimes;
    auto leave = [held, a, b, life, endIndex, byEndIndex] {
        SpecialColor* ballNow = held.Get();
        if (!ballNow || ballNow->returnToPoolTimes != life) return;
        ballNow->AddOrder(-kFiringOrder);
        // Read before the loop below removes the ball.
        const glm::vec3 at = MapU::GetTilePosition(ballNow->tileIndex);
        // Puts the idle loop back in place of the export pose before the ball is given up.
        if (ClipPlayer* bone = ballNow->boneAnimation.Get(); bone && bone->HasClip(SpecialSprite::kIdle))
            bone->Play(SpecialSprite::kIdle, {.normalizedTime = 0, .loop = true});
        for (const Ref<ElementSprite>& side : {a, b}) {
            ElementSprite* piece = side.Get();
            if (!piece) continue;
            if (!byEndIndex)
                Retire(piece);
            else if (piece->tileIndex == endIndex)
                piece->MarkDestryAndReturnPool();
            else
                piece->Destroyed();
        }
        TileHighlight(at);
    };
    ClipPlayer* bone = ball->boneAnimation.Get();
    // Without an export clip the removal happens at once, so Fire has to finish with the ball's
    // lights before calling this.
    if (bone && bone->HasClip(kExport))
        bone->Play(kExport, {.normalizedTime = 0, .onComplete = OwnedCallback<>(*ball, std::move(leave))});
    else
        leave();
}

}  // namespace vr

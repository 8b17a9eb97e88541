/*
 * The part of a combo that its kinds share: the swap animations, the opening and closing of a
 * firing, and the steps that take pieces off the board or fire a helper rocket. A swap raises the
 * two pieces' sorting orders, moves them by tweens, puts the orders back and then runs the
 * callback it was given. Firing begins in ActiveSpecial, which raises a global count of running
 * combos, and EndCombo lowers it again. The swaps call shared_from_this, so a combo must be owned
 * by a shared_ptr before one starts.
 */
#include "play/specials/Combo.h"

#include "app/AudioMgr.h"
#include "app/GameMgr.h"
#include "board/grid/GroundU.h"
#include "board/grid/MapU.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "core/CoreState.h"
#include "core/DelayCallU.h"
#include "core/ObjectPool.h"
#include "core/QMC.h"
#include "core/TimeU.h"
#include "elements/layers/Bubble.h"
#include "engine/Engine.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Node.h"
#include "main/guide/GuideData.h"
#include "play/flow/LevelLogic.h"
#include "play/pools/EffectPool.h"
#include "play/pools/TilePool.h"
#include "play/specials/SpecialColor.h"
#include "play/specials/SpecialPlane.h"
#include "play/specials/SpecialSprite.h"

namespace vr {

namespace {

// Gives null when there is no engine. The tween callbacks call this again instead of keeping a
// pointer from when the swap began.
Tweens* TweensNow() {
    Engine* engine = CoreState::Current().GetEngine();
    return engine ? Tweens::Of(engine->GetWorld()) : nullptr;
}

// Added to a piece's sorting order for the length of a swap. Each swap has to subtract exactly
// what it added, or the piece keeps a wrong order afterwards.
constexpr int kSwapOrder = 11000;
constexpr std::string_view kExchangeLight = "Total/ElementExchangeLight";
constexpr std::string_view kTwoBombAnimation = "Total/SpecialTwoBombAnimation";

// The light between two pieces being swapped, turned across a row.
void ExchangeLight(glm::vec3 a, glm::vec3 b) {
    EffectPool* effects = EffectPool::Instance();
    if (!effects) return;
    if (Node* light = EffectPool::Spawn(effects->GetTerrianParticlePool(kExchangeLight), (a + b) * 0.5f))
        light->SetLocalRotation(std::fabs(a.y - b.y) < 0.01f ? 90.0f : 0.0f);
}

void MoveBubble(Bubble* bubble, glm::vec3 to, float time) {
    if (!bubble) return;
    if (Tweens* tweens = TweensNow()) tweens->Move(&bubble->GetNode(), to, time);
}

void PlayLoop(ElementSprite* element, std::string_view state) {
    auto* special = IsA<SpecialSprite>(element) ? static_cast<SpecialSprite*>(element) : nullptr;
    ClipPlayer* bone = special ? special->boneAnimation.Get() : nullptr;
    // A special without the clip goes on with whatever it was playing.
    if (bone && bone->HasClip(state)) bone->Play(state, {.normalizedTime = 0, .loop = true});
}

// The pulse a swap gives a pair of specials that merge: flat, then swelling along the line of the pair.
glm::vec3 MergeScale(float t, bool sameRow) {
    // The size holds at 1 for the first 80% of the way, then jumps to 1.6 both ways and grows to
    // 2.2 along the pair and 1.8 across it at t = 1.
    if (t <= 0.8f) return {1, 1, 1};
    const float along = 1.6f + 3 * (t - 0.8f), across = t + 0.8f;
    return sameRow ? glm::vec3(along, across, 1) : glm::vec3(across, along, 1);
}

// And back from the swell to the piece's own size.
glm::vec3 UnmergeScale(float t, bool sameRow) {
    // Starts at 2.2 and 1.8, where MergeScale ends, and reaches 1 and 1 at t = 1. Change the two
    // together, or the piece jumps in size between the phases.
    const float along = 2.2f - 1.2f * t, across = 1.8f - 0.8f * t;
    return sameRow ? glm::vec3(along, across, 1) : glm::vec3(across, along, 1);
}

// Moves a piece from one point to another over a merge phase, scaled on the way as `scale` says of the progress.
void StretchAcross(Ref<ElementSprite> piece, glm::vec3 from, glm::vec3 to, bool sameRow, float time,
                   glm::vec3 (*scale)(float, bool), std::function<void()> done) {
    Tweens* t = TweensNow();
    // The progress lives on the heap because both lambdas use it long after this function has
    // returned.
    auto progress = std::make_shared<float>(0.0f);
    t->To([progress] { return *progress; },
          [piece, progress, from, to, sameRow, scale](float v) {
              *progress = v;
              // If the piece goes away on the way, only its movement stops: the tween runs on the
              // progress value, not on the node, so `done` still comes.
              if (ElementSprite* e = piece.Get()) {
                  e->GetNode().SetWorldPosition(from + (to - from) * v);
                  e->GetNode().SetLocalScale(scale(v, sameRow));
              }
          },
          1.0f, time)
        .OnComplete(std::move(done));
}

// A colour ball being swapped loops its swap clip, the two-ball one when it meets another ball.
void PlayColourBallSwapLoop(ElementSprite* ball, ElementSprite* other) {
    if (IsA<SpecialColor>(other)) {
        PlayLoop(ball, "exchangeDoubleColor");
        PlayLoop(other, "exchangeDoubleColor");
    } else {
        PlayLoop(ball, "exchange");
    }
}

// The piece swapped with goes to the dragged piece's place, a little smaller, its bubble with it.
void SendToDraggedPlace(Tweens& tweens, ElementSprite& piece, Bubble* bubble, glm::vec3 to, float time) {
    piece.ShowSwapScale(true, 0, 0.8f, time);
    MoveBubble(bubble, to, time);
    tweens.Move(&piece.GetNode(), to, time);
}

}  // namespace

// --- Bookkeeping ----------------------------------------------------------------------------------------------------

void Combo::ActiveSpecial(bool IsCreateCarpet, int toIndex) {
    // Each call must be matched by one EndCombo, or the global count stays raised after the combo
    // is over.
    ++GameMgr::totalActivatingComboCount();
    GameMgr::lastActiveSpecialElementTime() = TimeU::GameSeconds();
    isCreateCarpet = IsCreateCarpet;
    moveToIndex = toIndex;
}

void Combo::EndCombo() { --GameMgr::totalActivatingComboCount(); }

void Combo::PlayExchangeSoundByType() {
    const std::string_view sound = ExchangeSound();
    if (sound.empty()) return;
    const float delay = ExchangeSoundDelay();
    if (delay <= 0) {
        AudioMgr::PlaySound(sound, 1);
        return;
    }
    // The lambda holds only a view of the name, so an ExchangeSound override must return text that
    // outlives the delay, as a string literal does. The combo itself is not captured and may be
    // gone by then.
    DelayCallU::DelayCall(delay, [sound] { AudioMgr::PlaySound(sound, 1); });
}

void Combo::SetMovedExitMap() {
    // When the target travels to the dragged piece's cell, it stays on the board and nothing is
    // done here.
    if (hitTileNeedMove) return;
    ElementSprite* b = elementSpriteB.Get();
    if (IsA<SpecialSprite>(b)) static_cast<SpecialSprite*>(b)->SetExitMap();
}

void Combo::BeginPair(bool IsCreateCarpet, int toIndex) {
    ++GuideData::Instance().totalCombineSpecialCount;
    // The qualified name runs the base step; a plain call would dispatch to the kind's own
    // override. It also has to come before WidenCarpet, since it overwrites isCreateCarpet.
    Combo::ActiveSpecial(IsCreateCarpet, toIndex);
    WidenCarpet();
}

void Combo::WidenCarpet() {
    // The flag is only ever turned on here: carpet asked for by the caller stays, and B is looked
    // at only when A did not settle it.
    if (!isCreateCarpet)
        if (ElementSprite* a = elementSpriteA.Get(); a && a->IsCarpet()) isCreateCarpet = true;
    if (!isCreateCarpet)
        if (ElementSprite* b = elementSpriteB.Get(); b && b->IsCarpet()) isCreateCarpet = true;
}

void Combo::Reserve(ElementSprite* special) {
    if (!special) return;
    special->PreSubHp(special->tileIndex, false);
    // One is added to the count already there, so a special locked by something else keeps that
    // lock as well.
    special->LockCount(special->LockCount() + 1);
}

void Combo::TakeOffBoard(ElementSprite* piece) {
    LevelLogic* logic = LevelLogic::Instance();
    // A piece the board does not hold is left out, so its cell, which may have another piece by
    // now, is not emptied and the counts are not lowered for it.
    if (!piece || !logic || !logic->ContainsElementSprite(piece)) return;
    logic->SetElementSprite(piece->tileIndex, nullptr);
    logic->CountControl_Sub(*piece);
}

void Combo::Retire(ElementSprite* piece) {
    if (!piece) return;
    LevelLogic* logic = LevelLogic::Instance();
    // With no level logic there is no board to tell, so the piece goes straight back to its pool.
    if (logic && logic->ContainsElementSprite(piece))
        piece->Destroyed();
    else
        piece->MarkDestryAndReturnPool();
}

void Combo::TileHighlight(glm::vec3 worldPosition) {
    if (EffectPool* effects = EffectPool::Instance())
        EffectPool::Spawn(effects->mapGridTileHighLight.Get(), worldPosition);
}

void Combo::Fizzle(bool IsCreateCarpet, int toIndex) {
    // Opening and closing in one call leaves the count of running combos as it was, but the time
    // of the last special is still recorded.
    Combo::ActiveSpecial(IsCreateCarpet, toIndex);
    for (ElementSprite* piece : {elementSpriteA.Get(), elementSpriteB.Get()})
        if (IsA<SpecialSprite>(piece)) {
            // The cell is emptied first, so that the board does not go on pointing at a piece that
            // is back in its pool. A plain piece of the pair is not touched.
            TakeOffBoard(piece);
            piece->MarkDestryAndReturnPool();
        }
    EndCombo();
}

SpecialRowCol* Combo::TakeGuestRocket(SpecialElementType type, glm::vec3 at, int tileIndex) {
    TilePool* pools = TilePool::Instance();
    ObjectPool* pool = pools ? pools->GetSpecialSpritePool(type) : nullptr;
    Node* node = pool ? pool->ApplyObject(true) : nullptr;
    auto* rocket = node ? node->Get<SpecialRowCol>() : nullptr;
    if (!rocket) return nullptr;
    rocket->Init(tileIndex);
    rocket->IsGuest(true);
    // Placed after Init, so that the given position is the one that stands, whatever the cell
    // index.
    node->SetWorldPosition(at);
    return rocket;
}

void Combo::FireGuestRocket(SpecialRowCol* rocket, std::shared_ptr<std::vector<Ref<ElementSprite>>> hitOnce) {
    if (!rocket) return;
    // The rocket gets a combo of its own with side B empty. The local pointer ends with this
    // function, so from then on only the new combo's pending steps keep it alive.
    auto combo = std::make_shared<RowColAndJewelCombo>();
    combo->elementSpriteA = Ref<ElementSprite>(*rocket);
    // Without a shared list the new combo keeps its own member as it is. Rockets of one pair must
    // be given the same pointer to count their hits together.
    if (hitOnce) combo->bombComboRemoveDuplicateList = std::move(hitOnce);
    combo->ActiveSpecial(isCreateCarpet, -1);
}

// --- Carpet carried by a special ------------------------------------------------------------------------------------

void Combo::SpecialCaptMoveWithCarpet(ElementSprite* element, int fromTileIndex, int aimTileIndex, float) {
    // Only a special that leaves carpet for a cell without it goes on; between two carpet cells
    // there is nothing to lay.
    if (!IsA<SpecialSprite>(element) || !GroundU::IsCarpet(fromTileIndex) || GroundU::IsCarpet(aimTileIndex)) return;
    if (EffectPool* effects = EffectPool::Instance())
        if (Node* carpet = EffectPool::Spawn(effects->GetGroundParticlePool(GroundType::Carpet),
                                             MapU::GetTilePosition(fromTileIndex))) {
            carpet->SetLocalRotation(0);
            if (auto* clips = carpet->GetInChildren<ClipPlayer>(true); clips && clips->HasClip("active5"))
                clips->Play("active5", {.normalizedTime = 0});
        }
    // Only the cell index is captured, so the carpet is laid even if the special has gone by then.
    // The delay is fixed and does not follow the exchange time passed in.
    DelayCallU::DelayCall(0.25f, [aimTileIndex] {
        if (LevelLogic* logic = LevelLogic::Instance()) logic->CreateCarpetWithoutAnim(aimTileIndex);
    });
}

// --- The swaps ------------------------------------------------------------------------------------------------------

void Combo::ExchangeSpecial(ElementSprite* curSelectElement, ElementSprite* element1, ElementSprite* element2,
                            int tileIndex1, int tileIndex2, Bubble* bubble1, Bubble* bubble2,
                            const std::function<void()>& callback) {
    // The default is the plain swap; kinds that want another animation override this.
    ExchangeSpecialNormal(curSelectElement, element1, element2, tileIndex1, tileIndex2, bubble1, bubble2, callback);
}

void Combo::ExchangeSpecialNormal(ElementSprite* curSelectElement, ElementSprite* element1, ElementSprite* element2,
                                  int tileIndex1, int tileIndex2, Bubble* bubble1, Bubble* bubble2,
                                  const std::function<void()>& callback) {
    const float T = QMC::ExchangeTime;
    Tweens* tweens = TweensNow();
    // With nothing to animate the callback runs at once, so the combo still fires. No order has
    // been raised yet, so there is nothing to put back. element2 may be null here, unlike in the
    // other swaps.
    if (!tweens || !curSelectElement || !element1) {
        if (callback) callback();
        return;
    }
    if (element2) ExchangeLight(element1->GetNode().WorldPosition(), element2->GetNode().WorldPosition());
    element1->AddOrder(kSwapOrder);
    if (element2) element2->AddOrder(kSwapOrder);

    if (element2) {
        // While this flag is up, ColorBallU::Tremble does not put the piece back on its cell,
        // which would break the swap.
        element2->SetExchanging(true);
        Ref<ElementSprite> two(element2);
        DelayCallU::DelayCall(&element2->GetNode(), T, [two] {
            if (ElementSprite* e = two.Get()) e->SetExchanging(false);
        });
        if (hitTileNeedMove) {
            // Must run before element1 starts to move, because the target is sent to where
            // element1 stands now.
            SendToDraggedPlace(*tweens, *element2, bubble2, element1->GetNode().WorldPosition(), T);
            SpecialCaptMoveWithCarpet(element2, tileIndex2, tileIndex1);
        } else if (IsA<SpecialPlane>(element1) && (IsA<SpecialRowCol>(element2) || IsA<SpecialBomb>(element2))) {
            element2->ShowSwapScale(true, 0, 0.5f, T);
        }
    }
    // Among dragged pieces only a colour ball is flagged as exchanging in this swap.
    if (IsA<SpecialColor>(element1)) {
        element1->SetExchanging(true);
        Ref<ElementSprite> one(element1);
        DelayCallU::DelayCall(&element1->GetNode(), T, [one] {
            if (ElementSprite* e = one.Get()) e->SetExchanging(false);
        });
        PlayColourBallSwapLoop(element1, element2);
    }
    // The 400 given here is taken back by the -400 when the move completes; the two must stay
    // equal.
    element1->ShowSwapScale(true, 400, 1.2f, T);
    const glm::vec3 aim = MapU::GetTilePosition(tileIndex2);
    MoveBubble(bubble1, aim, T);
    SpecialCaptMoveWithCarpet(curSelectElement, tileIndex1, tileIndex2);
    Ref<ElementSprite> one(element1), two(element2);
    auto self = shared_from_this();
    // Capturing `self` keeps the combo alive until the move ends. Both pieces get their scale and
    // order back before the callback, so the combo fires with them in their normal state.
    tweens->Move(&curSelectElement->GetNode(), aim, T).OnComplete([self, one, two, callback] {
        if (ElementSprite* e = two.Get()) {
            e->ShowSwapScale(false, 0, 1, 0);
            e->AddOrder(-kSwapOrder);
        }
        if (ElementSprite* e = one.Get()) {
            e->ShowSwapScale(false, -400, 1, 0);
            e->AddOrder(-kSwapOrder);
        }
        if (callback) callback();
    });
}

void Combo::ExchangeSpecialShowBig(ElementSprite* curSelectElement, ElementSprite* element1, ElementSprite* element2,
                                   int tileIndex1, int tileIndex2, Bubble* bubble1, Bubble* bubble2,
                                   const std::function<void()>& callback) {
    Tweens* tweens = TweensNow();
    if (!tweens || !elementSpriteA || !elementSpriteB || !element1 || !element2 || !curSelectElement) {
        if (callback) callback();
        return;
    }
    constexpr float kPhase = 0.2f;
    const glm::vec3 p1 = MapU::GetTilePosition(tileIndex1), p2 = MapU::GetTilePosition(tileIndex2);
    // Half the step from cell 1 to cell 2, used to overshoot. With the cells at x = 0 and x = 1,
    // the target goes from 1 to -0.5 and back to 1, while the dragged piece goes from 0 to 1.5 and
    // back to 1.
    const glm::vec3 h = (p2 - p1) * 0.5f;
    const bool sameRow = TileU::GetRow(tileIndex1) == TileU::GetRow(tileIndex2);

    if (EffectPool* effects = EffectPool::Instance())
        if (Node* merge = EffectPool::Spawn(effects->GetSpecialParticlePool(kTwoBombAnimation), p2)) {
            float turn = 0;
            // The effect is turned to the direction of the drag: -90 for a drag to a higher
            // column, 90 to a lower one, 0 to a lower row and 180 to a higher one.
            if (sameRow)
                turn = TileU::GetCol(tileIndex1) < TileU::GetCol(tileIndex2) ? -90.0f : 90.0f;
            else
                turn = TileU::GetRow(tileIndex1) > TileU::GetRow(tileIndex2) ? 0.0f : 180.0f;
            merge->SetLocalRotation(turn);
            if (auto* clips = merge->GetInChildren<ClipPlayer>(true); clips && clips->HasClip("light"))
                clips->Play("light", {.normalizedTime = 0});
        }
    // The dragged piece starts 400 above the target. Halfway the two trade places, at 11000 and
    // 11400, and the end subtracts exactly these, so both return to their own order.
    element1->AddOrder(kSwapOrder + 400);
    element2->AddOrder(kSwapOrder);

    // The target swells out past the dragged piece's cell and comes back to its own.
    element2->SetExchanging(true);
    if (bubble2) {
        Ref<Node> node(bubble2->GetNode());
        // The bubble is a separate node and makes the same two legs in step with its piece. It is
        // held by a Ref, since it may go before the second leg starts.
        tweens->Move(&bubble2->GetNode(), p1 - h, kPhase).OnComplete([node, p2] {
            if (Node* n = node.Get())
                if (Tweens* t = TweensNow()) t->Move(n, p2, kPhase);
        });
    }
    Ref<ElementSprite> one(element1), two(element2), mover(curSelectElement);
    StretchAcross(two, p2, p1 - h, sameRow, kPhase, &MergeScale, [one, two, p1, p2, h, sameRow] {
        if (ElementSprite* e = one.Get()) e->AddOrder(-400);
        if (ElementSprite* e = two.Get()) e->AddOrder(400);
        // This leg has no ending of its own: the dragged piece's second leg, of the same length,
        // finishes the swap for both.
        StretchAcross(two, p1 - h, p2, sameRow, kPhase, &UnmergeScale, {});
    });

    element1->SetExchanging(true);
    if (bubble1) {
        Ref<Node> node(bubble1->GetNode());
        tweens->Move(&bubble1->GetNode(), p2 + h, kPhase).OnComplete([node, p2] {
            if (Node* n = node.Get())
                if (Tweens* t = TweensNow()) t->Move(n, p2, kPhase);
        });
    }
    auto self = shared_from_this();
    StretchAcross(mover, p1, p2 + h, sameRow, kPhase, &MergeScale, [self, one, two, mover, p2, h, sameRow, callback] {
        // `self` is handed on to the second leg, so the combo lives through both phases, 0.4 s in
        // all, up to the callback.
        StretchAcross(mover, p2 + h, p2, sameRow, kPhase, &UnmergeScale, [self, one, two, callback] {
            if (ElementSprite* e = two.Get()) {
                e->AddOrder(-(kSwapOrder + 400));
                e->SetExchanging(false);
            }
            if (ElementSprite* e = one.Get()) {
                e->SetExchanging(false);
                e->AddOrder(-kSwapOrder);
            }
            if (callback) callback();
        });
    });
}

void Combo::ExchangeSpecialChangePos(ElementSprite* curSelectElement, ElementSprite* element1, ElementSprite* element2,
                                     int tileIndex1, int tileIndex2, Bubble* bubble1, Bubble* bubble2,
                                     const std::function<void()>& callback) {
    const float T = QMC::ExchangeTime;
    Tweens* tweens = TweensNow();
    if (!tweens || !elementSpriteA || !elementSpriteB || !element1 || !element2 || !curSelectElement) {
        if (callback) callback();
        return;
    }
    // Both pieces end on cell 2. The target goes to cell 1 and comes back, while the dragged piece
    // passes half a step beyond cell 2 and returns to it, each in two legs of T.
    const glm::vec3 p1 = MapU::GetTilePosition(tileIndex1), p2 = MapU::GetTilePosition(tileIndex2);
    ExchangeLight(p1, p2);
    element1->AddOrder(kSwapOrder);
    element2->AddOrder(kSwapOrder);

    // The scale change runs over both legs, hence twice T.
    element2->ShowSwapScale(true, 0, 0.8f, 2 * T);
    Ref<ElementSprite> one(element1), two(element2);
    Ref<Node> bubbleTwo = bubble2 ? Ref<Node>(bubble2->GetNode()) : Ref<Node>();
    MoveBubble(bubble2, p1, T);
    tweens->Move(&element2->GetNode(), p1, T).OnComplete([two, bubbleTwo, p2, T] {
        Tweens* t = TweensNow();
        if (ElementSprite* e = two.Get()) {
            // Raised even when no tweens are left for the way back, because the end of the swap
            // takes 800 + 11000 off again.
            e->AddOrder(800);
            if (t) t->Move(&e->GetNode(), p2, T);
        }
        if (Node* b = bubbleTwo.Get(); b && t) t->Move(b, p2, T);
    });

    element1->ShowSwapScale(true, 400, 1.2f, 2 * T);
    // With the cells at x = 0 and x = 1 this is 1.5.
    const glm::vec3 beyond = p2 + (p2 - p1) * 0.5f;
    Ref<Node> bubbleOne = bubble1 ? Ref<Node>(bubble1->GetNode()) : Ref<Node>();
    MoveBubble(bubble1, beyond, T);
    Ref<ElementSprite> mover(curSelectElement);
    auto self = shared_from_this();
    tweens->Move(&curSelectElement->GetNode(), beyond, T)
        .OnComplete([self, one, two, mover, bubbleOne, p2, T, callback] {
            Tweens* t = TweensNow();
            if (Node* b = bubbleOne.Get(); b && t) t->Move(b, p2, T);
            ElementSprite* m = mover.Get();
            // Without the mover there is no second leg to wait for, so the callback runs now and
            // the combo still fires.
            if (!m || !t) {
                if (callback) callback();
                return;
            }
            // Everything is put back here, at the end of the longer path, 2T after the start.
            t->Move(&m->GetNode(), p2, T).OnComplete([self, one, two, callback] {
                if (ElementSprite* e = two.Get()) {
                    e->ShowSwapScale(false, 0, 1, 0);
                    e->AddOrder(-800 - kSwapOrder);
                }
                if (ElementSprite* e = one.Get()) {
                    e->ShowSwapScale(false, -400, 1, 0);
                    e->AddOrder(-kSwapOrder);
                }
                if (callback) callback();
            });
        });
}

void Combo::ExchangeSpecialDoubleColor(ElementSprite* curSelectElement, ElementSprite* element1,
                                       ElementSprite* element2, int /*tileIndex1*/, int tileIndex2, Bubble* bubble1,
                                       Bubble* bubble2, const std::function<void()>& callback) {
    const float T = QMC::ExchangeTime;
    Tweens* tweens = TweensNow();
    if (!tweens || !elementSpriteA || !elementSpriteB || !element1 || !element2 || !curSelectElement) {
        if (callback) callback();
        return;
    }
    ExchangeLight(element1->GetNode().WorldPosition(), element2->GetNode().WorldPosition());
    element1->AddOrder(kSwapOrder);
    element2->AddOrder(kSwapOrder);
    if (hitTileNeedMove) SendToDraggedPlace(*tweens, *element2, bubble2, element1->GetNode().WorldPosition(), T);
    // A second ball loops the two-ball clip as well, even when it stays on its own cell.
    if (IsA<SpecialColor>(element1)) PlayColourBallSwapLoop(element1, element2);
    element1->ShowSwapScale(true, 400, 1.2f, T);
    const glm::vec3 aim = MapU::GetTilePosition(tileIndex2);
    MoveBubble(bubble1, aim, T);
    Ref<ElementSprite> one(element1), two(element2);
    auto self = shared_from_this();
    tweens->Move(&curSelectElement->GetNode(), aim, T).OnComplete([self, one, two, callback] {
        if (ElementSprite* e = two.Get()) {
            e->ShowSwapScale(false, 0, 1, 0);
            e->SetExchanging(true);
            // From here on one ball stands for the pair: the target is hidden and stays so when
            // the callback runs, while the dragged ball plays its second clip.
            e->GetNode().SetActive(false);
        }
        if (ElementSprite* e = one.Get()) {
            e->ShowSwapScale(false, -400, 1, 0);
            e->SetExchanging(true);
            PlayLoop(e, "exchangeDoubleColor2");
        }
        // Both balls stay flagged as exchanging for this extra 0.2 s, so the callback comes T +
        // 0.2 s after the start. The target's raised order is also held until then.
        DelayCallU::DelayCall(0.2f, [self, one, two, callback] {
            if (ElementSprite* e = two.Get()) {
                e->SetExchanging(false);
                e->AddOrder(-kSwapOrder);
            }
            if (ElementSprite* e = one.Get()) {
                e->SetExchanging(false);
                e->AddOrder(-kSwapOrder);
            }
            if (callback) callback();
        });
    });
}

}  // namespace vr

// Turning found matches into board changes: which matches are ready, which wait for a piece about to land, which
// special a shape earns and where it goes, and the timed clearing that follows the reserved hits.
#include "app/AudioMgr.h"
#include "app/GameMgr.h"
#include "app/audio/HapticU.h"
#include "board/grid/MapU.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "core/AddressU.h"
#include "core/CDNMgr.h"
#include "core/ObjectPool.h"
#include "core/QMC.h"
#include "elements/ElementSprite.h"
#include "elements/main/FiveColorSprite.h"
#include "engine/anim/Tweens.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "meta/daily/StageRewardLogic.h"
#include "play/SuperColorData.h"
#include "play/flow/EffectMergeAnimU.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelLogicU.h"
#include "play/flow/LevelSceneUI.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/match/MatchDetector.h"
#include "play/pools/EffectPool.h"
#include "play/pools/TilePool.h"
#include "play/specials/SpecialSprite.h"

#include <algorithm>

namespace vr {

namespace {

using Pieces = std::vector<Ref<ElementSprite>>;

// A match on covered or surrounded tiles only is looked at again this much later.
constexpr float kCoveredRecheckDelay = 0.267f;
// The special of a match is shielded this long after it appears.
constexpr float kSpecialShieldTime = 0.2f;
// Added to the sorting order of the host and of the new special. Each raise needs its equal
// lowering: the host gets it in FinishSpecialMatch, the special when its shield ends.
constexpr int kSpecialOrderRaise = 400;
// Goal copies and goal flights start this many fixed frames apart.
constexpr float kGoalStagger = 3.0f / 60.0f;
// Wait before FinishSpecialMatch; it is replaced by 0 when the match holds a wanted piece.
constexpr float kSpecialFinishDelay = 0.25f;
// Ten frames at 60 a second. Being above zero also switches on the break particles in
// ResolvePlainMatch.
constexpr float kPlainFinishDelay = 1.0f / 6.0f;
// Has to stay longer than the stagger of the flights: five pieces start at 0, 0.05, 0.1, 0.15 and
// 0.2 seconds, all before their cells are emptied at 0.25.
constexpr float kGoalRemoveDelay = 0.25f;
// Counted from FinishSpecialMatch; until then a merged piece is hidden but not yet in its pool.
constexpr float kMergedReturnDelay = 0.3f;
constexpr float kGoalCopyFadeTime = 0.1f;
constexpr float kHighlightOffValue = 1.1f;
constexpr float kHighlightTime = 0.3f;
constexpr float kSpecialSoundVolume = 0.8f;
// The saved super-colour state while the two-colour ball replaces the colour ball.
constexpr int32_t kSuperColorOn = 2;
// Columns beyond this fly their goal pieces to the right-hand side of the panel.
constexpr int kGoalPanelMiddleColumn = 5;

// Compares the objects themselves, not their cells, so a piece that has moved is still recognised.
bool Contains(const Pieces& pieces, const ElementSprite* piece) {
    return std::ranges::any_of(pieces, [piece](const auto& ref) { return ref.Get() == piece; });
}

Tile* TileOf(const ElementSprite& piece) { return TileMgr::GetTile(piece.tileIndex); }

// One unfit piece holds back the whole match. An empty list would count as ready, which is why
// ClearMatchInfoList tests for empty first.
bool IsReady(const Pieces& pieces) {
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
        const ElementSprite* piece = it->Get();
        if (!piece || !piece->IsStatus_Idle() || piece->Hp() == 0) return false;
        const Tile* tile = TileOf(*piece);
        if (!tile || tile->IsStatus_Locked_Or_Skyed()) return false;
    }
    return true;
}

// A missing line counts as 0, so a cross can be asked about both directions without a null test.
int LineCount(const MatchLinePtr& line) { return line ? line->Count() : 0; }

// The special a shape earns.
SpecialElementType SpecialOf(const MatchInfo& info) {
    // The rocket is named across the line that made it: four in a row give SpecialCol, four in a
    // column SpecialRow. Five or more give the colour ball, and a plain three gives None. A cross
    // earns a bomb unless one of its arms reaches five.
    switch (info.matchType) {
        case MatchType::H:
            return LineCount(info.hMatch) >= 5   ? SpecialElementType::SpecialColor
                   : LineCount(info.hMatch) == 4 ? SpecialElementType::SpecialCol
                                                 : SpecialElementType::None;
        case MatchType::V:
            return LineCount(info.vMatch) >= 5   ? SpecialElementType::SpecialColor
                   : LineCount(info.vMatch) == 4 ? SpecialElementType::SpecialRow
                                                 : SpecialElementType::None;
        case MatchType::Tian:
            return SpecialElementType::SpecialPlane;
        case MatchType::Corss:
            return LineCount(info.hMatch) >= 5 || LineCount(info.vMatch) >= 5 ? SpecialElementType::SpecialColor
                                                                              : SpecialElementType::SpecialBomb;
    }
    return SpecialElementType::None;
}

// A vertical line bottom to top, a horizontal line left to right. The order is not strict weak for every
// shape, so an insertion sort applies it: it never reads out of range whatever the comparison says.
bool PlainOrderBefore(const Ref<ElementSprite>& a, const Ref<ElementSprite>& b) {
    const int ia = a->tileIndex, ib = b->tileIndex;
    return a->Col() == b->Col() ? ia > ib : ia < ib;
}

// PlainMatchWaits takes the first and last pieces as the ends of the line, and ResolvePlainMatch
// lets the first one decide goals and timing, so both depend on this order.
void PlainOrder(Pieces& pieces) {
    for (size_t i = 1; i < pieces.size(); ++i)
        for (size_t j = i; j > 0 && PlainOrderBefore(pieces[j], pieces[j - 1]); --j)
            std::swap(pieces[j], pieces[j - 1]);
}

// Null and pieces of other classes both give None, so callers that compare kinds must rule out an
// empty cell themselves.
FlexElementType FlexOf(const ElementSprite* piece) {
    auto* flex = dynamic_cast<const FlexSprite*>(piece);
    return flex ? flex->flexType : FlexElementType::None;
}

// A match of red jewels counts all its pieces at once towards the weekly collection, shown from the given cell.
void CountRedJewelsForStage(const LevelLogic& logic, const ElementSprite* piece, int tileIndex, int count) {
    // The one piece given stands for the whole match: if it is red, a match of five adds 5, and
    // the other pieces are not looked at.
    if (!piece || logic.isNormalAwardTimeStart || FlexOf(piece) != FlexElementType::Jewel_Red) return;
    if (!StageRewardLogic::IsCollecting_Red() || !StageRewardLogic::CheckLevelAvailable()) return;
    GameMgr::clearRedJewelCountInOneLevel() += count;
    if (LevelSceneUI* screen = LevelSceneUI::Instance()) screen->ShowCollectItemAni(tileIndex, count);
}

}  // namespace

bool LevelLogic::CheckMatchAndClear(bool clear, bool isPlayerMatch, bool isFromCarpet) {
    // Lowered before the matches are cleared, because ClearMatchInfoList may raise it again to ask
    // for a recheck; lowering it afterwards would lose that request.
    isNeedCheckMatch() = false;
    matchInfoList.clear();
    for (auto& info : MatchDetector::DetectAllMatches()) matchInfoList.push_back(info);
    const bool found = !matchInfoList.empty();
    if (clear) ClearMatchInfoList(matchInfoList, isPlayerMatch, isFromCarpet);
    // The infos are emptied once they are resolved. Timers started meanwhile work on their own
    // copies of the piece lists, so they are not affected.
    for (auto& info : matchInfoList) info->Clear();
    matchInfoList.clear();
    // Says that matches were detected, not that they were cleared: one that is unready or waiting
    // still gives true.
    return found;
}

void LevelLogic::ClearMatchInfoList(std::vector<std::shared_ptr<MatchInfo>>& matches, bool isPlayerMatch,
                                    bool isFromCarpet) {
    realCollectableElementList.clear();
    repeatCheckList.clear();
    bool collectWanted = false;
    for (auto& info : matches) {
        const Pieces& pieces = info->elementSpriteList;
        // An unready match is passed over whole, with nothing reserved. Detection starts afresh on
        // each CheckMatchAndClear, so it can be picked up later.
        if (pieces.empty() || !IsReady(pieces)) continue;

        // A cell may serve one match in a pass, and the earlier in the list wins. If the first
        // uses cells 10, 11, 12 and the second 12, 21, 30, the second is dropped at 12 and
        // needGetNewMatch asks for another look.
        bool overlaps = false;
        for (const auto& piece : pieces) {
            if (std::ranges::find(repeatCheckList, piece->tileIndex) != repeatCheckList.end()) {
                needGetNewMatch = true;
                overlaps = true;
                break;
            }
            repeatCheckList.push_back(piece->tileIndex);
        }
        if (overlaps) continue;

        realCollectableElementList.clear();
        for (const auto& piece : pieces) {
            // Pieces under a cover or a surround survive the match, so they neither count as
            // collectable nor make the match wanted. ResolveSpecialMatch reads this list for its
            // goal copies.
            if (TileMgr::IsCovered(piece->tileIndex) || TileMgr::IsSurround(piece->tileIndex)) continue;
            realCollectableElementList.push_back(piece);
            if (!collectWanted) collectWanted = LevelLogicU::IsNeedCollect(piece->collectType);
        }

        Ref<ElementSprite> mainPiece;
        if (isPlayerMatch) {
            // Loops over the addresses of the members so that the chosen one can be cleared: a
            // moved piece hosts one match only, and the other moved piece stays available for a
            // second match of the same move.
            for (Ref<ElementSprite>* chosen : {&lastSelectedTile1, &lastSelectedTile2}) {
                if (*chosen && Contains(pieces, chosen->Get())) {
                    mainPiece = *chosen;
                    *chosen = nullptr;
                    break;
                }
            }
        }

        MatchResolve resolve;
        // Carpet spreads when the caller says so or when any piece stands on a cell that can
        // supply it; the cells found below become the sources.
        resolve.spread = isFromCarpet;
        bool allCovered = true, allSurrounded = true;
        for (const auto& piece : pieces) {
            Tile* tile = TileOf(*piece);
            if (CanCreateCarpet(tile, true)) {
                resolve.carpetSources.push_back(piece->tileIndex);
                resolve.spread = true;
            }
            allCovered = allCovered && TileMgr::IsCovered(piece->tileIndex);
            allSurrounded = allSurrounded && TileMgr::IsSurround(piece->tileIndex);
        }
        // Two covered pieces and one iced piece leave both all-flags false and the collectable
        // list empty, which is the mixed case below.
        SpecialElementType special = SpecialOf(*info);
        // A special needs a host without cover or surround; a mixed covered and iced match has none, and is
        // treated like an all-covered one rather than reserving hits it could not land.
        if (special != SpecialElementType::None && realCollectableElementList.empty() && !allCovered &&
            !allSurrounded) {
            Log::Error("此处出现了不应该有的错误");
            allCovered = true;
        }
        // The match earns no special but still goes down the plain path, where each hit breaks a
        // layer. The pieces remain in line, so a new check is booked for when the layers have
        // gone.
        if (allCovered || allSurrounded) {
            special = SpecialElementType::None;
            isNeedCheckMatch() = true;
            checkMatchDelayTime() = GameNow() + kCoveredRecheckDelay;
        }
        // Copied because CheckMatchAndClear empties the info right after this pass, while the
        // resolving goes on in timers.
        resolve.pieces = pieces;
        resolve.mainPiece = mainPiece;
        resolve.collectWanted = collectWanted;
        if (special != SpecialElementType::None)
            ResolveSpecialMatch(resolve, special);
        else
            ResolvePlainMatch(resolve);
    }
}

float LevelLogic::GameNow() const { return static_cast<float>(GetWorld().Clock().time); }

// --- The special path ---------------------------------------------------------------------------------------

bool LevelLogic::RocketWaitsForFifth(const Pieces& pieces) {
    // A setting of zero or less switches the waiting off.
    if (QMC::Tune().matchWaitMoreGridCount <= 0) return false;
    // The first piece stands for the whole line, so the list must not be empty; ClearMatchInfoList
    // has skipped such matches.
    const FlexElementType kind = FlexOf(pieces.front().Get());
    int minRow = QMC::kRowMax, maxRow = 0, minCol = QMC::kRowMax, maxCol = 0;
    for (const auto& piece : pieces) {
        minRow = std::min(minRow, piece->Row());
        maxRow = std::max(maxRow, piece->Row());
        minCol = std::min(minCol, piece->Col());
        maxCol = std::max(maxCol, piece->Col());
    }
    // More than one row means a vertical line, and only the cell above its top is asked. A row is
    // asked at both ends: row 4, columns 2 to 5, looks at columns 1 and 6 for a fifth piece.
    if (minRow != maxRow) return CheckIsMoreMatchable(minRow - 1, minCol, kind, true);
    return CheckIsMoreMatchable(minRow, minCol - 1, kind, false) ||
           CheckIsMoreMatchable(minRow, maxCol + 1, kind, false);
}

Ref<ElementSprite> LevelLogic::ChooseSpecialHost(const Pieces& pieces) {
    Pieces open;
    for (const auto& piece : pieces)
        if (!TileMgr::IsCovered(piece->tileIndex) && !TileMgr::IsSurround(piece->tileIndex)) open.push_back(piece);
    // Keep the topmost row: a horizontal line keeps all its pieces, a vertical one its top piece.
    for (size_t i = open.size(); i-- > 1 && !open.empty();) {
        // The walk runs from the back to index 1, so an erase does not shift entries still to be
        // visited, and the front holds the best piece so far. A column with rows 6, 5, 4, 3 first
        // puts 3 in front, then drops 4 and 5.
        if (i >= open.size()) continue;
        ElementSprite* entry = open[i].Get();
        ElementSprite* first = open.front().Get();
        // A piece that already hosts a special cannot host another, whatever its row.
        if (entry->isMainElementWhenGenSpecial || entry->Row() > first->Row()) {
            open.erase(open.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (entry->Row() < first->Row()) {
            open.front() = open[i];
            open.erase(open.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // The loop never tests the front for this flag, so it is tested here.
    if (!open.empty() && open.front()->isMainElementWhenGenSpecial) open.erase(open.begin());
    // ResolveSpecialMatch answers a null host by clearing the match as a plain one.
    if (open.empty()) {
        Log::Error("此处出现了不应该有的错误");
        return nullptr;
    }
    // Among the pieces left, the first that is also in dropElements is preferred; with none, the
    // front one hosts.
    for (const auto& piece : open)
        if (Contains(dropElements, piece.Get())) return piece;
    return open.front();
}

void LevelLogic::ResolveSpecialMatch(MatchResolve& r, SpecialElementType special) {
    // Leaves before any hit is reserved, so a waiting line stays as it was and can be matched
    // again with its fifth piece.
    if ((special == SpecialElementType::SpecialRow || special == SpecialElementType::SpecialCol) &&
        RocketWaitsForFifth(r.pieces))
        return;
    // The piece the player moved takes precedence; otherwise the host is chosen by position.
    Ref<ElementSprite> host = r.mainPiece ? r.mainPiece : ChooseSpecialHost(r.pieces);
    if (!host) {
        ResolvePlainMatch(r);
        return;
    }
    // Reserved on every piece before effects and side hits begin. Pieces under a layer land theirs
    // through ExplodeElementSprite_Core below; the others are merged away and go back to the pool.
    for (const auto& piece : r.pieces) piece->PreSubHp(piece->tileIndex, false);
    // From here on, ChooseSpecialHost passes this piece over if another match looks for a host.
    host->isMainElementWhenGenSpecial = true;
    host->AddOrder(kSpecialOrderRaise);
    ShowTileHighlights(r.pieces);

    // Kept as a number because FinishSpecialMatch may run a quarter of a second later and needs
    // the cell where the match happened, not where the host is by then.
    const int hostTile = host->tileIndex;
    // Not put on the tile yet, since the host still stands there; FinishSpecialMatch does that.
    // The result may be null, and the steps that use it allow for that.
    ElementSprite* made = CreateSpecialElementAndAnimation_ByMatch(special, hostTile, false);
    Ref<ElementSprite> specialRef = made;
    PlayMergeAnimation(r.pieces, host, specialRef);

    // Goal copies feed the board's collectors themselves, so the pieces are not fed a second time below.
    const bool fedByCopies = LevelTargetMgr::IsNeedCollect(host->collectType, false);
    // Kind, position and side are taken by value before the pieces are hidden and recycled. All
    // copies start from the host's place: four collectable pieces give copies at 0, 0.05, 0.1 and
    // 0.15 seconds.
    if (fedByCopies) {
        const FlexElementType kind = FlexOf(host.Get());
        const glm::vec3 at = host->GetNode().WorldPosition();
        const bool right = host->Col() > kGoalPanelMiddleColumn;
        for (size_t i = 0; i < realCollectableElementList.size(); ++i)
            After(kGoalStagger * static_cast<float>(i),
                  [this, kind, at, right, hostTile] { FlyGoalCopy(kind, at, right, hostTile); });
    }
    HapticU::Vibrate();

    SpreadCarpet(r);
    for (const auto& piece : r.pieces)
        if (auto* jewel = dynamic_cast<FiveColorSprite*>(piece.Get()); jewel && !TileMgr::IsSCS(piece->tileIndex))
            jewel->DestroyGroundAndAppend(piece->tileIndex);
    // Done before the covers and ice below are broken, because ExplodeSideElementSprite judges
    // each cell as it stands at the moment of the call.
    SideHits(r.pieces);

    float delay = kSpecialFinishDelay;
    if (r.collectWanted) {
        if (!fedByCopies)
            for (const auto& piece : realCollectableElementList) piece->CheckIsCollectedByElement();
        // With no delay, finish runs within this call rather than through a timer.
        delay = 0;
    }
    // The pieces that stay, their cover or ice having taken the hit. They are kept by piece, not by cell: freed of
    // its ice, a piece may fall to another cell before the merge is over.
    Pieces kept;
    for (const auto& piece : r.pieces) {
        const int cell = piece->tileIndex;
        if (TileMgr::IsCovered(cell) || TileMgr::IsSurround(cell)) {
            // Releases the reservation along with breaking the layer. The result is not asked for,
            // as it is false when a layer takes the hit.
            ExplodeElementSprite_Core(cell, piece.Get(), r.spread, 0, true, true, true);
            kept.push_back(piece);
        }
    }
    // The timer outlives r, which belongs to the caller, so the lambda needs its own list of
    // references.
    Pieces pieces = r.pieces;
    auto finish = [this, pieces, kept, host, specialRef, hostTile] {
        FinishSpecialMatch(pieces, kept, host, specialRef, hostTile);
    };
    if (delay > 0)
        After(delay, finish);
    else
        finish();
}

void LevelLogic::FinishSpecialMatch(const Pieces& pieces, const Pieces& kept, Ref<ElementSprite> host,
                                    Ref<ElementSprite> special, int hostTile) {
    for (const auto& ref : pieces) {
        ElementSprite* piece = ref.Get();
        // A reference may have gone empty while the timer ran.
        if (!piece) continue;
        // The highlight goes off for kept pieces too; what follows the next test is for merged
        // pieces alone.
        piece->SetHighLight(false, false, kHighlightOffValue);
        if (std::ranges::find(kept, ref) != kept.end()) continue;
        piece->IsHidden(true);
        // Merged pieces leave without a hit of their own, so they leave the spawn counts here.
        CountControl_Sub(*piece);
        // Guards against the piece being returned and reused within the delay, in which case the
        // timer must not send the new piece away.
        const int life = piece->returnToPoolTimes;
        piece->After(kMergedReturnDelay, [piece, life] {
            if (piece->returnToPoolTimes == life) piece->MarkDestryAndReturnPool();
        });
        // The cell is emptied now, ahead of the return to the pool, so that the special can move
        // in. The identity test protects another piece that has taken the cell meanwhile.
        if (Tile* tile = TileOf(*piece); tile && tile->elementSprite.Get() == piece) SetElementSprite(tile, nullptr);
    }
    // Counts kept pieces as well: a red match of five with one under ice still adds 5.
    CountRedJewelsForStage(*this, host.Get(), hostTile, static_cast<int>(pieces.size()));
    if (host) host->AddOrder(-kSpecialOrderRaise);
    ElementSprite* made = special.Get();
    if (!made) return;
    // The special moves in only if the cell exists and is free. Otherwise it goes back to its
    // pool, so that no special is left without a tile.
    Tile* tile = TileMgr::GetTile(hostTile);
    if (tile && !tile->elementSprite)
        SetElementSprite(tile, made);
    else
        made->MarkDestryAndReturnPool();
}

void LevelLogic::FlyGoalCopy(FlexElementType kind, glm::vec3 at, bool right, int hostTile) {
    ElementSprite* copy = CreateFlexSprite_ByPool(kind, hostTile);
    auto* jewel = dynamic_cast<FiveColorSprite*>(copy);
    // The pool may give nothing or a piece of another class; the latter is handed back at once.
    if (!jewel) {
        if (copy) copy->MarkDestryAndReturnPool();
        return;
    }
    // The copy is never set on a tile, although it carries hostTile. The guest flag makes the
    // non-recursive hits return it to the pool without touching that cell.
    jewel->IsGuest(true);
    jewel->GetNode().SetWorldPosition(at);
    if (SpriteRenderer* sprite = jewel->spriteRenderer.Get()) {
        sprite->color = glm::vec4(1, 1, 1, 0);
        if (Tweens* tweens = AddressU::GetTweens()) tweens->Fade(sprite, 1.0f, kGoalCopyFadeTime);
    }
    jewel->Collected(right, false);
    // This is the feeding that lets ResolveSpecialMatch skip its own CheckIsCollectedByElement
    // calls when copies fly.
    jewel->CheckIsCollectedByElement();
}

void LevelLogic::PlayMergeAnimation(const Pieces& pieces, const Ref<ElementSprite>& host,
                                    const Ref<ElementSprite>& special) {
    ElementSprite* main = host.Get();
    ElementSprite* made = special.Get();
    // Null when the special could not be created; the merge is then played with type None.
    const auto* kind = dynamic_cast<const SpecialSprite*>(made);
    EffectMergeAnimU::MainMaterialElementAnim(main);
    EffectMergeAnimU::EffectFollowSpecialElement(made);
    EffectMergeAnimU::OtherMaterialElementAnim(main, pieces, kind ? kind->specialType : SpecialElementType::None);
    EffectMergeAnimU::NewEffectElementAnim(made);
}

void LevelLogic::ShowTileHighlights(const Pieces& pieces) {
    EffectPool* effects = EffectPool::Instance();
    ObjectPool* pool = effects ? effects->mapGridTileHighLight.Get() : nullptr;
    // The highlights are decoration, so without their pool the match carries on unlit.
    if (!pool) return;
    for (const auto& piece : pieces) {
        Node* light = pool->ApplyObject(true);
        // When the pool runs out, the remaining pieces go unlit; lights already placed still
        // return on their own timers.
        if (!light) return;
        light->SetWorldPosition(piece->GetNode().WorldPosition());
        // Both are held as references and tested again when the timer fires, since either the
        // light or its pool may be gone by then.
        Ref<Node> lightRef = light;
        Ref<ObjectPool> poolRef = pool;
        After(kHighlightTime, [lightRef, poolRef] {
            if (lightRef && poolRef) poolRef->ReturnObject(*lightRef);
        });
    }
}

// --- The plain path -----------------------------------------------------------------------------------------

bool LevelLogic::PlainMatchWaits(const Pieces& pieces) {
    // Waiting applies to matches of exactly three pieces; anything longer is resolved at once.
    if (QMC::Tune().matchWaitMoreGridCount <= 0 || pieces.size() != 3) return false;
    const FlexElementType kind = FlexOf(pieces[0].Get());
    // Relies on PlainOrder: in a row, a is the left end and c the right; in a column, a is the
    // bottom and c the top.
    const Tile* a = TileOf(*pieces[0]);
    const Tile* b = TileOf(*pieces[1]);
    const Tile* c = TileOf(*pieces[2]);
    if (!a || !b || !c) return false;
    auto wants = [&](const Tile* t, bool isV = false) { return CheckIsMoreMatchable(t, kind, isV); };
    // These helpers pass null through, so a chain such as two steps up can run off the board, and
    // CheckIsMoreMatchable turns the null into false.
    auto up = [](const Tile* t) { return t ? t->upTile : nullptr; };
    auto down = [](const Tile* t) { return t ? t->downTile : nullptr; };
    auto left = [](const Tile* t) { return t ? t->leftTile : nullptr; };
    auto right = [](const Tile* t) { return t ? t->rightTile : nullptr; };
    if (a->row == c->row) {
        // A matching piece at either end would make the line four long.
        if (wants(left(a)) || wants(right(c))) return true;
        // Looks for a crossing line of three through any of the pieces: two cells above it, or one
        // above and one below.
        for (const Tile* t : {a, b, c}) {
            if (up(t) && wants(up(t)) && wants(up(up(t)))) return true;
            if (wants(down(t)) && wants(up(t))) return true;
        }
        // Two neighbours above would complete a square. For columns 2 to 4 of row 5, that is row 4
        // at columns 2 and 3, or 3 and 4.
        return (wants(up(a)) && wants(up(b))) || (wants(up(b)) && wants(up(c)));
    }
    if (a->col == c->col) {
        // For a column, a fourth piece is looked for above the top only, and the upright flag
        // loosens the test for pieces still on their way.
        if (wants(up(c), true)) return true;
        // The crossing shapes turned on their side: two cells to the left, one on each side, or
        // two to the right.
        for (const Tile* t : {a, b, c}) {
            if (left(t) && wants(left(left(t))) && wants(left(t))) return true;
            if (wants(left(t)) && wants(right(t))) return true;
            if (right(t) && wants(right(t)) && wants(right(right(t)))) return true;
        }
        // Squares on either side, made with the lower pair or the upper pair of the column.
        return (wants(right(a)) && wants(right(b))) || (wants(left(a)) && wants(left(b))) ||
               (wants(right(b)) && wants(right(c))) || (wants(left(b)) && wants(left(c)));
    }
    return false;
}

void LevelLogic::ResolvePlainMatch(MatchResolve& r) {
    // A single piece that may not match normally calls off the whole match, before anything is
    // reserved.
    for (const auto& piece : r.pieces)
        if (auto* jewel = dynamic_cast<FiveColorSprite*>(piece.Get()); jewel && jewel->cannotNormalMatch) return;
    Pieces pieces = r.pieces;
    PlainOrder(pieces);
    // Also ahead of the reservations, so a waiting match leaves no locks behind.
    if (PlainMatchWaits(pieces)) return;
    for (const auto& piece : pieces) piece->PreSubHp(piece->tileIndex, false);
    SideHits(pieces);
    SpreadCarpet(r);

    // After sorting, the first piece decides for the whole line whether there is a goal flight,
    // how long the delay is and which side the pieces fly to.
    ElementSprite* first = pieces.front().Get();
    const bool needCollect = LevelTargetMgr::IsNeedCollect(first->collectType, false);
    // The condition covers both goal checks: either one gives 0, and a line nobody wants waits a
    // sixth of a second.
    const float delay = needCollect || LevelLogicU::IsNeedCollect(first->collectType) ? 0.0f : kPlainFinishDelay;
    // Marks pieces whose hit has landed on a layer. Once that layer is broken the cell may look
    // open, so without the mark the second loop would hit the piece again.
    std::vector<bool> layered(pieces.size(), false);
    int breakIndex = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        ElementSprite* piece = pieces[i].Get();
        const int cell = piece->tileIndex;
        if (TileMgr::IsCovered(cell) || TileMgr::IsSurround(cell)) {
            ExplodeElementSprite_Core(cell, piece, r.spread, 0, true, true, true);
            layered[i] = true;
            continue;
        }
        auto* jewel = dynamic_cast<FiveColorSprite*>(piece);
        if (!jewel) {
            Log::Error("匹配元素存在非FiveColorSprite元素！{}:{}", cell, piece->GetNode().Name());
            continue;
        }
        jewel->DestroyGroundAndAppend(cell);
        // Numbers only the pieces that really break: with the middle one of three under ice, the
        // outer two get 0 and 1.
        if (delay > 0) jewel->ShowMatchDestroyedParticle(breakIndex++, true);
    }
    const bool right = first->Col() > kGoalPanelMiddleColumn;
    // Counts the pieces that fly, so skipped ones leave no gap: if the first and third fly, they
    // start 0.05 seconds apart.
    int k = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (layered[i]) continue;
        ElementSprite* piece = pieces[i].Get();
        // A line may mix kinds of one colour, as jewels and puzzle pieces: only those a goal wants fly to it.
        if (!needCollect || !LevelTargetMgr::IsNeedCollect(piece->collectType, false)) {
            // Carpet and ground are switched off because SpreadCarpet and DestroyGroundAndAppend
            // have already dealt with them. The lock is held for the delay, or released at once
            // when that is 0.
            ExplodeElementSprite_Core(piece->tileIndex, piece, false, delay, false, true, true);
            continue;
        }
        // The collectors are fed now; the flight and the emptying of the cell follow on timers.
        piece->CheckIsCollectedByElement();
        const int cell = piece->tileIndex;
        Ref<ElementSprite> ref = pieces[i];
        // A piece handed back and taken again before its count is another piece by then.
        const int life = piece->returnToPoolTimes;
        // The third wanted piece has k = 2 and starts 0.1 seconds after the delay.
        After(delay + kGoalStagger * static_cast<float>(k), [ref, life, right] {
            auto* jewel = dynamic_cast<FiveColorSprite*>(ref.Get());
            if (jewel && jewel->returnToPoolTimes == life) jewel->Collected(right, true);
        });
        After(delay + kGoalRemoveDelay, [this, ref, life, cell] {
            Tile* tile = TileMgr::GetTile(cell);
            // The cell is emptied only if this same piece, in the same life, still stands there;
            // otherwise neither the tile nor the spawn counts are changed.
            if (!tile || !ref || ref->returnToPoolTimes != life || tile->elementSprite != ref.Get()) return;
            SetElementSprite(tile, nullptr);
            // Flown to the goal panel rather than broken: it leaves the spawn counts here, once.
            CountControl_Sub(*ref);
        });
        ++k;
    }
    // The moved piece is preferred as the one whose kind and cell stand for the match; the count
    // takes in the layered pieces too.
    const ElementSprite* counted = r.mainPiece ? r.mainPiece.Get() : first;
    CountRedJewelsForStage(*this, counted, counted->tileIndex, static_cast<int>(pieces.size()));
}

void LevelLogic::SideHits(const Pieces& pieces) {
    // One pair of lists serves the whole match, so a neighbour touching two matched pieces can be
    // recognised the second time.
    std::vector<Ref<ElementSprite>> hitElements;
    std::vector<Ref<SkySprite>> hitSkies;
    for (const auto& piece : pieces) ExplodeSideElementSprite(piece.Get(), &hitElements, &hitSkies);
}

void LevelLogic::SpreadCarpet(const MatchResolve& r) {
    if (!r.spread) return;
    for (const auto& piece : r.pieces) {
        // Each cell is fed from the source closest to it. When spread comes from isFromCarpet
        // alone the source list may be empty, so getNearesTileIndex has to accept an empty list.
        const int source = getNearesTileIndex(r.carpetSources, piece->tileIndex);
        CreateCarpet(source, piece->tileIndex);
    }
}

// --- Waiting and specials -----------------------------------------------------------------------------------

bool LevelLogic::CheckIsMoreMatchable(int row, int col, FlexElementType flexElementType, bool isV) {
    return CheckIsMoreMatchable(TileMgr::GetTile(TileU::GetIndex(row, col)), flexElementType, isV);
}

bool LevelLogic::CheckIsMoreMatchable(const Tile* tile, FlexElementType flexElementType, bool isV) {
    if (TileEx::IsNullOrBare(tile) || tile->IsSkyed()) return false;
    const ElementSprite* aiming = tile->AimingByElement.Get();
    // With nothing on its way, the piece already in the cell decides. The extra test keeps an
    // empty cell from matching when the kind asked for is None.
    if (!aiming) return FlexOf(tile->elementSprite.Get()) == flexElementType && tile->elementSprite;
    const int grids = QMC::Tune().matchWaitMoreGridCount;
    if (grids == 0) return false;
    // At a setting of 1, a sideways neighbour counts only if the piece aiming for the cell is also
    // the one filling it now. Upright checks, and settings above 1, accept a piece still further
    // off.
    if (grids == 1 && !isV && tile->fillingElement.Get() != aiming) return false;
    return FlexOf(aiming) == flexElementType;
}

ElementSprite* LevelLogic::CreateSpecialElementAndAnimation_ByMatch(SpecialElementType specialElementType,
                                                                    int tileIndex, bool setTile) {
    ElementSprite* special = CreateSpecialElementSprite(specialElementType, tileIndex, false, setTile, true, true);
    if (!special) return nullptr;
    // The extra lock shields the newborn special; it is taken off again by the timer below,
    // together with the raised order.
    special->LockCount(special->LockCount() + 1);
    special->AddOrder(kSpecialOrderRaise);
    const int life = special->returnToPoolTimes;
    special->After(kSpecialShieldTime, [special, life] {
        // If the special went back to its pool during the shield, its lock and order are no longer
        // ours to lower.
        if (special->returnToPoolTimes != life) return;
        special->LockCount(special->LockCount() - 1);
        special->AddOrder(-kSpecialOrderRaise);
    });
    return special;
}

ElementSprite* LevelLogic::CreateSpecialElementSprite(SpecialElementType specialElementType, int tileIndex,
                                                      bool createByColor, bool setTile, bool playSound, bool isGen) {
    TilePool* pools = TilePool::Instance();
    ObjectPool* pool = pools ? pools->GetSpecialSpritePool(specialElementType) : nullptr;
    Node* node = pool ? pool->ApplyObject(true) : nullptr;
    ElementSprite* special = node ? node->Get<ElementSprite>() : nullptr;
    // A missing pool, an exhausted pool and a node without an ElementSprite all end here, so
    // callers must be ready for null.
    if (!special) {
        Log::Error("No special of type {} to place on {}", EnumName(specialElementType), tileIndex);
        return nullptr;
    }
    special->Init(tileIndex);
    special->tileIndex = tileIndex;
    special->isSpecialCreateByColor = createByColor;
    special->GetNode().SetWorldPosition(MapU::GetTilePosition(tileIndex));
    // When setTile is false, the caller has to put the special on the board or return it.
    if (setTile) SetElementSprite(tileIndex, special, false);
    if (playSound) {
        static constexpr std::pair<SpecialElementType, std::string_view> kSounds[] = {
            {SpecialElementType::SpecialRow, "LevelScene/Special_Rocket_creation"},
            {SpecialElementType::SpecialCol, "LevelScene/Special_Rocket_creation"},
            {SpecialElementType::SpecialBomb, "LevelScene/Special_Bomb_creation"},
            {SpecialElementType::SpecialPlane, "LevelScene/Special_Plane_creation"},
            {SpecialElementType::SpecialColor, "LevelScene/Special_ColorBall_Creation"},
        };
        // The two-colour ball has its own birth sound.
        const bool superColor = CDNMgr::IsDownloadFinish(HDModuleType::SuperColor) &&
                                SuperColorData::Instance().SuperColorState == kSuperColorOn;
        // Only the birth of a colour ball changes its sound; the other specials keep theirs in
        // either state.
        if (specialElementType == SpecialElementType::SpecialColor && superColor)
            AudioMgr::PlaySound("LevelScene/Super_Magic_Ball_Creation", kSpecialSoundVolume);
        else
            for (const auto& [type, sound] : kSounds)
                if (type == specialElementType) AudioMgr::PlaySound(sound, kSpecialSoundVolume);
    }
    // Counts planes earned in play: isGen must be set, and the award time at the end is left out.
    // The count rises even when there is no screen to show it.
    if (specialElementType == SpecialElementType::SpecialPlane && isGen && !isNormalAwardTimeStart &&
        StageRewardLogic::IsCollecting_Plane()) {
        ++GameMgr::generatePlaneCountInOneLevel();
        if (LevelSceneUI* screen = LevelSceneUI::Instance()) screen->ShowCollectItemAni(tileIndex, 1);
    }
    return special;
}

void LevelLogic::PlayMatchSound(FlexElementType flexElementType) {
    static constexpr std::pair<FlexElementType, std::string_view> kSounds[] = {
        {FlexElementType::Jewel_Red, "LevelScene/Match_Red"},
        {FlexElementType::Jewel_Green, "LevelScene/Match_Green"},
        {FlexElementType::Jewel_Blue, "LevelScene/Match_Blue"},
        {FlexElementType::Jewel_Yellow, "LevelScene/Match_Yellow"},
        {FlexElementType::Jewel_Pink, "LevelScene/Match_Purple"},
    };
    // A kind that is not in the table plays nothing.
    for (const auto& [type, sound] : kSounds)
        if (type == flexElementType) AudioMgr::PlaySound(sound, 1.0f);
}

void LevelLogic::ReplaceSpecialBlock(BarrierElementType newType, ElementSprite* elementSprite) {
    if (!elementSprite) return;
    TilePool* pools = TilePool::Instance();
    ObjectPool* pool = pools ? pools->GetBarrierSpritePool(newType) : nullptr;
    Node* node = pool ? pool->ApplyObject(true) : nullptr;
    ElementSprite* barrier = node ? node->Get<ElementSprite>() : nullptr;
    // The old element is still untouched at this point, so failing to get a barrier leaves the
    // cell as it was.
    if (!barrier) return;
    // Read before the element goes back to its pool, after which its fields may no longer describe
    // this cell.
    const int tileIndex = elementSprite->tileIndex;
    barrier->GetNode().SetWorldPosition(MapU::GetTilePosition(tileIndex));
    // The old element leaves first, so the barrier is set on the cell last and is what stays
    // there.
    elementSprite->MarkDestryAndReturnPool();
    barrier->Init(tileIndex);
    barrier->tileIndex = tileIndex;
    SetElementSprite(tileIndex, barrier);
}

}  // namespace vr

/*
 * Lays one copied cell piece per tile of the area and redraws them from two things: which
 * neighbours belong to the area and which have been collected. A sent piece first reserves a cell
 * through getFlyTargetIndex, which fills three lists at once: cells taken, cells awaited and
 * landing places. OnCollectTargetDestroyed later settles the cell, and PlayHit uses up the landing
 * place. The two counters are lowered by separate calls, so realCollectCount must already be 0
 * when the last landing is reported, or the closing sequence does not start. That sequence ends in
 * Destroyed, which frees the tiles.
 */
#include "elements/layers/PuzzleMap.h"

#include "app/AudioMgr.h"
#include "board/grid/MapU.h"
#include "board/grid/SkyU.h"
#include "board/grid/TileU.h"
#include "core/BoardKinds.h"
#include "core/RandomU.h"
#include "elements/ElementSpriteU.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "play/flow/LevelLogic.h"
#include "play/pools/EffectPool.h"
#include "play/pools/TilePool.h"
#include "ui/ShowRef.h"
#include "ui/tween/TweenEx.h"

#include <algorithm>

namespace vr {

VR_REGISTER_COMPONENT(PuzzleMapCell)
VR_REGISTER_COMPONENT(PuzzleMap)

VR_BOARD_KIND(SkyType::PuzzleMap, SkyType::PuzzleMap, .folder = "PuzzleMap/", .unlockPicture = "PuzzleMap",
              .palette = "PuzzleMap")

namespace {

constexpr float kPreviewAlpha = 0.5f;
constexpr float kLineFadeIn = 0.1f;

// Which of a cell's eight neighbours lie in the map's area.
struct Around {
    bool u, d, l, r, ul, ur, dl, dr;
};

// Row - 1 is up and column - 1 is left. The board test comes before GetIndex, so no index is
// formed from a row or column off the board; such a neighbour counts as outside the area. The
// values returned must keep the order of the fields in Around.
Around AroundOf(const PuzzleMapConfig& config, int tileIndex) {
    const int row = TileU::GetRow(tileIndex), col = TileU::GetCol(tileIndex);
    auto in = [&](int dr, int dc) {
        return TileU::IsInMap911(row + dr, col + dc) && config.Contain(TileU::GetIndex(row + dr, col + dc));
    };
    return {in(-1, 0), in(1, 0), in(0, -1), in(0, 1), in(-1, -1), in(-1, 1), in(1, -1), in(1, 1)};
}

bool Has(const std::vector<int>& list, int value) { return std::ranges::find(list, value) != list.end(); }

bool NameHas(const Node& node, std::string_view part) { return node.Name().find(part) != std::string::npos; }

// A light line is taken even while its own node is off, because the closing animation is what
// turns it on; a frame counts only while it is on. The walk does not go below an inactive node, so
// the lines of the shapes not shown are left out.
void CollectLines(Node& node, std::vector<Ref<SpriteRenderer>>& out) {
    if (auto* sprite = node.Get<SpriteRenderer>()) {
        if (NameHas(node, "LightLine") || (node.ActiveSelf() && NameHas(node, "Frame"))) out.emplace_back(sprite);
    }
    if (!node.ActiveSelf()) return;
    for (const auto& child : node.Children()) CollectLines(*child, out);
}

}  // namespace

// --- One cell -------------------------------------------------------------------------------------------------------

void PuzzleMapCell::Init(std::shared_ptr<PuzzleMapConfig> mapConfig, int cell) {
    config = std::move(mapConfig);
    tileIndex = cell;
    collected = false;
    for (Ref<Node>* frame : {&Frame_RightUpRight, &Frame_RightDownRight, &Frame_LeftDownDown, &Frame_RightDownDown,
                             &Frame_RightUpLeft, &Frame_RightDownLeft, &Frame_LeftUpUp, &Frame_RightUpUp,
                             &OutFrame_LeftUp, &OutFrame_RightUp, &OutFrame_LeftDown, &OutFrame_RightDown,
                             &InFrame_LeftUp, &InFrame_RightUp, &InFrame_LeftDown, &InFrame_RightDown})
        Show(*frame, false);
}

// Relies on refresh leaving one shape active; the first active one in this order is returned.
Node* PuzzleMapCell::ShownShape() const {
    for (const Ref<Node>* shape :
         {&rightObj, &leftObj, &upObj, &downObj, &leftRightObj, &upDownObj, &leftUpObj, &rightUpObj, &leftDownObj,
          &rightDownObj, &upMiddleObj, &downMiddleObj, &leftMiddleObj, &rightMiddleObj, &middleObj})
        if (Node* node = shape->Get(); node && node->ActiveSelf()) return node;
    return nullptr;
}

// Can be called again at any time, since it sets each node from the area and the collected flags
// and keeps nothing from the last call. It does nothing before Init has given the cell its config.
void PuzzleMapCell::refresh(const PuzzleMap& map) {
    if (!config) return;
    const Around a = AroundOf(*config, tileIndex);
    struct Shape {
        Ref<Node>* node;
        bool u, d, l, r;
    };
    // A cell alone in its area shows the plain middle piece, the one it is sent.
    const bool alone = !a.u && !a.d && !a.l && !a.r;
    // The flags are up, down, left, right, and the 15 rows cover each mix except all false, which
    // the alone case sends to middleObj. A top left corner cell has neighbours below and to the
    // right only, so d and r are true and leftUpObj is shown.
    const Shape shapes[] = {
        {&rightObj, false, false, false, true},    {&leftObj, false, false, true, false},
        {&upObj, true, false, false, false},       {&downObj, false, true, false, false},
        {&leftRightObj, false, false, true, true}, {&upDownObj, true, true, false, false},
        {&leftUpObj, false, true, false, true},    {&rightUpObj, false, true, true, false},
        {&leftDownObj, true, false, false, true},  {&rightDownObj, true, false, true, false},
        {&upMiddleObj, false, true, true, true},   {&downMiddleObj, true, false, true, true},
        {&leftMiddleObj, true, true, false, true}, {&rightMiddleObj, true, true, true, false},
        {&middleObj, true, true, true, true},
    };
    for (const Shape& s : shapes)
        Show(*s.node, (s.u == a.u && s.d == a.d && s.l == a.l && s.r == a.r) || (alone && s.node == &middleObj));

    // A straight border piece runs on towards a neighbour: the first one needs a cell to the right
    // and none above either of the two. If the upper right cell is in the area, the border turns
    // there and this piece stays hidden.
    Show(Frame_RightUpRight, a.r && !a.u && !a.ur);
    Show(Frame_RightDownRight, a.r && !a.d && !a.dr);
    Show(Frame_LeftDownDown, a.d && !a.l && !a.dl);
    Show(Frame_RightDownDown, a.d && !a.r && !a.dr);
    for (Ref<Node>* never : {&Frame_RightUpLeft, &Frame_RightDownLeft, &Frame_LeftUpUp, &Frame_RightUpUp})
        Show(*never, false);
    // The notch of a bent area: both sides are in the area but the cell diagonally between them is
    // not. In an L of three cells only the cell at the bend has one.
    Show(OutFrame_LeftUp, a.l && a.u && !a.ul);
    Show(OutFrame_RightUp, a.r && a.u && !a.ur);
    Show(OutFrame_LeftDown, a.l && a.d && !a.dl);
    Show(OutFrame_RightDown, a.r && a.d && !a.dr);
    // The outward corner: neither side nor the diagonal between them is in the area. A cell
    // touching the area only by that diagonal gets no corner piece there.
    Show(InFrame_LeftUp, !a.l && !a.u && !a.ul);
    Show(InFrame_RightUp, !a.r && !a.u && !a.ur);
    Show(InFrame_LeftDown, !a.l && !a.d && !a.dl);
    Show(InFrame_RightDown, !a.r && !a.d && !a.dr);

    Node* shape = ShownShape();
    if (!shape) return;
    if (Node* piece = shape->Find("Puzzle")) piece->SetActive(collected);
    // A tile off the board, outside the area or without a live cell piece counts as not collected,
    // so the outline facing it stays.
    auto neighbourCollected = [&map, this](int dr, int dc) {
        const int row = TileU::GetRow(tileIndex) + dr, col = TileU::GetCol(tileIndex) + dc;
        if (!map.puzzleMapCellDic || !TileU::IsInMap911(row, col)) return false;
        const Ref<PuzzleMapCell>* cell = map.puzzleMapCellDic->Find(TileU::GetIndex(row, col));
        return cell && cell->Get() && (*cell)->collected;
    };
    const struct {
        std::string_view name;
        int dr, dc;
    } outlines[] = {
        {"OutLineEx_Left", 0, -1}, {"OutLineEx_Up", -1, 0}, {"OutLineEx_Right", 0, 1}, {"OutLineEx_Down", 1, 0}};
    // An outline goes only when the cells on both sides of it are collected. This makes the
    // drawing depend on the neighbours' state, so a landing has to redraw them too.
    for (const auto& outline : outlines)
        if (Node* line = shape->Find(outline.name))
            line->SetActive(!(collected && neighbourCollected(outline.dr, outline.dc)));
}

// The flag is set before the redraw, which reads it for the piece and the outlines.
void PuzzleMapCell::CollectDone(const PuzzleMap& map) {
    collected = true;
    refresh(map);
}

std::vector<Ref<SpriteRenderer>> PuzzleMapCell::LineSprites() const {
    std::vector<Ref<SpriteRenderer>> lines;
    CollectLines(GetNode(), lines);
    return lines;
}

void PuzzleMapCell::showDissappearAnimation() {
    constexpr int kImageBright = 20, kImageFade = 8, kLineBright = 20, kLineFade = 30;
    std::vector<Ref<SpriteRenderer>> images;
    for (SpriteRenderer* sprite : GetNode().GetAllInChildren<SpriteRenderer>(false)) {
        const Node& node = sprite->GetNode();
        if (node.ActiveSelf() && !NameHas(node, "LightLine") && !NameHas(node, "Frame")) images.emplace_back(sprite);
    }
    StartRoutine(Light(std::move(images), kImageBright, kImageFade, false));
    for (const Ref<SpriteRenderer>& line : LineSprites()) {
        SpriteRenderer* sprite = line.Get();
        if (!sprite || sprite->GetNode().ActiveSelf()) continue;
        sprite->GetNode().SetActive(true);
        // The line is cleared before its short fade in, so it does not flash at full strength when
        // its node comes on.
        sprite->color.a = 0;
        TweenEx::FadeToU(sprite, 1, kLineFadeIn);
    }
    StartRoutine(Light(LineSprites(), kLineBright, kLineFade, true));
    if (EffectPool* effects = EffectPool::Instance())
        EffectPool::Spawn(effects->GetSkyParticPool(PuzzleMap::kLightEffect), GetNode().WorldPosition());
}

// The list is taken by value because the routine outlives the call that started it. Each reference
// is looked up again on each frame, as a sprite may be destroyed between two of them.
Routine PuzzleMapCell::Light(std::vector<Ref<SpriteRenderer>> sprites, int brightFrames, int fadeFrames, bool fadeIn) {
    constexpr float kBlur = 0.01f, kGlow = 0.5f, kLineStart = 0.3f, kLineRise = 0.7f;
    for (int i = 0; i < brightFrames; ++i) {
        // t runs from 1 / brightFrames up to exactly 1. With 20 frames a rising light line starts
        // at 0.05 * 0.7 + 0.3 = 0.335 and ends at 1, which is where the fade below takes over.
        const float t = static_cast<float>(i + 1) / static_cast<float>(brightFrames);
        for (const auto& ref : sprites) {
            SpriteRenderer* sprite = ref.Get();
            if (!sprite) continue;
            RenderProperties& values = sprite->Properties();
            values.SetFloat("_BlurOffset", kBlur);
            values.SetFloat("_GlowStrength", t * kGlow);
            const bool rising = fadeIn && NameHas(sprite->GetNode(), "LightLine");
            values.SetFloat("_Transparency", rising ? t * kLineRise + kLineStart : 1.0f);
        }
        co_await NextFrame();
    }
    for (int j = 0; j < fadeFrames; ++j) {
        const float t = static_cast<float>(j + 1) / static_cast<float>(fadeFrames);
        for (const auto& ref : sprites) {
            if (SpriteRenderer* sprite = ref.Get()) {
                sprite->Properties().SetFloat("_Transparency", 1 - t);
                sprite->Properties().SetFloat("_GlowStrength", kGlow);
            }
        }
        co_await NextFrame();
    }
    for (const auto& ref : sprites)
        if (SpriteRenderer* sprite = ref.Get()) sprite->GetNode().SetActive(false);
}

// --- The map --------------------------------------------------------------------------------------------------------

void PuzzleMap::OnEnable() {
    Super::OnEnable();
    isPlayingDestroyAnimation = false;
    filledAreaIndexList.clear();
    flyTargetIndexList.clear();
    collectPosList.clear();
}

// May run again on the same map: the copies of the earlier area are destroyed before new ones are
// made. A null config leaves the map as it was. The shapes are not chosen here; that takes a
// RefreshAllCell afterwards.
void PuzzleMap::Init(std::shared_ptr<PuzzleMapConfig> mapConfig) {
    if (!mapConfig) return;
    config = std::move(mapConfig);
    needCollectCount = realCollectCount = config->collectCount;
    puzzleMapCellDic = std::make_shared<OrderedMap<int, Ref<PuzzleMapCell>>>();
    for (const Ref<Node>& old : cellNodes_)
        if (Node* node = old.Get()) GetWorld().Destroy(*node);
    cellNodes_.clear();
    Node* root = cellRootTrans.Get();
    PuzzleMapCell* source = puzzleMapCell.Get();
    // Without a level running, the map is a preview and its cells are drawn half clear.
    const bool editing = LevelLogic::Instance() == nullptr;
    if (root && source) {
        for (int tile : config->areaIndexList) {
            Node& copy = GetWorld().Instantiate(source->GetNode(), root);
            copy.SetWorldPosition(MapU::GetTilePosition(tile));
            copy.SetActive(true);
            cellNodes_.emplace_back(&copy);
            auto* cell = copy.Get<PuzzleMapCell>();
            cell->Init(config, tile);
            puzzleMapCellDic->Set(tile, Ref<PuzzleMapCell>(cell));
            if (editing)
                for (SpriteRenderer* sprite : copy.GetAllInChildren<SpriteRenderer>(true))
                    sprite->color.a = kPreviewAlpha;
        }
    }
    Show(editorSprite, false);
}

void PuzzleMap::RefreshAllCell() {
    if (!config || !puzzleMapCellDic) return;
    for (int tile : config->areaIndexList) Redraw(tile);
}

void PuzzleMap::Redraw(int tileIndex) {
    if (!puzzleMapCellDic) return;
    const Ref<PuzzleMapCell>* cell = puzzleMapCellDic->Find(tileIndex);
    if (cell && cell->Get()) (*cell)->refresh(*this);
}

void PuzzleMap::Preload() {
    Super::Preload();
    if (EffectPool* effects = EffectPool::Instance()) {
        effects->SetSkyParticlePool(kHitEffect);
        effects->SetSkyParticlePool(kLightEffect);
    }
    if (TilePool* pools = TilePool::Instance())
        for (int kind = static_cast<int>(LevelCollectType::Puzzle1);
             kind <= static_cast<int>(LevelCollectType::Puzzle15); ++kind)
            pools->SetCollectTargetPool(kind);
}

void PuzzleMap::OnTouchClick() { AudioMgr::PlaySound("LevelScene/Picnic_Blanket_Click"); }

// Landed cells stay in filledAreaIndexList, so a cell is drawn at most once in a life. With tiles
// 12, 13 and 14 and 13 already taken, the draw is between 12 and 14.
int PuzzleMap::getFlyTargetIndex() {
    std::vector<int> free;
    if (config)
        for (int tile : config->areaIndexList)
            if (!Has(filledAreaIndexList, tile)) free.push_back(tile);
    int target = -1;
    if (!free.empty()) {
        target = free[static_cast<size_t>(RandomU::RandomInt(0, static_cast<int>(free.size()) - 1))];
        filledAreaIndexList.push_back(target);
        flyTargetIndexList.push_back(target);
    }
    // A place is queued even when no cell is free, here the map's own position, so that each draw
    // still matches one PlayHit.
    collectPosList.push_back(target == -1 ? GetNode().WorldPosition() : MapU::GetTilePosition(target));
    return target;
}

// Stops at 0, because IsCollectColorOver compares with exactly 0.
void PuzzleMap::subCollectCount() { needCollectCount = std::max(0, needCollectCount - 1); }

void PuzzleMap::subRealCollectCount() { realCollectCount = std::max(0, realCollectCount - 1); }

glm::vec3 PuzzleMap::CollectColorToPos() { return GetNode().WorldPosition(); }

// Takes the places in the order they were drawn, one per call; a call with an empty queue does
// nothing.
void PuzzleMap::PlayHit() {
    if (collectPosList.empty()) return;
    const glm::vec3 at = collectPosList.front();
    collectPosList.erase(collectPosList.begin());
    if (EffectPool* effects = EffectPool::Instance()) EffectPool::Spawn(effects->GetSkyParticPool(kHitEffect), at);
}

void PuzzleMap::OnCollectTargetDestroyed(int tileIndex) {
    // A tile that is not awaited, such as the -1 of a piece that found no cell, changes no cell
    // but still plays the sound and can still bring on the end.
    if (auto it = std::ranges::find(flyTargetIndexList, tileIndex); it != flyTargetIndexList.end()) {
        flyTargetIndexList.erase(it);
        if (const Ref<PuzzleMapCell>* cell = puzzleMapCellDic ? puzzleMapCellDic->Find(tileIndex) : nullptr;
            cell && cell->Get())
            (*cell)->CollectDone(*this);
        const int row = TileU::GetRow(tileIndex), col = TileU::GetCol(tileIndex);
        // The outlines between this cell and its four neighbours depend on both sides, so the
        // neighbours are redrawn after the cell is marked collected.
        for (auto [dr, dc] : {std::pair{-1, 0}, std::pair{0, -1}, std::pair{1, 0}, std::pair{0, 1}})
            if (TileU::IsInMap911(row + dr, col + dc) && Contain(TileU::GetIndex(row + dr, col + dc)))
                Redraw(TileU::GetIndex(row + dr, col + dc));
    }
    AudioMgr::PlaySound("LevelScene/Picnic_Blanket_Collect");
    if (realCollectCount != 0 || isPlayingDestroyAnimation) return;
    isPlayingDestroyAnimation = true;
    constexpr float kStartDelay = 1.0f / 12.0f;
    // returnToPoolTimes tells one life of a pooled map from the next. If the map has been handed
    // back during the delay, the numbers differ and the sequence is not started on its new life.
    const int life = returnToPoolTimes;
    After(kStartDelay, [this, life] {
        if (returnToPoolTimes == life) StartRoutine(DestroySequence());
    });
}

// The swell (1/3 s), the fade that follows it (0.1 s) and the cells' own animation run while this
// routine waits. The first two end after about 0.43 s, inside the 1 s before Destroyed;
// lengthening them means raising kLeaveAfter.
Routine PuzzleMap::DestroySequence() {
    constexpr float kSwell = 1.05f, kSwellSeconds = 1.0f / 3.0f, kOvershoot = 4.0f, kFadeSeconds = 0.1f;
    constexpr float kLeaveAfter = 1.0f;
    if (Tweens* tweens = Tweens::Of(GetWorld())) {
        Sequence swell = tweens->MakeSequence();
        swell.Append(tweens->Scale(&GetNode(), kSwell, kSwellSeconds).SetEase(Ease::OutBack, kOvershoot));
        swell.AppendCallback(*this, [this] {
            for (SpriteRenderer* sprite : GetNode().GetAllInChildren<SpriteRenderer>(false))
                TweenEx::FadeToU(sprite, 0, kFadeSeconds).SetEase(Ease::Linear);
        });
    }
    if (puzzleMapCellDic)
        for (const auto& [tile, cell] : *puzzleMapCellDic)
            if (PuzzleMapCell* c = cell.Get()) c->showDissappearAnimation();
    if (config) ElementSpriteU::CancleHiddenAreaTile(&config->areaIndexList);
    co_await Seconds(kLeaveAfter);
    Destroyed();
}

void PuzzleMap::Destroyed() {
    // The tiles are released while config still lists them, and the match check is asked for only
    // once they are free.
    if (config)
        for (int tile : config->areaIndexList) SkyU::RemovePuzzleMap(tile);
    MarkDestryAndReturnPool();
    LevelLogic::isNeedCheckMatch() = true;
}

}  // namespace vr

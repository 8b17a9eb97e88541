/*
 * Runs the cat box from its first idle look to the glass it leaves behind. Hits play the break of
 * the layer just lost; the last one sends the cat to the goal panel and requests a glass object,
 * which shows temporary Blanket pieces and, on being destroyed, tells observers which cells to
 * cover. The box and the glass share a pending count in LevelTargetMgr: it goes up when the glass
 * is requested and comes down when the glass object is destroyed during play or when the request
 * comes to nothing.
 */
#include "elements/obstacles/large/CatBox.h"

#include "app/AudioMgr.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "core/AssetQueue.h"
#include "core/BoardKinds.h"
#include "core/CosmeticRandom.h"
#include "core/ObjectPool.h"
#include "core/ObserverMgr.h"
#include "elements/layers/Blanket.h"
#include "elements/main/PieceU.h"
#include "elements/obstacles/large/LargeSpriteU.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/pools/EffectPool.h"
#include "play/pools/TilePool.h"

#include <algorithm>
#include <array>
#include <string>

namespace vr {

VR_REGISTER_COMPONENT(CatBox)
VR_REGISTER_COMPONENT(GenBgGlassToDoAni)

VR_BOARD_KIND(LargeElementType::CatBox1, LargeElementType::CatBox5, .folder = "CatBox/",
              .goal = LevelCollectType::CatBox, .goalPicture = "Snowman1", .palette = "SnowMan")

namespace {

constexpr float kGlassMoveDelay = 0.1f;
constexpr int kCatOrder = 21001;
constexpr int kCatLayer = 13;

// The states each layer's animator plays: its idle looks, then its break.
struct LayerStates {
    std::array<std::string_view, 2> idles;
    std::string_view breaks;
};
// Rows run parallel to Layers(): row 0 belongs to animator5, row 3 to animator2. The first layer
// owns two idles, so five box types fit on four animators.
constexpr std::array<LayerStates, 4> kLayerStates{{
    {{"idle5", "idle4"}, "break5"},
    {{"idle3", ""}, "break4"},
    {{"idle2", ""}, "break3"},
    {{"idle1", ""}, "break2"},
}};

void ShowLargeParticle(std::string_view name, glm::vec3 at) {
    EffectPool* effects = EffectPool::Instance();
    if (!effects) return;
    if (Node* burst = EffectPool::Spawn(effects->GetLargeParticlePool(name), at)) burst->SetAsFirstSibling();
}

}  // namespace

// --- The box --------------------------------------------------------------------------------------------------------

std::vector<ClipPlayer*> CatBox::Layers() const {
    // The order must match kLayerStates, which PlayCatAnimation reads by the same index. Entries
    // may be null, so callers check each one.
    return {animator5.Get(), animator4.Get(), animator3.Get(), animator2.Get()};
}

void CatBox::Init(std::shared_ptr<LargeConfig> config) {
    Super::Init(std::move(config));
    for (ClipPlayer* layer : Layers())
        if (layer) layer->GetNode().SetActive(false);
    // The starting type picks the idle look, e.g. CatBox3 plays idle3 on animator4. For any other
    // type every layer stays hidden.
    switch (largeType) {
        case LargeElementType::CatBox1:
            PlayCatAnimation("idle1");
            break;
        case LargeElementType::CatBox2:
            PlayCatAnimation("idle2");
            break;
        case LargeElementType::CatBox3:
            PlayCatAnimation("idle3");
            break;
        case LargeElementType::CatBox4:
            PlayCatAnimation("idle4");
            break;
        case LargeElementType::CatBox5:
            PlayCatAnimation("idle5");
            break;
        default:
            break;
    }
}

void CatBox::PlayCatAnimation(std::string_view state) {
    const std::vector<ClipPlayer*> layers = Layers();
    for (size_t i = 0; i < layers.size(); ++i) {
        ClipPlayer* layer = layers[i];
        if (!layer) continue;
        layer->GetNode().SetActive(false);
        const LayerStates& own = kLayerStates[i];
        if (std::ranges::count(own.idles, state) != 0) {
            layer->GetNode().SetActive(true);
            // Idles start at a random point so that several boxes do not move in step; a break has
            // to start from its first frame.
            layer->Play(state, {.normalizedTime = CosmeticRandom::Float(0.0f, 1.0f)});
        } else if (own.breaks == state) {
            layer->GetNode().SetActive(true);
            layer->Play(state, {.normalizedTime = 0});
        }
    }
}

void CatBox::BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool) {
    if (PieceU::RefuseSpentHit(*this)) return;
    ElementSprite::BeAttacked(atkedElementIndex, delay, attackGroundAndAppend, false);
    const int left = ShowHp();
    // With the last hit point gone there is no layer break to play here; Destroyed shows burst 1
    // instead.
    if (left < 1 || left > 4) return;
    // The break carries the number of the layer just lost: a hit that leaves 4 plays break5 on
    // animator5 with burst 5, one that leaves 1 plays break2 on animator2 with burst 2.
    PlayCatAnimation("break" + std::to_string(left + 1));
    ShowLargeParticle("CatBox/Element_CatBox_" + std::to_string(left + 1),
                      LargeSpriteU::GetElementPos(tileIndex, 2, 2));
}

void CatBox::Destroyed() {
    // Taken before the base call, so nothing that call does to the box can move the burst.
    const glm::vec3 centre = LargeSpriteU::GetElementPos(tileIndex, 2, 2);
    LargeSprite::Destroyed();
    ShowLargeParticle("CatBox/Element_CatBox_1", centre);
    // An absolute game time: a box broken at 12.0 s sets 12.65.
    LevelTargetMgr::SnowManWillCreatSnowEndTime() = static_cast<float>(GetWorld().Clock().time) + kGlassGrace;
    // Requested ahead of the goal checks below, because the glass is laid even where the level has
    // no goal for the cat and the function returns early.
    PlayGenBgGlassAni();

    const int index = LevelTargetUI::GetLevelTargetIndex(collectType);
    LevelLogic* logic = LevelLogic::Instance();
    EffectPool* effects = EffectPool::Instance();
    if (index == -1 || !logic || !effects) return;
    ObjectPool* pool = effects->GetLargeSpinePool(kCatEffect);
    Node* cat = pool ? pool->ApplyObject(true) : nullptr;
    if (!cat) return;
    cat->SetWorldPosition(GetNode().WorldPosition());
    // The root and its child sprites all get the same order, so the whole cat is sorted as one
    // against the rest of the scene.
    if (auto* renderer = cat->Get<SpriteRenderer>()) renderer->sortingOrder = kCatOrder;
    for (SpriteRenderer* part : cat->GetAllInChildren<SpriteRenderer>(false)) part->sortingOrder = kCatOrder;
    cat->SetLayer(kCatLayer);
    logic->MoveToUIGoalItem(cat, collectType, index, true, true);
}

void CatBox::PlayGenBgGlassAni() {
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic) return;
    // The blanket goal waits for this glass until it lies, however long its template takes to come.
    ++LevelTargetMgr::SnowManGlassPending();
    // The box is pooled and may be serving again by the time the template arrives. The Ref covers
    // a box that is gone, the unchanged returnToPoolTimes one that has been reused.
    const int life = returnToPoolTimes;
    Ref<CatBox> self(this);
    AssetUEx::Instantiate(*logic, kGlassTemplate, &GetNode(),
                          InstanceCallback(*logic, [self, life](const std::string& path, Node* made) {
                              CatBox* box = self.Get();
                              if (made && box && box->returnToPoolTimes == life) {
                                  box->ShowGenBgGlassObj(path, made);
                                  return;
                              }
                              // Nothing will lay this glass: the goal no longer waits for it.
                              if (LevelTargetMgr::SnowManGlassPending() > 0) --LevelTargetMgr::SnowManGlassPending();
                              if (made) made->GetWorld().Destroy(*made);
                          }));
}

void CatBox::ShowGenBgGlassObj(const std::string&, Node* genBgGlassObj) {
    Ref<Node> glass(genBgGlassObj);
    // Copied now, since the box's own tileIndex may change during the delay.
    const int anchor = tileIndex;
    After(kGlassMoveDelay, [this, glass, anchor] {
        Node* node = glass.Get();
        if (!node) return;
        // The glass was created under the box's node; moving it to the box's parent lets it
        // outlast the box.
        node->SetParent(GetNode().Parent(), true);
        auto* lay = node->Get<GenBgGlassToDoAni>();
        if (!lay) {
            Log::Error("{} has no glass to lay", kGlassTemplate);
            node->GetWorld().Destroy(*node);
            return;
        }
        // Four by four is the box's 2 x 2 cells plus one cell on every side, so at most 16 cells.
        lay->SetScope(anchor, 4, 4);
        lay->Show();
    });
}

void CatBox::PlaySound_BeAttacked() {
    AudioMgr::PlaySound(ShowHp() > 0 ? "LevelScene/SFX_Elements_SnowmanBreak"
                                     : "LevelScene/SFX_Elements_SnowmanBoxBreak");
}

void CatBox::OnTouchClick() {
    AudioMgr::PlaySound("LevelScene/SFX_Elements_SnowmanClick");
    if (ClipPlayer* shake = shakeAnim.Get()) shake->SetTrigger("CommonShakeClip_1");
    AddOrder_ByClick(0.5f);
}

void CatBox::Preload() {
    Super::Preload();
    if (EffectPool* effects = EffectPool::Instance()) {
        // These are the names built at run time: 5 to 2 in BeAttacked and 1 in Destroyed. The
        // Blanket particles and the ground pool below serve the glass.
        for (int layer = 5; layer >= 1; --layer)
            effects->SetLargeParticlePool("CatBox/Element_CatBox_" + std::to_string(layer));
        effects->SetLargeSpinePool(kCatEffect);
        effects->SetGroundParticlePool(Blanket::BreakParticleName(1));
        effects->SetGroundParticlePool(Blanket::BreakParticleName(2));
    }
    if (TilePool* pools = TilePool::Instance()) pools->SetGroundPool(static_cast<int32_t>(GroundType::Blanket2));
}

// --- The glass ------------------------------------------------------------------------------------------------------

void GenBgGlassToDoAni::SetScope(int tileIndex, int rowScope, int colScope) {
    if (LevelLogic::Instance()) glassIndexList = TileMgr::GetScopeListToGenGround(tileIndex, rowScope, colScope);
}

void GenBgGlassToDoAni::Show() { StartRoutine(ShowRoutine()); }

// The pieces appear 0.1 s after Show and stay for 0.5 s. They go back to their pool before the
// node is destroyed, and that destruction is what triggers the laying in OnDestroy.
Routine GenBgGlassToDoAni::ShowRoutine() {
    co_await Seconds(kShowDelay);
    InitView();
    if (ClipPlayer* clips = animator.Get()) clips->Play("Element_SnowmanToIce", {.normalizedTime = 0});
    co_await Seconds(kShowLength);
    ReturnPieces();
    GetWorld().Destroy(GetNode());
}

void GenBgGlassToDoAni::InitView() {
    TilePool* pools = TilePool::Instance();
    ObjectPool* pool = pools ? pools->GetGroundPool(GroundType::Blanket2) : nullptr;
    Node* parent = root.Get();
    if (!pool || !parent) return;
    for (int cell : glassIndexList) {
        Node* node = pool->ApplyObject(true);
        auto* piece = node ? node->Get<Blanket>() : nullptr;
        if (!piece) {
            // An object without a Blanket goes straight back, so the pool does not lose it; its
            // cell just shows no piece.
            if (node) pool->ReturnObject(*node);
            continue;
        }
        piece->Init(cell);
        node->SetParent(parent, true);
        OrderedMap<int, bool> around;
        // Neighbours are looked up in this glass's own list, not on the board, so the pieces join
        // only with each other. In a full 4 x 4 block the upper left corner finds three: right,
        // down and right-down.
        GetAroundHasGlass(cell, around);
        piece->Refresh_1(around);
        piece->Refresh_2(around);
        pieces_.emplace_back(piece);
    }
}

void GenBgGlassToDoAni::GetAroundHasGlass(int tileIndex, OrderedMap<int, bool>& around) const {
    for (DirectionType way :
         {DirectionType::Up, DirectionType::Down, DirectionType::Left, DirectionType::Right, DirectionType::LeftUp,
          DirectionType::RightUp, DirectionType::LeftDown, DirectionType::RightDown})
        around.Set(static_cast<int>(way), CheckGlassOnTileIndex(TileU::GetIndex_ByDirection(tileIndex, way)));
}

bool GenBgGlassToDoAni::CheckGlassOnTileIndex(int tileIndex) const {
    return std::ranges::count(glassIndexList, tileIndex) != 0;
}

void GenBgGlassToDoAni::ReturnPieces() {
    for (const auto& ref : pieces_) {
        Blanket* piece = ref.Get();
        if (!piece) continue;
        Node& node = piece->GetNode();
        auto* marker = node.Get<PooledObject>();
        // The pool is looked up before the piece is given back, while the marker is sure to be
        // untouched.
        ObjectPool* pool = marker ? marker->pool.Get() : nullptr;
        piece->MarkDestryAndReturnPool();
        // The piece must leave the glass's tree, or it would be destroyed along with it while its
        // pool still counts on it. A pool that is itself being destroyed is no longer a fit
        // parent.
        if (pool && !pool->GetNode().Destroying()) node.SetParent(&pool->GetNode(), true);
    }
    // Emptying the list makes a second call harmless: ShowRoutine returns the pieces first and
    // OnDestroy calls again.
    pieces_.clear();
}

void GenBgGlassToDoAni::OnDestroy() {
    // Stopped first so that ShowRoutine cannot resume on an object being torn down.
    StopAllRoutines();
    LevelLogic* logic = LevelLogic::Instance();
    // A level closing takes its glass with it: nothing is laid then.
    if (!told_ && logic && !logic->Destroying() && !logic->GetNode().Destroying()) {
        // Set before anything else so that the count drops and the cells are announced only once.
        // A glass destroyed early, before its animation ends, still announces its cells.
        told_ = true;
        ReturnPieces();
        if (LevelTargetMgr::SnowManGlassPending() > 0) --LevelTargetMgr::SnowManGlassPending();
        ObserverMgr::Notify_WithArray("CreateGlassByList", glassIndexList);
    }
    Super::OnDestroy();
}

}  // namespace vr

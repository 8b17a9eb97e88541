/*
 * Switches the maker between a still picture and an animated skeleton, and spreads clouds when it
 * breaks. A hit goes to the base class first and then, if hit points are left, plays a puff.
 * Destroyed asks for the spread prefab under LevelLogic's ownership, since the maker may be gone
 * when it arrives. The prefab's animation receives ShowCloudCopies to fill its root and the event
 * name to send. If the prefab is of no use, a timer sends the same event with the same block of
 * cells.
 */
#include "elements/main/CottonCandyMaker.h"

#include "app/AudioMgr.h"
#include "board/grid/MapU.h"
#include "board/grid/TileMgr.h"
#include "core/AssetQueue.h"
#include "core/BoardKinds.h"
#include "core/ObjectPool.h"
#include "core/ObserverMgr.h"
#include "elements/GenCommonAni.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/pools/EffectPool.h"
#include "play/pools/TilePool.h"

namespace vr {

VR_REGISTER_COMPONENT(CottonCandyMaker)

VR_BOARD_KIND(FlexElementType::CloudSpawn, FlexElementType::CloudSpawn, .folder = "CloudSpawn/",
              .particleFolder = "CloudSpawn/", .goal = LevelCollectType::CloudSpawn,
              .unlockPicture = "CottonCandyMaker", .palette = "CottonCandyMaker")

namespace {

constexpr std::string_view kAppearSound = "LevelScene/Cotton_Candy_Appear";
constexpr std::string_view kBreakSound = "LevelScene/Cotton_Candy_Generator_Break";
constexpr std::string_view kClickSound = "LevelScene/Cotton_Candy_Generator_Click";
constexpr int kSpreadRows = 3, kSpreadCols = 3;
constexpr float kClickRaiseTime = 0.5f;
// The reveal's own start delay and growth, for a spread that has to do without it.
constexpr float kRevealTime = 0.6f;

// Does nothing when there is no effect pool, so callers need no check of their own.
void ShowFlexEffect(std::string_view name, glm::vec3 at) {
    if (EffectPool* effects = EffectPool::Instance()) EffectPool::Spawn(effects->GetFlexParticlePool(name), at);
}

void SetChildActive(Node& node, std::string_view child, bool active) {
    if (Node* found = node.Find(child)) found->SetActive(active);
}

}  // namespace

void CottonCandyMaker::OnEnable() {
    Super::OnEnable();
    // A maker coming out of its pool may have been put away in the middle of a clip; it starts
    // again from the still picture.
    ShowSkeleton(false);
}

void CottonCandyMaker::OnDestroy() {
    mOriPropertyBlock.Drop();
    Super::OnDestroy();
}

// The two looks are set to opposite states in one place, so the picture and the figure are not
// shown over each other.
void CottonCandyMaker::ShowSkeleton(bool skeleton) {
    if (SpriteRenderer* renderer = spriteRenderer.Get()) renderer->GetNode().SetActive(!skeleton);
    if (Node* figure = spine.Get()) figure->SetActive(skeleton);
}

void CottonCandyMaker::PlaySkeleton(std::string_view clip) {
    ShowSkeleton(true);
    Node* figure = spine.Get();
    ClipPlayer* clips = figure ? figure->Get<ClipPlayer>() : nullptr;
    if (!clips) return;
    // The clip runs once from its start, and its end brings the still picture back. The callback
    // is tied to this maker, as it uses the maker's own members.
    clips->Play(
        clip,
        {.normalizedTime = 0, .loop = false, .onComplete = OwnedCallback<>(*this, [this] { ShowSkeleton(false); })});
    // Poses the figure at the clip's first moment right away; otherwise it could show for a frame
    // in the pose the previous clip left.
    clips->SetupPose();
    clips->Advance(0);
}

void CottonCandyMaker::PlayFill() { PlaySkeleton("Produce"); }

// Goes by the hit points at the moment of the call: with 1 or more left it is the appearing sound,
// with 0 the break.
void CottonCandyMaker::PlaySound_BeAttacked() { AudioMgr::PlaySound(ShowHp() > 0 ? kAppearSound : kBreakSound, 1.0f); }

void CottonCandyMaker::Preload() {
    Super::Preload();
    if (EffectPool* effects = EffectPool::Instance()) {
        effects->SetFlexParticlePool(kBreakParticle);
        effects->SetFlexParticlePool(kSpreadParticle);
        effects->SetSkyParticlePool(kCloudBreak);
    }
    // ShowCloudCopies draws its clouds from this pool and shows none without it.
    if (TilePool* pools = TilePool::Instance()) pools->SetSkyPool(static_cast<int32_t>(SkyType::Cloud));
}

void CottonCandyMaker::OnTouchClick() {
    // With 2 or more hit points the tap plays "Click2", with the last one "Click".
    PlaySkeleton(ShowHp() > 1 ? "Click2" : "Click");
    AudioMgr::PlaySound(kClickSound, 1.0f);
    AddOrder_ByClick(kClickRaiseTime);
}

void CottonCandyMaker::BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool) {
    // A hit on a spent maker is logged and dropped here, before the base class could end the piece
    // a second time.
    if (ShowHp() < 1) {
        Log::Error("扣血超过实际血量 {} {}", voId, tileIndex);
        return;
    }
    Super::BeAttacked(atkedElementIndex, delay, attackGroundAndAppend, false);
    // Read after the base class has dealt with the hit: a maker going from 2 to 1 puffs, one going
    // from 1 to 0 is already being destroyed and does not.
    if (ShowHp() > 0) PlayFill();
}

void CottonCandyMaker::Destroyed() {
    Super::Destroyed();
    const int cell = tileIndex;
    // A point on the world clock, not a duration: breaking at 12.0 stores 12.9. A later break
    // overwrites it.
    LevelTargetMgr::CottonCandyMakerWillCreatCottonCandyTime() =
        static_cast<float>(GetWorld().Clock().time) + kSpreadGoalTime;
    if (LevelLogic* logic = LevelLogic::Instance()) {
        Ref<Node> maker = GetNode();
        // The callback captures the cell by value and the maker's node as a Ref, which it tests
        // before each use, so it never reads this maker's members.
        AssetUEx::Instantiate(
            *logic, kSpreadPath, &GetNode(), InstanceCallback(*logic, [maker, cell](const std::string&, Node* spread) {
                auto* reveal = spread ? spread->Get<GenCommonAni>() : nullptr;
                if (!reveal) {
                    // A prefab without the reveal component would stay in the scene unused, so it
                    // is removed before the fallback takes over.
                    if (spread) spread->GetWorld().Destroy(*spread);
                    SpreadWithoutAnimation(cell);
                    return;
                }
                if (maker) spread->SetParent(maker->Parent(), true);
                // The scope, the copy maker and the event must be in place before Show starts the
                // reveal.
                reveal->SetScope(cell, kSpreadRows, kSpreadCols, GenCommonAni::GenAnimCall(&ShowCloudCopies),
                                 kSpreadOrder, std::string(kEvent));
                reveal->Show();
                if (maker) ShowFlexEffect(kSpreadParticle, maker->WorldPosition());
            }));
    }
    // Outside the callback, so the break burst does not depend on the spread prefab.
    ShowFlexEffect(kBreakParticle, MapU::GetTilePosition(cell));
}

void CottonCandyMaker::ShowCloudCopies(const std::vector<int>& cells, Node& root) {
    TilePool* pools = TilePool::Instance();
    ObjectPool* pool = pools ? pools->GetSkyPool(SkyType::Cloud) : nullptr;
    if (!pool) return;
    if (EffectPool* effects = EffectPool::Instance()) effects->GetSkyParticPool(kCloudBreak);
    for (int cell : cells) {
        Node* cloud = pool->ApplyObject(true);
        // An empty hand from the pool costs only this cell its cloud; the other cells still get
        // theirs.
        if (!cloud) continue;
        // The copies show the still cloud rather than its animated figure.
        SetChildActive(*cloud, "sprite", true);
        SetChildActive(*cloud, "spine", false);
        cloud->SetWorldPosition(MapU::GetTilePosition(cell));
        cloud->SetParent(&root, true);
    }
}

void CottonCandyMaker::SpreadWithoutAnimation(int cell) {
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic) return;
    // The cells are worked out now and copied into the timer, which belongs to LevelLogic and so
    // does not need the maker.
    std::vector<int> cells = TileMgr::GetScopeListToGenGround(cell, kSpreadRows, kSpreadCols);
    logic->After(kRevealTime, [cells] { ObserverMgr::Notify_WithArray(CottonCandyMaker::kEvent, cells); });
}

}  // namespace vr

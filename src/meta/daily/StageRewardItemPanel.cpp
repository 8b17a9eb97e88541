/*
 * Shows the collection's gains over the board with pooled counters. Init has to run first: it
 * registers the fonts, makes the pool and asks for the template, which may arrive later.
 * ShowCollectAni then picks the round's piece, carries the cell's position from the board's camera
 * to the interface and hands the number to the counter.
 */
#include "meta/daily/StageRewardItemPanel.h"

#include "board/grid/MapU.h"
#include "core/AssetQueue.h"
#include "core/CoreState.h"
#include "engine/Engine.h"
#include "engine/assets/Templates.h"
#include "engine/base/Log.h"
#include "engine/render/CameraView.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Canvas.h"
#include "meta/daily/StageRewardItemAni.h"
#include "meta/daily/StageRewardLogic.h"
#include "play/flow/LevelLogic.h"

namespace vr {

VR_REGISTER_COMPONENT(StageRewardItemPanel)

void StageRewardItemPanel::Init() {
    StageRewardItemAni::RegisterFonts();
    GetNode().SetActive(true);
    // A repeated Init keeps the pool it has and does not add a second holder; the template is
    // requested again.
    if (!aniPool) {
        Node& holder = GetNode().AddChild("CollectItemAniPool");
        ObjectPool& pool = holder.Add<ObjectPool>();
        pool.prefabPath = prefabPath;
        aniPool = Ref<ObjectPool>(pool);
    }
    const std::string path = prefabPath;
    AssetUEx::LoadAsset(
        *this, path,
        AssetCallback(*this,
                      [this, path](const std::string&, const AssetPtr& asset) {
                          // The pool is looked up when the load answers, not captured beforehand,
                          // so a pool that has gone by then is skipped.
                          ObjectPool* pool = aniPool.Get();
                          auto prefab = std::dynamic_pointer_cast<const TemplateAsset>(asset);
                          if (!prefab) {
                              Log::Error("The collection's counter {} did not load; gains are not shown on the board",
                                         path);
                              return;
                          }
                          if (pool) pool->prefab = prefab;
                      }),
        AssetKind::Template);
}

void StageRewardItemPanel::ShowCollectAni(int tileIndex, int num) {
    ObjectPool* pool = aniPool.Get();
    // Gains counted before the template has arrived are dropped, not queued for later.
    if (!pool || !pool->prefab) return;
    const bool red = StageRewardLogic::IsCollecting_Red();
    // A round has one type, so at most one of the two tests holds; with the collection closed or
    // finished neither does, and no counter is taken.
    if (!red && !StageRewardLogic::IsCollecting_Plane()) return;
    // The cell is drawn by the board's camera, the counter by the interface's: they meet at the screen point.
    glm::vec3 at = MapU::GetTilePosition(tileIndex);
    Engine* engine = CoreState::Current().GetEngine();
    const LevelLogic* level = LevelLogic::Instance();
    // Without a level or its camera the cell's board position is used unconverted.
    const CameraView* camera = level ? level->boardCamera.Get() : nullptr;
    if (engine && camera) {
        const glm::vec2 screen = camera->WorldToScreen(glm::vec2(at), engine->ScreenSize());
        at = glm::vec3(Canvas::ScreenToWorld(screen), 0.0f);
    }
    Node* shown = pool->ApplyObject(true);
    if (!shown) return;
    // The depth is set to zero here as well, because the unconverted position may carry the
    // board's own.
    shown->SetWorldPosition(glm::vec3(at.x, at.y, 0.0f));
    if (auto* counter = shown->Get<StageRewardItemAni>())
        counter->SetData(red ? CollectionType::Red : CollectionType::Plane, num);
}

void StageRewardItemPanel::Hide() { GetNode().SetActive(false); }

void StageRewardItemPanel::OnDestroy() {
    // The pool is destroyed before the base class tears down, while this component's reference to
    // it can still be used.
    if (ObjectPool* pool = aniPool.Get()) pool->DestroyPool();
    BaseMono::OnDestroy();
}

}  // namespace vr

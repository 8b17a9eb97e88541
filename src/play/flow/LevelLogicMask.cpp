// The board's dimming behind a large effect.
#include "board/grid/MapU.h"
#include "board/level/LevelConfig.h"
#include "core/AddressU.h"
#include "core/QMC.h"
#include "engine/anim/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "play/flow/LevelLogic.h"

namespace vr {

namespace {

constexpr std::string_view kPicture = "art/fx/BoardDim";
constexpr float kDimAlpha = 0.7f;
constexpr float kFadeSeconds = 14.0f / 60;
// Over the pieces and their hits, under the effect that dims the board.
constexpr int32_t kOrder = 3000;

}  // namespace

// The node is built on the first call that finds a level with rows and columns, then kept in
// specialBlackMask and reused.
void LevelLogic::ShowSpecialBlackMask(bool active) {
    Node* dim = specialBlackMask.Get();
    if (!dim) {
        if (!levelConfig || levelConfig->mapRow <= 0 || levelConfig->mapCol <= 0) return;
        dim = &GetNode().GetWorld().CreateNode("SpecialBlackMask", &GetNode());
        auto& sprite = dim->Add<SpriteRenderer>();
        sprite.picture = std::string(kPicture);
        sprite.sortingOrder = kOrder;
        const glm::vec3 first = MapU::GetTilePosition(0, 0);
        const glm::vec3 last = MapU::GetTilePosition(levelConfig->mapRow - 1, levelConfig->mapCol - 1);
        // The corner cells' positions lie one cell short of the full span: 9 columns put them 8
        // cells apart, so one cell is added. The abs drops the sign, whichever way rows and
        // columns run.
        sprite.size = glm::abs(glm::vec2(last - first)) + glm::vec2(QMC::kTileSizeX, QMC::kTileSizeY);
        dim->SetWorldPosition(glm::vec3((first + last) * 0.5f));
        specialBlackMask = Ref<Node>(*dim);
    }
    auto* sprite = dim->Get<SpriteRenderer>();
    if (!sprite) return;
    dim->SetActive(true);
    // Each call starts at the far end of its fade: showing runs from 0 to 0.7, hiding from 0.7 to
    // 0.
    sprite->color = glm::vec4(0, 0, 0, active ? 0.0f : kDimAlpha);
    if (Tweens* tweens = AddressU::GetTweens()) {
        // A fade still running from an earlier call would go on writing the same alpha.
        tweens->KillTweensOf(*sprite);
        tweens->Fade(sprite, active ? kDimAlpha : 0.0f, kFadeSeconds);
    } else {
        sprite->color.a = active ? kDimAlpha : 0.0f;
    }
}

}  // namespace vr

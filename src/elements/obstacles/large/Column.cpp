/*
 * Dresses a straight column as a candy cane: it picks the body sprite for the direction, throws
 * the chips of a hit and ends the column. The hooks are overrides for StraightColumn.
 * DressHeadAndBody hands its choice back through the inherited bodyRender and slidingBody, and
 * Preload warms the three effects that the other hooks show.
 */
#include "elements/obstacles/large/Column.h"

#include "app/AudioMgr.h"
#include "core/BoardKinds.h"
#include "elements/obstacles/large/LargeKindU.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace vr {

VR_REGISTER_COMPONENT(Column)

VR_BOARD_KIND(LargeElementType::WoodColumn, LargeElementType::WoodColumn, .folder = "WoodColumn/",
              .palette = "TapeMeasure")

namespace {

constexpr std::string_view kBodyBreakUpright = "CandyColumn/CandyColumnBody_BottomParticle_Break";
constexpr std::string_view kBodyBreakLying = "CandyColumn/CandyColumnBody_BottomParticle_Break2";
constexpr std::string_view kHeadBreak = "CandyColumn/CandyColumnHead_Break";
constexpr float kHeadOffset = 0.02f;

}  // namespace

void Column::DressHeadAndBody() {
    // Running right or up, the body is the mirrored one and the head faces the other way.
    const bool mirrored = directionType == DirectionType::Right || directionType == DirectionType::Up;
    SpriteRenderer* shown = mirrored ? body_L.Get() : body_R.Get();
    if (SpriteRenderer* hidden = mirrored ? body_R.Get() : body_L.Get()) hidden->GetNode().SetActive(false);
    if (shown) shown->GetNode().SetActive(true);
    // These two inherited fields must name the same sprite. Both become null when the chosen body
    // is not set.
    bodyRender = shown;
    slidingBody = shown ? &shown->GetNode() : nullptr;
    // Running up, for example, shows body_L, shifts head and main body by +0.02 and flips the head
    // with an x scale of -1; running left shows body_R with -0.02 and a scale of 1.
    const glm::vec3 offset{mirrored ? kHeadOffset : -kHeadOffset, 0, 0};
    if (Node* head = headObj.Get()) {
        head->SetLocalPosition(offset);
        head->SetLocalScale(glm::vec3(mirrored ? -1.0f : 1.0f, 1, 1));
        if (mirrored)
            if (auto* picture = head->GetInChildren<SpriteRenderer>(true)) picture->AddSortingOrder(1);
    }
    if (Node* main = mainBodyObj.Get()) main->SetLocalPosition(offset);
}

void Column::PlayBreakParticle() {
    const bool upright = directionType == DirectionType::Up || directionType == DirectionType::Down;
    LargeKindU::ShowEffect(upright ? kBodyBreakUpright : kBodyBreakLying, GetNode().WorldPosition());
    AudioMgr::PlaySound("LevelScene/Candy_Cane_Shrink_Start");
}

void Column::Finish() {
    if (Node* main = mainBodyObj.Get()) main->SetActive(false);
    LargeKindU::ShowEffect(kHeadBreak, GetNode().WorldPosition());
    // This comes last, since the effect above still needs the node's position.
    Destroyed_1();
}

void Column::Preload() {
    Super::Preload();
    LargeKindU::WarmEffect(kBodyBreakUpright);
    LargeKindU::WarmEffect(kBodyBreakLying);
    LargeKindU::WarmEffect(kHeadBreak);
}

}  // namespace vr

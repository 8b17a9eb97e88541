/*
 * Dresses a straight column as a pillar of ice and picks the chips for each slide. It has one body
 * for all directions, so DressHeadAndBody only hands that body to the inherited bodyRender and
 * slidingBody and sets the offsets. BreakName builds the effect names for both PlayBreakParticle
 * and Preload, which keeps the shown and the warmed names alike.
 */
#include "elements/obstacles/large/IceCrusher.h"

#include "app/AudioMgr.h"
#include "core/BoardKinds.h"
#include "elements/obstacles/LargeConfigs.h"
#include "elements/obstacles/large/LargeKindU.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

#include <fmt/format.h>

#include <string>

namespace vr {

VR_REGISTER_COMPONENT(IceCrusher)

VR_BOARD_KIND(LargeElementType::IceCrusher, LargeElementType::IceCrusher, .folder = "IceCrusher/",
              .goal = LevelCollectType::IceCrusher, .palette = "IceCrusher")

namespace {

constexpr std::string_view kBodyBreak = "IceCrusher/IceCrusherBody_BottomParticle_";
constexpr std::string_view kHeadBreak = "IceCrusher/IceCrusherHead_Break";
constexpr float kHeadOffset = -0.02f;

// The chips a slide throws: "V" for a column standing up, "H" lying, and smaller chips as it shortens.
std::string BreakName(DirectionType direction, int hp) {
    const bool upright = direction == DirectionType::Up || direction == DirectionType::Down;
    // Hit points of 7 or more give size 1, 5 and 6 give size 2, and 4 or fewer give size 3.
    const int size = hp > 6 ? 1 : hp >= 5 ? 2 : 3;
    return fmt::format("{}{}_Break{}", kBodyBreak, upright ? "V" : "H", size);
}

}  // namespace

void IceCrusher::Init(std::shared_ptr<LargeConfig> config) {
    // The cast has to come before the move below, which leaves config empty. mConfig is null when
    // the config is of another type.
    mConfig = std::dynamic_pointer_cast<IceCrusherConfig>(config);
    Super::Init(std::move(config));
}

void IceCrusher::DressHeadAndBody() {
    SpriteRenderer* body = body_SpriteRender.Get();
    if (body) body->GetNode().SetActive(true);
    bodyRender = body;
    slidingBody = body ? &body->GetNode() : nullptr;
    if (Node* head = headObj.Get()) head->SetLocalPosition({kHeadOffset, 0, 0});
    if (Node* main = mainBodyObj.Get()) main->SetLocalPosition({kHeadOffset, 0, 0});
}

void IceCrusher::PlayBreakParticle() {
    // Without a direction there is neither a standing nor a lying effect to choose, so only the
    // sound plays.
    if (directionType != DirectionType::None)
        LargeKindU::ShowEffect(BreakName(directionType, Hp()), GetNode().WorldPosition());
    AudioMgr::PlaySound("LevelScene/Candy_Cane_Shrink_Start");
}

void IceCrusher::Finish() {
    if (Node* main = mainBodyObj.Get()) main->SetActive(false);
    LargeKindU::ShowEffect(kHeadBreak, GetNode().WorldPosition());
    Destroyed_1();
}

void IceCrusher::Preload() {
    Super::Preload();
    for (DirectionType way : {DirectionType::Up, DirectionType::Left})
        for (int hp : {7, 5, 1}) LargeKindU::WarmEffect(BreakName(way, hp));
    LargeKindU::WarmEffect(kHeadBreak);
}

}  // namespace vr

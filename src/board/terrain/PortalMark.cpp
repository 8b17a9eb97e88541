#include "board/terrain/PortalMark.h"

#include "board/grid/MapU.h"
#include "board/level/LevelConfig.h"
#include "board/terrain/PortalConfig.h"
#include "core/DirectionTurn.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

#include <array>

namespace vr {

VR_REGISTER_COMPONENT(PortalMark)

namespace {

// The ring's colour for each pair in turn; the first is the pictures' own.
constexpr std::array<std::string_view, 4> kPairColours = {"", "Amber", "Violet", "Rose"};

}  // namespace

void PortalMark::Show(int cell, bool exit, int pairIndex, DirectionType way) {
    tileIndex = cell;
    isExit = exit;
    pair = pairIndex;
    facing = way;
    Node& node = GetNode();
    if (auto* ring = node.GetInChildren<SpriteRenderer>()) ring->picture = PictureOf(exit, pairIndex);
    // The pictures are drawn for pieces travelling downwards, as they do when the record names no straight way.
    const DirectionType shown = DirectionTurn::IsStraight(way) ? way : DirectionType::Down;
    // An entry's ring lies on the edge the pieces leave by; an exit's on the edge they come in by, behind them.
    const float side = exit ? -kEdgeOffset : kEdgeOffset;
    node.SetLocalRotation(DirectionTurn::Degrees(DirectionType::Down, shown));
    node.SetWorldPosition(MapU::GetTilePosition(cell) + DirectionTurn::Step(shown) * side);
}

std::string PortalMark::PictureOf(bool exit, int pairIndex) {
    const auto colours = static_cast<int>(kPairColours.size());
    const std::string_view colour = kPairColours[static_cast<size_t>(((pairIndex % colours) + colours) % colours)];
    return std::string(exit ? "art/board/PortalSpout" : "art/board/PortalMouth") + std::string(colour);
}

void PortalMark::MarkLevel(const LevelConfig& level, const std::function<Node*()>& take) {
    int pairIndex = 0;
    for (const auto& portal : level.portalConfigList) {
        if (!portal) continue;
        auto enter = level.GetTileConfig(portal->enterElementIndex);
        auto exit = level.GetTileConfig(portal->exitElementIndex);
        if (!enter || !exit) continue;
        if (Node* node = take())
            if (auto* mark = node->Get<PortalMark>())
                mark->Show(portal->enterElementIndex, false, pairIndex, enter->moveToDirection);
        if (Node* node = take())
            if (auto* mark = node->Get<PortalMark>())
                mark->Show(portal->exitElementIndex, true, pairIndex, exit->moveFromDirection);
        ++pairIndex;
    }
}

}  // namespace vr

/*
 * Matches hits on the umbrella to its coloured flags and sets off the board-wide blast at the end.
 * A match beside it comes in through BeSideAttacked2, which leaves the chosen flag in
 * waitRemoveObj for BeAttacked to take down. A hit without such a choice takes the front flag of
 * flagList. Awake keeps the full set of flags, from which OnEnable rebuilds the list on each
 * reuse.
 */
#include "elements/obstacles/large/ExplodeUmbrella.h"

#include "core/BoardKinds.h"
#include "elements/main/PieceU.h"
#include "engine/scene/Node.h"
#include "play/specials/MapBombU.h"

#include <algorithm>
#include <string>

namespace vr {

VR_REGISTER_COMPONENT(ExplodeUmbrella)

VR_BOARD_KIND(LargeElementType::ExplodeUmbrella4, LargeElementType::ExplodeUmbrella6, .folder = "ExplodeUmbrella/",
              .palette = "ExplodeUmbrella")

namespace {

constexpr int R = static_cast<int>(ElementColorType::Red), G = static_cast<int>(ElementColorType::Green),
              B = static_cast<int>(ElementColorType::Blue), Y = static_cast<int>(ElementColorType::Yellow);

std::vector<int> ColoursOf(LargeElementType type) {
    switch (type) {
        case LargeElementType::ExplodeUmbrella4:
            return {R, G, B, Y};
        case LargeElementType::ExplodeUmbrella6:
            return {R, G, Y, R, G, Y};
        default:
            return {};
    }
}

}  // namespace

void ExplodeUmbrella::Awake() {
    Super::Awake();
    // The copy has to be made before the first hit, because TakeDown erases from flagList and
    // OnEnable can restore just what was saved here.
    allFlags_ = flagList;
}

void ExplodeUmbrella::OnEnable() {
    Super::OnEnable();
    flagList = allFlags_;
    waitRemoveObj = {};
    for (const auto& flag : flagList)
        if (Node* node = flag.Get()) node->SetActive(true);
}

void ExplodeUmbrella::Init(std::shared_ptr<LargeConfig> config) {
    Super::Init(config);
    const auto* record = dynamic_cast<const ExplodeUmbrellaConfig*>(config.get());
    // A config of another type, or a null one, makes the cast null, and the element's own
    // largeType then picks the colours.
    colorList = ColoursOf(record ? record->umbrellaType : largeType);
}

void ExplodeUmbrella::Preload() { Super::Preload(); }

Ref<Node> ExplodeUmbrella::FlagOf(int matchColorType, int matchColorType2) const {
    const std::string first = std::to_string(matchColorType), second = std::to_string(matchColorType2);
    // List order decides, not the order of the arguments: for colours 1 and 2, a flag named 2 that
    // hangs earlier in the list wins over a later 1.
    for (const auto& flag : flagList)
        if (const Node* node = flag.Get(); node && (node->Name() == first || node->Name() == second)) return flag;
    return {};
}

void ExplodeUmbrella::BeSideAttacked(int atkedElementIndex, int matchColorType) {
    BeSideAttacked2(atkedElementIndex, matchColorType, matchColorType);
}

void ExplodeUmbrella::BeSideAttacked2(int atkedElementIndex, int matchColorType, int matchColorType2) {
    Ref<Node> flag = FlagOf(matchColorType, matchColorType2);
    if (!flag.Get()) return;
    waitRemoveObj = flag;
    // The call is qualified on purpose: this class's own BeSideAttacked forwards to this method,
    // so a virtual call would recurse without end.
    ElementSprite::BeSideAttacked(atkedElementIndex, matchColorType);
    // A hit the cell refused takes no flag down.
    waitRemoveObj = {};
}

void ExplodeUmbrella::TakeDown(const Ref<Node>& flag) {
    if (Node* node = flag.Get()) node->SetActive(false);
    // The argument must not refer to an entry of flagList itself, since erasing shifts the entries
    // while it still compares against it. BeAttacked passes a local copy.
    std::erase(flagList, flag);
}

// An umbrella whose flags are all down (a template with fewer flags than hit points) still takes its hits.
void ExplodeUmbrella::BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool) {
    if (PieceU::RefuseSpentHit(*this)) return;
    Ref<Node> flag = waitRemoveObj.Get() ? waitRemoveObj : (flagList.empty() ? Ref<Node>() : flagList.front());
    waitRemoveObj = {};
    if (flag.Get()) TakeDown(flag);
    Super::BeAttacked(atkedElementIndex, delay, attackGroundAndAppend, false);
}

void ExplodeUmbrella::Destroyed() {
    // Cell and position are read before the base tears the element down, so the blast does not
    // depend on what is left afterwards.
    const int col = Col(), row = Row();
    const glm::vec3 at = GetNode().WorldPosition();
    Super::Destroyed();
    MapBombU::BombAll(col, row, at, this, false, true);
}

}  // namespace vr

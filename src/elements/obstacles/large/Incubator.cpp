/*
 * Shows the stages of a hatching box and, once it is destroyed, picks the cells its penguins fly
 * to. ShowHp selects the idle clip, the click clip, the hit sound and the numbered break effect.
 * Destroyed lets the base finish first, then sends one penguin to each cell that
 * ChoosePenguinTiles returns. That choice works on a shrinking list of candidates: target areas
 * claim their cells first, and the rest fill up row by row.
 */
#include "elements/obstacles/large/Incubator.h"

#include "app/AudioMgr.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "board/level/TargetArea.h"
#include "core/BoardKinds.h"
#include "core/RandomU.h"
#include "elements/main/PieceU.h"
#include "elements/obstacles/large/LargeKindU.h"
#include "elements/obstacles/large/LargeSpriteU.h"
#include "play/AreaTargetU.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/pools/TilePool.h"

#include <algorithm>
#include <map>
#include <string>

namespace vr {

VR_REGISTER_COMPONENT(Incubator)

VR_BOARD_KIND(LargeElementType::BirdNest, LargeElementType::BirdNest, .folder = "Incubator/", .art = {"Incubator"},
              .goal = LevelCollectType::Incubator, .goalPicture = "Incubator1", .unlockPicture = "Incubator",
              .palette = "Incubator")

namespace {

bool Has(const std::vector<int>& list, int value) { return std::ranges::find(list, value) != list.end(); }

void Remove(std::vector<int>& list, int value) { std::erase(list, value); }

// The tiles of the area that are still candidates, in the area's order and without repeats; taken out of the
// candidates.
std::vector<int> Claim(const std::vector<int>& area, std::vector<int>& candidates) {
    std::vector<int> claimed;
    for (int cell : area)
        if (Has(candidates, cell) && !Has(claimed, cell)) claimed.push_back(cell);
    for (int cell : claimed) Remove(candidates, cell);
    return claimed;
}

}  // namespace

void Incubator::UpdateElementSprite() {
    const int shown = ShowHp();
    // Values outside 1 to 4 fall back to the clip of the untouched box.
    PlayAnimation(shown >= 1 && shown <= 4 ? "idle" + std::to_string(shown) : std::string("idle5"));
}

void Incubator::PlaySound_BeAttacked() {
    switch (ShowHp()) {
        // The cases are the hit points left after the hit, so 4 is the first door of a five-point
        // box and 0 the end of the box.
        case 4:
            AudioMgr::PlaySound("LevelScene/Incubator_Door_Break1");
            break;
        case 3:
            AudioMgr::PlaySound("LevelScene/Incubator_Door_Break2");
            break;
        case 2:
        case 1:
            AudioMgr::PlaySound("LevelScene/Incubator_Egg_Break");
            break;
        case 0:
            AudioMgr::PlaySound("LevelScene/Incubator_Penguin_BoxBreak");
            break;
        default:
            break;
    }
}

void Incubator::Preload() {
    Super::Preload();
    // Warms the numbers 1 up to the full hit points, the range that BeAttacked draws its effect
    // number from.
    LargeKindU::WarmNumberedEffects(kBreak, Excel_MaxHp());
    TilePool* pools = TilePool::Instance();
    if (!pools) return;
    pools->SetFlexPrefabsPool(static_cast<int32_t>(FlexElementType::Bird));
    if (LevelTargetUI::GetLevelTargetIndex(LevelCollectType::Bird) != -1)
        pools->SetCollectTargetPool(static_cast<int32_t>(LevelCollectType::Bird));
}

void Incubator::OnTouchClick() {
    const int shown = ShowHp();
    PlayAnimation(shown >= 1 && shown <= 4 ? "Click" + std::to_string(shown) : std::string("Click5"));
    AudioMgr::PlaySound("LevelScene/Incubator_Door_Click");
    AddOrder_ByClick(0.5f);
}

void Incubator::BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool) {
    if (PieceU::RefuseSpentHit(*this)) return;
    // The number is read before the base handles the hit, so a box with 5 points shows effect 5
    // first and effect 1 last.
    LargeKindU::ShowEffect(kBreak, ShowHp(), LargeSpriteU::GetElementPos(tileIndex, 2, 2));
    Super::BeAttacked(atkedElementIndex, delay, attackGroundAndAppend, false);
    OnTouchClick();
}

void Incubator::Destroyed() {
    Super::Destroyed();
    const std::vector<int> targets = ChoosePenguinTiles();
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic) return;
    for (int cell : targets) logic->CreatePenguin(tileIndex, cell);
}

std::vector<int> Incubator::ChoosePenguinTiles() const {
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic || !logic->levelConfig) return {};
    std::vector<int> candidates = AreaTargetU::GetNormalJewel_IndexList();
    // The incubator's own cells are added by hand, so that penguins may also land where the box
    // stood.
    for (int cell : areaIndexList) candidates.push_back(cell);

    const auto& areas = logic->levelConfig->incubatorTargetAreaDic;
    std::vector<int> first = AreaTargetU::GetTargetAreaList(areas, TargetAreaType::FirstArea);
    std::vector<int> second = AreaTargetU::GetTargetAreaList(areas, TargetAreaType::SecondArea);
    const std::vector<int> except = AreaTargetU::GetTargetAreaList(areas, TargetAreaType::ExceptArea);
    // Claim keeps the order of the area it is given, so shuffling beforehand is what makes the
    // choice within an area random.
    RandomU::Shuffle(first);
    RandomU::Shuffle(second);
    // Excepted cells must go before the areas claim theirs; a cell that lies in both lists is then
    // no longer a candidate and cannot be claimed.
    for (int cell : except) Remove(candidates, cell);
    std::vector<int> targets = Claim(first, candidates);
    // A cell in both areas went to the first claim and has left the candidates, so it is not
    // claimed twice.
    const std::vector<int> secondClaimed = Claim(second, candidates);

    // With hardly any cell left, the incubator's own cells take the penguins.
    if (candidates.size() <= 2)
        for (int cell : areaIndexList)
            if (!Has(candidates, cell)) candidates.push_back(cell);
    RandomU::Shuffle(candidates);
    // The map sorts the rows by number, while the cells within a row keep their shuffled order.
    std::map<int, std::vector<int>> byRow;
    for (int cell : candidates) {
        std::vector<int>& row = byRow[TileU::GetRow(cell)];
        if (!Has(row, cell)) row.push_back(cell);
    }

    targets.insert(targets.end(), secondClaimed.begin(), secondClaimed.end());
    // Cutting from the end favours the first area: two cells from the first and four from the
    // second leave both of the first and one of the second.
    if (targets.size() > kPenguins) targets.resize(kPenguins);
    // Runs when the areas gave fewer than three cells. With two claimed, one more comes from the
    // lowest-numbered row that has a candidate. If the candidates run out, fewer than three
    // penguins fly.
    if (targets.size() <= 2)
        for (const auto& [row, cells] : byRow) {
            for (int cell : cells) {
                if (targets.size() >= kPenguins) break;
                targets.push_back(cell);
            }
            if (targets.size() >= kPenguins) break;
        }
    return targets;
}

}  // namespace vr

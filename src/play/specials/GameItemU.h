// The boosters of a level: the ones used on the board during play, and the ones chosen before the level that are
// placed on the board as it starts.
//
// While an in-level booster is selected the level hands the pointer to UseGameItem each frame: a press on the board
// picks the target cell, the booster's rules may refuse it (the booster then stays selected), and an accepted target
// starts the booster and spends one use. A press off the board puts the booster down unspent. The glove needs two
// neighbouring cells, picked by two taps or by pressing one and dragging onto the other, and marks the first pick and
// the cells it may swap with.
#pragma once
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

#include <vector>

namespace vr {

class ElementSprite;
class LevelBoosterButton;
class Node;
struct RewardConfig;

struct GameItemU {
    // The in-level boosters' item ids.
    static constexpr int kHammer = 11;
    static constexpr int kArrow = 12;
    static constexpr int kCannon = 13;
    static constexpr int kGlove = 14;
    // The level-start boosters' item ids.
    static constexpr int kStartRocket = 21;
    static constexpr int kStartBomb = 22;
    static constexpr int kStartColor = 23;
    static constexpr int kStartPlane = 24;

    // The glove's picks in order (none, one or two cells), its marks, and whether the pointer is held down.
    static std::vector<int>& exchangeIndexList();
    static std::vector<Ref<Node>>& exchangeTargetEffectList();
    static Ref<Node>& exchangeSelectEffect();
    static bool& isMapDraging();
    // Forgets a pick and its marks left over from an earlier level; the level calls it as its board is built.
    static void ResetLevel();

    // One frame of the selected booster's input.
    static void UseGameItem(LevelBoosterButton& button);
    // The glove may pick up the piece on the cell.
    static bool CheckItemExchangable(int tileIndex, bool isFirst);
    // The glove may swap the piece with the one on the cell: a side-by-side neighbour.
    static bool CheckItemExchange(const ElementSprite* firstElement, int toTileIndex);
    // Marks the piece picked first and each neighbour it may be swapped with; and takes the marks away.
    static void ShowItemExchangeEffect(const ElementSprite& element);
    static void HideItemExchangeEffect();

    // Places the chosen level-start boosters and the winning streak's rewards on the board, then tells the level
    // they are in place (LevelLogic::isGameStartItemReady). Runs on the level controller.
    static Routine UseStartItem();
    // Turns one plain piece per item into its special, with the drop-in effect; false, placing nothing, for an
    // empty list or too few plain pieces.
    static bool UseStartItem_Normal(const std::vector<int>& itemList);
    // The same for boosters that come during play (a continue bought with coins): those that find too few plain
    // jewels now wait with the start boosters and are placed after a later move. False when they wait.
    static bool UseStartItem_NormalOrKeep(const std::vector<int>& itemList);
    // Chooses the pieces for the streak's items and hands them to the level screen's show; false when none.
    static bool UseStartItem_WinningStreak(const std::vector<RewardConfig>& rewards);
    // Turns the piece into the special of the item: rowAndCol 0 a row rocket, 1 or more a column rocket, -1 either.
    static void CreateStartItem(ElementSprite* elementSprite, int itemId, bool isGen, bool isStreak, int rowAndCol);

private:
    static bool PickForGlove(LevelBoosterButton& button, int tileIndex);
    static void Activate(LevelBoosterButton& button, int tileIndex);
    static void PutDown();
    static void DragGlove(LevelBoosterButton& button, int tileIndex);
    static bool IsOneKind(const ElementSprite* a, const ElementSprite* b);
    // The start boosters' pieces: one per item, preferring those no special-making swap needs; empty when too few.
    static std::vector<ElementSprite*> ChooseStartPieces(size_t count, bool streak);
};

}  // namespace vr

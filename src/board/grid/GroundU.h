// The ground layer of a cell by kind: blankets, carpets and flower floors. The functions that need a cell are
// marked; the others answer false or none for an index without one.
#pragma once

namespace vr {

class Blanket;
class Carpet;
class FlowerFloor;

struct GroundU {
    // Needs a cell.
    static bool IsBlanket(int tileIndex);
    // The blanket when it shows at least showHp hit points; needs a cell.
    static Blanket* GetBlanket(int tileIndex, int showHp);
    static void AddBlanket(int tileIndex, Blanket* woolen);
    static void RemoveBlanket(int tileIndex);

    static bool IsCarpet(int tileIndex);
    static Carpet* GetCarpet(int tileIndex);
    static void AddCarpet(int tileIndex, Carpet* carpet);
    // Nothing to do; the clearing paths call it.
    static void preRefreshCarpet(int tileIndex, int newAddCarpeitTileIndex);

    // A live flower floor.
    static bool IsFlowerFloor(int tileIndex);
    static FlowerFloor* GetFlowerFloorSprite(int tileIndex);
    static void AddLuckyCloverLeaf(int tileIndex, FlowerFloor* flowerFloor);
    static void RemoveLuckyCloverLeaf(int tileIndex);
    // Asks every flower floor of the level to redraw its frame.
    static void refreshFlowerFloorFrame();
    // Asks the flower floors on the four side neighbours to redraw theirs.
    static void refreshRoundFlowerFloorFrame(int tileIndex);
};

}  // namespace vr

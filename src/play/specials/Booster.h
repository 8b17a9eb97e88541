// The four boosters the player spends on the board during a level: the hammer smashes one cell, the row arrow sweeps
// a row from left to right, the column cannon fires up a column from the bottom, and the glove swaps two neighbouring
// pieces whether they match or not. One object serves one use; it lives on in the callbacks of that use and is
// dropped with the last of them. A use never costs a move.
//
// Every hit goes through the board's two phases: reserved at once (PreSubHp), landed when the visual reaches the cell.
// A late step compares the piece's returnToPoolTimes with the one it recorded, so a piece recycled meanwhile is not
// struck by mistake.
#pragma once
#include "elements/ElementLife.h"
#include "engine/scene/Ref.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace vr {

class ElementSprite;
class Node;

class Booster : public std::enable_shared_from_this<Booster> {
public:
    virtual ~Booster() = default;
    // Starts the use on the cell; buttonPosition is the booster button's world point on the interface. The board
    // counts as busy from here until the level finds it settled.
    void ActiveBooster(int tileIndex, glm::vec3 buttonPosition);

protected:
    virtual void activeBooster(int tileIndex, glm::vec3 buttonPosition) = 0;
};

class HammerBooster final : public Booster {
public:
    // Seconds from the tap to the hammer's arrival, and from its arrival to the strike.
    static constexpr float kFlyTime = 0.5f;
    static constexpr float kStrikeDelay = 0.7f;

protected:
    void activeBooster(int tileIndex, glm::vec3 buttonPosition) override;

private:
    void Strike(int tileIndex);
    Ref<ElementSprite> target;
    int targetPoolTimes = 0;
    bool reserved = false;
    Ref<Node> visual;
};

// One cell of a sweep: the cell (-1 for one passed over) and the piece whose hit is reserved there, if any.
struct BoosterSweepEntry {
    int tileIndex = -1;
    Ref<ElementSprite> piece;
    int poolTimes = 0;
};

// The row arrow and the column cannon share their sweep; they differ in direction, timing and visual.
class LineBooster : public Booster {
public:
    int startTileIndex = 0;

protected:
    // The hit list of the cells in sweep order, reserving what it can.
    std::vector<BoosterSweepEntry> BuildHitList(const std::vector<int>& cells);
    // Runs the sweep from entry `next`, one cell per wait.
    void Sweep(const std::shared_ptr<std::vector<BoosterSweepEntry>>& list, size_t next, bool carpet);
    // The pieces beside the swept cell flinch away from it and come back.
    void Nudge(int tileIndex) const;

    virtual bool IsRow() const = 0;
    virtual float CellWait() const = 0;
    // The drop hold of a struck piece's cell, from now.
    virtual float DropHoldUntil() const = 0;
    virtual const char* RecycledLog() const = 0;
};

class HBooster final : public LineBooster {
public:
    static constexpr float kFirstCellWait = 12 * (1.0f / 60.0f);
    static constexpr float kCellWait = 0.037f;

protected:
    void activeBooster(int tileIndex, glm::vec3 buttonPosition) override;
    bool IsRow() const override { return true; }
    float CellWait() const override { return kCellWait; }
    float DropHoldUntil() const override;
    const char* RecycledLog() const override;
};

class VBooster final : public LineBooster {
public:
    static constexpr float kAimWait = 0.15f;
    static constexpr float kFireWait = 0.1f;
    static constexpr float kCellWait = 0.035f;

protected:
    void activeBooster(int tileIndex, glm::vec3 buttonPosition) override;
    bool IsRow() const override { return false; }
    float CellWait() const override { return kCellWait; }
    float DropHoldUntil() const override { return sweepStart + 1.0f / 3.0f; }
    const char* RecycledLog() const override;

private:
    void StartClear(int row, int col);
    float sweepStart = 0;
};

class ExchangeBooster final : public Booster {
public:
    // The first two cells of the glove's pick list.
    explicit ExchangeBooster(const std::vector<int>& exchangeList);
    int tileIndex1 = -1;
    int tileIndex2 = -1;

    // The glove shows two pieces of one kind trading places and takes the swap back; nothing on the board changes.
    static void PlayExchangeFalse(int tileIndex1, int tileIndex2);

protected:
    void activeBooster(int tileIndex, glm::vec3 buttonPosition) override;

private:
    // A piece that goes back to its pool before the swap lands (a blast took it) is left out of it.
    void Exchange(ElementLife<> piece1, ElementLife<> piece2);
    void Finish(ElementLife<> piece1, ElementLife<> piece2);
    Ref<Node> animation;
};

}  // namespace vr

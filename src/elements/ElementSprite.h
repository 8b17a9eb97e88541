// The base of every element kind placed on a cell: the main-layer pieces, the obstacles and the layer elements. It
// binds the element to its cell and carries what play reads of it: whether it moves, swaps or falls, and how many
// locks are held on it.
//
// Damage comes in two phases. Whoever decides a hit reserves it with PreSubHp on the first layer of the cell that
// can take it (sky, cover, surround, then the element itself): that layer's Hp drops by one and the element's
// LockCount rises by one. The hit lands later (BeAttacked on the element, or the layer's own landing), which lowers
// ShowHp and releases the lock. While LockCount is above 0 the element is not idle, cannot fall, cannot be swapped
// and cannot be picked up by a touch.
//
// The fall: the refill names the element's next cell with AddTargetMovePoint; the element then moves itself every
// frame (in slices of at most 1/60 s, at most ten a frame), asks the refill for the cell after while it moves, hands
// over the cells it passes and lands with a bounce, or a sway after a diagonal step, played on its "root" child.
// A step from a portal's entry to its exit is as long as a step to the next cell: the element sinks out through the
// entry's far edge for the first half, shrinking so that it never reaches past that edge, and rises in through the
// exit's near edge for the second; it is never drawn between the two cells.
//
// A pooled element is only inactive: delayed actions that captured one compare returnToPoolTimes, which rises at
// every hand-back, and do nothing when it changed.
#pragma once
#include "core/BoardOrder.h"
#include "elements/BaseElement.h"
#include "engine/anim/Tweens.h"

#include <memory>
#include <vector>

namespace vr {

class Node;
class Tile;
class SkySprite;
struct MatchLine;

class ElementSprite : public BaseElement {
    VR_COMPONENT(ElementSprite, BaseElement)
public:
    // The goal kind the element counts for; None for none. Set on the template.
    LevelCollectType collectType = LevelCollectType::None;
    VR_FIELDS(collectType)

public:
    // --- Binding ------------------------------------------------------------------------------------------------
    // The cell the element belongs to (row * 1000 + column).
    int tileIndex = 0;
    // In a swap.
    bool isExchanging = false;
    // This piece of a match becomes the new special.
    bool isMainElementWhenGenSpecial = false;
    // A special made by the end-of-level bonus.
    bool isFinishRewardElement = false;
    // The match lines through the element, as the last detection found them.
    std::shared_ptr<MatchLine> hMatchLine;
    std::shared_ptr<MatchLine> vMatchLine;
    // For the two specials of a swap combo: the cell the element left in the swap; -1 otherwise.
    int changeWithElementIndex = -1;
    // Made by a colour-ball combo.
    bool isSpecialCreateByColor = false;
    // The cells the bombs of one colour-ball run have hit already, shared by those bombs.
    std::shared_ptr<std::vector<int>> allSpecialBombCreateByColorDestroy;
    // A plane has chosen the element as its target.
    bool isPlaneLock = false;
    // Planes aiming at the element now.
    int lockedByPlaneCount = 0;
    // Met once already while a whole-board blast sorts out its one-hit-a-blast pieces.
    bool removeDuplicateFlag = false;
    // Set by the refill while the element takes part in it.
    bool IsReparing = false;
    // A spawner that has given out its last item: it refuses hits and moves.
    bool IsSpawnFinish = false;
    // Releases counted since the last tap action, and the cell of the last tap.
    int pressCount = 0;
    int clickElementIndex = 0;
    // Running number given at creation, for log texts.
    int obIdx = 0;
    // Objects that travel with the element while it falls (an ice cube around it).
    std::vector<Ref<ElementSprite>> dropBindObjList;
    // Hand-backs to the pool so far.
    int returnToPoolTimes = 0;

    // --- Fall ---------------------------------------------------------------------------------------------------
    // Units per second (a cell is 1.16 units).
    float speed = 0;
    // Factor on the acceleration and on the previous speed.
    float speedScale = 1.0f;
    bool isDropMoving = false;
    // LeftDown or RightDown after a diagonal step, else None: the landing sways that way.
    DirectionType dropEndDir = DirectionType::None;
    // Landing bounce depth, bounce time, sway angle and sway time: add + multi * (speed - 6).
    float DropPosMultiParam = 0, DropPosAddParam = 0;
    float DropPosTMultiParam = 0, DropPosTAddParam = 0;
    float DropRotateMultiParam = 0, DropRotateAddParam = 0;
    float DropRotateTMultiParam = 0, DropRotateTAddParam = 0;
    // The running landing animation.
    Sequence dropSequence;
    // The child named "root" that the landing moves and turns.
    Ref<Node> dropAnimRoot;

    // Sets the resting speed and the landing parameters.
    ElementSprite();

    // --- Lifecycle ----------------------------------------------------------------------------------------------
    // Warms the pools the element will use before play.
    virtual void Preload();
    // Binds the element to its cell and shows it. Kinds read their configuration here.
    virtual void Init(int tileIndex);
    // The level editor's preview.
    virtual void Init_Edit(int /*tileIndex*/, Node* /*elementObj*/) {}
    // Called after board construction has placed the element.
    virtual void UpdateSortingOrder() {}
    // Clears locks and fall state; runs at every take from and every hand-back to the pool.
    void ResetElementData();
    void MarkDestryAndReturnPool() override;

    // --- Where and what -----------------------------------------------------------------------------------------
    // False once the level controller registered the element as its cell's; true when it was replaced or removed,
    // or taken off its cell for a while. A guest refuses reservations and its Destroyed leaves the cell alone.
    bool IsGuest() const { return _isGuest; }
    void IsGuest(bool value);
    int Row() const;
    int Col() const;
    // A jewel (1 to 5) or a puzzle piece (10 to 14).
    bool IsFiveColorType() const;
    // On a carpet, or a special swapped off one.
    virtual bool IsCarpet() const;
    // Keeps plane targeting from adding the ground's weight and that of the pieces above.
    virtual bool IgnoreAddWidget() const { return false; }

    // --- Status -------------------------------------------------------------------------------------------------
    // Idle and CanDrop are inline: the refill pass asks them of every resting piece.
    bool IsStatus_Idle() const { return !IsMoving() && !isExchanging && LockCount() < 1; }
    bool IsStatus_CanMove() const;
    bool IsStatus_CanDrop() const { return excel.isDropable == 1 && LockCount() <= 0 && !isExchanging && Hp() != 0; }
    bool IsStatus_CanExchange() const;
    bool IsStatus_CanBeAttack() const;
    virtual bool IsHp_CanBeAttack(bool isSide) const;
    virtual bool IsShowHp_CanBeAttack() const;
    bool Excel_IsCanBeSide() const override;

    // --- Locks --------------------------------------------------------------------------------------------------
    virtual int LockCount() const { return _lockCount; }
    // Stores max(value, 0).
    virtual void LockCount(int value);
    bool LockedByColorBall() const { return lockedByColorBall; }
    void LockedByColorBall(bool value) { lockedByColorBall = value; }

    // --- Damage -------------------------------------------------------------------------------------------------
    // Reserves a hit on the first layer of the cell that can take it; -1 is the element's own cell.
    bool PreSubHp(int tileIndex, bool isSide);
    // The side hits a matched element deals its neighbours; the lists de-duplicate within one clear.
    virtual void AttackSide(std::vector<Ref<ElementSprite>>* /*removeDuplicateList*/,
                            std::vector<Ref<SkySprite>>* /*removeSkySpritesDuplicateList*/, int /*matchColorType*/) {}
    // A match beside the element: reserved and landed at once.
    virtual void BeSideAttacked(int atkedElementIndex, int matchColorType);
    virtual void BeSideAttacked2(int atkedElementIndex, int matchColorType, int /*matchColorType2*/) {
        BeSideAttacked(atkedElementIndex, matchColorType);
    }
    // The landing of a hit: ShowHp - 1, and at 0 the element leaves (after delay when it is above 0).
    virtual void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched);
    // Takes the element off the board and back to its pool.
    virtual void Destroyed();
    // Counts the element for its goal and flies its icon.
    virtual void Collected();
    // Hands the element to a board collector that wants its kind; false when none does.
    bool CheckIsCollectedByElement();
    virtual bool UseBaseRemoveDeleyDropTime() const { return true; }
    // How long the emptied cell waits before it refills.
    virtual float RemoveDeleyDropTime() const { return 0.0f; }
    virtual float CollectedScale() const { return 0.62f; }
    // Where the goal icon starts its flight, from the element's position.
    virtual glm::vec3 CollectedIconOffset() const { return glm::vec3(0.0f); }
    // How much a plane wants to hit this element.
    virtual int GetPlaneTargetWeight(int targetIndex);

    // --- Taps ---------------------------------------------------------------------------------------------------
    void PressDown() { OnPressDown(); }
    void PressHold() { OnPressHold(); }
    void PressUp(int clickTileIndex);
    // A touch on an element that cannot be selected.
    void TouchClick(int downIndex);
    // A rocket, bomb, plane or colour ball: fires on a tap.
    bool IsCanClickToActive() const;
    // The tap action: a special fires alone, costing a move.
    void PressUpClick(int clickElementIndex);
    virtual void OnPressDown() {}
    virtual void OnPressHold() {}
    virtual void OnPressUp() {}
    virtual void OnTouchClick();

    // --- Fall ---------------------------------------------------------------------------------------------------
    bool IsMoving() const { return _isMoving; }
    // A change to false asks for a match check.
    void IsMoving(bool value);
    bool IsHidden() const { return _isHidden; }
    void IsHidden(bool value);
    int CurrentMovePointIndex() const { return _currentMovePointIndex; }
    void CurrentMovePointIndex(int value) { _currentMovePointIndex = value; }
    int NextMovePointIndex() const { return nextMovePointIndex; }
    void NextMovePointIndex(int value) { nextMovePointIndex = value; }
    // The next cell of a fall; newBindObjList, when given, replaces the carried objects as the fall starts.
    void AddTargetMovePoint(int targetTileIndex, bool isOblique, const std::vector<Ref<ElementSprite>>* newBindObjList);
    // Asks the refill for the element's next cell.
    void CheckMove();
    void StopMoveTweenAnim();
    // Makes the object the only one carried.
    void SetBirthBind(ElementSprite* dropBindObject);
    // Advances the fall by delta seconds, as frames would.
    void BirthCompensateT(float delta);
    void SetBirthSpeed(float birthSpeed) { speed = birthSpeed; }
    void resetDefaultSpeedScale() { speedScale = 1.0f; }
    void ChangeSpeedWhileMoveUp(float elementSpeedScale) { speedScale = elementSpeedScale; }
    void SetExchanging(bool changing);
    // The scale pulse of a swap; exchangeTime 0 or below is the swap's own time.
    void ShowSwapScale(bool start, int layer, float scale, float exchangeTime);
    // Hides an element placed under a sky other than a cloud while the board is built.
    void InitSkyCoverHidden();
    virtual void MoveBegin();
    virtual void OnDropingToIndexChanged();
    virtual void PlayMoveBeginAnim() {}
    virtual void PlayMoveEndAnim();
    virtual void DropEndShakeMove();
    virtual void BirthStopAnim();
    virtual void BirthRecoverAnim();
    // The carried object leaves its cell's registry, and joins the cell its carrier reached.
    virtual void RemoveByDropBind() {}
    virtual void ChangeByDropBind(int /*dropingToIndex*/) {}
    virtual void OnSetHidden(bool hide);

    // Developer builds, every frame: reports locks, hit points and moves that stay wrong for too long. What it
    // watches wakes a resting element.
    void UpdateDebug();
    // Shown inside another element (the special in an open clockwork box): a part of that element's picture, which
    // belongs to no cell for as long as the holder keeps it, not a piece lost on its way between cells.
    bool HeldByAnother() const;
    // Its Update would change nothing until something wakes it: it is not falling, and the watchdog has nothing to
    // watch. A kind whose Update does nothing more may rest then.
    bool HasNothingToUpdate() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;
    // Whether the element leaves the frame loop once HasNothingToUpdate holds, until something wakes it. A kind that
    // overrides Update with work of its own, or that rests by a rule of its own, answers false.
    virtual bool RestsWhenStill() const { return true; }

    // The landing.
    void MoveEnd();

private:
    void DropStep(float dt);
    // Moves towards the current point by up to distance, through a portal when the step is one; the distance
    // actually moved.
    float MoveTowardsPoint(float distance);
    float MoveThroughPortal(float distance, const Tile& entry, const Tile& exit);
    // The entry of a portal whose exit is the current point, when the element stands at that entry.
    const Tile* PortalEntryOfStep() const;
    // The board-local centre of a cell that the fall steps towards, kept for the last cell asked: a falling piece
    // asks for its point every frame. The level's size, which the centre depends on, stands from a take from the
    // pool to the hand-back, and a take forgets the point.
    glm::vec3 PointOf(int cell);
    void ShowPortalShrink(float scale);
    void PlaceCarried(glm::vec3 localPosition);
    void EndFall();
    void Sway(float sign, float angle, float duration, float depth);

    int _lockCount = 0;
    bool lockedByColorBall = false;
    bool _isMoving = false;
    bool _isHidden = false;
    bool _isGuest = false;
    int _currentMovePointIndex = -1;
    int nextMovePointIndex = -1;
    // How far the element has gone along its step through a portal, from the entry's centre; 0 off such a step.
    float portalTravelled = 0.0f;
    bool pointKept_ = false;
    int pointCell_ = 0;
    glm::vec3 point_{};

    // Developer watchdog: when each condition began (0 while it does not hold).
    float debugLockSince_ = 0, debugHpApartSince_ = 0, debugMoveSince_ = 0, debugOffBoardSince_ = 0;
};

}  // namespace vr

// The toy train: cars on a rail of board cells from a start cell to an end cell, the engine on the end cell, and
// more cars waiting in a tunnel behind the start cell, their number on its sign. Every hit through any of its cells
// queues one step; at each step the whole train rolls one cell on. The first step takes the engine out through the
// end tunnel; every later one takes out one car, which counts for the goal, while waiting cars come out of the start
// tunnel one a step. Once no car waits, the cells behind the last car are given back to the board one a step, and
// the train is gone when its last car has left.
//
// A step waits for the last tap's or hit's hold (0.25 s), then 0.12 s more, and lasts 0.1333 s; steps queued
// meanwhile follow without a pause. The cars are laid out every frame of a step from the step's progress; a car
// coming out of (or going into) a tunnel is clipped at the tunnel's mouth by a mask of its own.
#pragma once
#include "elements/obstacles/large/LargeSprite.h"
#include "engine/anim/Tweens.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string_view>
#include <vector>

namespace vr {

class ObjectPool;
struct TrainConfig;

class Train : public LargeSprite {
    VR_COMPONENT(Train, LargeSprite)
public:
    // The start tunnel and the end tunnel, each with a side child "up", "down", "left" and "right".
    Ref<Node> port_start;
    Ref<Node> port_end;
    // The rail piece ("ver", "hor" and the four curves) and the direction mark ("up" ... "right"), copied per cell.
    Ref<Node> rail_line;
    Ref<Node> rail_dir;
    // The cars are made beside this node.
    Ref<Node> train;
    // The engine, with a side child per direction of travel.
    Ref<Node> train_head;
    // A car: "mask/inner" holds its pieces "ver", "hor", "left_up" and "right_up".
    Ref<Node> train_body;
    VR_FIELDS(port_start, port_end, rail_line, rail_dir, train, train_head, train_body)

public:
    static constexpr float kHoldTime = 0.25f;
    static constexpr float kWaitBeforeStep = 0.12f;
    static constexpr float kStepTime = 0.1333f;
    static constexpr float kTapEffectTime = 0.45f;

    int layer = 0;
    int curHideCount = 0;
    // The engine has left through the end tunnel.
    bool firstBreak = false;
    int waitMoveSteps = 0;
    bool isStepsMoving = false;
    // Taps and hits whose hold has not passed; no step begins while it is above 0.
    int moveHolding = 0;
    float willmoveT = 0;
    float movingT = 0;
    // Per rail cell: the direction the rail enters it by (None for the start) and leaves it by (None for the end).
    std::vector<DirectionType> fromDir;
    std::vector<DirectionType> toDir;
    // Per rail cell its rail piece and direction mark; the cars, the one nearest the start first.
    std::vector<Ref<Node>> lineList;
    std::vector<Ref<Node>> dirList;
    std::vector<Ref<Node>> bodyList;
    // The last car out, kept to come out of the start tunnel again.
    Ref<Node> catchBody;
    // Where leaving cars turn into goal icons.
    Ref<Node> collectP;
    int headLayerOrder = 0;
    // The start tunnel's shake.
    Sequence portClickSequence;
    // Renderers and masks made after the train was set up (new cars, tap effects), shifted with it.
    std::vector<Ref<Renderable>> moreRender;
    std::vector<Ref<SpriteMask>> moreMask;

    void Init(std::shared_ptr<LargeConfig> config) override;
    using LargeSprite::Init;
    // The level editor builds its previews with these two alone.
    void InitData(const TrainConfig& config);
    void InitView();

    void AddOrder(int order) override;
    void BeAttacked(int atkedElementIndex, float delay, bool attackGroundAndAppend, bool isMatched) override;
    void OnTouchClick() override;
    // A train leaves the board only by its own steps.
    void Destroyed() override {}
    void Collected() override;
    float RemoveDeleyDropTime() const override { return 0.0f; }
    int GetPlaneTargetWeight(int targetIndex) override;
    void Preload() override;

    // The reaction to a tap or a hit on the cell: the start tunnel shakes, the engine or a car bounces.
    void PlayClick(int gridIndex);
    // The world position of a cell (of the editor's grid cell in the editor).
    static glm::vec3 GetPos(int tileIndex);
    // The rail index of a cell; -1 off the rail.
    int RailIndex(int tileIndex) const;
    int RailLength() const { return static_cast<int>(areaIndexList.size()); }

    // --- Names of the template's parts ---------------------------------------------------------------------------
    static std::string_view GetDir4BoneName(DirectionType d);
    static std::string_view GetOpDir4BoneName(DirectionType d);
    static std::string_view GetHeadClickAnimName(DirectionType d);
    static std::string_view GetDirBoneName(DirectionType from, DirectionType to);
    static std::string_view GetLineBoneName(DirectionType from, DirectionType to);
    static std::string_view GetBodyBoneName(DirectionType from, DirectionType to);
    static std::string_view GetBodyClickAnimName(std::string_view piece);
    // +1 for a left turn, -1 for a right turn, 0 for none, a reversal or a missing direction.
    static int GetRotateDir(DirectionType d1, DirectionType d2);
    // The unit vector of travel through a cell; on a turn the diagonal between its two directions.
    static glm::vec3 GetBodyNormalDir(DirectionType from, DirectionType to);

protected:
    // Leaves out the tunnels, which keep their own drawing orders.
    void GetRender(Node& trans) override;
    // The stepping replaces the fall: a train never falls.
    void Update(float dt) override;
    // Its stepping runs every frame.
    bool RestsWhenStill() const override { return false; }
    void OnDestroy() override;

private:
    // A tap effect playing on the engine or a car, ended early when a step begins.
    struct TapEffect {
        Ref<Node> effect;
        Ref<ObjectPool> pool;
        // The effect's part that plays, and the train's own part it stands in for meanwhile.
        Ref<Node> shown;
        Ref<Node> standIn;
        // The stand-in was shrunk to nothing rather than hidden.
        bool shrunk = false;
        CallId done;
    };

    void NextStep();
    void OneStepEnd();
    void AllStepEnd();
    void CheckUnLock();
    void EndResetBody();
    void PlayEndBounds();
    // Each car with the rail position it stands on between steps (the last car just behind the engine, or on the
    // rail's last cell once the engine has gone), from the last car back; a car behind the rail's start is left out.
    void ForEachCarAtRest(const std::function<void(Node& car, size_t rail)>& each);
    void BreakStartPort();
    void BreakEndPort();
    void RefreshHideCountShow();
    // Lays the engine and the cars out at the step's progress p (0 to 1).
    void LayoutStep(float p);
    // Clips the car or engine at the mouth of the tunnel it is near; nothing is clipped away elsewhere.
    void SetBodyMaskShow(Node& mover) const;
    void AddRender(Node& node);
    void AddRender(Renderable& renderer);
    void RemoveRender(Renderable& renderer);
    // A car shows only that piece, upright.
    static void ShowPiece(Node& car, std::string_view piece);
    static Node* Piece(Node& car, std::string_view piece);
    Node* NewCar();
    // The world position of rail position r: -1 is the cell behind the start, the rail's length the one past the end.
    glm::vec3 RailPos(int r) const;
    void PlayTapEffect(int key, std::string_view poolName, Node& parent, std::string_view part, std::string_view clip,
                       Node* standIn, bool shrink);
    void FinishTapEffect(int key);
    void FinishAllTapEffects();
    // The copies of an earlier level's rail and cars, gone before a new rail is laid.
    void ClearCopies();
    void LeaveBoard();

    OrderedMap<int, TapEffect> indexClickingDic;
};

}  // namespace vr

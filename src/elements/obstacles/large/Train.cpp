/*
 * Runs an obstacle that crosses a rail one cell per hit and leaves through a tunnel at the rail's
 * end. InitData turns the rail's cells into directions in and out, and InitView builds track,
 * marks, cars and head from them, so it has to come second. A hit lowers the shown hit points and
 * queues a step; Update waits out tap holds, then plays the queue through NextStep, LayoutStep and
 * OneStepEnd. The car list runs from the rear car to the front one, and a car's cell is worked out
 * from its place in that list and from firstBreak, which tells whether the head has gone. Cells
 * are handed back to the board from the rear once no hidden cars are left to come.
 */
#include "elements/obstacles/large/Train.h"

#include "app/AudioMgr.h"
#include "board/grid/MapU.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "core/BoardKinds.h"
#include "core/DirectionTurn.h"
#include "core/ObjectPool.h"
#include "core/ObserverMgr.h"
#include "core/ScreenU.h"
#include "editor/LEGridItem.h"
#include "editor/LEMgr.h"
#include "elements/main/PieceU.h"
#include "elements/obstacles/LargeConfigs.h"
#include "elements/obstacles/large/LargeKindU.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/base/Log.h"
#include "engine/render/Masks.h"
#include "engine/render/Renderable.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Label.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelTargetMgr.h"
#include "play/pools/EffectPool.h"
#include "play/pools/TilePool.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace vr {

VR_REGISTER_COMPONENT(Train)

VR_BOARD_KIND(LargeElementType::Train, LargeElementType::Train, .folder = "Train/", .goal = LevelCollectType::Train,
              .goalPicture = "BrickTrain", .unlockPicture = "BrickTrain", .palette = "Train")

namespace {

constexpr std::string_view kStartBreak = "Train/TrainStartPortBreakParticle";
constexpr std::string_view kEndBreak = "Train/TrainEndPortBreakParticle";
constexpr std::string_view kHeadClick = "Train/TrainHeadClickEffect";
constexpr std::string_view kBodyClick = "Train/TrainBodyClickEffect";
constexpr std::string_view kClickStart = "LevelScene/BrickTrain_Click_1";
constexpr std::string_view kClickBody = "LevelScene/BrickTrain_Click_2";

// The drawing orders one layer takes up: a train on layer 2 is shifted by 10.
constexpr int kOrdersPerLayer = 5;
// How far past its mouth a tunnel reaches, in cells: a car is drawn up to there, under the tunnel's arch.
constexpr float kMouthDepth = 0.4f;
// A car leaving the rail's end vanishes into the end tunnel past this part of the step.
constexpr float kHideIntoTunnel = 0.8f;
// Degrees a car's piece leans for one corner. Within each half of a step the lean eases in up to
// kMaxTurnShare of this, which is 24 degrees.
constexpr float kTurnDegrees = 30.0f;
constexpr float kMaxTurnShare = 0.8f;
constexpr float kGoalIconRise = 0.1f;
constexpr float kGoalIconSettle = 0.2f;
constexpr float kGoalIconSink = 0.4f;
constexpr float kGoalIconSinkTime = 1.0f;
// Icons from an end cell in a column above this one are sent off with the left flag set, so column
// 5 itself does not count.
constexpr int kFlyLeftFromCol = 5;
constexpr int kFlyGoalLayer = 13;

// Folds a direction to a table index from 1 to 4. None and values outside the four ways fall to
// slot 0, so the name tables can be indexed with the result without a further check.
size_t Slot(DirectionType d) {
    const int v = static_cast<int>(d);
    return v >= 1 && v <= 4 ? static_cast<size_t>(v) : 0;
}

bool IsFourWay(DirectionType d) { return Slot(d) != 0; }

using NameTable = std::array<std::array<std::string_view, 5>, 5>;

// Rows by the direction the rail enters a cell, columns by the one it leaves by: None, Up, Down, Left, Right.
constexpr NameTable kLineNames{{{"", "ver", "ver", "hor", "hor"},
                                {"ver", "ver", "", "right_up", "left_up"},
                                {"ver", "", "ver", "right_down", "left_down"},
                                {"hor", "left_down", "left_up", "hor", ""},
                                {"hor", "right_down", "right_up", "", "hor"}}};
// A car looks the same driven either way round a bend, so four pieces serve every turn: Up then
// Left, Left then Up, Down then Right and Right then Down all show left_up. The track needs a
// piece of its own for each of the four corners, which is why the two tables differ. A reversal
// has the empty name.
constexpr NameTable kBodyNames{{{"", "ver", "ver", "hor", "hor"},
                                {"ver", "ver", "", "left_up", "right_up"},
                                {"ver", "", "ver", "right_up", "left_up"},
                                {"hor", "left_up", "right_up", "hor", ""},
                                {"hor", "right_up", "left_up", "", "hor"}}};
constexpr std::array<std::string_view, 4> kPieces{"ver", "hor", "left_up", "right_up"};
constexpr std::array<std::string_view, 4> kSides{"up", "down", "left", "right"};

// One cell's length in world units, used along both axes. Steps, tunnel mouths and masks are
// measured in it.
float TileStep() { return ScreenU::PadScaledTileSizeY(); }

Tweens* TweensOf(const Component& component) { return Tweens::Of(component.GetWorld()); }

// Every renderer and mask below the node, whatever is shown.
template <typename T>
std::vector<T*> AllBelow(Node& node) {
    std::vector<T*> found;
    node.ForEachInSubtree([&](Node& n) {
        for (const auto& component : n.Components())
            if (component->Kind().IsA(T::StaticKind())) found.push_back(static_cast<T*>(component.get()));
    });
    return found;
}

}  // namespace

// --- Names --------------------------------------------------------------------------------------------------------

std::string_view Train::GetDir4BoneName(DirectionType d) {
    const size_t slot = Slot(d);
    return slot ? kSides[slot - 1] : std::string_view();
}

std::string_view Train::GetOpDir4BoneName(DirectionType d) {
    static constexpr std::array<std::string_view, 5> kOpposite{"", "down", "up", "right", "left"};
    return kOpposite[Slot(d)];
}

std::string_view Train::GetHeadClickAnimName(DirectionType d) {
    static constexpr std::array<std::string_view, 5> kAnims{"", "BackClick", "FrontClick", "SideClick", "SideClick"};
    return kAnims[Slot(d)];
}

// The mark sits on the side by which the rail comes into the cell, so a cell entered going Right
// gets "left". The first cell has no way in and uses its way out instead.
std::string_view Train::GetDirBoneName(DirectionType from, DirectionType to) {
    return GetOpDir4BoneName(IsFourWay(from) ? from : to);
}

std::string_view Train::GetLineBoneName(DirectionType from, DirectionType to) {
    return kLineNames[Slot(from)][Slot(to)];
}

std::string_view Train::GetBodyBoneName(DirectionType from, DirectionType to) {
    return kBodyNames[Slot(from)][Slot(to)];
}

std::string_view Train::GetBodyClickAnimName(std::string_view piece) {
    if (piece == "hor") return "SideClick";
    if (piece == "ver") return "FrontClick";
    if (piece == "left_up") return "45Click";
    if (piece == "right_up") return "135Click";
    return {};
}

// Gives 1 for a left turn, -1 for a right turn and 0 for straight on, a reversal or a missing
// direction. LayoutStep multiplies its lean by this sign.
int Train::GetRotateDir(DirectionType d1, DirectionType d2) {
    using D = DirectionType;
    if (!IsFourWay(d1) || !IsFourWay(d2) || d1 == d2) return 0;
    const bool left = (d1 == D::Up && d2 == D::Left) || (d1 == D::Down && d2 == D::Right) ||
                      (d1 == D::Left && d2 == D::Down) || (d1 == D::Right && d2 == D::Up);
    if (left) return 1;
    const bool right = (d1 == D::Up && d2 == D::Right) || (d1 == D::Down && d2 == D::Left) ||
                       (d1 == D::Left && d2 == D::Up) || (d1 == D::Right && d2 == D::Down);
    return right ? -1 : 0;
}

// The direction a car bounces in: along the rail on a straight piece, on the diagonal between the
// two directions in a bend. With one direction missing the other is taken. Opposite directions add
// up to zero, and the length check keeps that sum from being normalized.
glm::vec3 Train::GetBodyNormalDir(DirectionType from, DirectionType to) {
    const glm::vec3 a = DirectionTurn::Step(from), b = DirectionTurn::Step(to);
    if (!IsFourWay(from) || !IsFourWay(to) || from == to) return IsFourWay(from) ? a : b;
    const glm::vec3 sum = a + b;
    return glm::length(sum) > 0 ? glm::normalize(sum) : glm::vec3(0);
}

// --- Set-up -------------------------------------------------------------------------------------------------------

void Train::Init(std::shared_ptr<LargeConfig> config) {
    // The typed record has to be taken before config is moved into the base call. The later code
    // reads the first and last directions of the rail, so a rail of fewer than two cells is turned
    // away here.
    auto record = std::dynamic_pointer_cast<TrainConfig>(config);
    Super::Init(std::move(config));
    isCanPlayFakeMove = false;
    if (!record || record->areaIndexList.size() < 2) {
        Log::Error("train at {}: its record lays no rail of two cells or more; it is left off the board", tileIndex);
        MarkDestryAndReturnPool();
        return;
    }
    InitData(*record);
    InitView();
}

void Train::InitData(const TrainConfig& config) {
    areaIndexList = config.areaIndexList;
    if (!areaIndexList.empty()) tileIndex = areaIndexList.front();
    moveHolding = 0;
    waitMoveSteps = 0;
    willmoveT = 0;
    movingT = 0;
    isStepsMoving = false;
    firstBreak = false;
    curHideCount = std::max(config.hideLen, 0);
    // One hit point per step needed to clear the rail. With 5 cells and 2 hidden cars that is 7:
    // the first step takes the head in, and the other six take in the 4 cars standing on the rail
    // and the 2 that follow from the start tunnel.
    Hp(curHideCount + RailLength());
    ShowHp(Hp());
    layer = config.layer;
    const int n = RailLength();
    fromDir.assign(static_cast<size_t>(n), DirectionType::None);
    toDir.assign(static_cast<size_t>(n), DirectionType::None);
    // A cell's way out is the next cell's way in. Three cells going right and then up give toDir
    // Right, Up, None and fromDir None, Right, Up. The None at either end is what the tables and
    // GetBodyNormalDir treat as a missing direction.
    for (int i = 0; i + 1 < n; ++i) {
        const auto at = static_cast<size_t>(i);
        toDir[at] = TileU::GetDirection4(areaIndexList[at], areaIndexList[at + 1]);
        fromDir[at + 1] = toDir[at];
    }
}

// Takes down what an earlier layout built, so InitView can run again on a train that was used
// before. Tap effects end first, because they are borrowed from pools and hang under the cars and
// the head; destroying those nodes first would take the effects with them.
void Train::ClearCopies() {
    FinishAllTapEffects();
    World& world = GetWorld();
    auto drop = [&](std::vector<Ref<Node>>& list) {
        for (auto& ref : list)
            if (Node* node = ref.Get()) world.Destroy(*node);
        list.clear();
    };
    drop(lineList);
    drop(dirList);
    drop(bodyList);
    if (Node* kept = catchBody.Get()) world.Destroy(*kept);
    catchBody = {};
    moreRender.clear();
    moreMask.clear();
    // A train taken from the pool again starts from the orders of its template.
    if (orderChanged != 0) AddOrder(-orderChanged);
}

void Train::InitView() {
    ClearCopies();
    const int n = RailLength();
    if (n < 2) return;
    AddOrder(layer * kOrdersPerLayer);
    RefreshHideCountShow();
    World& world = GetWorld();
    Node* line = rail_line.Get();
    Node* mark = rail_dir.Get();
    // Each cell gets a track copy and a mark, and each cell but the last gets a car; the head
    // stands on the last one. A rail of 5 cells therefore starts with 4 cars, bodyList[0] on the
    // first cell. The first cell's mark is made but stays hidden, which keeps dirList indexed by
    // rail cell.
    for (int i = 0; i < n; ++i) {
        const auto at = static_cast<size_t>(i);
        const glm::vec3 pos = GetPos(areaIndexList[at]);
        if (line) {
            Node& copy = world.Instantiate(*line, line->Parent());
            for (const auto& child : copy.Children()) child->SetActive(false);
            if (Node* piece = copy.Find(GetLineBoneName(fromDir[at], toDir[at]))) piece->SetActive(true);
            copy.SetWorldPosition(pos);
            copy.SetActive(true);
            lineList.emplace_back(copy);
        }
        if (mark) {
            Node& copy = world.Instantiate(*mark, mark->Parent());
            for (const auto& child : copy.Children()) child->SetActive(false);
            if (Node* side = copy.Find(GetDirBoneName(fromDir[at], toDir[at]))) side->SetActive(true);
            copy.SetWorldPosition(pos);
            copy.SetActive(i != 0);
            dirList.emplace_back(copy);
        }
        if (i + 1 < n) {
            if (Node* car = NewCar()) {
                ShowPiece(*car, GetBodyBoneName(fromDir[at], toDir[at]));
                car->SetWorldPosition(pos);
                car->SetActive(true);
                bodyList.emplace_back(*car);
            }
        }
    }
    const DirectionType arrive = fromDir.back();
    const glm::vec3 endPos = GetPos(areaIndexList.back());
    if (Node* head = train_head.Get()) {
        for (std::string_view side : kSides)
            if (Node* part = Piece(*head, side)) part->SetActive(side == GetDir4BoneName(arrive));
        head->SetWorldPosition(endPos);
        head->SetActive(true);
        if (auto* sprite = head->GetInChildren<SpriteRenderer>(false)) headLayerOrder = sprite->sortingOrder;
        SetBodyMaskShow(*head);
    }
    if (Node* port = port_end.Get()) {
        for (std::string_view side : kSides)
            if (Node* part = port->Find(side)) part->SetActive(side == GetDir4BoneName(arrive));
        port->SetWorldPosition(endPos);
        port->SetActive(true);
        // The "P" node of the side on show is where goal icons rise and the end tunnel's break
        // effect plays. Without it both fall back to the last cell's position.
        Node* side = port->Find(GetDir4BoneName(arrive));
        collectP = side ? side->Find("P") : nullptr;
    }
    for (auto& ref : bodyList)
        if (Node* car = ref.Get()) SetBodyMaskShow(*car);
    ResetRender();
    moreMask.clear();
    moreRender.clear();
}

Node* Train::NewCar() {
    Node* model = train_body.Get();
    Node* beside = train.Get();
    if (!model || !beside) return nullptr;
    Node& car = GetWorld().Instantiate(*model, beside->Parent());
    car.SetActive(false);
    return &car;
}

Node* Train::Piece(Node& car, std::string_view piece) {
    return piece.empty() ? nullptr : car.Find("mask/inner/" + std::string(piece));
}

// Shows one piece of a car and undoes what earlier use may have left on it: the children switched
// off when it went into the tunnel, the lean of a bend and the zero scale of a tap effect.
void Train::ShowPiece(Node& car, std::string_view piece) {
    if (Node* mask = car.Find("mask")) mask->SetActive(true);
    if (Node* inner = car.Find("mask/inner")) inner->SetActive(true);
    for (std::string_view name : kPieces)
        if (Node* part = Piece(car, name)) {
            part->SetActive(name == piece);
            part->SetLocalRotation(0);
            part->SetLocalScale(1);
        }
}

// In the editor a cell's place comes from its grid item, in play from the map. A cell missing from
// the editor's grid, or a call with neither editor nor level running, gives the origin.
glm::vec3 Train::GetPos(int tileIndex) {
    if (LEMgr* editor = LEMgr::Instance()) {
        const Ref<LEGridItem>* item = editor->mapGridItemDic.Find(tileIndex);
        return item && item->Get() ? item->Get()->GetNode().WorldPosition() : glm::vec3(0);
    }
    return LevelLogic::Instance() ? MapU::GetTilePosition(tileIndex) : glm::vec3(0);
}

// Extends the rail by one cell at both ends: -1 lies a step behind the first cell, where hidden
// cars set out, and RailLength() a step past the last, where cars and head vanish. Indexes further
// out give the same two points.
glm::vec3 Train::RailPos(int r) const {
    const int n = RailLength();
    if (n == 0) return GetNode().WorldPosition();
    if (r < 0) return GetPos(areaIndexList.front()) - DirectionTurn::Step(toDir.front()) * TileStep();
    if (r >= n) return GetPos(areaIndexList.back()) + DirectionTurn::Step(fromDir.back()) * TileStep();
    return GetPos(areaIndexList[static_cast<size_t>(r)]);
}

int Train::RailIndex(int cell) const {
    const auto found = std::find(areaIndexList.begin(), areaIndexList.end(), cell);
    return found == areaIndexList.end() ? -1 : static_cast<int>(found - areaIndexList.begin());
}

void Train::RefreshHideCountShow() {
    Node* port = port_start.Get();
    if (!port) return;
    const bool show = curHideCount > 0 && !toDir.empty();
    port->SetActive(show);
    if (!show) return;
    port->SetWorldPosition(GetPos(areaIndexList.front()));
    // The start tunnel shows the side opposite to the first direction, since the train comes out
    // of it: a rail setting off Right shows the "left" side.
    const std::string_view sideName = GetOpDir4BoneName(toDir.front());
    for (std::string_view name : kSides)
        if (Node* part = port->Find(name)) part->SetActive(name == sideName);
    Node* side = port->Find(sideName);
    Node* count = side ? side->Find("port_exit/port_number_bg/Count") : nullptr;
    if (Label* label = count ? count->Get<Label>() : nullptr) label->SetText(std::to_string(curHideCount));
}

// --- Drawing order ------------------------------------------------------------------------------------------------

void Train::GetRender(Node& trans) {
    if (trans.Name() == "port_start" || trans.Name() == "port_end") return;
    Super::GetRender(trans);
}

void Train::AddOrder(int order) {
    Super::AddOrder(order);
    if (order == 0) return;
    for (const auto& ref : moreRender)
        if (Renderable* r = ref.Get()) r->AddSortingOrder(order);
    for (const auto& ref : moreMask)
        if (SpriteMask* m = ref.Get()) m->sortingOrder += order;
}

// For nodes made after the train was laid out. They are raised by the shift the train already has,
// then listed so that later AddOrder calls move them along with the rest.
void Train::AddRender(Node& node) {
    for (Renderable* renderer : AllBelow<Renderable>(node)) {
        renderer->AddSortingOrder(orderChanged);
        AddRender(*renderer);
    }
    for (SpriteMask* mask : AllBelow<SpriteMask>(node)) {
        mask->sortingOrder += orderChanged;
        moreMask.emplace_back(mask);
    }
}

void Train::AddRender(Renderable& renderer) {
    // A renderer listed twice would be shifted twice by each AddOrder, so a second entry is
    // refused.
    if (std::ranges::find(moreRender, Ref<Renderable>(&renderer)) != moreRender.end()) {
        Log::Error("存在重复添加！");
        return;
    }
    moreRender.emplace_back(&renderer);
}

void Train::RemoveRender(Renderable& renderer) {
    const auto found = std::ranges::find(moreRender, Ref<Renderable>(&renderer));
    if (found == moreRender.end()) {
        Log::Error("移除项不存在！");
        return;
    }
    moreRender.erase(found);
}

// --- Hits and taps ------------------------------------------------------------------------------------------------

void Train::BeAttacked(int atkedElementIndex, float, bool, bool) {
    // The shown hit points drop at once while the move is only queued, so a train that has taken
    // its last hit refuses more even though its cars are still rolling. Hits during a move
    // lengthen the run and play no tap effect.
    if (PieceU::RefuseSpentHit(*this)) return;
    ShowHp(ShowHp() - 1);
    ++waitMoveSteps;
    if (!isStepsMoving) PlayClick(atkedElementIndex);
}

void Train::OnTouchClick() {
    if (!isStepsMoving) PlayClick(clickElementIndex);
}

void Train::PlayClick(int gridIndex) {
    AddOrder_ByClick(kHoldTime);
    // A standing train may not set off while a tap is being shown. Each tap adds a hold of its own
    // that lapses after kHoldTime, so three quick taps keep it standing until the third has
    // lapsed. The recycle count stops a late timer from lowering the holds of a train that has
    // been reused since.
    ++moveHolding;
    const int recycled = returnToPoolTimes;
    After(kHoldTime, [this, recycled] {
        if (returnToPoolTimes == recycled) moveHolding = std::max(moveHolding - 1, 0);
    });
    const int k = RailIndex(gridIndex);
    const int n = RailLength();
    if (k < 0 || n < 2) return;
    if (k == 0 && curHideCount >= 1) {
        AudioMgr::PlaySound(kClickStart);
        Node* port = port_start.Get();
        Node* side = port ? port->Find(GetOpDir4BoneName(toDir.front())) : nullptr;
        Node* exit = side ? side->Find("port_exit") : nullptr;
        Tweens* tweens = TweensOf(*this);
        if (!exit || !tweens) return;
        // The sequence is started afresh from the rest position on every tap.
        if (portClickSequence) portClickSequence.Kill();
        exit->SetLocalPosition(glm::vec3(0));
        const glm::vec3 rest = exit->WorldPosition();
        // Points from the rail back into the tunnel, one cell long, so the factors below are
        // shares of a cell: a tenth inwards, a small swing out, a smaller one in, then rest, about
        // 0.35 seconds together.
        const glm::vec3 back = -DirectionTurn::Step(toDir.front()) * TileStep();
        portClickSequence = tweens->MakeSequence();
        portClickSequence.Append(tweens->Move(exit, rest + back * 0.1f, 0.0667f))
            .Append(tweens->Move(exit, rest - back * 0.02f, 0.1f))
            .Append(tweens->Move(exit, rest + back * 0.04f, 0.1f))
            .Append(tweens->Move(exit, rest, 0.0833f));
        return;
    }
    if (k == n - 1) {
        AudioMgr::PlaySound(kClickStart);
        // With the head gone the last cell answers a tap with its sound alone.
        if (firstBreak) return;
        Node* head = train_head.Get();
        if (!head) return;
        const DirectionType arrive = fromDir.back();
        PlayTapEffect(k, kHeadClick, *head, GetDir4BoneName(arrive), GetHeadClickAnimName(arrive),
                      Piece(*head, GetDir4BoneName(arrive)), false);
        return;
    }
    AudioMgr::PlaySound(kClickBody);
    const int cars = static_cast<int>(bodyList.size());
    // Turns a rail cell into a place in bodyList, the reverse of the sum in ForEachCarAtRest. On a
    // 5-cell rail with 4 cars, cell 2 is car 2 + 4 + 1 - 5 = 2 while the head stands; after the
    // first step the same cell holds car 1. A cell the train has already left gives a value below
    // zero.
    const int b = k + cars + (firstBreak ? 0 : 1) - n;
    if (b < 0 || b >= cars) {
        Log::Error("越界：bodyIndex:{} areaIndex:{} bodyList:{}", b, k, cars);
        return;
    }
    Node* car = bodyList[static_cast<size_t>(b)].Get();
    if (!car) return;
    const std::string_view piece = GetBodyBoneName(fromDir[static_cast<size_t>(k)], toDir[static_cast<size_t>(k)]);
    PlayTapEffect(b, kBodyClick, *car, piece, GetBodyClickAnimName(piece), Piece(*car, piece), true);
}

void Train::PlayTapEffect(int key, std::string_view poolName, Node& parent, std::string_view part,
                          std::string_view clip, Node* standIn, bool shrink) {
    FinishTapEffect(key);
    EffectPool* effects = EffectPool::Instance();
    ObjectPool* pool = effects ? effects->GetLargeSpinePool(poolName) : nullptr;
    Node* effect = pool ? pool->ApplyObject(true) : nullptr;
    if (!effect) return;
    Node* holder = parent.Find("mask/inner");
    effect->SetParent(holder ? holder : &parent, false);
    effect->SetLocalPosition(glm::vec3(0));
    for (Renderable* renderer : AllBelow<Renderable>(*effect)) {
        renderer->sortingOrder = orderChanged + headLayerOrder;
        AddRender(*renderer);
    }
    Node* shown = nullptr;
    for (const auto& child : effect->Children()) {
        const bool mine = child->Name() == part;
        child->SetActive(mine);
        if (mine) shown = child.get();
    }
    if (shown)
        if (ClipPlayer* clips = shown->GetInChildren<ClipPlayer>(true); clips && clips->HasClip(clip))
            clips->Play(clip, {.normalizedTime = 0, .layer = 0});
    // The train's own picture makes way for the effect. A car's piece is scaled to nothing and
    // stays active, the head's is switched off; the entry notes which, so FinishTapEffect undoes
    // the right one.
    if (standIn) {
        if (shrink)
            standIn->SetLocalScale(0);
        else
            standIn->SetActive(false);
    }
    TapEffect& entry = indexClickingDic.Set(key, {});
    entry.effect = effect;
    entry.pool = pool;
    entry.shown = shown;
    entry.standIn = standIn;
    entry.shrunk = shrink;
    const int recycled = returnToPoolTimes;
    entry.done = After(kTapEffectTime, [this, key, recycled] {
        if (returnToPoolTimes != recycled) return;
        // The timer is firing now, so its handle is cleared before the finish, which would
        // otherwise try to cancel the very call it runs in.
        if (TapEffect* playing = indexClickingDic.Find(key)) playing->done = {};
        FinishTapEffect(key);
    });
}

void Train::FinishTapEffect(int key) {
    TapEffect* found = indexClickingDic.Find(key);
    if (!found) return;
    // Worked on as a copy, because removing the key ends the life of the entry in the map.
    TapEffect entry = *found;
    indexClickingDic.Remove(key);
    if (entry.done) GetWorld().Calls().Cancel(entry.done);
    if (Node* shown = entry.shown.Get()) shown->SetActive(false);
    if (Node* effect = entry.effect.Get()) {
        // The effect's renderers leave the order list before the node goes back to its pool;
        // otherwise later order shifts of this train would reach a node in use elsewhere.
        for (Renderable* renderer : AllBelow<Renderable>(*effect)) RemoveRender(*renderer);
        if (ObjectPool* pool = entry.pool.Get()) {
            effect->SetParent(&pool->GetNode(), false);
            pool->ReturnObject(*effect);
        }
    }
    if (Node* standIn = entry.standIn.Get()) {
        if (entry.shrunk)
            standIn->SetLocalScale(1);
        else
            standIn->SetActive(true);
    }
}

void Train::FinishAllTapEffects() {
    // Each completion takes its own entry out of the map.
    std::vector<int> keys;
    for (const auto& [key, effect] : indexClickingDic) keys.push_back(key);
    for (int key : keys) FinishTapEffect(key);
    indexClickingDic.Clear();
}

// --- Stepping -----------------------------------------------------------------------------------------------------

void Train::Update(float dt) {
    UpdateDebug();
    if (RailLength() < 2) return;
    if (!isStepsMoving) {
        if (moveHolding > 0 || waitMoveSteps < 1) return;
        willmoveT += dt;
        if (willmoveT < kWaitBeforeStep) return;
        NextStep();
        isStepsMoving = true;
        // Cars are about to change cells, and a car put in at the rear has shifted the list
        // indexes used as keys. The entries hold their own references, so they can still be ended
        // after NextStep.
        FinishAllTapEffects();
        movingT = willmoveT - kWaitBeforeStep;
    } else {
        movingT += dt;
    }
    if (movingT > kStepTime) {
        movingT -= kStepTime;
        OneStepEnd();
        // The queue is looked at after the step has been closed, so a hit that came in during the
        // step still keeps the train rolling.
        if (waitMoveSteps < 1) {
            AllStepEnd();
            isStepsMoving = false;
            willmoveT = 0;
            return;
        }
        NextStep();
    }
    LayoutStep(movingT / kStepTime);
}

// Starts a step by taking it off the queue and, while hidden cars remain, bringing one in at the
// rear. It must run before LayoutStep, which expects the new car in the list. The start tunnel
// breaks as the last hidden car sets out, not when it arrives.
void Train::NextStep() {
    --waitMoveSteps;
    AudioMgr::PlaySound("LevelScene/BrickTrain_Move");
    if (curHideCount <= 0) return;
    --curHideCount;
    RefreshHideCountShow();
    if (curHideCount == 0) BreakStartPort();
    // The car that last went into the end tunnel is used again where there is one. A newly made
    // car has to be entered in the order lists; a reused one is not entered again.
    Node* car = catchBody.Get();
    catchBody = {};
    if (!car) {
        car = NewCar();
        if (!car) return;
        AddRender(*car);
    }
    ShowPiece(*car, GetBodyBoneName(fromDir.front(), toDir.front()));
    car->SetWorldPosition(RailPos(-1));
    car->SetActive(true);
    SetBodyMaskShow(*car);
    bodyList.insert(bodyList.begin(), Ref<Node>(car));
}

void Train::LayoutStep(float p) {
    const float q = std::clamp(p, 0.0f, 1.0f);
    const int n = RailLength();
    if (!firstBreak)
        if (Node* head = train_head.Get()) {
            head->SetWorldPosition(glm::mix(RailPos(n - 1), RailPos(n), q));
            if (p > kHideIntoTunnel) head->SetActive(false);
            SetBodyMaskShow(*head);
        }
    const int m = static_cast<int>(bodyList.size());
    const int last = firstBreak ? n - 1 : n - 2;
    for (int i = m - 1; i >= 0; --i) {
        // Cars are counted back from the front one, which stands on the last cell once the head is
        // gone and one cell behind it before that. With 5 cells, the head in place and 5 cars, the
        // rear car gets 3 - 4 = -1: it is just coming out of the start tunnel. Nothing may stand
        // further back than that.
        const int r = last - (m - 1 - i);
        if (r < -1) {
            Log::Error("错误：bodyList超出预期数量");
            return;
        }
        Node* car = bodyList[static_cast<size_t>(i)].Get();
        if (!car) continue;
        car->SetWorldPosition(glm::mix(RailPos(r), RailPos(r + 1), q));
        SetBodyMaskShow(*car);
        if (r < 0) continue;
        const auto at = static_cast<size_t>(r);
        Node* piece = Piece(*car, GetBodyBoneName(fromDir[at], toDir[at]));
        if (!piece) continue;
        const int h = GetRotateDir(fromDir[at], toDir[at]);
        const int l = r + 1 < n ? GetRotateDir(toDir[at], toDir[at + 1]) : 0;
        // The first half of the step leans the piece for the bend it is leaving, the second adds
        // the lean for the bend ahead. For a left turn in this cell, a quarter of the way gives 15
        // degrees, and from 0.4 up to the half it holds at 24. If the next cell turns left too,
        // three quarters of the way gives 30 + 15 = 45. EndResetBody sets the rotation back to
        // zero when the step closes.
        if (h != 0 || l != 0) {
            const float angle =
                p < 0.5f ? static_cast<float>(h) * kTurnDegrees * std::min(2 * p, kMaxTurnShare)
                         : static_cast<float>(h) * kTurnDegrees +
                               static_cast<float>(l) * kTurnDegrees * std::min(2 * (p - 0.5f), kMaxTurnShare);
            piece->SetLocalRotation(angle);
        }
        if (firstBreak && r == n - 1 && p > kHideIntoTunnel) piece->SetActive(false);
    }
}

// Cuts a mover off where it is inside a tunnel by resizing and shifting its mask. It reads the
// mover's world position, so it has to be called again after each move.
void Train::SetBodyMaskShow(Node& mover) const {
    Node* maskNode = mover.Find("mask");
    Node* inner = mover.Find("mask/inner");
    SpriteMask* mask = maskNode ? maskNode->Get<SpriteMask>() : nullptr;
    const int n = RailLength();
    if (!mask || !inner || n < 2) return;
    const float t = TileStep();
    const glm::vec3 at = mover.WorldPosition();
    // The visible stretch of the mover along its axis of travel, from lo to hi about its centre.
    glm::vec3 axis = DirectionTurn::Step(toDir.front());
    float lo = -t, hi = t;
    const glm::vec3 startMouth = RailPos(0) - axis * (0.5f * t);
    const float pastStart = glm::dot(at - startMouth, axis);
    const glm::vec3 endAxis = DirectionTurn::Step(fromDir.back());
    const glm::vec3 endMouth = RailPos(n - 1) + endAxis * (0.5f * t);
    const float beforeEnd = glm::dot(endMouth - at, endAxis);
    // A cell is two halves about its centre. On the first cell the centre is half a cell past the
    // mouth, so lo becomes -0.9 of a cell and hi stays at 1. One cell further back lo is 0.1,
    // leaving just the front part to be seen. The end works the same way with hi, along the last
    // direction.
    if (pastStart < t) {
        lo = -pastStart - kMouthDepth * t;
    } else if (beforeEnd < t) {
        axis = endAxis;
        hi = beforeEnd + kMouthDepth * t;
    }
    constexpr float kNothing = 0.001f;
    const float length = std::max(hi - lo, kNothing);
    const float across = 2 * t;
    const glm::vec3 centre = axis * ((lo + hi) * 0.5f);
    // The mask is long along the axis of travel and two cells wide across it. Moving the mask
    // moves what lies inside, so the inner node is shifted back by the same amount and the picture
    // stays put while the window slides.
    mask->size = std::abs(axis.x) > 0 ? glm::vec2(length, across) : glm::vec2(across, length);
    maskNode->SetLocalPosition(centre);
    inner->SetLocalPosition(-centre);
}

// Closes a step: the first one takes the head off, each later one takes the front car off and
// counts it towards the goal if still wanted. The list and firstBreak must be up to date before
// the two calls at the end, since both work out cells from them.
void Train::OneStepEnd() {
    if (firstBreak) {
        if (!bodyList.empty()) {
            Node* car = bodyList.back().Get();
            bodyList.pop_back();
            if (car) {
                for (const auto& child : car->Children()) child->SetActive(false);
                car->SetActive(false);
                catchBody = car;
            }
            if (LevelTargetMgr::IsNeedCollect(collectType, false)) Collected();
        }
    } else {
        firstBreak = true;
        if (Node* head = train_head.Get()) head->SetActive(false);
    }
    CheckUnLock();
    EndResetBody();
}

// Frees one cell behind the train per step, but not while hidden cars are still to come, as these
// fill the rear again. With 5 cells and 4 cars left, cell 0 is freed; with 3 left, cell 1; with
// none, cell 4.
void Train::CheckUnLock() {
    if (curHideCount > 0) return;
    const int n = RailLength();
    const int m = static_cast<int>(bodyList.size());
    if (m >= n) return;
    const int freed = n - m - 1;
    if (freed < 0) return;
    if (Node* line =
            lineList.size() > static_cast<size_t>(freed) ? lineList[static_cast<size_t>(freed)].Get() : nullptr)
        line->SetActive(false);
    // The mark of the cell ahead goes along with the freed track, because it sits on the edge the
    // two cells share. The first cell's own mark was never shown.
    if (static_cast<size_t>(n - m) < dirList.size())
        if (Node* mark = dirList[static_cast<size_t>(n - m)].Get()) mark->SetActive(false);
    const int cell = areaIndexList[static_cast<size_t>(freed)];
    // The cell is cleared only if the board still has this train on it, so another element that
    // has taken the place stays.
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic || TileMgr::GetElementSprite(cell) != this) return;
    logic->SetElementSprite(cell, nullptr);
    if (RemoveDeleyDropTime() > 0) TileMgr::SetDropTime(cell, logic->passTime + RemoveDeleyDropTime());
    // Spent, the train still stands on the cells of its last cars until they are home.
    if (freed + 1 < n) IsGuest(false);
}

// Visits the cars that stand on the rail, with the cell each is on between steps. On a 5-cell rail
// with the head gone and 3 cars left, these are cells 2, 3 and 4.
void Train::ForEachCarAtRest(const std::function<void(Node& car, size_t rail)>& each) {
    const int m = static_cast<int>(bodyList.size());
    const int last = firstBreak ? RailLength() - 1 : RailLength() - 2;
    for (int i = 0; i < m; ++i) {
        const int r = last - (m - 1 - i);
        Node* car = bodyList[static_cast<size_t>(i)].Get();
        if (car && r >= 0) each(*car, static_cast<size_t>(r));
    }
}

void Train::EndResetBody() {
    ForEachCarAtRest([this](Node& car, size_t at) {
        car.SetWorldPosition(RailPos(static_cast<int>(at)));
        const std::string_view now = GetBodyBoneName(fromDir[at], toDir[at]);
        // Each car has moved on by exactly one cell, so the piece to put away is that of the cell
        // before. Where both cells use the same piece it is just set upright again.
        const std::string_view before = at > 0 ? GetBodyBoneName(fromDir[at - 1], toDir[at - 1]) : now;
        if (before != now)
            if (Node* old = Piece(car, before)) {
                old->SetLocalRotation(0);
                old->SetActive(false);
            }
        if (Node* piece = Piece(car, now)) {
            piece->SetLocalRotation(0);
            piece->SetActive(true);
        }
        SetBodyMaskShow(car);
    });
}

// Runs when the queue is empty. Hit points and steps are equal in number, so shown points of zero
// here mean that the last car is in and the train can leave; otherwise the cars bounce to a halt.
void Train::AllStepEnd() {
    movingT = 0;
    if (ShowHp() != 0) {
        PlayEndBounds();
        return;
    }
    BreakEndPort();
    LeaveBoard();
}

void Train::LeaveBoard() {
    FinishAllTapEffects();
    // What is left of the rail goes with the train; every cell it still holds is free at once.
    LargeSprite::Destroyed();
}

void Train::PlayEndBounds() {
    Tweens* tweens = TweensOf(*this);
    if (Hp() < 1 || !tweens) return;
    ForEachCarAtRest([this, tweens](Node& car, size_t at) {
        Node* piece = Piece(car, GetBodyBoneName(fromDir[at], toDir[at]));
        Node* root = piece && piece->ChildCount() > 0 ? piece->Child(0) : nullptr;
        if (!root) return;
        const glm::vec3 normal = GetBodyNormalDir(fromDir[at], toDir[at]);
        // An earlier bounce may still be running. It is stopped and the node put back at zero, so
        // the new one starts from rest. The bounce moves the piece's first child and leaves the
        // car's position and the lean of the piece alone.
        tweens->KillTweensOf(*root);
        root->SetLocalPosition(glm::vec3(0));
        Sequence bounce = tweens->MakeSequence();
        bounce.Append(tweens->LocalMove(root, normal * 0.05f, 0.1167f))
            .Append(tweens->LocalMove(root, normal * -0.03f, 0.15f))
            .Append(tweens->LocalMove(root, glm::vec3(0), 0.1167f));
    });
}

void Train::BreakStartPort() {
    Node* port = port_start.Get();
    if (!port || toDir.empty()) return;
    Node* side = port->Find(GetOpDir4BoneName(toDir.front()));
    Node* sign = side ? side->Find("port_exit/port_number_bg") : nullptr;
    const glm::vec3 at = sign ? sign->WorldPosition() : RailPos(-1);
    port->SetActive(false);
    LargeKindU::ShowEffect(kStartBreak, at);
    AudioMgr::PlaySound("LevelScene/BrickTrain_Break_2");
}

void Train::BreakEndPort() {
    Node* point = collectP.Get();
    const glm::vec3 at = point ? point->WorldPosition() : RailPos(RailLength() - 1);
    if (Node* port = port_end.Get()) port->SetActive(false);
    LargeKindU::ShowEffect(kEndBreak, at);
    AudioMgr::PlaySound("LevelScene/BrickTrain_Break_1");
}

// --- Goal ---------------------------------------------------------------------------------------------------------

void Train::Collected() {
    const int index = LevelTargetUI::GetLevelTargetIndex(collectType);
    if (index == -1) return;
    LevelTargetMgr::AddAlreadyCollectCount(collectType);
    if (!LevelTargetUI::IsNeedFlyTopUI(collectType, excel.isFlyToCollectTarget == 1)) {
        ObserverMgr::Notify_WithArray("LevelUI_RefreshTarget", index, false);
        return;
    }
    AudioMgr::PlaySound("LevelScene/BrickTrain_Collect");
    TilePool* pools = TilePool::Instance();
    ObjectPool* pool = pools ? pools->GetCollectTargetPool(collectType) : nullptr;
    Node* icon = pool ? pool->ApplyObject(false) : nullptr;
    LevelLogic* logic = LevelLogic::Instance();
    Tweens* tweens = TweensOf(*this);
    if (!icon || !logic || !tweens) return;
    const Node* point = collectP.Get();
    const int endCell = areaIndexList.empty() ? tileIndex : areaIndexList.back();
    const glm::vec3 from = point ? point->WorldPosition() : GetPos(endCell);
    const float s = CollectedScale();
    icon->SetWorldPosition(from);
    icon->SetLocalScale(glm::vec3(s / 1.5f, s / 6.0f, 1));
    icon->SetLayer(kFlyGoalLayer);
    // Hidden and listed cars together fall by one with each car taken in, so an earlier icon is
    // drawn over the ones that follow it.
    const int order = curHideCount + static_cast<int>(bodyList.size()) + BoardOrder::LevelOrder_FlyGoal;
    if (auto* group = icon->Get<SortingGroup>())
        group->sortingOrder = order;
    else if (auto* renderer = icon->GetInChildren<Renderable>(true))
        renderer->sortingOrder = order;
    icon->SetActive(true);
    const bool isLeft = TileU::GetCol(endCell) > kFlyLeftFromCol;
    const LevelCollectType type = collectType;
    Ref<Node> iconRef(icon);
    Sequence pop = tweens->MakeSequence();
    pop.Append(tweens->Scale(icon, glm::vec3(s * 1.3f, s * 1.4f, 1), kGoalIconRise).SetEase(Ease::InCubic))
        .Append(tweens->Scale(icon, glm::vec3(s, s, 1), kGoalIconSettle).SetEase(Ease::OutCubic))
        .AppendCallback([iconRef, type, index, isLeft] {
            LevelLogic* level = LevelLogic::Instance();
            if (Node* flying = iconRef.Get(); flying && level)
                level->MoveToUIGoalItem(flying, type, index, isLeft, true);
        });
    pop.SetTarget(*icon);
    tweens->LocalMoveY(icon, icon->LocalPosition().y - kGoalIconSink * TileStep(), kGoalIconSinkTime)
        .SetDelay(kGoalIconRise)
        .SetEase(Ease::OutCubic);
}

// Lowers the weight of the cells at the train's rear. On a 5-cell rail with 3 cars left, a is 1:
// cell 0 weighs nothing, cell 1 one less than the base weight, and cells 2 to 4 keep it. A cell
// off the rail has index -1 and weighs nothing as well, once a is zero or more.
int Train::GetPlaneTargetWeight(int targetIndex) {
    const int base = Super::GetPlaneTargetWeight(targetIndex);
    const int a = RailLength() - 1 - static_cast<int>(bodyList.size());
    if (a < 0) return base;
    const int k = RailIndex(targetIndex);
    if (k < a) return 0;
    return k == a ? base - 1 : base;
}

void Train::Preload() {
    Super::Preload();
    LargeKindU::WarmEffect(kStartBreak);
    LargeKindU::WarmEffect(kEndBreak);
    if (EffectPool* effects = EffectPool::Instance()) {
        effects->SetLargeSpinePool(kHeadClick);
        effects->SetLargeSpinePool(kBodyClick);
    }
}

// Drops the references only; the copied nodes themselves are destroyed by ClearCopies when a train
// is laid out again.
void Train::OnDestroy() {
    Super::OnDestroy();
    fromDir.clear();
    toDir.clear();
    lineList.clear();
    dirList.clear();
    bodyList.clear();
}

}  // namespace vr

// The winning streak's boosters at the start of a level: a gift box opens over the board, shakes, and each booster
// flies out of it in an arc to a piece, where it drops in and the piece becomes its special.
#include "app/AudioMgr.h"
#include "board/grid/Tile.h"
#include "board/grid/TileMgr.h"
#include "core/AssetQueue.h"
#include "core/CDNMgr.h"
#include "core/CoreState.h"
#include "core/DelayCallU.h"
#include "core/RandomU.h"
#include "elements/ElementSprite.h"
#include "elements/ElementSpriteU.h"
#include "engine/Engine.h"
#include "engine/anim/Tweens.h"
#include "engine/render/CameraView.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Canvas.h"
#include "play/SuperColorData.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelSceneUI.h"
#include "play/specials/GameItemU.h"
#include "ui/tween/TweenEx.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace vr {
namespace {

constexpr int kRocket = 21;
constexpr int kColourBall = 23;
// The first two ids are matched against the entries of items; this one is only ever returned as an
// icon id, so the item handed on to CreateStartItem stays 23.
constexpr int kSuperColourBall = 25;
constexpr std::string_view kBoxFolder = "NotAtlas_Activity/WinningStreak";
constexpr std::string_view kDropIn = "Prefabs/UI/LevelScene/Game/WinningStreakItemFlyDownAni";
constexpr int kBoxBackOrder = 20035;
constexpr float kFlight = 0.8f;
// Both inner control points of the flight are raised by this much. Between two ends of equal
// height the path peaks halfway at three quarters of it: 0.75 * 500 = 375.
constexpr float kArc = 500;
constexpr float kSettle = 0.1f;
constexpr float kIconShrink = 0.5f;
constexpr float kIconLanded = 0.65f;
constexpr float kColumnTurn = 90;

// A slot's place in the box and the tilt of its icon (degrees, when above 0), for two, three and four boosters.
struct SlotPlace {
    // A tilt above 0 also picks the shake clip: ShakeRight instead of Shake.
    float x, y, tilt;
};
// Indexed by the booster count less two; within a layout, entry i places booster i.
const std::array<std::vector<SlotPlace>, 3> winningStreakItemPos{{
    {{86, 37, 17}, {-82, 27, 0}},
    {{122, 38, 30}, {-119, 27, 0}, {-17, 37, 0}},
    {{-17, 88, 0}, {122, 38, 30}, {-119, 27, 0}, {-9, 10, 0}},
}};

// The super picture needs both its downloaded module and state 2; any other item keeps its own id
// as icon.
int IconOf(int itemId) {
    const bool super = itemId == kColourBall && CDNMgr::IsDownloadFinish(HDModuleType::SuperColor) &&
                       SuperColorData::Instance().SuperColorState == 2;
    return super ? kSuperColourBall : itemId;
}

// The piece's place in the fly layer: from the board camera to the screen to the layer.
glm::vec3 OnFlyLayer(const Node& layer, const ElementSprite& piece) {
    // Without a camera or engine the result is the layer's own origin, so a flight still has an
    // end point. The z is flattened to keep the flight in the layer's plane.
    LevelLogic* logic = LevelLogic::Instance();
    Engine* engine = CoreState::Current().GetEngine();
    CameraView* camera = logic ? logic->boardCamera.Get() : nullptr;
    const glm::vec3 at = const_cast<ElementSprite&>(piece).GetNode().WorldPosition();
    if (!camera || !engine) return glm::vec3(0.0f);
    const glm::vec2 screen = camera->WorldToScreen(glm::vec2(at), engine->ScreenSize());
    glm::vec3 local = layer.WorldToLocal(glm::vec3(Canvas::ScreenToWorld(screen), 0.0f));
    local.z = 0;
    return local;
}

// Takes the index noted when the tile was locked, not the piece, because the piece may be gone by
// the time the hold ends. An index of -1 means nothing was held.
void Release(int tileIndex) {
    if (Tile* tile = tileIndex >= 0 ? TileMgr::GetTile(tileIndex) : nullptr)
        tile->UnlockTile(TileLockType::CreatElement);
}

// Cubic Bezier: starts at a when t is 0 and ends at d when t is 1, with b and c only pulling the
// path towards them.
glm::vec3 Cubic(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, float t) {
    const float u = 1 - t;
    return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
}

}  // namespace

// The layout follows the number of pieces: one or two give layout 0, three give 1, four or more
// give 2.
void LevelSceneUI::ShowWinningStreakBooster(const std::vector<int>& items,
                                            const std::vector<Ref<ElementSprite>>& pieces) {
    if (pieces.empty()) return;
    // A lone booster flies out of the smallest box, from its first slot.
    const size_t layout = std::min(std::max<size_t>(pieces.size(), 2) - 2, winningStreakItemPos.size() - 1);
    StartRoutine(WinningStreakFlyIn(items, pieces, static_cast<int>(layout)));
}

// The lists are taken by value because the routine outlives the call that starts it. The pieces
// are weakly held and looked up again after each wait.
Routine LevelSceneUI::WinningStreakFlyIn(std::vector<int> items, std::vector<Ref<ElementSprite>> pieces, int layout) {
    const std::vector<SlotPlace>& places = winningStreakItemPos[static_cast<size_t>(layout)];
    // The smallest of the sizes bounds every loop below, so i is valid in all six lists. The
    // trails are not among them and get their own check.
    const size_t count = std::min({pieces.size(), items.size(), winningStreakItemAnis.size(), places.size(),
                                   winningStreakItemObjs.size(), winningStreakItemImgs.size()});
    // One direction serves all rockets: each rocket draws again and the last draw holds. It stays
    // -1 when there is no rocket. The same value turns the icon and goes to CreateStartItem, so
    // picture and piece agree.
    int rowAndCol = -1;
    for (size_t i = 0; i < count; ++i) {
        if (items[i] == kRocket) rowAndCol = RandomU::RandomInt(0, 1);
        if (ClipPlayer* slot = winningStreakItemAnis[i].Get()) {
            slot->GetNode().SetActive(true);
            slot->GetNode().SetLocalPosition(glm::vec3(places[i].x, places[i].y, 0));
        }
        if (Image* icon = winningStreakItemImgs[i].Get()) {
            icon->GetNode().SetLocalRotation(places[i].tilt > 0 ? places[i].tilt : 0.0f);
            AssetUEx::LoadItemSprite(*icon, *this, IconOf(items[i]));
        }
    }
    // Two boosters or fewer take box picture 1, three take 2, four take 3.
    const int box = count <= 2 ? 1 : count == 3 ? 2 : 3;
    if (Image* back = winningStreakBack.Get())
        AssetUEx::LoadSprite(*back, *this, kBoxFolder, fmt::format("flyBoxBack{}", box));
    if (Image* front = winningStreakFront.Get())
        AssetUEx::LoadSprite(*front, *this, kBoxFolder, fmt::format("flyBoxFront{}", box));
    co_await Seconds(0.02);

    if (Node* root = winningStreakRoot.Get()) root->SetActive(true);
    if (ClipPlayer* ani = winningStreakAni.Get()) {
        ani->GetNode().SetActive(true);
        ani->SetTrigger("active");
    }
    AudioMgr::PlaySound("MainScene/Get_Rewards");
    co_await Seconds(11.0 / 30.0);

    for (size_t i = 0; i < count; ++i)
        if (ClipPlayer* slot = winningStreakItemAnis[i].Get()) slot->Play(places[i].tilt > 0 ? "ShakeRight" : "Shake");
    co_await Seconds(53.0 / 60.0);

    if (Node* effect = winningStreakBoxEff.Get()) effect->SetActive(true);
    co_await Seconds(1.0 / 12.0);

    Node* layer = winningStreakFlyRoot.Get();
    Engine* engine = CoreState::Current().GetEngine();
    // The cells held for the specials until they are made: no piece may fall into them meanwhile.
    std::vector<int> heldTiles(count, -1);
    // Without a layer or engine no flight starts and no tile is held, yet the landing loop further
    // down still runs.
    for (size_t i = 0; i < count && layer && engine; ++i) {
        Node* flying = winningStreakItemObjs[i].Get();
        // Moved to the layer before its start is read, so that start and end are both in the
        // layer's coordinates, and before the slot is switched off, so that it is not hidden along
        // with it.
        if (flying) flying->SetParent(layer, true);
        if (ClipPlayer* slot = winningStreakItemAnis[i].Get()) slot->GetNode().SetActive(false);
        AudioMgr::PlaySound("LevelScene/Winning_Streak_Prop_Out");
        ElementSprite* piece = pieces[i].Get();
        if (piece) {
            // Locked before the check that may skip the flight, so a booster without one holds its
            // tile too; the landing loop releases both kinds.
            ElementSpriteEx::LockTile(piece, TileLockType::CreatElement);
            heldTiles[i] = piece->tileIndex;
        }
        Image* icon = winningStreakItemImgs[i].Get();
        if (!flying || !icon || !piece) continue;
        if (i < winningStreakItemTrails.size())
            if (Node* trail = winningStreakItemTrails[i].Get()) trail->SetActive(true);
        const glm::vec3 s = flying->LocalPosition();
        const glm::vec3 e = OnFlyLayer(*layer, *piece);
        const glm::vec3 b(s.x, s.y + kArc, 0), c(e.x, e.y + kArc, 0);
        // The tween runs on across later frames, so it holds a reference and checks it at each
        // step instead of keeping the raw pointer.
        Ref<Node> flyingRef(*flying);
        engine->GetTweens()
            .To([] { return 0.0f; },
                [flyingRef, s, b, c, e](float t) {
                    if (Node* node = flyingRef.Get()) node->SetLocalPosition(Cubic(s, b, c, e, t));
                },
                1.0f, kFlight)
            .SetEase(Ease::OutQuad)
            .SetTarget(*flying);
        TweenEx::ScaleToU(flying, 1.0f, kSettle);
        TweenEx::RotateToU(flying, glm::vec3(0.0f), kSettle);
        const bool column = items[i] == kRocket && rowAndCol > 0;
        Node& iconNode = icon->GetNode();
        TweenEx::RotateToU(&iconNode, glm::vec3(0, 0, column ? kColumnTurn : 0.0f), kSettle);
        // Begins when the settling ends and lasts 0.8 - 0.1 = 0.7 seconds, so the icon reaches its
        // small size just as the flight ends.
        TweenEx::ScaleToU(&iconNode, kIconShrink, kFlight - kSettle).SetEase(Ease::OutQuad).SetDelay(kSettle);
        co_await Seconds(0.08);
    }

    if (Canvas* back = winningStreakBoxBack.Get()) back->SetSortingOrder(kBoxBackOrder);
    // The last flight is already 0.08 seconds old here, and 0.08 + 0.72 makes the full 0.8. With
    // four boosters the starts are at 0, 0.08, 0.16 and 0.24, and the landing comes at 1.04.
    co_await Seconds(0.72);

    for (size_t i = 0; i < count; ++i) {
        Node* flying = winningStreakItemObjs[i].Get();
        const int held = heldTiles[i];
        // No landing can be shown without the node or its parent, but the tile must still be let
        // go or it would stay locked.
        if (!flying || !flying->Parent()) {
            Release(held);
            continue;
        }
        Ref<Node> flyingRef(*flying);
        Ref<Image> iconRef = winningStreakItemImgs[i];
        Ref<ElementSprite> pieceRef = pieces[i];
        const int itemId = items[i];
        // The callback may come after this loop has moved on, so it captures its references and
        // numbers by value and checks each reference on its own: a lost icon or node does not keep
        // the piece from becoming its special.
        AssetUEx::Instantiate(*this, kDropIn, flying->Parent(),
                              InstanceCallback(*this, [flyingRef, iconRef, pieceRef, itemId, rowAndCol, held](
                                                          const std::string&, Node* made) {
                                  Node* flyingNode = flyingRef.Get();
                                  if (made && flyingNode) made->SetLocalPosition(flyingNode->LocalPosition());
                                  if (Image* icon = iconRef.Get())
                                      TweenEx::ScaleToU(&icon->GetNode(), kIconLanded, kSettle);
                                  if (flyingNode)
                                      DelayCallU::DelayCall(flyingNode, kSettle, [flyingRef] {
                                          if (Node* node = flyingRef.Get()) node->SetActive(false);
                                      });
                                  if (ElementSprite* piece = pieceRef.Get())
                                      GameItemU::CreateStartItem(piece, itemId, false, true, rowAndCol);
                                  // Comes after CreateStartItem, so the tile is held right up to
                                  // the moment its special is made.
                                  Release(held);
                                  AudioMgr::PlaySound("MainScene/SFX_PropAppear");
                              }));
    }
    co_await Seconds(2.0 / 3.0);
    if (ClipPlayer* ani = winningStreakAni.Get()) ani->GetNode().SetActive(false);
}

}  // namespace vr

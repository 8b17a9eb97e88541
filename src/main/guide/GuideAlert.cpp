/*
 * Runs one step of a guide and draws what the player sees during it. SetData stores the row,
 * resets the visuals and starts StepRoutine, which branches on the target type into a routine that
 * waits for its target, then builds the dark, the holes, the tip and the pointer. These pieces
 * share currStepGuideVo, target and blackShow, so a step must find its target and call ShowDark
 * before it cuts holes or places a pointer. A background tap, a button press, a board event or a
 * timeout all end in OnGuideStepComplete, where completed_ lets only the first one through. Lifted
 * canvases belong to nodes outside the window, so they are put back on completion, on skip and on
 * destruction.
 */
#include "main/guide/GuideAlert.h"

#include "app/GameMgr.h"
#include "app/player/PlayerData.h"
#include "app/shell/SceneMgr.h"
#include "app/text/TextU.h"
#include "board/grid/MapU.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "board/level/LevelConfig.h"
#include "core/CoreState.h"
#include "core/ObserverMgr.h"
#include "core/QMC.h"
#include "core/SceneObjectEx.h"
#include "core/ScreenU.h"
#include "core/StrU.h"
#include "elements/ElementSprite.h"
#include "engine/Engine.h"
#include "engine/assets/MaterialAsset.h"
#include "engine/base/Log.h"
#include "engine/render/CameraView.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/PointerEvents.h"
#include "engine/widgets/RectTransform.h"
#include "main/guide/GuideMgr.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelSceneUI.h"
#include "ui/tween/MotionBits.h"
#include "ui/tween/TweenEx.h"
#include "ui/tween/TweenMakeU.h"

#include <algorithm>

namespace vr {

VR_REGISTER_COMPONENT(GuideCommonUI)
VR_REGISTER_COMPONENT(GuideAlert)

namespace {

// A dialogue placed for a phone's height stays whole on a shorter screen: on a 4:3 tablet the first guide's bubble
// and the heroine beside it stood partly under the screen's foot.
glm::vec3 KeptOnScreen(const Node& dialogue, glm::vec3 at) {
    // The clamp assumes a position measured from the parent's middle. With a parent 1000 high and
    // a box 300 high, room is 480 and half is 150, so y is held between -330 and 330.
    constexpr float kScreenMargin = 20;
    const Node* parent = dialogue.Parent();
    const RectTransform* screen = parent ? parent->Get<RectTransform>() : nullptr;
    const RectTransform* box = dialogue.Get<RectTransform>();
    if (!screen || !box) return at;
    const float room = screen->Height() / 2 - kScreenMargin, half = box->Height() / 2;
    // A box taller than the room keeps its table position. The test also keeps the lower bound
    // below the upper one, which std::clamp requires.
    if (room > half) at.y = std::clamp(at.y, half - room, room - half);
    return at;
}

// Target kinds of a step (the table's TargetType).
constexpr int32_t kNoTarget = 0;
// Kinds 1 and 5 share NamedTargetStep; kind 5 additionally lifts the object above the dark.
constexpr int32_t kHoleTarget = 1;
constexpr int32_t kButtonTarget = 2;
// Kinds 3 and 4 share BoardStep. With kind 3, the piece on a hole's anchor can also become the
// pointer's target.
constexpr int32_t kBoardTiles = 3;
constexpr int32_t kBoardRectangles = 4;
constexpr int32_t kRaisedTarget = 5;
// Pointers (ArrowType) and tips (Tip).
constexpr int32_t kNoPointer = 0;
constexpr int32_t kArrowPointer = 1;
constexpr int32_t kSwipingHand = 2;
constexpr int32_t kHorizontalSwipeFrom = 3;
constexpr int32_t kTipPanel = 1;
constexpr int32_t kTipDialogue = 2;
constexpr int32_t kActivityGuide = 3;
// Guides whose button name is a format: the dress chapter's entry, and the dress-up's first room.
constexpr int32_t kChapterButtonGuide = 1035;
constexpr int32_t kRoomButtonGuide = 1036;
constexpr int32_t kRoomButtonNumber = 10002;

// The guide's dark: the boutique's deep plum, nearly black.
Color DarkColor(float alpha) { return {0.10f, 0.024f, 0.098f, alpha}; }

bool IsLevelRow(const GuideVo& row) { return row.TriggerScene == GuideMgr::kLevelScene; }

// Null means that the level scene is not the current one or has no logic yet. Routines ask again
// after each wait, because the scene may have changed meanwhile.
LevelLogic* RunningLevel() {
    SceneMgr* scenes = SceneMgr::Instance();
    if (!scenes || !scenes->IsInLevelScene()) return nullptr;
    return LevelLogic::Instance();
}

// Reads "row_column" pairs: "3_4,5_6" gives the cells (3, 4) and (5, 6). Empty entries are skipped
// and a missing number becomes 0.
std::vector<GuideCell> TilesOf(std::string_view list) {
    std::vector<GuideCell> cells;
    for (const std::string& text : StrU::Split_ToStrList(list, ",")) {
        if (text.empty()) continue;
        const std::vector<int32_t> parts = StrU::Split_ToIntList(text, "_");
        cells.push_back({parts.empty() ? 0 : parts[0], parts.size() > 1 ? parts[1] : 0});
    }
    return cells;
}

Node* PieceOn(GuideCell cell) {
    ElementSprite* piece = TileMgr::GetElementSprite(TileU::GetIndex(cell.row, cell.col));
    return piece ? &piece->GetNode() : nullptr;
}

void SetSize(Node& node, glm::vec2 size) {
    if (RectTransform* rect = node.Get<RectTransform>()) rect->SetSizeDelta(size);
}
}  // namespace

// --- The dialogue panel ---

void GuideCommonUI::Awake() {
    // The panel starts transparent and deaf to input; FadeInRoutine turns both around.
    CanvasGroup& group = GameObjectU::GetOrAddComponent<CanvasGroup>(GetNode());
    canvasGroup = &group;
    group.alpha = 0;
    group.interactable = false;
    group.blocksRaycasts = false;
}

void GuideCommonUI::SetTextId(std::string_view textId) {
    if (Label* text = dialogText.Get()) text->SetText(TextU::GetText(textId));
}

// Stopping the earlier fade first keeps two routines from writing the same alpha when the panel is
// shown again.
void GuideCommonUI::FadeIn() {
    StopAllRoutines();
    StartRoutine(FadeInRoutine());
}

Routine GuideCommonUI::FadeInRoutine() {
    CanvasGroup* group = canvasGroup.Get();
    if (!group) co_return;
    // Input is accepted from the first frame of the fade, not from its end.
    group->interactable = true;
    group->blocksRaycasts = true;
    float elapsed = 0;
    while (elapsed < fadeDuration) {
        elapsed += GetNode().GetWorld().Clock().deltaTime;
        // The group is looked up anew on each pass, since it may be gone after a frame's wait.
        // With a duration of 0.4, alpha is 0.25 once 0.1 seconds have passed.
        if (CanvasGroup* g = canvasGroup.Get()) g->alpha = std::clamp(elapsed / fadeDuration, 0.0f, 1.0f);
        co_await NextFrame();
    }
    // Sets the final value even when fadeDuration is zero and the loop never ran.
    if (CanvasGroup* g = canvasGroup.Get()) g->alpha = 1;
}

// --- The window ---

void GuideAlert::Awake() {
    Super::Awake();
    if (Engine* engine = CoreState::Current().GetEngine(); engine && !maskMaterial.empty())
        loadedMaterial_ = LoadMaterialNow(engine->Assets(), maskMaterial);
    // Not fatal: NewHoleMaterial then builds a material straight from the RoundedHole shader.
    if (!loadedMaterial_) Log::Error("GuideAlert: no hole material at {}", maskMaterial);
    // Puts the window's parts into the blank state from which a step starts.
    SetData(nullptr);
}

void GuideAlert::Start() {
    Super::Start();
    if (Button* skip = skipBtn.Get()) {
        skip->AddListener(OwnedCallback<>(*this, [this] { OnSkipButton(); }));
        Node& node = skip->GetNode();
        // Moves the button down below the screen's notch. The shift is relative to the current
        // position, so it must be applied only once.
        node.SetLocalPosition(node.LocalPosition() - glm::vec3(0, ScreenU::GetNotchHeight(), 0));
    }
}

// Each call here does nothing if the step's end has already done its work, so a finished step and
// an interrupted one can both pass through.
void GuideAlert::OnDestroy() {
    // Closed by anyone (a scene switch closes every window): what the step lifted goes back.
    SetShown(false);
    LowerTarget();
    ReleaseButton();
    DropAvatar();
    Super::OnDestroy();
}

// The early return keeps the observer's Add and Remove in pairs: repeated calls with the same
// value neither subscribe twice nor reset the skip button.
void GuideAlert::SetShown(bool shown) {
    if (shown == shown_) return;
    shown_ = shown;
    if (Node* root = rootObj.Get()) root->SetActive(shown);
    if (!shown) {
        ObserverMgr::Remove(kTileGuideOverEvent, this, &GuideAlert::OnLevelMapGuideFinish);
        return;
    }
    if (GuideCommonUI* panel = guideRoleAndTextUI.Get()) panel->GetNode().SetActive(false);
    if (Label* label = skipTxt.Get()) label->SetText(TextU::GetText(kSkipText));
    // The skip button stays hidden until the delayed call in ShowDark decides whether this step
    // may be skipped.
    if (Button* skip = skipBtn.Get()) skip->GetNode().SetActive(false);
    ObserverMgr::Add(kTileGuideOverEvent, this, &GuideAlert::OnLevelMapGuideFinish);
}

// Everything a former step may have left visible is switched off before the new routine starts. A
// null row stops there and hides the window.
void GuideAlert::SetData(GuideVoPtr guideVo) {
    currStepGuideVo = guideVo;
    target = nullptr;
    avatarHead = nullptr;
    blackShow = false;
    completed_ = false;
    // The list of guided tiles is shared through GuideMgr, so it is emptied even for steps that
    // have nothing to do with the board. BoardStep fills it again.
    GuideMgr::guideTiles().clear();
    for (Node* node : {hand.Get(), tipBg.Get()})
        if (node) node->SetActive(false);
    if (Image* dark = guideBlackBg.Get()) dark->GetNode().SetActive(false);
    if (Button* background = bgButton.Get()) {
        background->RemoveAllListeners();
        background->GetNode().SetActive(false);
    }
    for (const Ref<Node>& pointer : arrow)
        if (Node* node = pointer.Get()) node->SetActive(false);
    // Ends the waits of a former step, which would otherwise go on to build their visuals over the
    // new one.
    StopAllRoutines();
    if (!guideVo) {
        SetShown(false);
        return;
    }
    SetShown(true);
    StartRoutine(StepRoutine(std::move(guideVo)));
}

// --- The step routine ---

Routine GuideAlert::StepRoutine(GuideVoPtr row) {
    // In a level, the step holds until the map is no longer being repaired. Leaving the level also
    // ends the wait, so the routine cannot hang on a level that is gone.
    if (RunningLevel()) {
        auto repaired = Until([] {
            LevelLogic* logic = RunningLevel();
            return !logic || !logic->IsRepairingMap();
        });
        co_await repaired;
    }
    switch (row->TargetType) {
        case kNoTarget:
            co_await NoTargetStep(row);
            break;
        case kHoleTarget:
        case kRaisedTarget:
            co_await NamedTargetStep(row);
            break;
        case kButtonTarget:
            co_await ButtonStep(row);
            break;
        case kBoardTiles:
        case kBoardRectangles:
            co_await BoardStep(row);
            break;
        default:
            Log::Error("guide {} step {}: unknown target type {}", row->Id, row->Step, row->TargetType);
            break;
    }
}

// The pointer and tip take their table positions as they are, because target stays null here.
Routine GuideAlert::NoTargetStep(GuideVoPtr row) {
    ShowBackground();
    ShowDark();
    ShowTip(false);
    ShowAvatar();
    // A timed step ends by itself and leaves the background without a listener, so taps do not
    // shorten it. A DelayTime below 1 means that the step has no time limit.
    if (row->DelayTime >= 1) {
        co_await Seconds(row->DelayTime);
        OnGuideStepComplete(row);
        co_return;
    }
    // A tap within this first 0.2 seconds does nothing, so a tap still going on from before does
    // not end the step unread.
    co_await Seconds(kBackgroundArm);
    ArmBackground();
}

// Looks for the object once a frame, without a time limit, and shows nothing until it is found.
Routine GuideAlert::NamedTargetStep(GuideVoPtr row) {
    Node* found = FindScreenObject(row->Target);
    while (!found) {
        co_await NextFrame();
        found = FindScreenObject(row->Target);
    }
    target = found;
    // ShowDark must come before the hole: it sets blackShow, which decides whether hole materials
    // start transparent and whether FadeHoles runs at all.
    ShowBackground();
    ShowDark();
    if (row->TargetType == kRaisedTarget) RaiseTarget(*found);
    ArmBackground();
    MakeTargetHole();
    FadeHoles();
    ShowTip(false);
    ShowAvatar();
    co_await CompleteAfterDelay(row);
}

// The step normally ends through OnBtnClick. The listener is added to those the button already
// has, so the button's own action is kept.
Routine GuideAlert::ButtonStep(GuideVoPtr row) {
    const std::string name = ButtonName(*row);
    Node* found = FindScreenObject(name);
    while (!found) {
        co_await Seconds(kButtonPoll);
        found = FindScreenObject(name);
    }
    if (!found->ActiveSelf()) {
        // A button that is switched off cannot be pressed: the guide moves on.
        co_await Seconds(kSwitchedOffWait);
        OnGuideStepComplete(row);
        co_return;
    }
    // Gives the level one second to settle before its first button step; later steps begin at
    // once.
    if (IsLevelRow(*row) && row->Step == 1) co_await Seconds(kFirstButtonWait);
    // SetData cleared target, so the button just found is taken unless something else set one
    // during the waits.
    if (!target) {
        Ref<Node> kept(*found);
        target = kept;
    }
    Node* pressed = target.Get();
    // The button may have been destroyed during the wait; the kept reference then yields null and
    // the step builds nothing.
    if (!pressed) co_return;
    ShowBackground();
    ShowDark();
    RaiseTarget(*pressed);
    clickBtn = pressed->Get<Button>();
    if (Button* button = clickBtn.Get()) {
        button->AddListener(OwnedCallback<>(*this, [this] { OnBtnClick(); }));
        // An unlocked step lets a tap on the background count as the press. It goes through
        // OnBtnClick as well, so the target is lowered and released in the same way.
        if (row->Lock == 0)
            if (Button* background = bgButton.Get())
                background->AddListener(OwnedCallback<>(*this, [this] { OnBtnClick(); }));
    } else {
        // A table error; a tap anywhere goes on rather than leaving the player under the dark.
        Log::Error("guide {} step {}: {} is not a button", row->Id, row->Step, name);
        ArmBackground();
    }
    MakeTargetHole();
    FadeHoles();
    ShowTip(false);
    ShowAvatar();
    // Without a time limit the routine ends here, and the listeners added above finish the step.
    if (row->DelayTime < 1) co_return;
    co_await Seconds(row->DelayTime);
    LowerTarget();
    ReleaseButton();
    OnGuideStepComplete(row);
}

// Completion comes from the board's event, from a background tap when Lock is 0, or from the
// delay, whichever is first.
Routine GuideAlert::BoardStep(GuideVoPtr row) {
    auto ready = [] {
        LevelLogic* logic = RunningLevel();
        return logic && logic->isMapReady && GameMgr::isLaunchProgressFinish();
    };
    while (!ready()) co_await Seconds(kBoardPoll);
    // The first step waits a full second after the board is ready, later ones half a second.
    co_await Seconds(row->Step == 1 ? kFirstBoardWait : kLaterBoardWait);
    ShowBackground();
    ShowDark();
    MakeBoardMask();
    // These are the cells handed to GuideMgr, apart from the holes, which come from the row's
    // Target. The first cell that holds a piece serves as the target if MakeBoardMask found none.
    for (GuideCell cell : TilesOf(row->ParameterValue)) {
        GuideMgr::guideTiles().push_back(TileU::GetIndex(cell.row, cell.col));
        if (!target)
            if (Node* piece = PieceOn(cell)) target = piece;
    }
    if (row->Lock == 0) ArmBackground();
    ShowTip(false);
    ShowAvatar();
    co_await CompleteAfterDelay(row);
}

Routine GuideAlert::CompleteAfterDelay(GuideVoPtr row) {
    if (row->DelayTime < 1) co_return;
    co_await Seconds(row->DelayTime);
    OnGuideStepComplete(row);
}

// For the two special guides the table holds a pattern: "Room{0}" filled with 10002 gives
// "Room10002". Only the first {0} is replaced, and a name without one is returned unchanged.
std::string GuideAlert::ButtonName(const GuideVo& row) {
    const auto fill = [&row](int32_t value) {
        std::string name = row.Target;
        if (auto at = name.find("{0}"); at != std::string::npos) name.replace(at, 3, std::to_string(value));
        return name;
    };
    if (row.Id == kChapterButtonGuide) return fill(PlayerData::Instance().DressChapterId());
    if (row.Id == kRoomButtonGuide) return fill(kRoomButtonNumber);
    return row.Target;
}

// For "Panel/Buttons/Play" it takes the active object "Panel" and searches below it for
// "Buttons/Play". Null means not there yet, and the step routines keep asking.
Node* GuideAlert::FindScreenObject(std::string_view path) const {
    if (path.empty()) return nullptr;
    const size_t slash = path.find('/');
    Node* first = GetNode().GetWorld().FindActive(path.substr(0, slash));
    if (!first || slash == std::string_view::npos) return first;
    return first->Find(path.substr(slash + 1));
}

// --- Shared pieces ---

void GuideAlert::ShowBackground() {
    if (Button* background = bgButton.Get()) background->GetNode().SetActive(true);
}

// Clearing the listeners first means that arming twice still leaves a single one.
void GuideAlert::ArmBackground() {
    Button* background = bgButton.Get();
    if (!background) return;
    background->RemoveAllListeners();
    background->AddListener(OwnedCallback<>(*this, [this] {
        if (Button* b = bgButton.Get()) b->RemoveAllListeners();
        OnGuideStepComplete(currStepGuideVo);
    }));
}

// Called by each kind of step, dark or not, because it also schedules the skip button.
void GuideAlert::ShowDark() {
    const GuideVoPtr& row = currStepGuideVo;
    Image* dark = guideBlackBg.Get();
    const bool active = row && row->Dark == 1;
    if (dark) dark->GetNode().SetActive(active);
    // Fades in only on the change from light to dark; a second call while the dark is up does not
    // restart it.
    if (active && !blackShow) {
        // Alpha 0 is applied at once, so no frame shows the colour left by an earlier fade.
        darkAlpha_ = 0;
        ApplyDark();
        darkTween_.Kill();
        darkTween_ = TweenMakeU::MakeValueTween([this] { return darkAlpha_; },
                                                [this](float a) {
                                                    darkAlpha_ = a;
                                                    ApplyDark();
                                                },
                                                kDarkAlpha, kDarkFade);
        darkTween_.SetTarget(GetNode());
    }
    blackShow = active;
    DelayedCall(kSkipDelay, [this] {
        // Read when the delay ends, so the button follows the step that is current then.
        const GuideVoPtr& step = currStepGuideVo;
        if (Button* skip = skipBtn.Get()) skip->GetNode().SetActive(step && step->CanSkip == 1);
    });
}

// The dark and its patches take one colour from darkAlpha_, so the patches fade together and no
// seams appear between them.
void GuideAlert::ApplyDark() {
    const Color color = DarkColor(darkAlpha_);
    if (Image* dark = guideBlackBg.Get()) dark->color = color;
    for (const Ref<Image>& patch : darkPatches_)
        if (Image* image = patch.Get()) image->color = color;
}

// Takes a board point through the level's camera to screen pixels, then into the canvas's world
// and the grid root's units. Without a camera or engine the point is converted as if it already
// lay in the window's world.
glm::vec3 GuideAlert::BoardToLocal(glm::vec3 boardWorld) const {
    const Node* root = gridRoot.Get() ? gridRoot.Get() : &GetNode();
    LevelLogic* logic = LevelLogic::Instance();
    Engine* engine = CoreState::Current().GetEngine();
    CameraView* camera = logic ? logic->boardCamera.Get() : nullptr;
    if (!camera || !engine) return root->WorldToLocal(boardWorld);
    const glm::vec2 screen = camera->WorldToScreen(glm::vec2(boardWorld), engine->ScreenSize());
    return root->WorldToLocal(glm::vec3(Canvas::ScreenToWorld(screen), 0.0f));
}

glm::vec3 GuideAlert::LocalOf(const Node& node) const {
    if (Canvas::Of(node)) {
        const Node* root = gridRoot.Get() ? gridRoot.Get() : &GetNode();
        return root->WorldToLocal(node.WorldPosition());
    }
    return BoardToLocal(node.WorldPosition());
}

// Each hole needs its own copy, as its size and corners are stored in the material. The copies are
// kept in materials so that SetHoleAlpha can fade them all.
std::shared_ptr<Material> GuideAlert::NewHoleMaterial(glm::vec2 size, int32_t corners, bool piece) {
    auto copy = loadedMaterial_ ? std::make_shared<Material>(*loadedMaterial_)
                                : std::make_shared<Material>("GuideHole", ShaderKind::RoundedHole);
    RenderProperties& values = copy->Values();
    values.SetFloat("_Width", size.x);
    values.SetFloat("_Height", size.y);
    values.SetInt("_Corners", corners);
    // A hole dims only its rounded-off corners; an inner-corner piece dims its cell but the rounded-off corner.
    values.SetFloat("_Reverse", piece ? 0.0f : 1.0f);
    // Starts transparent to match the dark, which also begins at alpha 0.
    if (blackShow) values.SetColor("_AddColor", DarkColor(0));
    tempMaterial = copy;
    materials.push_back(copy);
    return copy;
}

// Grows the list by cloning its first image: asking for index 2 of a list of one adds two copies.
// Returns null if there is no first image to clone, so callers must check.
Image* GuideAlert::TakeImage(std::vector<Ref<Image>>& images, size_t index, Node* parent) {
    while (images.size() <= index) {
        Image* first = images.empty() ? nullptr : images.front().Get();
        if (!first) return nullptr;
        Node& copy = GetNode().GetWorld().Instantiate(first->GetNode(), parent ? parent : first->GetNode().Parent());
        images.emplace_back(copy.Get<Image>());
    }
    return images[index].Get();
}

// The position is the hole's centre in the grid root's units. The same centre and size give the
// box, so the drawn hole and the gap in the dark agree.
void GuideAlert::PlaceHole(Image& image, glm::vec3 at, glm::vec2 size, int32_t corners, bool piece) {
    Node& node = image.GetNode();
    node.SetActive(true);
    const Node* root = gridRoot.Get() ? gridRoot.Get() : &GetNode();
    node.SetWorldPosition(root->LocalToWorld(glm::vec3(glm::vec2(at), 0.0f)));
    SetSize(node, size);
    image.SetMaterial(NewHoleMaterial(size, corners, piece));
    usedHoles_.emplace_back(image);
    const GuideBox box{glm::vec2(at) - size * 0.5f, glm::vec2(at) + size * 0.5f};
    // A piece draws the dark of its own cell, so the dark around leaves it out as it does the holes.
    cutBoxes_.push_back(box);
    // Only real holes count as lit for TilesInHoles; a corner piece covers a cell that stays dark.
    if (!piece) holeBoxes_.push_back(box);
}

// ParameterValue reads "width_halfHeight_x_y": "200_60_10_5" makes a hole 200 by 120, moved by 10
// and 5 from the target's position. Numbers left out count as 0, and an empty value means no hole.
void GuideAlert::MakeTargetHole() {
    const GuideVoPtr& row = currStepGuideVo;
    Node* pointed = target.Get();
    if (!row || !pointed || row->ParameterValue.empty()) return;
    const std::vector<int32_t> parts = StrU::Split_ToIntList(row->ParameterValue, "_");
    const auto part = [&parts](size_t i) { return i < parts.size() ? static_cast<float>(parts[i]) : 0.0f; };
    Image* hole = TakeImage(grid, 0, gridRoot.Get());
    if (!hole) return;
    // The second number is half the hole's height.
    const glm::vec2 size{part(0), 2.0f * part(1)};
    PlaceHole(*hole, LocalOf(*pointed) + glm::vec3(part(2), part(3), 0), size, GuideCorner::kAll, false);
    CutDark();
}

void GuideAlert::MakeBoardMask() {
    const GuideVoPtr& row = currStepGuideVo;
    if (!row) return;
    const GuideBoardMask mask = GuideBoardMask::Build(row->TargetType, row->Target);
    // One board cell in the window's units, measured between two neighbouring cells.
    const glm::vec3 origin = BoardToLocal(MapU::GetTilePosition(0, 0));
    // Measuring on screen takes in the camera's zoom, so the holes fit the cells at whatever scale
    // the board is drawn.
    const float tile = std::abs(BoardToLocal(MapU::GetTilePosition(0, 1)).x - origin.x);
    const auto cellCentre = [this](int32_t r, int32_t c) { return BoardToLocal(MapU::GetTilePosition(r, c)); };
    for (size_t i = 0; i < mask.holes.size(); ++i) {
        const GuideHole& hole = mask.holes[i];
        Image* image = TakeImage(grid, i, gridRoot.Get());
        if (!image) break;
        // Centred on its anchor moved by half cells, right and up.
        const glm::vec3 at = cellCentre(hole.anchor.row, hole.anchor.col) +
                             glm::vec3(hole.halfRight * tile * 0.5f, hole.halfUp * tile * 0.5f, 0.0f);
        // For a hole two cells wide with halfRight 1 and a tile of 100, the centre moves right by
        // 50 and the width is 200. It then spans -50 to 150 around the anchor, which is the
        // anchor's cell and its right neighbour.
        PlaceHole(*image, at, glm::vec2(hole.width, hole.height) * tile, hole.corners, false);
        if (row->TargetType == kBoardTiles && !target)
            if (Node* piece = PieceOn(hole.anchor)) target = piece;
    }
    for (size_t i = 0; i < mask.pieces.size(); ++i) {
        const GuideCornerPiece& piece = mask.pieces[i];
        Image* image = TakeImage(corner, i, cornerRoot.Get());
        if (!image) break;
        PlaceHole(*image, cellCentre(piece.cell.row, piece.cell.col), glm::vec2(tile), piece.corners, true);
    }
    // The dark is cut once, after holes and pieces have all added their boxes.
    CutDark();
    FadeHoles();
}

// Replaces the one dark picture with rectangles that fill the space around the cut boxes. With no
// boxes the dark stays whole.
void GuideAlert::CutDark() {
    Image* dark = guideBlackBg.Get();
    if (!dark || cutBoxes_.empty()) return;
    Node& darkNode = dark->GetNode();
    const Node* root = gridRoot.Get() ? gridRoot.Get() : &GetNode();
    RectTransform* rect = darkNode.Get<RectTransform>();
    if (!rect) return;
    const glm::vec2 half = rect->Size() * 0.5f;
    // The dark's box and the holes in the dark's own units.
    const auto toDark = [&](glm::vec2 p) {
        return glm::vec2(darkNode.WorldToLocal(root->LocalToWorld(glm::vec3(p, 0.0f))));
    };
    std::vector<GuideBox> holes;
    holes.reserve(cutBoxes_.size());
    for (const GuideBox& box : cutBoxes_) holes.push_back({toDark(box.min), toDark(box.max)});
    const std::vector<GuideBox> patches = GuideDarkAround(holes, {-half, half});
    // The dark's own picture gives way to patches of it around the holes.
    dark->SetEnabled(false);
    for (size_t i = 0; i < patches.size(); ++i) {
        // Patches are kept and used again; new ones are made only when there are more rectangles
        // than before.
        if (i >= darkPatches_.size()) {
            Node& node = darkNode.GetWorld().CreateNode("DarkPatch", &darkNode);
            RectTransform::Of(node);
            Image& image = node.Add<Image>();
            // Patches take no input, so they do not get in the way of taps.
            node.Add<RaycastTarget>().target = false;
            image.picture = dark->picture;
            darkPatches_.emplace_back(image);
        }
        Image* image = darkPatches_[i].Get();
        if (!image) continue;
        Node& node = image->GetNode();
        node.SetActive(true);
        const GuideBox& box = patches[i];
        node.SetLocalPosition(glm::vec3((box.min + box.max) * 0.5f, 0.0f));
        SetSize(node, box.max - box.min);
    }
    // Hides patches left over from an earlier cut that needed more of them.
    for (size_t i = patches.size(); i < darkPatches_.size(); ++i)
        if (Image* image = darkPatches_[i].Get()) image->GetNode().SetActive(false);
    // New patches need the present alpha at once, since the dark may be partway through its fade.
    ApplyDark();
}

void GuideAlert::SetHoleAlpha(float alpha) {
    for (const auto& material : materials) material->Values().SetColor("_AddColor", DarkColor(alpha));
}

// Uses the dark's duration and ends at 204/255, which is 0.8, the dark's own final alpha, so the
// rounded corners blend into the dark around them.
void GuideAlert::FadeHoles() {
    if (!blackShow) return;
    SetHoleAlpha(0);
    holeTween_.Kill();
    // Both lambdas share this value and outlive the call, so it lives on the heap.
    auto progress = std::make_shared<float>(0.0f);
    holeTween_ = TweenMakeU::MakeValueTween([progress] { return *progress; },
                                            [this, progress](float value) {
                                                *progress = value;
                                                SetHoleAlpha(value * kHoleAlpha);
                                            },
                                            1.0f, kDarkFade);
    holeTween_.SetTarget(GetNode());
}

// Tests the middle of each board cell against the holes. With cells 100 apart, a hole from -50 to
// 150 holds the middles at 0 and 100 but not the one at 200; a middle exactly on an edge does not
// count.
std::vector<int32_t> GuideAlert::TilesInHoles() const {
    std::vector<int32_t> tiles;
    LevelLogic* logic = RunningLevel();
    if (!logic || !logic->levelConfig || holeBoxes_.empty()) return tiles;
    for (int32_t r = 0; r < logic->levelConfig->mapRow; ++r)
        for (int32_t c = 0; c < logic->levelConfig->mapCol; ++c) {
            const glm::vec2 middle(BoardToLocal(MapU::GetTilePosition(r, c)));
            const bool lit = std::any_of(holeBoxes_.begin(), holeBoxes_.end(), [middle](const GuideBox& box) {
                return middle.x > box.min.x && middle.x < box.max.x && middle.y > box.min.y && middle.y < box.max.y;
            });
            if (lit) tiles.push_back(TileU::GetIndex(r, c));
        }
    return tiles;
}

bool GuideAlert::IsSkipShown() const {
    const Button* skip = skipBtn.Get();
    return skip && skip->GetNode().ActiveInHierarchy();
}

// --- Tip, pointer and character ---

void GuideAlert::PlacePointer(Node& pointer) {
    // The table's offset is relative to the target, or to the pointer's parent when there is no
    // target. ShowTip has already checked that the row exists.
    const GuideVoPtr& row = currStepGuideVo;
    const glm::vec3 offset{row->ArrowX, row->ArrowY, 0.0f};
    Node* parent = pointer.Parent();
    Node* pointed = target.Get();
    if (!pointed || !parent) {
        pointer.SetLocalPosition(offset);
        return;
    }
    const Node* root = gridRoot.Get() ? gridRoot.Get() : &GetNode();
    const glm::vec3 world = root->LocalToWorld(LocalOf(*pointed) + offset);
    pointer.SetLocalPosition(parent->WorldToLocal(world));
}

// Needs target to be set already, because the panel and the pointer are placed from it. The steps
// therefore call it after their search.
void GuideAlert::ShowTip(bool hideArrow) {
    const GuideVoPtr& row = currStepGuideVo;
    if (!row) return;
    Node* panel = tipBg.Get();
    if (panel && row->Tip == kTipPanel) {
        // The panel stays up with its text for the whole step.
        if (Label* text = tipContent.Get()) text->SetText(TextU::GetText(row->TipLanguage));
        panel->SetActive(true);
        const Node* pointed = target.Get();
        glm::vec3 at{0.0f, row->TipY, 0.0f};
        if (pointed && panel->Parent()) {
            const Node* root = gridRoot.Get() ? gridRoot.Get() : &GetNode();
            const glm::vec3 local = panel->Parent()->WorldToLocal(root->LocalToWorld(LocalOf(*pointed)));
            // Only the height follows the target: at y 300 with a TipY of -150 the panel stands at
            // 150, always in the middle across.
            at = {0.0f, local.y + row->TipY, 0.0f};
        }
        panel->SetLocalPosition(at);
        // A pop still running from before would fight the new one over the scale.
        TweenEx::KillTweensU(panel);
        panel->SetLocalScale(0.0f);
        TweenEx::ScaleToU(panel, 1.0f, kTipPop).SetEase(Ease::OutBack);
    } else if (panel) {
        panel->SetActive(false);
    }
    if (GuideCommonUI* dialogue = guideRoleAndTextUI.Get(); dialogue && row->Tip == kTipDialogue) {
        Node& node = dialogue->GetNode();
        node.SetActive(true);
        dialogue->SetTextId(row->TipLanguage);
        node.SetLocalPosition(KeptOnScreen(node, glm::vec3(row->TipX, row->TipY, 0.0f)));
        dialogue->FadeIn();
    }
    if (hideArrow || row->ArrowType == kNoPointer) return;
    if (row->ArrowType == kArrowPointer) {
        // Directions count from 1, with 0 treated as 1: direction 3 takes arrow[2].
        const size_t index = static_cast<size_t>(std::max(row->ArrowDirect, 1) - 1);
        Node* pointer = index < arrow.size() ? arrow[index].Get() : nullptr;
        if (!pointer) {
            Log::Error("guide {} step {}: no arrow {}", row->Id, row->Step, row->ArrowDirect);
            return;
        }
        PlacePointer(*pointer);
        if (Node* pointed = target.Get(); pointed && row->Type == kActivityGuide && Canvas::Of(*pointed)) {
            // An activity's button may still be moving in: the arrow keeps to it.
            LocalFollow& follow = GameObjectU::GetOrAddComponent<LocalFollow>(*pointer);
            follow.SetData(pointed, pointed->WorldToLocal(pointer->WorldPosition()));
            follow.fixedFollow = true;
        }
        // A reference rather than the node itself, as the arrow may be destroyed before the delay
        // ends.
        Ref<Node> shown(*pointer);
        DelayedCall(kArrowDelay, [shown] {
            if (Node* node = shown.Get()) node->SetActive(true);
        });
        return;
    }
    Node* pointer = hand.Get();
    if (!pointer) return;
    PlacePointer(*pointer);
    pointer->SetActive(true);
    if (ClipPlayer* clips = handleSkeletonGraphic.Get()) {
        std::string_view clip = "point";
        // Directions 1 and 2 play the downward swipe, 3 and above the sideways one. Other pointer
        // types keep the pointing clip.
        if (row->ArrowType == kSwipingHand) clip = row->ArrowDirect < kHorizontalSwipeFrom ? "move_down" : "move_left";
        clips->Play(clip, ClipPlay{.loop = true});
    }
}

// Does nothing outside level rows or when the row names no animation.
void GuideAlert::ShowAvatar() {
    const GuideVoPtr& row = currStepGuideVo;
    if (!row || !IsLevelRow(*row) || StrU::IsNullOrEmptyOrZero(row->Animation)) return;
    LevelSceneUI* screen = LevelSceneUI::Instance();
    if (!screen) return;
    avatarHead = screen->newHead;
    if (Node* head = avatarHead.Get()) {
        Canvas& layer = head->Add<Canvas>();
        layer.SetOverrideSorting(true);
        // The head is drawn at 23000, below a lifted target at 23100, so it never covers what must
        // be pressed.
        layer.SetSortingOrder(kAvatarOrder);
        avatarCanvas_ = &layer;
    }
    screen->PlayAvatarAnimation(row->Animation);
}

// --- Completion ---

void GuideAlert::RaiseTarget(Node& raised) {
    // addCanvas receives whether the canvas was newly added; LowerTarget relies on it to choose
    // between removing and restoring.
    Canvas& layer = GameObjectU::GetOrAddComponent<Canvas>(raised, addCanvas);
    canvas = &layer;
    // The old sorting must be read before the next lines overwrite it.
    targetCanvasWasOverride_ = layer.overrideSorting;
    targetCanvasOrder_ = layer.sortingOrder;
    layer.SetOverrideSorting(true);
    layer.SetSortingOrder(kTargetOrder);
}

// Clearing canvas first makes a second call harmless, which matters because completion, the button
// press and OnDestroy may each call it.
void GuideAlert::LowerTarget() {
    Canvas* layer = canvas.Get();
    canvas = nullptr;
    if (!layer) return;
    if (addCanvas) {
        layer->GetNode().GetWorld().Destroy(*layer);
    } else {
        // The target's own layering, as it was before the step.
        layer->SetOverrideSorting(targetCanvasWasOverride_);
        layer->SetSortingOrder(targetCanvasOrder_);
    }
    addCanvas = false;
}

void GuideAlert::ReleaseButton() {
    // The listener on the button is this window's and goes with it; until then OnBtnClick ignores it.
    clickBtn = nullptr;
}

void GuideAlert::DropAvatar() {
    // Removes just the added canvas; the head itself belongs to the level's screen and stays.
    if (Canvas* layer = avatarCanvas_.Get()) layer->GetNode().GetWorld().Destroy(*layer);
    avatarCanvas_ = nullptr;
    avatarHead = nullptr;
}

// The flag is set before anything else, so a tap and a timeout arriving together finish the step
// once. The window closes before the manager hears of it.
void GuideAlert::OnGuideStepComplete(const GuideVoPtr& guideVo) {
    if (completed_ || !guideVo) return;
    completed_ = true;
    OnCloseBtn();
    DropAvatar();
    GuideMgr::OnGuideStepFinish(guideVo);
    LowerTarget();
}

void GuideAlert::OnBtnClick() {
    // Released buttons are ignored here, as the listener outlives ReleaseButton.
    if (!clickBtn) return;
    if (currStepGuideVo) OnGuideStepComplete(currStepGuideVo);
    LowerTarget();
    ReleaseButton();
}

// The event may arrive during any step, but it completes only those that wait for the board.
void GuideAlert::OnLevelMapGuideFinish() {
    const GuideVoPtr& row = currStepGuideVo;
    if (row && (row->TargetType == kBoardTiles || row->TargetType == kBoardRectangles)) OnGuideStepComplete(row);
}

// Shares completed_ with OnGuideStepComplete, so a step is either finished or skipped, not both.
// It reports the end of the whole group instead of the step.
void GuideAlert::OnSkipButton() {
    if (completed_) return;
    completed_ = true;
    // A copy of the pointer keeps the row at hand until the manager is told, after the window has
    // closed.
    GuideVoPtr row = currStepGuideVo;
    OnCloseBtn();
    if (LevelLogic* logic = RunningLevel()) logic->IsUsingBooster(false);
    LowerTarget();
    ReleaseButton();
    DropAvatar();
    GuideMgr::OnGuideGroupFinish(row);
}

// Runs once per window: closing_ is not cleared by SetData.
void GuideAlert::OnCloseBtn() {
    if (closing_) return;
    closing_ = true;
    if (Image* dark = guideBlackBg.Get()) dark->GetNode().SetActive(false);
    // The images let go of their hole materials before the lists that share them are emptied.
    for (const Ref<Image>& used : usedHoles_)
        if (Image* image = used.Get()) image->SetMaterial(nullptr);
    usedHoles_.clear();
    materials.clear();
    tempMaterial.reset();
    // The fades write to the dark and the holes, so they are stopped before the base class closes
    // the window.
    darkTween_.Kill();
    holeTween_.Kill();
    Super::OnCloseBtn();
}

// Leaves the dark as it is outside a level.
void GuideAlert::SetBlackBgSize() {
    Image* dark = guideBlackBg.Get();
    LevelLogic* logic = RunningLevel();
    AlertMgr* alerts = AlertMgr::Instance();
    if (!dark || !logic || !alerts) return;
    RectTransform* rect = dark->GetNode().Get<RectTransform>();
    Node* parent = dark->GetNode().Parent();
    if (!rect || !parent) return;
    if (alerts->IsAlertOpening(std::string(kItemUseAlert)) && logic->levelConfig) {
        // Over the board only, a little wider and shorter than it, so that the booster overlay's bars stay lit.
        const LevelConfig& level = *logic->levelConfig;
        const glm::vec3 first = MapU::GetTilePosition(0, 0);
        const glm::vec3 last = MapU::GetTilePosition(std::max(level.mapRow - 1, 0), std::max(level.mapCol - 1, 0));
        const float scale = ScreenU::GetPadMapScale();
        // The distance between the first and last cell's middles lacks half a tile at each end, so
        // one whole tile is added. With 9 rows and columns 0.8 apart and a scaled tile of 0.8, the
        // half sizes are (6.4 + 0.8 + 0.3) / 2 = 3.75 across and (6.4 + 0.8 - 0.8) / 2 = 3.2 up.
        const glm::vec2 half{(std::abs(last.x - first.x) + QMC::kTileSizeX * scale + kBoardDarkWide) * 0.5f,
                             (std::abs(last.y - first.y) + QMC::kTileSizeY * scale - kBoardDarkShort) * 0.5f};
        const glm::vec3 middle = (first + last) * 0.5f;
        const auto toParent = [&](glm::vec3 board) {
            const Node* root = gridRoot.Get() ? gridRoot.Get() : &GetNode();
            return glm::vec2(parent->WorldToLocal(root->LocalToWorld(BoardToLocal(board))));
        };
        const glm::vec2 low = toParent(middle - glm::vec3(half, 0.0f));
        const glm::vec2 high = toParent(middle + glm::vec3(half, 0.0f));
        // Anchored to one point, so the size delta is the layer's full size. The absolute value
        // keeps it positive whichever way the axes run.
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetAnchoredPosition((low + high) * 0.5f);
        rect->SetSizeDelta(glm::abs(high - low));
        return;
    }
    // Stretched over the whole parent, so here the size delta is added to the parent's size and
    // the dark reaches beyond the screen's edges.
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    rect->SetSizeDelta({kScreenMargin, kScreenMargin});
}

}  // namespace vr

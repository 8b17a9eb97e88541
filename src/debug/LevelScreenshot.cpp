/*
 * Takes pictures of built boards level by level, and swaps single pieces on a running board by key
 * and click. A board run is a coroutine: it saves and quiets six settings, then for each level
 * picks it, waits for its config, reloads the level scene, polls until the board is ready,
 * captures and waits, and at the end puts the settings back. The swap tool works by itself from
 * the frame loop. The two meet only in the level logic instance, which the run polls for readiness
 * and the swap tool edits.
 */
#include "debug/LevelScreenshot.h"

#include "app/AudioMgr.h"
#include "app/ConfigMgr.h"
#include "app/DeviceU.h"
#include "app/GameMgr.h"
#include "app/shell/SceneMgr.h"
#include "board/grid/LevelMapU.h"
#include "board/grid/TileMgr.h"
#include "board/grid/TileU.h"
#include "core/AddressU.h"
#include "core/CoreState.h"
#include "core/ElementTypes.h"
#include "core/ScreenU.h"
#include "core/TimeU.h"
#include "debug/DebugMgr.h"
#include "debug/DebugOverlays.h"
#include "elements/ElementSprite.h"
#include "engine/Engine.h"
#include "engine/anim/Tweens.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/CameraView.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "main/guide/GuideMgr.h"
#include "play/flow/LevelLogic.h"
#include "services/ads/ADMgr.h"
#include "ui/AlertMgr.h"
#include "ui/tween/UIEnableMove.h"

namespace vr {

VR_REGISTER_COMPONENT(LevelScreenshot)
VR_REGISTER_COMPONENT(ChangeElementTool)

namespace {

// The platform's own rate.
constexpr int kDefaultFrameRate = -1;
// A wait shorter than this is a frame.
constexpr float kNoWait = 0.0000001f;
// What a device takes to write a picture.
constexpr float kDeviceWait = 0.2f;

// The keys of the change tool in the order they are asked, and what each makes.
struct KeyChoice {
    const char* key;
    // One of the two numbers is filled and the other is 0; LateUpdate tells a special from a jewel
    // by special being non-zero.
    ChangeElementTool::Choice choice;
};
// Order is priority: with F2 and 1 both held, F2 is found first and a plane is made.
constexpr KeyChoice kKeys[] = {
    {"F1", {static_cast<int32_t>(SpecialElementType::SpecialColor), 0}},
    {"F2", {static_cast<int32_t>(SpecialElementType::SpecialPlane), 0}},
    {"F3", {static_cast<int32_t>(SpecialElementType::SpecialBomb), 0}},
    {"F4", {static_cast<int32_t>(SpecialElementType::SpecialRow), 0}},
    {"F5", {static_cast<int32_t>(SpecialElementType::SpecialCol), 0}},
    {"1", {0, static_cast<int32_t>(FlexElementType::Jewel_Red)}},
    {"2", {0, static_cast<int32_t>(FlexElementType::Jewel_Green)}},
    {"3", {0, static_cast<int32_t>(FlexElementType::Jewel_Blue)}},
    {"4", {0, static_cast<int32_t>(FlexElementType::Jewel_Yellow)}},
    {"5", {0, static_cast<int32_t>(FlexElementType::Jewel_Pink)}},
};

Engine* GetEngine() { return CoreState::Current().GetEngine(); }

// False both while the level logic does not exist yet and while its map is still being built, so a
// caller can poll it across a scene load.
bool BoardReady() {
    const LevelLogic* logic = LevelLogic::Instance();
    return logic && logic->isMapReady;
}

}  // namespace

// Returns the tool already there, so repeated calls share one set of saved settings. The new copy
// is looked up through instance(), and callers must expect null, as when there is no engine.
LevelScreenshot* LevelScreenshot::Open() {
    if (LevelScreenshot* tool = instance()) return tool;
    Engine* engine = GetEngine();
    if (!engine) return nullptr;
    AddressU::LoadAsset_Sync(kPath);
    AddressU::Instantiate_UnSafe(kPath, &engine->GetWorld().SceneRoot(), {});
    return instance();
}

// Reads each setting before changing it. It must be paired with RecoverLevelLogicStatus: a second
// call in between would save the quieted values over the real ones.
void LevelScreenshot::RecordLevelLogicStatus() {
    FPSMgr* fps = FPSMgr::Instance();
    fpsEnable = fps && fps->Enabled();
    isEnableGuide = GuideMgr::IsGuideEnable();
    isCloseMove = UIEnableMove::IsCloseMove();
    usePreLoadRes = LevelLogic::UsePreLoadRes();
    initByFrame = LevelLogic::InitByFrame();
    Engine* engine = GetEngine();
    targetFrameRate = engine ? engine->TargetFrameRate() : 0;

    if (fps) fps->SetEnabled(false);
    GuideMgr::IsGuideEnable() = false;
    UIEnableMove::IsCloseMove() = true;
    LevelLogic::UsePreLoadRes() = false;
    LevelLogic::InitByFrame() = false;
    if (engine) engine->SetTargetFrameRate(kDefaultFrameRate);
}

// Writes back what RecordLevelLogicStatus saved; without that call first it would write the
// fields' defaults.
void LevelScreenshot::RecoverLevelLogicStatus() {
    if (FPSMgr* fps = FPSMgr::Instance()) fps->SetEnabled(fpsEnable);
    GuideMgr::IsGuideEnable() = isEnableGuide;
    UIEnableMove::IsCloseMove() = isCloseMove;
    LevelLogic::UsePreLoadRes() = usePreLoadRes;
    LevelLogic::InitByFrame() = initByFrame;
    if (Engine* engine = GetEngine()) engine->SetTargetFrameRate(targetFrameRate);
}

Routine LevelScreenshot::Capture_Range(int32_t startLevelId, int32_t endLevelId) {
    co_await CaptureBoards(startLevelId, endLevelId, -1);
}

Routine LevelScreenshot::Capture_All(float waitT) {
    if (Engine* engine = GetEngine()) {
        std::error_code error;
        // With the error code passed in, a folder that cannot be made does not throw and the run
        // goes on.
        std::filesystem::create_directories(engine->DataFolder() / "Screenshot", error);
    }
    co_await CaptureBoards(1, 1000, waitT);
}

// Both ends are included: 3 to 5 visits levels 3, 4 and 5. A first level above the last takes no
// picture, and the settings are saved and put straight back.
Routine LevelScreenshot::CaptureBoards(int32_t startLevelId, int32_t endLevelId, float waitT) {
    RecordLevelLogicStatus();
    for (int32_t level = startLevelId; level <= endLevelId; ++level) {
        const int64_t started = TimeU::Now();
        // LoadScene gets the same scene name for every level, so the level is chosen here, before
        // the load.
        GameMgr::SetLastSelectLevelId(level);
        co_await ConfigMgr::GetLevelConfig_YieldReturn(level, true);
        co_await NextFrame();
        co_await LoadScene("LevelScene");
        co_await NextFrame();
        ADMgr::HideBanner();
        co_await NextFrame();
        int frames = 0;
        while (!BoardReady() && frames < kReadyFrames) {
            ++frames;
            co_await NextFrame();
        }
        // The loop above ends on readiness or on the frame limit, so this tells the two apart.
        // Skipping with continue keeps the run going to the restore at the end.
        if (!BoardReady()) {
            Log::Error("关卡加载失败:{}", level);
            continue;
        }
        ScreenshotU::Capture(std::to_string(level) + ".png");
        // A wait of 0.5 gives half a second, -1 gives 0.2 s on a device and one frame elsewhere,
        // and 0 gives one frame everywhere.
        if (waitT > kNoWait)
            co_await Seconds(waitT);
        else if (waitT < 0 && DeviceU::IsRealDevice())
            co_await Seconds(kDeviceWait);
        else
            co_await NextFrame();
        Log::Info("Screenshot cost time: {}", TimeU::Now() - started);
    }
    Log::Info("关卡截图完毕!");
    RecoverLevelLogicStatus();
}

// The name is held by value because it is read after the frames waited below. Sounds and tweens of
// the old scene are stopped before the new one is asked for.
Routine LevelScreenshot::LoadScene(std::string level) {
    AudioMgr::StopAllSound();
    co_await NextFrame();
    if (Tweens* tweens = AddressU::GetTweens()) tweens->KillAll();
    co_await NextFrame();
    // The windows go before the new scene comes: its own screens open while it is built.
    if (AlertMgr* alerts = AlertMgr::Instance()) alerts->CloseAllAlert("", true);
    if (SceneMgr* scenes = SceneMgr::Instance()) {
        scenes->targetSceneName = level;
        scenes->StartSceneLoad(level);
        scenes->SetSceneName(level);
    }
    co_await NextFrame();
    co_await NextFrame();
}

std::optional<ChangeElementTool::Choice> ChangeElementTool::HeldChoice() {
    Engine* engine = GetEngine();
    if (!engine) return std::nullopt;
    for (const KeyChoice& key : kKeys)
        if (engine->GetInput().KeyHeld(key.key)) return key.choice;
    return std::nullopt;
}

void ChangeElementTool::LateUpdate(float) {
    // A release build has no such tool: it leaves the frame loop at its first look.
    if constexpr (!DebugMgr::IsDevMode()) {
        Rest();
        return;
    }
    Engine* engine = GetEngine();
    // True only in the frame the pointer goes down, so holding the key and button changes one
    // piece, not one each frame.
    if (!engine || !engine->GetInput().PointerDownThisFrame()) return;
    const auto choice = HeldChoice();
    LevelLogic* logic = LevelLogic::Instance();
    if (!choice || !logic) return;
    if (logic->IsRepairingMap()) {
        Log::Error("棋盘不稳定，稍等");
        return;
    }
    CameraView* camera = logic->boardCamera.Get();
    if (!camera) return;
    const glm::vec2 world = camera->ScreenToWorld(engine->GetInput().LastPointerPosition(), engine->ScreenSize());
    const int tileIndex = LevelMapU::GetTileIndexByWorldPos(glm::vec3(world, 0));
    // The index is checked before the lookup, since a click can land outside the map. An empty
    // cell gives null too, and both end here with nothing changed.
    ElementSprite* old = TileU::IsOutOfMap911(tileIndex) ? nullptr : TileMgr::GetElementSprite(tileIndex);
    if (!old) return;
    // Read before the old piece goes back to its pool, as the new one is put at this same spot.
    const glm::vec3 position = old->GetNode().WorldPosition();
    old->MarkDestryAndReturnPool();
    logic->SetElementSprite(tileIndex, nullptr);
    ElementSprite* made = choice->special != 0
                              ? logic->CreateSpecialElementSprite(static_cast<SpecialElementType>(choice->special),
                                                                  tileIndex, false, false, false, false)
                              : logic->CreateFlexSprite_ByPool(static_cast<FlexElementType>(choice->jewel), tileIndex);
    if (!made) return;
    made->GetNode().SetWorldPosition(position);
    // The cell was emptied above and is filled again only once a new piece exists, so it never
    // keeps pointing at the pooled one.
    logic->SetElementSprite(tileIndex, made);
}

}  // namespace vr

#include "play/flow/LevelScene.h"

#include "app/AudioMgr.h"
#include "app/DeviceU.h"
#include "app/GameMgr.h"
#include "core/AssetQueue.h"
#include "core/CoreState.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "play/flow/LevelLogic.h"

namespace vr {

VR_REGISTER_COMPONENT(LevelScene)

namespace {
constexpr std::string_view kBackgroundFolder = "NotAtlas/LevelSceneBg";
constexpr std::string_view kBackgroundName = "LevelSceneBg_001";
constexpr int kSmoothFrameRate = 120;
constexpr int kPlainFrameRate = 60;
}  // namespace

std::string LevelScene::GetLevelSceneBgName() {
    return std::string(kBackgroundName) + (DeviceU::IsLowDevice() ? "_low" : "");
}

void LevelScene::Start() {
    Super::Start();
    if (SpriteRenderer* backdrop = background.Get()) {
        backdrop->GetNode().SetActive(true);
        AssetUEx::LoadSprite(*backdrop, *this, kBackgroundFolder, GetLevelSceneBgName());
    }
    StartRoutine(WaitForBoard());
}

Routine LevelScene::WaitForBoard() {
    while (true) {
        LevelLogic* logic = LevelLogic::Instance();
        if (logic && logic->isMapReady) break;
        co_await NextFrame();
    }
    RealStart();
}

void LevelScene::RealStart() {
    if (Engine* engine = CoreState::Current().GetEngine())
        engine->SetTargetFrameRate(DeviceU::IsDevicePerform_BE(PerformLevel::Mid) ? kSmoothFrameRate : kPlainFrameRate);
    AudioMgr::FadeInMusic(0);
    GameMgr::totalActivatingComboCount() = 0;
    GameMgr::totalActivatingpecialDestroySCount() = 0;
    GameMgr::AnimCollectingCount() = 0;
    // The new element's introduction comes with the level's start window; until then every level plays its music.
    Unbuilt();
    if (LevelLogic* logic = LevelLogic::Instance()) logic->PlayBGM();
}

}  // namespace vr

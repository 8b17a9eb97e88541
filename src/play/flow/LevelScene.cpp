#include "play/flow/LevelScene.h"

#include "app/AudioMgr.h"
#include "app/ConfigMgr.h"
#include "app/DeviceU.h"
#include "app/GameMgr.h"
#include "app/player/PlayerData.h"
#include "app/save/PrefsDB.h"
#include "app/tables/BoardTables.h"
#include "core/AssetQueue.h"
#include "core/CoreState.h"
#include "core/DelayCallU.h"
#include "core/ScreenU.h"
#include "debug/DebugData.h"
#include "debug/VideoMakeData.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/CameraView.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "main/guide/GuideMgr.h"
#include "play/flow/LevelLogic.h"
#include "play/flow/LevelSceneUI.h"
#include "play/flow/windows/UnlockElementAlert.h"
#include "services/ads/ADMgr.h"
#include "ui/AlertMgr.h"

#include <algorithm>

namespace vr {

VR_REGISTER_COMPONENT(LevelScene)

namespace {
constexpr std::string_view kBackgroundFolder = "NotAtlas/LevelSceneBg";
constexpr std::string_view kBackgroundName = "LevelSceneBg_001";
constexpr int kSmoothFrameRate = 120;
constexpr int kPlainFrameRate = 60;
// The new element is introduced this long after the board is ready.
constexpr float kNewElementDelay = 0.8f;
// The backdrop picture's width on the board's plane: the design's 1080 pixels.
constexpr float kBackdropWidth = 10.8f;

// The backdrop picture's height on the board's plane (a 2400 phone sees it whole), the design phone's height, and the
// most that a taller phone lowers the picture from where a 1920 phone has it.
constexpr float kBackdropHeight = 24.0f;
constexpr float kPhoneHeight = 19.2f;
constexpr float kBackdropMostLowered = (kBackdropHeight - kPhoneHeight) / 2.0f;

// The backdrop is as wide as the design and taller than any phone; the board camera of a screen wider than that
// (a 4:3 tablet, whose camera keeps a least height) sees past its sides, so it grows to cover them.
float BackdropScale() {
    Engine* engine = CoreState::Current().GetEngine();
    const glm::ivec2 screen = engine ? engine->ScreenSize() : glm::ivec2(0);
    if (screen.y <= 0) return 1;
    const float seen = ScreenU::GetCameraSizeY() * static_cast<float>(screen.x) / static_cast<float>(screen.y);
    // A phone's camera sees the design's width, give or take a rounding: it keeps the picture as it is.
    constexpr float kRounding = 0.01f;
    return seen > kBackdropWidth + kRounding ? seen / kBackdropWidth : 1.0f;
}

// How far the backdrop's middle stands above the camera's. A screen up to 1920 design pixels tall is centred on the
// picture's lower 2160 rows (the 240 above are wallpaper drawn for taller phones), so a 1920 phone sees down to the
// picture's foot; a taller phone keeps that foot at its own and sees more wall at the top, a 2400 phone all of it.
// So the beadboard under the chair rail stays a strip of one height over the booster bar.
float BackdropRise(float scale) {
    const float seen = ScreenU::GetCameraSizeY();
    const float lowered = std::clamp((seen - kPhoneHeight) / 2.0f, 0.0f, kBackdropMostLowered);
    return (kBackdropMostLowered - lowered) * scale;
}
}  // namespace

std::string LevelScene::GetLevelSceneBgName() {
    return std::string(kBackgroundName) + (DeviceU::IsLowDevice() ? "_low" : "");
}

void LevelScene::Start() {
    Super::Start();
    if (const std::optional<glm::vec4> plain = VideoMakeData::PlainBackground()) {
        // A video is recorded over a plain colour: the camera clears to it and the picture stays away.
        if (Node* camera = GetNode().Find("Camera"))
            if (auto* view = camera->Get<CameraView>()) view->clearColor = *plain;
    } else if (SpriteRenderer* backdrop = background.Get()) {
        backdrop->GetNode().SetLayer(kBackdropLayer);
        // A weaker phone's picture has half the pixels and so half the native size: both are drawn design-sized.
        backdrop->size = glm::vec2(kBackdropWidth, kBackdropHeight);
        const float scale = BackdropScale();
        backdrop->GetNode().SetLocalScale(scale);
        backdrop->GetNode().SetLocalPosition({0.0f, BackdropRise(scale), 0.0f});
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
    if (NewElementGuide(GameMgr::LastSelectLevelId())) {
        AudioMgr::StopMusic();
        if (GuideMgr::IsGuideEnable()) {
            if (LevelLogic* logic = LevelLogic::Instance()) logic->isShowNewElement = true;
            Ref<LevelScene> self(this);
            DelayCallU::DelayCall(&GetNode(), kNewElementDelay, [self] {
                if (LevelScene* scene = self.Get()) scene->ShowUnlockElementAlert();
            });
        }
    } else if (LevelLogic* logic = LevelLogic::Instance()) {
        logic->PlayBGM();
    }
    ADMgr::LoadITRV();
}

std::optional<ElementGuideVo> LevelScene::NewElementGuide(int32_t levelId) {
    // Only the newest level introduces its element; a replay of an older one does not.
    if (levelId == PlayerData::Instance().MaxUnlockLevelId()) {
        if (!ConfigMgr::IsNeedUseLevelConfigGroup0(levelId)) {
            if (auto row = ConfigMgr::ChangeElementGuide_BVoToElementGuideVo(levelId)) return *row;
        } else if (auto row = ElementGuideExcel::Instance().getVo(std::to_string(levelId))) {
            return *row;
        }
    }
    // A release tester can have every level of the second table introduce its element, in either layout.
    if (PrefsDB::IsReleaseTestOpen() && DebugData::Instance().ForeceOpen_ReleaseGuide >= 1)
        if (auto row = ConfigMgr::ChangeElementGuide_BVoToElementGuideVo(levelId)) return *row;
    return std::nullopt;
}

void LevelScene::ShowUnlockElementAlert() {
    const std::optional<ElementGuideVo> row = NewElementGuide(GameMgr::LastSelectLevelId());
    AlertMgr* alerts = AlertMgr::Instance();
    if (!row || !alerts) return;
    alerts->CloseAllAlert("", false);
    LevelLogic* logic = LevelLogic::Instance();
    LevelSceneUI* screen = LevelSceneUI::Instance();
    if (screen && logic && logic->isOpenSetting) screen->OpenSettingButton();
    const ElementGuideVo& vo = *row;
    alerts->ShowAlert(std::string(UnlockElementAlert::kPath), AlertOpenAnim::Play, AlertDim::None,
                      OpenedAs<UnlockElementAlert>([vo](UnlockElementAlert& window) { window.CreateWithCfg(vo); }),
                      UnlockElementAlert::PreLoad(vo));
}

}  // namespace vr

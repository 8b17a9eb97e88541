#include "main/guide/GuideMgr.h"

#include "core/CoreState.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace vr {

namespace {
struct GuideState {
    bool isGuideEnable = true;
    int32_t currTriggerScene = 0;
    GuideVoPtr currGuideVo;
    std::string currOpenAlert;
    std::vector<int32_t> guideTiles;
    bool storyMapGuide = false;
};

GuideState& State() { return CoreState::Current().Store<GuideState>(); }
}  // namespace

bool& GuideMgr::IsGuideEnable() { return State().isGuideEnable; }
int32_t& GuideMgr::currTriggerScene() { return State().currTriggerScene; }
GuideVoPtr& GuideMgr::currGuideVo() { return State().currGuideVo; }
std::string& GuideMgr::currOpenAlert() { return State().currOpenAlert; }
std::vector<int32_t>& GuideMgr::guideTiles() { return State().guideTiles; }

void GuideMgr::CheckGuide(int32_t) { Unbuilt(); }
void GuideMgr::CheckOnAlertOpen(const std::string& uiName) { currOpenAlert() = uiName; }
void GuideMgr::ShowGuideAlert(const GuideVoPtr&) { Unbuilt(); }
void GuideMgr::OnGuideStepFinish(const GuideVoPtr&) { Unbuilt(); }
void GuideMgr::OnGuideGroupFinish(const GuideVoPtr&) { Unbuilt(); }

bool GuideMgr::IsMatchTrigger(const GuideVo&) {
    Unbuilt();
    return false;
}

bool GuideMgr::CheckSpecialClickGuide(int32_t) {
    Unbuilt();
    return false;
}

void GuideMgr::CheckSpecialCombineGuide(int32_t, int32_t) { Unbuilt(); }

bool GuideMgr::IsHaveCombineSpecialElementsGuide() {
    Unbuilt();
    return false;
}

bool GuideMgr::IsHaveShowActiviyGuide(int32_t) {
    Unbuilt();
    return false;
}

bool GuideMgr::ShowActiviyGuide(int32_t) {
    Unbuilt();
    return false;
}

bool GuideMgr::IsHaveSpecialGuide(const GuideVoPtr&) {
    Unbuilt();
    return false;
}

bool GuideMgr::ShowSpecialGuideAlert(const GuideVoPtr&) {
    Unbuilt();
    return false;
}

bool GuideMgr::IsInGuide() { return currGuideVo() != nullptr; }

bool GuideMgr::IsInTileInGuide(int32_t tileIndex) {
    if (!currGuideVo()) return true;
    const auto& tiles = guideTiles();
    return std::find(tiles.begin(), tiles.end(), tileIndex) != tiles.end();
}

bool GuideMgr::IsInSwapTileGuide() {
    const GuideVoPtr& step = currGuideVo();
    return step && step->TriggerScene == kLevelScene && step->ArrowType == 2;
}

bool GuideMgr::IsInCombineSpecialGuide() {
    const GuideVoPtr& step = currGuideVo();
    return step && step == GuideConfig::Instance().specialCombineVo;
}

bool GuideMgr::IsStoryMapGuide() { return State().storyMapGuide; }
void GuideMgr::SetStoryMapGuide(bool value) { State().storyMapGuide = value; }

}  // namespace vr

/*
 * Answers questions about the tutorial guide and holds the story map flag. The flag lives in the
 * store of the current CoreState, not in a static of its own, so a value set under one state is
 * read back only while that state is current. It starts false.
 */
#include "main/GuideMgr.h"

#include "core/CoreState.h"
#include "engine/base/Log.h"

namespace vr {

namespace {
struct GuideFlags {
    bool storyMapGuide = false;
};
}  // namespace

bool GuideMgr::IsInGuide() {
    Unbuilt();
    return false;
}

bool GuideMgr::IsInTileInGuide(int) {
    Unbuilt();
    return true;
}

bool GuideMgr::IsInCombineSpecialGuide() {
    Unbuilt();
    return false;
}

bool GuideMgr::IsGuideEnable() {
    Unbuilt();
    return false;
}

void GuideMgr::CheckGuide(int) { Unbuilt(); }

bool GuideMgr::IsHaveCombineSpecialElementsGuide() {
    Unbuilt();
    return false;
}
void GuideMgr::CheckSpecialCombineGuide(int, int) { Unbuilt(); }

void GuideMgr::CheckOnAlertOpen(const std::string&) { Unbuilt(); }

bool GuideMgr::IsStoryMapGuide() { return CoreState::Current().Store<GuideFlags>().storyMapGuide; }

void GuideMgr::SetStoryMapGuide(bool value) { CoreState::Current().Store<GuideFlags>().storyMapGuide = value; }

}  // namespace vr

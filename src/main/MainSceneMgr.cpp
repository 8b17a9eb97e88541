/*
 * Keeps the values that the dress-up windows share in one record of the current CoreState store;
 * the accessors hand out references into it, so a write by one caller is what the next one reads.
 */
#include "main/MainSceneMgr.h"

#include "core/CoreState.h"
#include "meta/dress/DressConfig.h"

namespace vr {

namespace {

struct MainSceneMgrState {
    DressGuideStep nowDressGuideStep = DressGuideStep::None;
    DressStepConfig nowStepConfig;
    bool isDebugReviewBtn2 = false;
};

MainSceneMgrState& State() { return CoreState::Current().Store<MainSceneMgrState>(); }

}  // namespace

DressGuideStep& MainSceneMgr::nowDressGuideStep() { return State().nowDressGuideStep; }
DressStepConfig& MainSceneMgr::nowStepConfig() { return State().nowStepConfig; }
bool& MainSceneMgr::isDebugReviewBtn2() { return State().isDebugReviewBtn2; }

}  // namespace vr

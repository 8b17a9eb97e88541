/*
 * Connects the text inputs and toggles of three tuning panels to live motion values. Each Start
 * shows the current values without notifying and then adds listeners that write changes back,
 * mostly through BindFloat. The listeners reach the values through an accessor at the time of the
 * change and keep no reference to them. The plane panel adds a dependence between two controls,
 * which ShowOffset keeps in step, and a close button that folds or hides.
 */
#include "debug/TuningPanels.h"

#include "app/save/DBU.h"
#include "app/shell/SceneMgr.h"
#include "core/MotionTuning.h"
#include "core/QMC.h"
#include "core/StrU.h"
#include "engine/scene/Node.h"
#include "play/BirthU.h"

#include <string>

namespace vr {

VR_REGISTER_COMPONENT(TuningPanel)
VR_REGISTER_COMPONENT(DropTestHub)
VR_REGISTER_COMPONENT(DropEndTestHub)
VR_REGISTER_COMPONENT(PlaneFlyTestHub)

void TuningPanel::OnCloseBtn() { GetNode().SetActive(false); }

std::string TuningPanel::FloatText(float value) { return DBU::FloatText(value); }

// The fall panel.

void DropTestHub::OnEnable() {
    Super::OnEnable();
    // The entrances' timings were worked out from the old values.
    BirthU::ClearCatch();
}

void DropTestHub::Start() {
    Super::Start();
    BindFloat(dropInitSpeed, &MotionTuning::kDropSpeedInit, &MotionTuning::Live);
    BindFloat(dropMaxSpeed, &MotionTuning::kDropSpeedMax, &MotionTuning::Live);
    BindFloat(dropG, &MotionTuning::kDropSpeedAccInit, &MotionTuning::Live);
    BindFloat(dropInterval, &MotionTuning::kDropIntervalDuration, &MotionTuning::Live);
    if (TextInput* count = matchWaitGridCount.Get()) {
        // Shown without notifying, so that filling the field does not count as an edit.
        count->SetTextWithoutNotify(std::to_string(QMC::Tune().matchWaitMoreGridCount));
        // An integer cannot go through BindFloat, so this field has its own listener, which stores
        // what ToInt makes of the text.
        count->AddListener(OwnedCallback<const std::string&>(
            *this, [](const std::string& text) { QMC::Tune().matchWaitMoreGridCount = StrU::ToInt(text); }));
    }
}

// The landing panel.

void DropEndTestHub::Start() {
    Super::Start();
    BindFloat(posMin, &MotionTuning::minPosOff, &MotionTuning::Live);
    BindFloat(posMax, &MotionTuning::maxPosOff, &MotionTuning::Live);
    BindFloat(posMinT, &MotionTuning::minPosOffT, &MotionTuning::Live);
    BindFloat(posMaxT, &MotionTuning::maxPosOffT, &MotionTuning::Live);
    BindFloat(rotMin, &MotionTuning::minRotOff, &MotionTuning::Live);
    BindFloat(rotMax, &MotionTuning::maxRotOff, &MotionTuning::Live);
    BindFloat(rotMinT, &MotionTuning::minRotOffT, &MotionTuning::Live);
    BindFloat(rotMaxT, &MotionTuning::maxRotOffT, &MotionTuning::Live);
}

// The plane panel.

void PlaneFlyTestHub::Start() {
    Super::Start();
    // Used only to read the first values during this call; the listeners below ask for Tune()
    // again.
    QMC::Tuning& tune = QMC::Tune();
    BindFloat(circleRadius, &QMC::Tuning::kPlaneCircleRadius, &QMC::Tune);
    BindFloat(circleSpeed, &QMC::Tuning::kPlaneSpeed, &QMC::Tune);
    BindFloat(flyTime, &QMC::Tuning::kPlaneFlyTime, &QMC::Tune);
    BindFloat(flyTimeOffset, &QMC::Tuning::kPlaneFlyTimeOffset, &QMC::Tune);
    if (Toggle* keep = flyKeepSpeed.Get()) {
        keep->SetIsOnWithoutNotify(tune.kPlaneIsKeepSpeed);
        keep->AddListener(OwnedCallback<bool>(*this, [this](bool on) {
            // The flag is stored first, because ShowOffset reads it back from Tune().
            QMC::Tune().kPlaneIsKeepSpeed = on;
            ShowOffset();
        }));
    }
    if (Toggle* side = checkSide.Get()) {
        side->SetIsOnWithoutNotify(tune.kPlaneIsCheckSide);
        side->AddListener(OwnedCallback<bool>(*this, [](bool on) { QMC::Tune().kPlaneIsCheckSide = on; }));
    }
    // Must follow the binding of flyTimeOffset: BindFloat writes the number there, and this
    // replaces it with "-" when the speed is kept.
    ShowOffset();
    if (Label* label = closeTxt.Get()) label->SetText(std::string(kFoldText));
}

void PlaneFlyTestHub::ShowOffset() {
    TextInput* offset = flyTimeOffset.Get();
    if (!offset) return;
    const QMC::Tuning& tune = QMC::Tune();
    offset->interactable = !tune.kPlaneIsKeepSpeed;
    // Set without notifying, so the "-" does not reach the listener. The stored offset is
    // untouched, and its number shows again once the toggle goes off.
    offset->SetTextWithoutNotify(tune.kPlaneIsKeepSpeed ? std::string(kLockedOffset)
                                                        : FloatText(tune.kPlaneFlyTimeOffset));
}

void PlaneFlyTestHub::OnCloseBtn() {
    const SceneMgr* scenes = SceneMgr::Instance();
    // A missing scene manager counts as being outside a level, so the whole panel hides.
    if (!scenes || !scenes->IsInLevelScene()) {
        Super::OnCloseBtn();
        return;
    }
    Node* body = root.Get();
    if (!body) return;
    body->SetActive(!body->ActiveSelf());
    // Read after the flip: a body that has just been shown gets the folding text, a hidden one the
    // unfolding text.
    if (Label* label = closeTxt.Get()) label->SetText(std::string(body->ActiveSelf() ? kFoldText : kUnfoldText));
}

}  // namespace vr

// The developer build's small on-screen diagnostics, each placed in a layout: the frame rate (with the dress-up
// chapter's progress on the main screen), the cells whose pieces are stuck, and the loader that puts both on the
// screen for good. A release build hides the displays; the loader also acts there for a tester in the release-test
// mode or named with the release-test code.
#pragma once
#include "core/BaseMono.h"
#include "engine/scene/Ref.h"
#include "engine/text/Label.h"
#include "engine/widgets/Canvas.h"

#include <cstdint>
#include <string>

namespace vr {

class FPSMgr : public Component {
    VR_COMPONENT(FPSMgr, Component)
public:
    // The first display that woke, or null.
    static FPSMgr* Instance();

    float updateTimeT = 0.1f;
    Ref<Canvas> canvas;
    Ref<Label> fpsText;
    Ref<Label> text1;
    Ref<Label> text2;
    Ref<Label> text3;
    VR_FIELDS(updateTimeT, canvas, fpsText, text1, text2, text3)
public:
    int32_t framesCount = 0;
    float accumTime = 0;
    float leftTime = 0;
    float fps = 0;

    // The rate as shown: outside a level the nearest whole number (halves to even), inside at least two digits.
    static std::string FpsText(float fps, bool inLevel);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Start() override;
    void Update(float dt) override;
};

class DebugElementLockInfoMgr : public Component {
    VR_COMPONENT(DebugElementLockInfoMgr, Component)
public:
    // A piece locked this long is stuck.
    static constexpr float kStuckSeconds = 10;

    float updateTimeT = 0.1f;
    Ref<Canvas> canvas;
    // Cells whose piece has been locked too long, and cells still busy.
    Ref<Label> text1;
    Ref<Label> text2;
    VR_FIELDS(updateTimeT, canvas, text1, text2)
public:
    float leftTime = 0;

    // The two lists of tile indices, each followed by a blank, for the board as it stands; past its first few, the
    // busy list counts the rest ("+58").
    static std::pair<std::string, std::string> StuckAndBusyCells();

protected:
    void Start() override;
    void Update(float dt) override;
};

class DebugLog : public BaseMono {
    VR_COMPONENT(DebugLog, BaseMono)
public:
    // The two templates it puts on the screen.
    std::string go;
    std::string go2;
    VR_FIELDS(go, go2)
public:
    // Whether this game shows them: a developer build, the release-test mode, or the release-test code as nickname.
    static bool ShowsDiagnostics();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace vr

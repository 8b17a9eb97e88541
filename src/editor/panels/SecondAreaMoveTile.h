// The moving-tile panel: the mode of the moving-tile tool (add, remove, set up, add a step) and the timing of one
// path, whose steps it marks over the grid. No family of the palette shows it and nothing hands it a path: moving
// tiles are kept in the level record but not in its file, so the editor cannot yet author them through it.
#pragma once
#include "core/BaseMono.h"
#include "core/EventBus.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"

namespace vr {

class SecondAreaMoveTile : public BaseMono {
    VR_COMPONENT(SecondAreaMoveTile, BaseMono)
public:
    Ref<Toggle> Add;
    Ref<Toggle> Remove;
    Ref<Toggle> Confg;
    Ref<Toggle> TimeMove;
    Ref<Toggle> PingPong;
    Ref<Node> configPanel;
    Ref<TextInput> interValTime;
    Ref<TextInput> moveTime;
    Ref<TextInput> stepCount;
    Ref<Button> btn;
    Ref<Button> addStepBtn;
    VR_FIELDS(Add, Remove, Confg, TimeMove, PingPong, configPanel, interValTime, moveTime, stepCount, btn, addStepBtn)

public:
    // The path to set up and the node that holds its step marks.
    void OnConfigMoveGrid(const EventArgs& args);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Save();
    void HideMarks();
    void ShowConfig(bool shown);
};

}  // namespace vr

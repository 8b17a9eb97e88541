// The main screen's own layer: its bars, buttons and the weekly collection bar that rewards fly into.
#pragma once
#include "ui/BaseAlert.h"

namespace vr {

class MainSceneUI : public BaseSceneUI {
    VR_COMPONENT(MainSceneUI, BaseSceneUI)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/Main/MainSceneUI";

    // Draws the weekly collection bar above the dim of the window over it, or puts it back.
    void ShowCollectItemsView(bool isShow);
};

}  // namespace vr

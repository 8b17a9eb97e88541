// A developer's list of every level, 1 to 1000, each a button that opens the level's start window, unlocked or not;
// the last level played is red and the list opens scrolled to it, level 1 at the bottom.
#pragma once
#include "engine/render/Image.h"
#include "engine/scene/Callback.h"
#include "engine/widgets/ScrollView.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"

#include <cstdint>
#include <vector>

namespace vr {

class LevelItem : public Component {
    VR_COMPONENT(LevelItem, Component)
public:
    Ref<Label> txt;
    Ref<ButtonEx> btn;
    Ref<Image> image;
    int32_t level = 0;
    VR_FIELDS(txt, btn, image, level)
public:
    // What runs after a level is chosen: the list's close.
    using CloseEvent = OwnedCallback<>;
    std::vector<CloseEvent> closeEvent;

    void SelectLevel();

protected:
    void Start() override;
};

class LevelSelectView : public BaseAlert {
    VR_COMPONENT(LevelSelectView, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/Debug/LevelSelectView";
    static constexpr int32_t kLevels = 1000;

    Ref<Node> levelItem;
    Ref<Node> content;
    Ref<ScrollView> rect;
    float DefaultRowCount = 0;
    VR_FIELDS(levelItem, content, rect, DefaultRowCount)
public:
    void InitLevelItem();
    void JumpCurrentLevel();

protected:
    void Start() override;
};

}  // namespace vr

// A single item icon that flies from where its window stands into a named bar or button, shrinking on the way, and
// makes that object pulse as it arrives. The opener calls InitUI from the window's open callback.
#pragma once
#include "engine/render/Image.h"
#include "engine/scene/Callback.h"
#include "ui/BaseAlert.h"

#include <string>

namespace vr {

struct ItemAddConfig {
    std::string atlasName;   // a sheet under "Atlas/"
    std::string imgName;     // the picture in it
    std::string targetName;  // the object on screen the icon flies into
    OwnedCallback<> addCallback;
};

class ItemAddAlert : public BaseAlert {
    VR_COMPONENT(ItemAddAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/Reward/ItemAddAlert";
    static constexpr float kFlyTime = 0.5f;
    static constexpr float kShrinkTime = 1.0f;
    static constexpr float kEndScale = 0.4f;

    Ref<Image> imgIcon;
    VR_FIELDS(imgIcon)

public:
    std::string atlasName;
    std::string imgName;
    std::string targetName;
    OwnedCallback<> callback;

    void InitUI(const ItemAddConfig& data);

protected:
    void Start() override;

private:
    void Arrive(Ref<Node> target);
};

}  // namespace vr

// The level start button at the bottom of the main screen: the next level's number and difficulty look, and the tip
// of the double-reward time with its countdown. The main screen builds it and handles its press.
#pragma once
#include "core/BaseMono.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "ui/widgets/TimeLabels.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vr {

class LevelConfig;

class StartGameBtn : public BaseMono {
    VR_COMPONENT(StartGameBtn, BaseMono)
public:
    static constexpr std::string_view kFlyTargetName = "FlyTarget_StartGameBtn";
    static constexpr std::string_view kSuperHardTextId = "1002016";
    static constexpr std::string_view kHardTextId = "1002015";
    // The button's place.
    static constexpr float kLocalX = 420;

    Ref<Node> doubleBgEff;
    Ref<Node> doubleTips;
    Ref<ClipPlayer> tipAnimator;
    Ref<Label> txtLevel;
    Ref<Text_Time> txtCountdown;
    Ref<Label> levelDesc;
    // The button's word ("Play"), outlined in the colour of the background it stands on.
    Ref<Label> txtCaption;
    // The button's own picture unless the template names another.
    Ref<Image> startLevelBtn;
    // The backgrounds by index: 1 hard, 2 super hard, 3 every level done; normal keeps the template's own.
    std::vector<std::string> btnBgSpriteList;
    VR_FIELDS(doubleBgEff, doubleTips, tipAnimator, txtLevel, txtCountdown, levelDesc, txtCaption, btnBgSpriteList,
              startLevelBtn)

    // The layout of the highest unlocked level, once known.
    std::shared_ptr<LevelConfig> levelConfig;

public:
    void InitUI();
    void RefreshLevelId();
    void OnLanguageChange();
    // The double-reward tip from the current end time, recorded as the one last shown.
    void RefreshTips();
    // The same, with the tip's "active" animation when shown.
    void RefreshTips(bool isActive);
    // The tip for a given end time, recording nothing.
    void RefreshTipsUntil(int64_t endTime);
    Node* GetFlyTargetTransform();
    glm::vec3 GetFlyTargetGlobalPos();

protected:
    void Awake() override;

private:
    void ShowLook(int32_t difficulty);
    void ShowTips(int64_t endTime, bool isActive);
    Ref<Node> flyTargetTransform;
};

}  // namespace vr

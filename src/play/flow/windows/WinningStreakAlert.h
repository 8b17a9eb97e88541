// The winning streak's help window, opened from the streak box of the level-start window: the three gifts a run
// of won levels opens, each with the boosters it places at the start of the next level, and the stage the player
// has reached lit up.
#pragma once
#include "board/level/LevelConfig.h"
#include "core/AssetQueue.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"

#include <memory>
#include <string_view>
#include <vector>

namespace vr {

class WinningStreakAlert : public BaseAlert {
    VR_COMPONENT(WinningStreakAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/CommonUI/GameStartAlert/WinningStreakAlert";
    static constexpr std::string_view kTitleText = "2017002";
    static constexpr std::string_view kSureText = "1001002";

    // Both close the window; bound in its template.
    Ref<ButtonEx> closeBtn;
    Ref<ButtonEx> sureBtn;
    Ref<Label> sureBtnText;
    // The window's body, which takes the level's difficulty.
    Ref<Image> bgImg;
    // The highlights of the three stages.
    Ref<Node> selectObj1;
    Ref<Node> selectObj2;
    Ref<Node> selectObj3;
    // Per stage, the icons of the boosters its gift places, filled from the streak table.
    std::vector<Ref<Image>> stage1Icons;
    std::vector<Ref<Image>> stage2Icons;
    std::vector<Ref<Image>> stage3Icons;
    VR_FIELDS(closeBtn, sureBtn, sureBtnText, bgImg, selectObj1, selectObj2, selectObj3, stage1Icons, stage2Icons,
              stage3Icons)

public:
    // The one-line title of the level's difficulty; an empty queue without a level.
    static AssetQueuePtr PreLoad(const std::shared_ptr<LevelConfig>& levelConfig);
    // Preloads and opens the window over the open ones, filling it once it is made.
    static void Open(const std::shared_ptr<LevelConfig>& levelConfig);

    void Init(const std::shared_ptr<LevelConfig>& levelConfig, bool isLevelPass);
    // The body's picture, from the window backgrounds.
    void UpdateCurrentAlertBg(const std::string& textureName);

private:
    void FillBoosters();
    void ShowStage();
};

}  // namespace vr

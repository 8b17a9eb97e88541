// The window for a player short of stars: it sends them to the next level to earn some, and during the dress-up
// tutorial carries the step that points at its play button.
#pragma once
#include "core/AssetQueue.h"
#include "engine/render/Image.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"

namespace vr {

class GetStarAlert : public BaseAlert {
    VR_COMPONENT(GetStarAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/Tips/GetStarAlert";
    // The outfit whose icon the window shows.
    static constexpr int32_t kShownDressId = 101001;
    static constexpr std::string_view kTitleTextId = "2003070";
    static constexpr float kGuideDelay = 0.2f;
    static constexpr float kCloseDelay = 0.05f;

    Ref<ButtonEx> playBtn;
    Ref<Image> outfitImg;
    Ref<Node> starObj;
    VR_FIELDS(playBtn, outfitImg, starObj)
    VR_HANDLERS(OnContinueClick, OnClickClose)

public:
    static AssetQueuePtr PreLoad();
    // Preloads and opens the window with its open animation and a dim of its own.
    static void Open();

    void OnContinueClick();
    void OnClickClose();
    void OnEscape() override;

protected:
    void Start() override;

private:
    enum class LevelAnswer { NotAsked, Pending, Layout, None };
    void ShowGuide();
    void CloseAfterPlay();
    bool guideHoldsBack_ = false;
    LevelAnswer levelAnswer_ = LevelAnswer::NotAsked;
};

}  // namespace vr

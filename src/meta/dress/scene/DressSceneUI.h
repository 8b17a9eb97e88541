// The dress-up room behind the main screen: the model in her room, and dress mode, in which the room zooms to the
// part being dressed, the player picks an outfit (or the one outfit goes on), the step is recorded and paid for, its
// effect plays, a line of dialogue may follow, and the room zooms back out.
#pragma once
#include "core/AssetQueue.h"
#include "core/DressTypes.h"
#include "core/EventBus.h"
#include "meta/dress/DressConfig.h"
#include "meta/dress/scene/DressScene.h"
#include "ui/BaseAlert.h"

#include <memory>
#include <string>

namespace vr {

class DressSceneUI : public BaseSceneUI {
    VR_COMPONENT(DressSceneUI, BaseSceneUI)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/Dress/DressSceneUI";
    static constexpr std::string_view kBgFolder = "NotAtlas/Dress_Bg";
    static constexpr std::string_view kDialogBoxPath = "Prefabs/UI/Story/UI/DressDialogBoxUI";
    static constexpr std::string_view kSelectAlertPath = "Prefabs/UI/Dress/DressSelectAlert";
    // How long a single-outfit step waits for the zoom before the outfit goes on.
    static constexpr float kSingleDressDelay = 1.3f;
    static constexpr float kGuideFollowUpDelay = 0.5f;

    Ref<DressScene> dressScene;
    Ref<Node> dialogRoot;
    VR_FIELDS(dressScene, dialogRoot)

public:
    // The room of the running main scene; null when none is open.
    static DressSceneUI* Instance();
    // The room's pictures and the outfits it shows first, for the main scene to load it with.
    static AssetQueuePtr PreLoad();
    // Starts drawing the room's two big pictures, its backdrop and the body, beside the launch's other work, when the
    // disk cache lacks them: the launch's first room then finds them drawn. Needs the save, which names the chapter.
    static void PrefetchPictures();

    DressStepPtr stepConfig;
    DressItemType dressItemType{};
    AssetQueuePtr selectAlertAssetQueue;

    // Loads the room's backdrop again: its picture follows the chapter.
    void RefreshDressBg();

    // The step an event carries as its object; null for anything else.
    static DressStepPtr StepOf(const std::any& payload);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnEnterDressMode(const std::any& step);
    void OnExitDressMode();
    void OnPreloadDressSelectAlert(const std::any& step);
    void OnCheckDressDialog(const EventArgs&);
    void OnDressStartStoryEnd(const EventArgs&);
    void OnDressFinishStoryEnd(const EventArgs&);
    void ZoomRole(bool zoomIn);
    void OpenSelectAlert(const DressStepPtr& step);
    void PlayReviewStep(const DressStepPtr& step);
    void PutOnSingleDress(const DressStepPtr& step);
    void GuideFollowUp();

    // The dialogue box of the step on show, while it is up.
    Ref<Node> dialogBox;
};

}  // namespace vr

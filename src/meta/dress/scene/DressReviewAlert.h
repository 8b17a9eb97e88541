// The chapter's review: a flash, the model as she began the chapter, then as she is now, a celebration, and on to
// the chapter's finish story.
#pragma once
#include "core/AssetQueue.h"
#include "engine/render/Image.h"
#include "engine/widgets/RectTransform.h"
#include "ui/BaseAlert.h"

namespace vr {

class DressReviewAlert : public BaseAlert {
    VR_COMPONENT(DressReviewAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/Dress/DressReviewAlert";
    // The rays turn on the room's stage behind the model, as this window is drawn over her.
    static constexpr std::string_view kRaysPath = "Prefabs/UI/Dress/DressReviewRays";
    static constexpr float kOldLookAt = 1;
    static constexpr float kEffectAt = 1.5f;
    static constexpr float kNewLookAt = 2.5f;
    static constexpr float kSoundAt = 3.2f;
    static constexpr float kCloseAt = 7;
    static constexpr float kStoryWait = 0.5f;

    Ref<Image> bgImg;
    Ref<RectTransform> effect;
    VR_FIELDS(bgImg, effect)

public:
    // Every starting outfit and every untreated face of the chapter.
    static AssetQueuePtr PreLoad();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void CloseAndGoOn();
    void RaysBehindModel();

    Ref<Node> stageRays;
};

}  // namespace vr

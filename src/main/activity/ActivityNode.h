// The face of an activity's entry on the main screen: a gauge (a ring or a bar) with its "3/10" count, the open,
// ended and countdown captions, a red badge with a count, a reward banner, and the little items that jump into the
// entry after a level. Every part is optional: a face uses what its template gives it.
#pragma once
#include "core/BaseMono.h"
#include "engine/base/Enum.h"
#include "engine/render/Image.h"
#include "engine/scene/Routine.h"
#include "engine/text/Label.h"
#include "ui/widgets/ButtonEx.h"
#include "ui/widgets/TimeLabels.h"

#include <cstdint>
#include <functional>
#include <string>

namespace vr {

// The side the jumping items come from.
VR_ENUM(JumpPlayFrom, int32_t, JumpToLeft = 0, JumpToRight = 1)
// How a gauge draws its share: not at all, as an arc that turns with its end, or as a straight fill.
VR_ENUM(ProgressType, int32_t, None = 0, Circle = 1, Line = 2)

// The ring gauge's arithmetic, shared by the entry faces: an arc of `totalAngle` degrees, open at the bottom.
struct GaugeArc {
    // The image's z rotation at `progress` (0..1): from -45 at 0 to -315 at 1 for a 270 degree arc.
    static float Angle(float progress, int32_t totalAngle);
    // The image's radial fill at `progress`: from 0.125 to 0.875 for a 270 degree arc.
    static float Fill(float progress, int32_t totalAngle);
    // An angle brought into -360..0.
    static float GetRangeAngle(float angle);
};

class ActivityNode : public BaseMono {
    VR_COMPONENT(ActivityNode, BaseMono)
public:
    static constexpr std::string_view kFillSound = "MainScene/Area_Progress_Bar_fill";
    static constexpr std::string_view kHitEffect = "Effects/Particle/UI/MainScene/CoinCollectParticle_Hit";
    static constexpr std::string_view kOpenSound = "MainScene/Prop_Hit3";
    static constexpr std::string_view kJumpSound = "MainScene/BP_Get_Prop";
    static constexpr std::string_view kJumpHitSound = "MainScene/BP_Prop_Hit";
    static constexpr std::string_view kDoubleSound = "MainScene/Tag_Jump";
    static constexpr std::string_view kBannerSound = "MainScene/Dream_UI_Light";
    static constexpr std::string_view kBannerReward = "Prefabs/UI/MainScene/RewardNew/OneReward";
    // Text 1002001 with the level that unlocks the cup rank.
    static constexpr std::string_view kPreviewTextId = "1002001";
    static constexpr int32_t kCupRankUnlockLevel = 21;

    Ref<ButtonEx> activityBtn;
    bool ignoreProcessFullBtnScaleAnim = false;
    Ref<Node> doubleObj;
    Ref<Node> doubleHit;
    Ref<Label> jumpNumTex;
    Ref<Node> jumpObj;
    JumpPlayFrom jumpPlayFrom = JumpPlayFrom::JumpToRight;
    ProgressType progressType = ProgressType::None;
    Ref<Image> progressImage;
    int32_t totalAngle = 270;
    Ref<Label> progressText;
    Ref<Label> openText;
    Ref<Label> endText;
    Ref<Text_Time> endlessTimeText;
    Ref<Label> msgText;
    Ref<Node> red;
    Ref<Label> redCountText;
    Ref<Node> normalTitleBg;
    Ref<Node> openTitleBg;
    Ref<Node> fullObj;
    Ref<Node> nonFullObj;
    Ref<Node> bannerRewardObj;
    Ref<Node> bannerRewardAni;
    Ref<Node> bannerRewardEff;
    Ref<Node> bannerRewardRoot;
    Ref<Label> previewText;
    VR_FIELDS(activityBtn, ignoreProcessFullBtnScaleAnim, doubleObj, doubleHit, jumpNumTex, jumpObj, jumpPlayFrom,
              progressType, progressImage, totalAngle, progressText, openText, endText, endlessTimeText, msgText, red,
              redCountText, normalTitleBg, openTitleBg, fullObj, nonFullObj, bannerRewardObj, bannerRewardAni,
              bannerRewardEff, bannerRewardRoot, previewText)

public:
    using Callback = std::function<void()>;
    // The container of the jumping items, made on the first jump.
    Ref<Node> jumpObjContent;

    // current of total: the count text and the gauge; a total of 0 is logged and changes nothing. A time of 0 sets
    // the gauge at once, a negative one takes half a second. needComplete opens the face when the gauge fills.
    void SetProgress(int32_t current, int32_t total, float progressAnimTime, bool isNeedComplete,
                     const Callback& callback);
    void SetProgressTxt(int32_t current, int32_t total);
    void SetProgress(float progress, float progressAnimTime, bool needComplete, const Callback& callback);
    // The gauge is full: with isAni a pulse, a sparkle and a sound; with needComplete the open look.
    void SetOpen(bool isAni, bool needComplete);
    void _SetOpen();
    void SetEnd();
    void _SetEnd();
    // Counts down to endTime (epoch ms), then runs finishCB and shows the ended look; a past end shows it at once.
    void SetEndLessTime(int64_t endTime, const Callback& finishCB = {}, const Callback& updateFunc = {});
    void SetMsg(const std::string& msg);
    void ShowRedCount(int32_t count);
    void ShowRed();
    void HideRed();
    void SetCupRankPreviewBtn();
    // count items jump in (twice as many when doubled, announced by a "+n" label); lastJumpHitCallback runs as the
    // last one lands and lastJumpHitEndCallback a quarter second later.
    void PlayJumpItems(int32_t count, bool isDouble, Callback lastJumpHitEndCallback, Callback lastJumpHitCallback);
    void OpenRewardBanner(const std::string& rewardStr);
    void CloseRewardBanner();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine PlayJumpItemsInTurn(int32_t count, bool isDouble, Callback lastJumpHitEndCallback,
                                Callback lastJumpHitCallback);
    void _PlayJumpItemOnce(int32_t index);
    void PlayDouble(int32_t count);
    void Complete(bool isAni, bool needComplete, const Callback& callback);
    void BounceRoot();
    void OnLanguageChange();
    void WritePreview();
    bool previewShown_ = false;
};

}  // namespace vr

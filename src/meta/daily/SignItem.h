// One day of the sign-in week: a calendar leaf over the day's rewards. A day not yet signed keeps its leaf on; the
// day signed now tears it off, lights the page and stamps the taken mark. Day 7 is the wide cell, whose rewards
// pop in one after another.
#pragma once
#include "app/items/RewardConfig.h"
#include "core/BaseMono.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Image.h"
#include "engine/scene/Routine.h"
#include "engine/text/Label.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vr {

class SignItem : public BaseMono {
    VR_COMPONENT(SignItem, BaseMono)
public:
    static constexpr std::string_view kIconFolder = "NotAtlas/Common_Icon";
    static constexpr std::string_view kDayTextId = "2107008";
    static constexpr std::string_view kTomorrowTextId = "2107009";
    static constexpr int32_t kMaxItems = 3;

    int32_t day = 1;
    Ref<Label> DayTex;
    Ref<Node> content;
    Ref<Node> item1;
    Ref<Node> item2;
    Ref<Node> item3;
    Ref<Image> Icon1;
    Ref<Image> Icon2;
    Ref<Image> Icon3;
    Ref<Label> Count1;
    Ref<Label> Count2;
    Ref<Label> Count3;
    Ref<Node> plus1;
    Ref<Node> plus2;
    Ref<ClipPlayer> Icon1Anim;
    Ref<ClipPlayer> Icon2Anim;
    Ref<ClipPlayer> Icon3Anim;
    Ref<ClipPlayer> plus1Anim;
    Ref<ClipPlayer> plus2Anim;
    Ref<Node> cover;
    Ref<Node> geted;
    Ref<ClipPlayer> tearClip;
    Ref<Node> rewardLightParticle;
    Ref<Node> pageLightBackClip;
    Ref<Node> bgEffect1;
    Ref<Node> bgEffect2;
    Ref<Node> bgEffect3;
    VR_FIELDS(day, DayTex, content, item1, item2, item3, Icon1, Icon2, Icon3, Count1, Count2, Count3, plus1, plus2,
              Icon1Anim, Icon2Anim, Icon3Anim, plus1Anim, plus2Anim, cover, geted, tearClip, rewardLightParticle,
              pageLightBackClip, bgEffect1, bgEffect2, bgEffect3)

public:
    // How many rewards the row shows, and the icons it loaded.
    int32_t count = 0;
    std::vector<std::string> itemsPath;

    // Up to three rewards in the row; a fourth is logged and left out.
    void SetItems(const std::vector<RewardConfig>& entries);
    void SetCovered(bool covered);
    void SetGeted(bool shown);
    void SetBgLight(bool on);
    void ShowTomorrow();
    // Tears the leaf off and shows the day's rewards; effects go under effectParent. Ends when the mark is stamped.
    Routine PlayOpen(Ref<Node> effectParent);
    // Pops the taken mark: a copy under effectParent swells and settles, then the mark itself shows again.
    void PlayGet(Node* effectParent);
    void setIconGray();
    // The row's icons, for the rewards' flight.
    Node* IconNode(int32_t index) const;
    void HideRewardRow();
    // Moves the tear and the light up beside the cells, once.
    void LiftEffects();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Routine PlayOpenDay(Ref<Node> effectParent);
    Routine PlayOpenWeekEnd(Ref<Node> effectParent);
    Routine PopMark(Ref<Node> copy);
    void StartPageLight();
    // A row of fewer rewards than its places stands in the middle of the page.
    void CentreRow();
    bool lifted = false;
    float rowX = 0;
};

}  // namespace vr

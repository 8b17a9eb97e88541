// A newly unlocked booster: its name, what it does, its picture and the three the player gets. Confirming grants
// them; closing the window flies what was granted to its button and lets the main screen's queue of pop-ups go on.
#pragma once
#include "core/AssetQueue.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"

#include <string>

namespace vr {

class UnlockItemAlert : public BaseAlert {
    VR_COMPONENT(UnlockItemAlert, BaseAlert)
public:
    static constexpr std::string_view kPath = "Prefabs/UI/MainScene/Reward/UnlockItemAlert";
    static constexpr std::string_view kSource = "UnlockBoosterItem";

    Ref<Label> Title_Text;
    Ref<Label> ItmeName_Text;
    Ref<Label> ItemCount_Text;
    Ref<Label> Desc_Text;
    Ref<Label> ConfirmBtn_Text;
    Ref<Image> ItemImg;
    Ref<ButtonEx> getBtn;
    VR_FIELDS(Title_Text, ItmeName_Text, ItemCount_Text, Desc_Text, ConfirmBtn_Text, ItemImg, getBtn)
    VR_HANDLERS(GetButtonCallback)

public:
    int32_t itemId = 0;

    // A pooled queue loading the picture of the booster that unlocks at the level; the window opens once it is in.
    static AssetQueuePtr PreLoad(const std::string& levelId);
    void InitByLevelId(int32_t levelId);
    void InitData(int32_t levelId);
    void GetButtonCallback();
    void OnCloseBtn() override;

    bool Granted() const { return granted; }

private:
    bool granted = false;
};

}  // namespace vr

// One slot of the spin wheel: its reward's icon and count (or duration), the badge of unlimited time, and the
// fades that blur it while the wheel turns. The badge stays upright at every angle of the wheel, where the slot's
// icon and count turn with it: turned a quarter, its infinity loop would read as an eight.
#pragma once
#include "app/items/RewardConfig.h"
#include "core/BaseMono.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"

#include <optional>
#include <string>

namespace vr {

class SpinItem : public BaseMono {
    VR_COMPONENT(SpinItem, BaseMono)
public:
    Ref<Image> imgIcon;
    Ref<Image> endlessIcon;
    Ref<Label> txtCount;
    VR_FIELDS(imgIcon, endlessIcon, txtCount)

public:
    bool isEndless = false;
    bool isJackPot = false;
    std::string targetPath;

    void InitUI(const std::optional<RewardConfig>& rewardCfg, bool isJackpot);
    // Dims the slot while the wheel turns fast.
    void ShowFast();
    void ShowNormal();

protected:
    void LateUpdate(float dt) override;
};

}  // namespace vr

// The developer's window that forces feature modules open or closed whatever the online configuration says: the
// tutorial, the water challenge, super colour, the battle pass, the merge board, the winning streak and the weekly
// collection. Each row has a normal, an open and a close button; the choice is stored in the debug block, shown in
// green, laid on the activities' windows at once and again over every later online answer. Closing the window
// reloads the main screen; a release build closes it as it opens.
#pragma once
#include "engine/base/Enum.h"
#include "ui/BaseAlert.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <string_view>

namespace vr {

VR_ENUM(DebugModuleType, int32_t, None = 0, Guide = 1, WaterChallenge = 2, SuperColor = 3, BattlePass = 4, Merge = 5,
        WinStreak = 6, Collect = 7)

class MainDebugModuleAlert : public BaseAlert {
    VR_COMPONENT(MainDebugModuleAlert, BaseAlert)
public:
    static constexpr int64_t kForcedSpanMs = 259'200'000;
    static constexpr int64_t kClosedAgoMs = 100;
    static constexpr std::string_view kNotDownloadedText = "1002012";

    Ref<Node> openAllBtn, closeAllBtn;
    Ref<Node> guideBtnNormal, guideBtnOpen, guideBtnClose;
    Ref<Node> waterChallengeBtnNormal, waterChallengeBtnOpen, waterChallengeBtnClose;
    Ref<Node> superColorBtnNormal, superColorBtnOpen, superColorBtnClose;
    Ref<Node> battlePassBtnNormal, battlePassBtnOpen, battlePassBtnClose;
    Ref<Node> mergeBtnNormal, mergeBtnOpen, mergeBtnClose;
    Ref<Node> winStreakBtnNormal, winStreakBtnOpen, winStreakBtnClose;
    Ref<Node> collectBtnNormal, collectBtnOpen, collectBtnClose;
    VR_FIELDS(openAllBtn, closeAllBtn, guideBtnNormal, guideBtnOpen, guideBtnClose, waterChallengeBtnNormal,
              waterChallengeBtnOpen, waterChallengeBtnClose, superColorBtnNormal, superColorBtnOpen, superColorBtnClose,
              battlePassBtnNormal, battlePassBtnOpen, battlePassBtnClose, mergeBtnNormal, mergeBtnOpen, mergeBtnClose,
              winStreakBtnNormal, winStreakBtnOpen, winStreakBtnClose, collectBtnNormal, collectBtnOpen,
              collectBtnClose)
    VR_HANDLERS(OnGuideNormalBtn, OnWaterChallengeNormalBtn, OnSuperColorNormalBtn, OnBattlePassNormalBtn,
                OnMergeNormalBtn, OnWinStreakNormalBtn, OnCollectNormalBtn, OnGuideOpenBtn, OnWaterChallengeOpenBtn,
                OnSuperColorOpenBtn, OnBattlePassOpenBtn, OnMergeOpenBtn, OnWinStreakOpenBtn, OnCollectOpenBtn,
                OnGuideCloseBtn, OnWaterChallengeCloseBtn, OnSuperColorCloseBtn, OnBattlePassCloseBtn, OnMergeCloseBtn,
                OnWinStreakCloseBtn, OnCollectCloseBtn, OnOpenAllBtn, OnCloseAllBtn)
public:
    void OnGuideNormalBtn() { Normal(DebugModuleType::Guide); }
    void OnWaterChallengeNormalBtn() { Normal(DebugModuleType::WaterChallenge); }
    void OnSuperColorNormalBtn() { Normal(DebugModuleType::SuperColor); }
    void OnBattlePassNormalBtn() { Normal(DebugModuleType::BattlePass); }
    void OnMergeNormalBtn() { Normal(DebugModuleType::Merge); }
    void OnWinStreakNormalBtn() { Normal(DebugModuleType::WinStreak); }
    void OnCollectNormalBtn() { Normal(DebugModuleType::Collect); }
    void OnGuideOpenBtn() { Open(DebugModuleType::Guide); }
    void OnWaterChallengeOpenBtn() { Open(DebugModuleType::WaterChallenge); }
    void OnSuperColorOpenBtn() { Open(DebugModuleType::SuperColor); }
    void OnBattlePassOpenBtn() { Open(DebugModuleType::BattlePass); }
    void OnMergeOpenBtn() { Open(DebugModuleType::Merge); }
    void OnWinStreakOpenBtn() { Open(DebugModuleType::WinStreak); }
    void OnCollectOpenBtn() { Open(DebugModuleType::Collect); }
    void OnGuideCloseBtn() { Close(DebugModuleType::Guide); }
    void OnWaterChallengeCloseBtn() { Close(DebugModuleType::WaterChallenge); }
    void OnSuperColorCloseBtn() { Close(DebugModuleType::SuperColor); }
    void OnBattlePassCloseBtn() { Close(DebugModuleType::BattlePass); }
    void OnMergeCloseBtn() { Close(DebugModuleType::Merge); }
    void OnWinStreakCloseBtn() { Close(DebugModuleType::WinStreak); }
    void OnCollectCloseBtn() { Close(DebugModuleType::Collect); }
    void OnOpenAllBtn();
    void OnCloseAllBtn();

    // Stores the row's value (0 normal, 1 open, 2 closed) and colours its buttons; 0 also asks for a fresh online
    // answer when one is due.
    void UpdateModuleInfo(DebugModuleType type, int32_t value);
    static void changeBtnColor(const Ref<Node>& button, glm::vec4 color);
    void OnCloseBtn() override;

    void Normal(DebugModuleType type);
    void Open(DebugModuleType type);
    void Close(DebugModuleType type);

protected:
    void Start() override;
};

}  // namespace vr

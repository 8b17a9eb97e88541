// The battle pass's window: the season's countdown, the pass level and its points bar, the bonus bank with its coin
// bar and lock, the ticket button, and the track of levels below. Opening it plays what was won since it was last
// open: the bar fills once per level gained, the badge pops, a trail flies to the next level's partition, the track
// scrolls there and the newly reached rows pop in their claim buttons; past the last level the bank's steps fill
// the safe. Its very first opening runs the four-step guide of the guide window.
#pragma once
#include "core/AssetQueue.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/text/Label.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "rewards/tips/ContentBaseTip.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/ButtonEx.h"
#include "ui/widgets/ProgressEx.h"
#include "ui/widgets/RingList.h"
#include "ui/widgets/TimeLabels.h"

#include <set>
#include <string>

namespace vr {

class BattlePassCell;
class BattlePassGuideAlert;

class BattlePassAlert : public BaseAlert {
    VR_COMPONENT(BattlePassAlert, BaseAlert)
public:
    static constexpr std::string_view kTrailEffect = "Effects/Particle/UI/MainScene/BpLvParticle_Trial";
    static constexpr std::string_view kHitEffect = "Effects/Particle/UI/MainScene/BpLvParticle_Hit";
    static constexpr std::string_view kBonusHitEffect = "Effects/Particle/UI/MainScene/BpBonusParticle_Hit";

    Ref<Node> topSweep;
    Ref<Node> bottomSweep;
    Ref<Node> bottomEff;
    Ref<RectTransform> topRect;
    Ref<RectTransform> contentRect;
    Ref<RingList> ringList;
    Ref<ButtonEx> closeBtn;
    Ref<ButtonEx> helpBtn;
    Ref<ButtonEx> progressBtn;
    Ref<ButtonEx> activateBtn;
    Ref<ButtonEx> battlePassBtn;
    Ref<ButtonEx> bonusBankBtn;
    Ref<Node> activatedObj;
    Ref<Node> lvObj;
    Ref<Label> lvTxt;
    Ref<Node> coinObj;
    Ref<Label> coinTxt;
    Ref<Text_Time> cdTime;
    Ref<ProgressEx> progress;
    Ref<Node> safeBoxObj;
    Ref<ClipPlayer> safeBox;
    Ref<ProgressEx> bonusProgress;
    Ref<Label> bonusTxt;
    Ref<ClipPlayer> bonusLockAni;
    Ref<TxtContentTip> bonusTxtTip;
    Ref<Node> mask;
    Ref<ClipPlayer> progressEff;
    Ref<ClipPlayer> progressNumEff;
    Ref<Node> bgStopRoot;
    Ref<Node> bgMoveRoot;
    Ref<RectTransform> bgBack;
    Ref<RectTransform> bgFront;
    Ref<CanvasGroup> bgFrontEff;
    Ref<Node> roleRoot;
    VR_FIELDS(topSweep, bottomSweep, bottomEff, topRect, contentRect, ringList, closeBtn, helpBtn, progressBtn,
              activateBtn, battlePassBtn, bonusBankBtn, activatedObj, lvObj, lvTxt, coinObj, coinTxt, cdTime, progress,
              safeBoxObj, safeBox, bonusProgress, bonusTxt, bonusLockAni, bonusTxtTip, mask, progressEff,
              progressNumEff, bgStopRoot, bgMoveRoot, bgBack, bgFront, bgFrontEff, roleRoot)

public:
    std::set<std::string> resList;
    bool isLvUp = false;
    bool isUnlockTicket = false;
    Ref<BattlePassGuideAlert> guideView;
    int32_t lastShowLv = 0;
    int32_t lastShowNum = 0;

    // The pass's reward icons, the character and the reward pop-ups.
    static AssetQueuePtr PreLoad();
    // The level the cells treat as reached.
    int32_t CurShowLv() const { return curShowLv; }
    // The window opens after a ticket purchase: the cells' paid locks open together once it has shown.
    void ShowUnlockTicket();
    // Shows the window again after the help page hid it.
    void RefreshView();
    // The list position of row min(idx, n - 1).
    glm::vec2 MoveBgFrontToPos(int32_t idx, bool isMove);
    // The bank bar to the coins of bpNum points, over dur.
    void UpdateBonusProgress(int32_t bpNum, float dur);

    void OnHelpClick();
    void OnBattlePassBtnClick();
    void OnBonusBtnClick();
    void OnListDragBegin();
    void OnCellLoadSprite(const std::string& path);
    void OnRingListMoveEnd(int32_t idx);
    // The guide: the free side (1) or the paid side (2) of the ticket row was tapped.
    void OnFirstGuideClick(int32_t state);
    void OnCloseBtn() override;
    void OnEscape() override;
    // The cells of the list as they stand.
    void ForEachCell(const std::function<void(BattlePassCell&)>& visit);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void FitLayout();
    void SetData();
    void UpdateView(int32_t bpLv, int32_t bpNum, bool isProgressStartAni, bool isBounsAni);
    void ShowAddAnimation();
    Routine PlayOneFullProgress(bool isMax);
    Routine PlayMoreFullProgress(bool isMax);
    Routine ScrollToNewLevel(bool isMax);
    void PlayOverMaxProgress(int32_t bpNum);
    Routine PlayOneFullProgressMax(int32_t num);
    Routine PlayMoreFullProgressMax(int32_t addLv, int32_t num);
    // Fills the points bar to its end and waits, then punches the badge.
    Routine FillAndPunch(Node* badge, float punchWait);
    float Fill(int32_t value);
    float Settle(int32_t value);
    void Punch(Node* badge);
    void FlyUnlockLvTrial(int32_t idx, float dur);
    void FlyUnlockBonusTrial(float dur);
    void FlyTrail(glm::vec3 to, float dur, const std::function<void(float)>& onStep,
                  const std::function<void()>& onEnd);
    void ResetBgFrontOffset(int32_t idx, bool isMove);
    void StartUnlockTicket();
    void ShowUnlock();
    void ShowGuide();
    void HideEffects();
    void SetMask(bool on);
    void SetBgLayersUnder(Node* root);
    float RowStart(int32_t idx);
    void HideAllCellTips();

    int32_t curShowLv = 0;
    bool isGuideRunning_ = false;
};

}  // namespace vr

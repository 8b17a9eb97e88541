// The merge mini-game's full-screen window: the board of 30 cells with its pieces, bubbles, drops and hint, and
// around it the level bar of the sewing chain, the season's count-down, the stock with the box and play buttons,
// the big reward of the first gown, the video for an extra item, the bubble tip, the mascot and the first-time
// guide's hooks. Closing it after the season's end pays what the season left.
#pragma once
#include "app/items/RewardConfig.h"
#include "core/AssetQueue.h"
#include "core/EventBus.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Tweens.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "meta/merge/MergeItem.h"
#include "rewards/tips/RewardBoxContentTip.h"
#include "ui/BaseAlert.h"
#include "ui/widgets/TimeLabels.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <cstdint>

namespace vr {

class MergeGuideAlert;

class MergeView : public BaseAlert {
    VR_COMPONENT(MergeView, BaseAlert)
public:
    Ref<Node> bgObj;
    Ref<Node> Bg;
    Ref<Node> Mask;
    Ref<RectTransform> closeBtn;
    Ref<RectTransform> helpBtn;
    Ref<RectTransform> viewContentRect;
    Ref<RectTransform> viewContentRect2;
    Ref<ClipPlayer> dogTalkAnimator;
    Ref<Node> dogTalkBtn;
    Ref<Label> dogTalkContent;
    Ref<Slider> slider;
    Ref<RectTransform> content;
    Ref<ScrollView> contentRect;
    Ref<Node> levelIcons;
    Ref<Node> sliderEff;
    Ref<Node> effPos;
    Ref<Node> flyEffRoot;
    Ref<Node> propEff6;
    Ref<Node> propEff7;
    Ref<Node> propEff9;
    Ref<Node> propEff10;
    Ref<Node> propMoveEff;
    Ref<Node> sparklingEff;
    Ref<Node> sparklingBigEff;
    Ref<Node> changeNewEff;
    Ref<Node> changeNewBgEff;
    Ref<Text_Time> txtTime;
    Ref<Label> txtBoxNum;
    Ref<Node> boxBtn;
    Ref<Node> playBtn;
    Ref<Node> rewardBoxRoot;
    Ref<Node> rewardBoxOpenObj;
    Ref<RewardBoxContentTip> bigRewardTip;
    Ref<RewardBoxContentTip> rewardBoxTip;
    Ref<Node> saveBtn;
    Ref<Node> saveBtnGray;
    Ref<Node> adTip;
    Ref<Node> getTip;
    Ref<Node> getTipJianTou;
    Ref<Node> getTip_adBtn;
    Ref<Node> getTip_adBtnGray;
    Ref<Label> txtDiamondNum;
    Ref<Node> giftBtn;
    Ref<Node> tranFlyReward;
    Ref<Node> side;
    Ref<ClipPlayer> sideAni;
    Ref<Node> item;
    Ref<Node> itemPos;
    Ref<Node> dragLayer;
    Ref<Node> handLight;
    Ref<ClipPlayer> hand;
    Ref<Node> guideGrid;
    VR_FIELDS(bgObj, Bg, Mask, closeBtn, helpBtn, viewContentRect, viewContentRect2, dogTalkAnimator, dogTalkBtn,
              dogTalkContent, slider, content, contentRect, levelIcons, sliderEff, effPos, flyEffRoot, propEff6,
              propEff7, propEff9, propEff10, propMoveEff, sparklingEff, sparklingBigEff, changeNewEff, changeNewBgEff,
              txtTime, txtBoxNum, boxBtn, playBtn, rewardBoxRoot, rewardBoxOpenObj, bigRewardTip, rewardBoxTip, saveBtn,
              saveBtnGray, adTip, getTip, getTipJianTou, getTip_adBtn, getTip_adBtnGray, txtDiamondNum, giftBtn,
              tranFlyReward, side, sideAni, item, itemPos, dragLayer, handLight, hand, guideGrid)
    VR_HANDLERS(OnClickBox, OnClickPlay, OnClickGift, OnClickHelp, OnClickUpBox, OnClickSave, OnClickSaveGray,
                OnClickClose, OnTalkClick, OnClickGetTip_Zhen, OnClickGetTip_Buy, OnClickGetTip_AD, OnClickCloseGetTip,
                FinishGuide)

public:
    static constexpr int32_t kCellCount = 30;
    static constexpr int32_t kBubbleMax = 5;
    static constexpr int32_t kMostBubblesMade = 666'665;
    static constexpr float kIdleHint = 5.0f;
    static constexpr int32_t kReleaseEveryFrames = 5;
    static constexpr std::string_view kRewardSource = "Merge";
    static constexpr std::string_view kNoRoomText = "2018016";

    // The sprites of the board's atlas that the window shows at once.
    static AssetQueuePtr PreLoad();
    // The atlas of the season's theme ("Atlas/Merge_remote" for the plain one).
    static std::string AtlasPath();

    // --- The board ---------------------------------------------------------------------------------------------
    std::vector<Ref<MergeItem>> mergeItems;
    std::array<std::string, kCellCount> mergeItemsIconID1{};
    std::vector<int32_t> mergeSaveItems;
    std::vector<int32_t> mergeSaveMaxItems;
    std::vector<int32_t> maxClickRewards;
    int32_t maxLevel = 11;
    Ref<MergeItem> selectItem;
    Ref<MergeItem> showLightMergeItem;
    bool itemIsMoving = false;
    bool itemCanChange = true;
    int32_t haveQiPaoNum = 0;
    int32_t bubbleMax = kBubbleMax;
    bool isNeedCreateAniReward = false;
    std::map<int32_t, std::vector<int32_t>> guide1;
    Ref<MergeItem> mergeItemMaxLevel;
    Ref<MergeItem> rewardGuideItem;
    Ref<MergeItem> mergeItem_qiPao;
    float timeDown = 0;

    void UpdateMap();
    void InitSaveItems();
    void SaveItem();
    void SaveSaveID();
    void OnClickBox();
    void ChangeTwoItem(MergeItem& current, MergeItem& target);
    void CreateAniReward(MergeItem& piece, int32_t level);
    void FlySaveItems();
    void ClickOnMaxItem(MergeItem& target);
    void FlyReward(glm::vec3 pos, const MergeItemVo& row);
    void ShowSmallBoxReward(bool isOpen, MergeItem* cell);
    bool SaveSelectItem(MergeItem* cell);
    void SetSide(bool isOpen, glm::vec3 pos);
    void ShowItemLight(MergeItem* target, bool isOpenLight1, const std::string& lightName, bool isLoop);
    void CreateGuide();
    // Whether the first-time guide runs with its window open.
    bool GuideWindowOpen() const;
    // A light effect of the window's pool on a cell, and the create light of a landing piece.
    void PlayLight(MergeItem& cell);
    void PlayCreateLight(MergeItem& cell);
    // A drop highlight of the window's pool, shown at the cell; it goes back by ReturnHighlight.
    Node* TakeHighlight(MergeItem& cell);
    void ReturnHighlight(Node& light);
    // The hint hand: hidden, and the idle timer restarted.
    void HideHand();
    MergeItem* Cell(int32_t grid) const;
    // Builds the cells again from the record, as after a save that could not be written.
    void LoadBoard();
    // A second tap on the selected piece: a box opens, a reward piece pays, a top piece hands out.
    void TapSelected(MergeItem& cell, const MergeItemVo& row);
    // The cell's x in the board's own space, which places the tips' arrows.
    float CellX(const MergeItem& cell) const;

    // --- The window ----------------------------------------------------------------------------------------------
    std::vector<std::string> talkList{"2018022", "2018023", "2018024"};
    int32_t lastIdx = -1;
    DelayCallHandle showTween;
    bool isShowing = false;
    int32_t distance = 112;
    int32_t middle = 337;
    int32_t longLength = -537;
    std::vector<Ref<Node>> effPosList;
    std::vector<Ref<Node>> levelIconList;
    int32_t costNum = 20;
    Ref<MergeGuideAlert> guideView;
    bool isGuide = false;
    bool isFinished = false;
    bool canClose = true;
    int64_t endTime = 0;
    Sequence flySeq;
    // Where the big reward tip's content stands in the layout; the box button shows it shifted from there.
    std::optional<glm::vec2> bigTipContentHome;

    void RefreshView();
    void SetSliderPosX(bool isCreateNew);
    // The level bar's strip scrolls to its end, showing the gown.
    void ScrollToEnd();
    void UpdateSliderIcon(bool isNew);
    void OnClickNewContinue(Node* flyProp);
    void OnClickCloseGetTipUpdate(MergeItem* cell);
    void ShowGetTip(MergeItem& cell);
    // The new-piece sequence after a merge that reached a new level of the chain.
    void StartNewPiece();
    void ShowRewardGuide();

    void OnClickPlay();
    void OnClickGift();
    void OnClickHelp();
    void OnClickUpBox();
    void OnClickSave();
    void OnClickSaveGray();
    void OnClickClose();
    void OnCloseBtn() override;
    void OnEscape() override;
    void OnTalkClick();
    void OnClickGetTip_Zhen();
    void OnClickGetTip_Buy();
    void OnClickGetTip_AD();
    void OnClickCloseGetTip();
    void FinishGuide();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update(float dt) override;

private:
    void FitLayout();
    void RefreshStock(bool animate);
    void SwapStockButtons(bool toPlay, float delay);
    void RefreshAdBtn();
    void ShowAdTip();
    void ShowGuide();
    void OnMergeToMax();
    void OnMaxOpen(const EventArgs&);
    void OnItemChange();
    void OnShowBanner(bool loaded);
    void OnLookAdEnd();
    void OnLookAdEnd2();
    void OpenBubbleDialog(int32_t mode);
    void HideDialog();
    void OnTimeEnd();
    void PlayMusicBack();
    void ShowFlyUp(glm::vec3 pos, const RewardConfigSet& set);
    void HintPair(int32_t id);
    void PointHand(MergeItem& cell);
    void OpenGuideStep(MergeItem& target, void (MergeGuideAlert::*step)(MergeView&, Node*));
    void ShowOwedBigReward();
    Routine NewPieceSequence(Ref<Node> flyProp);
    Routine NewPieceEffects(int32_t level);
    std::vector<MergeItem*> EmptyCells() const;
    MergeItem* RandomEmptyCell() const;
    void RemoveFrom(std::vector<int32_t>& list, int32_t grid);

    // Idle effects of each kind, taken and given back as the board needs them.
    struct EffectStock {
        std::string_view path;
        std::vector<Ref<Node>> idle;
    };
    Node* TakeEffect(EffectStock& stock, Node& at);
    void GiveEffect(EffectStock& stock, Node& effect);
    EffectStock createLightPool;
    EffectStock inLightPool;
    EffectStock lightPool;
    Ref<Node> boxAni;
    bool handlersAdded_ = false;
    bool closing_ = false;
    uint64_t frame_ = 0;
    RoutineHandle newPiece_;
};

}  // namespace vr

/*
 * Sends a player on to a level to earn stars. PreLoad queues the outfit's icon for Open; Start
 * lays out the window and, after a delay, lets the dress guide point at the play button. That
 * button either enters level 1 directly, when the guide step says so, or asks for the highest
 * unlocked level's config, whose answer opens the level-start window while this one closes on its
 * own short timer. levelAnswer_ links the two, telling the close what to do with the dim.
 */
#include "main/GetStarAlert.h"

#include "app/ConfigMgr.h"
#include "app/GameMgr.h"
#include "app/player/PlayerData.h"
#include "app/save/ServerData.h"
#include "app/shell/SceneMgr.h"
#include "app/text/TextU.h"
#include "board/level/LevelConfig.h"
#include "core/AddressU.h"
#include "core/AssetQueue.h"
#include "core/ObserverMgr.h"
#include "engine/scene/Node.h"
#include "main/guide/GuideData.h"
#include "meta/dress/DressData.h"
#include "meta/dress/DressU.h"
#include "play/flow/windows/GameStartAlert.h"
#include "services/FireLogU.h"

#include <memory>
#include <string>

namespace vr {

VR_REGISTER_COMPONENT(GetStarAlert)

namespace {

// The dress-up guide's steps that this window carries: it points at the play button at step 4, and at step 5 the
// play button takes the player straight into level 1.
constexpr DressGuideStep kGuidePointsHere = DressGuideStep::Step4;
constexpr DressGuideStep kGuideSentHere = DressGuideStep::Step5;
constexpr DressGuideStep kGuideStepShown = DressGuideStep::Step5;

DressGuideStep GuideStep() { return DressData::Instance().guideStep; }

constexpr glm::vec2 kStarBesideOutfit{95, 40};
constexpr float kStarScaleBesideOutfit = 0.95f;

// The outfit's icon comes with the dress-up art; without it the star shows alone.
bool HasOutfitIcon() {
    return AddressU::IsAssetExist(AddressU::SpriteAddress(DressU::GetIconPath(GetStarAlert::kShownDressId),
                                                          DressU::GetIconName(GetStarAlert::kShownDressId)));
}

}  // namespace

AssetQueuePtr GetStarAlert::PreLoad() {
    AssetQueuePtr queue = AssetQueueU::ApplyQueue();
    if (HasOutfitIcon())
        AssetUEx_AssetQueue::LoadSprite(queue, DressU::GetIconPath(kShownDressId), DressU::GetIconName(kShownDressId));
    return queue;
}

void GetStarAlert::Open() {
    AlertMgr* alerts = AlertMgr::Instance();
    if (!alerts) return;
    alerts->ShowAlert(std::string(kPath), AlertOpenAnim::Play, AlertDim::Own, {}, PreLoad());
}

void GetStarAlert::Start() {
    Super::Start();
    UpdateAlertTitle_Text(TextU::GetText(kTitleTextId));
    if (Image* outfit = outfitImg.Get(); outfit && HasOutfitIcon()) {
        AssetUEx::LoadSprite(*outfit, *this, DressU::GetIconPath(kShownDressId), DressU::GetIconName(kShownDressId));
        outfit->GetNode().SetActive(true);
        // With the outfit beside it the star steps aside to its upper right.
        if (Node* star = starObj.Get()) {
            star->SetLocalPosition(glm::vec3(kStarBesideOutfit, 0));
            star->SetLocalScale(kStarScaleBesideOutfit);
        }
    }
    // The guide step is read when the delay runs out, not here, so a step that changes within
    // those 0.2 seconds counts.
    DelayedCall(kGuideDelay, [this] { ShowGuide(); });
}

void GetStarAlert::ShowGuide() {
    if (GuideStep() != kGuidePointsHere) return;
    DressU::ShowDressGuide(kGuideStepShown, playBtn ? &playBtn->GetNode() : nullptr);
    // From here on OnEscape drops the back key, so the player leaves through the window's buttons.
    guideHoldsBack_ = true;
    supportEscapeClose = false;
}

void GetStarAlert::OnEscape() {
    if (guideHoldsBack_) return;
    Super::OnEscape();
}

void GetStarAlert::OnContinueClick() {
    PlayerData& player = PlayerData::Instance();
    // A player with no level yet gets level 1 first, so that the config request further down has
    // an unlocked level to ask for.
    if (player.MaxUnlockLevelId() == 0) {
        player.SetMaxUnlockLevelId(1);
        FireLogU::Log_LevelUnlock(1);
        ServerData::SaveData_Player_ToCloud();
    }
    // This path returns before a config is asked for or a close is scheduled; the scene change
    // takes over.
    if (GuideStep() == kGuideSentHere) {
        DressU::HideDressGuide();
        GameMgr::lastSelectLevelId() = 1;
        if (SceneMgr* scenes = SceneMgr::Instance()) scenes->LoadScene(SceneType::LevelScene);
        return;
    }
    // Set before the request, because a config answered at once would otherwise have its result
    // overwritten by Pending.
    levelAnswer_ = LevelAnswer::Pending;
    Ref<GetStarAlert> self(*this);
    ConfigMgr::Instance().GetMaxUnlockLevelConfig([self](const std::shared_ptr<LevelConfig>& config) {
        // The answer may come after the window has gone. Only levelAnswer_ needs the window; the
        // level-start window below opens either way.
        if (GetStarAlert* window = self.Get()) window->levelAnswer_ = config ? LevelAnswer::Layout : LevelAnswer::None;
        if (!config) return;
        GuideData& guide = GuideData::Instance();
        guide.getStarBtnClick = true;
        guide.SaveData();
        AlertMgr* alerts = AlertMgr::Instance();
        if (!alerts) return;
        alerts->ShowAlert(std::string(GameStartAlert::kPath), AlertOpenAnim::Play, AlertDim::TakeOver,
                          OpenedAs<GameStartAlert>(
                              [config](GameStartAlert& alert) { alert.Init(config, false, true, false, true, false); }),
                          GameStartAlert::PreLoad(config, false));
    });
    // The close does not wait for the config: an answer still Pending after 0.05 seconds keeps the
    // dim, just as Layout does.
    DelayedCall(kCloseDelay, [this] { CloseAfterPlay(); });
}

// The dim stays for the level-start window that takes it over; with no level to start it goes with this window.
void GetStarAlert::CloseAfterPlay() {
    if (levelAnswer_ == LevelAnswer::None)
        OnCloseBtn();
    else
        OnCloseBtn_KeepBlackBg();
}

// Of the ways out, this one sends the main scene its pop-up check; play leads to another window or
// scene instead.
void GetStarAlert::OnClickClose() {
    OnCloseBtn();
    ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", 0);
}

}  // namespace vr

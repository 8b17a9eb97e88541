/*
 * Sets up the start button in two steps: the level number appears at once, and the difficulty look
 * follows when the level's layout is delivered. Past the last level the layout is not requested
 * and a finished look is used. Separately, the tip methods show or hide the double-reward marks
 * for an end time and start a countdown that refreshes them when it runs out.
 */
#include "main/bars/StartGameBtn.h"

#include "app/ConfigMgr.h"
#include "app/GameMgr.h"
#include "app/modules/ModuleData.h"
#include "app/player/PlayerData.h"
#include "app/text/OutlineTypes.h"
#include "app/text/TextU.h"
#include "board/level/LevelConfig.h"
#include "core/TimeU.h"
#include "engine/scene/Node.h"
#include "meta/daily/StageRewardData.h"
#include "meta/daily/StageRewardLogic.h"
#include "ui/widgets/RichTextEx.h"

#include <string>

namespace vr {

VR_REGISTER_COMPONENT(StartGameBtn)

namespace {

constexpr std::string_view kActiveTrigger = "active";

// The look of each difficulty: the background's place in btnBgSpriteList and the level number's outline.
struct Look {
    size_t background;
    TextOutlineType outline;
};
constexpr Look kHardLook{1, TextOutlineType::Outline_140_30_240_PurpleBtn};
constexpr Look kSuperHardLook{2, TextOutlineType::Outline_160_0_0_RedBtn};
constexpr Look kAllDoneLook{3, TextOutlineType::Outline_128_128_128_Gray};

// The number shown is at least 1, even when the player's highest unlocked level is lower.
int32_t ShownLevel() { return std::max(1, PlayerData::Instance().MaxUnlockLevelId()); }

}  // namespace

void StartGameBtn::Awake() {
    Super::Awake();
    // A picture named by the template wins; otherwise the Image on this node is used, if it has
    // one.
    if (!startLevelBtn)
        if (Image* own = GetNode().Get<Image>()) startLevelBtn = Ref<Image>(own);
}

void StartGameBtn::InitUI() {
    GetNode().SetLocalPosition({kLocalX, 0, 0});
    GetNode().SetLocalScale(glm::vec3(1));
    RefreshLevelId();
    // The highest unlocked level exceeds the last one only when every level is done. -1 is no
    // difficulty, so ShowLook takes it as the finished look.
    if (PlayerData::Instance().MaxUnlockLevelId() > PlayerData::kLastLevelId) {
        ShowLook(-1);
        return;
    }
    // The callback may run after the button is gone, so it holds a Ref and checks it, along with
    // the config, before touching anything.
    ConfigMgr::Instance().GetMaxUnlockLevelConfig(
        [self = Ref<StartGameBtn>(this)](const std::shared_ptr<LevelConfig>& config) {
            StartGameBtn* button = self.Get();
            if (!button || !config) return;
            button->levelConfig = config;
            button->RefreshLevelId();
            button->ShowLook(static_cast<int32_t>(config->levelDifficultyType));
        });
}

// Maps a difficulty to its look: negative for finished, then super hard and hard. Other values
// give null and leave the background and outlines as they are.
void StartGameBtn::ShowLook(int32_t difficulty) {
    const Look* look = difficulty < 0                                                       ? &kAllDoneLook
                       : difficulty == static_cast<int32_t>(LevelDifficultyType::SuperHard) ? &kSuperHardLook
                       : difficulty == static_cast<int32_t>(LevelDifficultyType::Hard)      ? &kHardLook
                                                                                            : nullptr;
    // Runs before the early return because a normal level must still get its number and have its
    // difficulty caption hidden.
    OnLanguageChange();
    if (!look) return;
    // A template with too few backgrounds keeps its current picture. With three entries, index 3
    // is out of range, yet the outlines below still change.
    if (Image* background = startLevelBtn.Get(); background && look->background < btnBgSpriteList.size())
        background->picture = btnBgSpriteList[look->background];
    for (Label* text : {txtLevel.Get(), txtCaption.Get()})
        if (RichTextEx* rich = text ? text->GetNode().Get<RichTextEx>() : nullptr)
            rich->SetOutlineColorType2(look->outline, true);
}

void StartGameBtn::RefreshLevelId() {
    if (Label* text = txtLevel.Get()) text->SetText(std::to_string(ShownLevel()));
}

void StartGameBtn::OnLanguageChange() {
    RefreshLevelId();
    Label* desc = levelDesc.Get();
    // Until the layout arrives the difficulty is unknown, so the caption is left untouched.
    if (!desc || !levelConfig) return;
    const LevelDifficultyType difficulty = levelConfig->levelDifficultyType;
    const bool named = difficulty == LevelDifficultyType::SuperHard || difficulty == LevelDifficultyType::Hard;
    desc->GetNode().SetActive(named);
    if (named)
        desc->SetText(TextU::GetText(difficulty == LevelDifficultyType::SuperHard ? kSuperHardTextId : kHardTextId));
}

void StartGameBtn::RefreshTips() { RefreshTips(false); }

void StartGameBtn::RefreshTips(bool isActive) {
    // The recorded time is what this tip presents; RefreshTipsUntil skips this step so that a
    // temporary end time is not recorded.
    GameMgr::lastDoubleEndlessTime() = ModuleData::Instance().LevelDoubleRewardEndTime;
    ShowTips(GameMgr::lastDoubleEndlessTime(), isActive);
}

void StartGameBtn::RefreshTipsUntil(int64_t endTime) { ShowTips(endTime, false); }

void StartGameBtn::ShowTips(int64_t endTime, bool isActive) {
    if (!StageRewardLogic::Instance().IsModuleOpen()) return;
    const int64_t now = TimeU::Now();
    // An end time of 0 or one equal to now hides both marks.
    const bool shown = now < endTime;
    if (Node* tips = doubleTips.Get()) tips->SetActive(shown);
    if (Node* effect = doubleBgEff.Get()) effect->SetActive(shown);
    if (!shown) return;
    if (isActive)
        if (ClipPlayer* clips = tipAnimator.Get()) clips->SetTrigger(kActiveTrigger);
    Text_Time* countdown = txtCountdown.Get();
    if (!countdown) return;
    // When the stage reward round is over, the countdown is set to end now and gets no callback,
    // even though the double time itself is still running.
    if (StageRewardData::Instance().roundEndTime <= now) {
        countdown->SetEndTime(now);
        return;
    }
    // On expiry the tip is drawn again from the module's current end time, which hides it unless
    // that time has been extended. This goes through RefreshTips, so the time is recorded even if
    // the countdown began from RefreshTipsUntil.
    countdown->SetEndTime(endTime, [self = Ref<StartGameBtn>(this)] {
        if (StartGameBtn* button = self.Get()) button->RefreshTips();
    });
}

Node* StartGameBtn::GetFlyTargetTransform() {
    if (!flyTargetTransform)
        if (Node* found = GetNode().FindDeep(kFlyTargetName)) flyTargetTransform = Ref<Node>(*found);
    // Falls back to the button's own node, so the result is never null and GetFlyTargetGlobalPos
    // can use it unchecked.
    return flyTargetTransform ? flyTargetTransform.Get() : &GetNode();
}

glm::vec3 StartGameBtn::GetFlyTargetGlobalPos() { return GetFlyTargetTransform()->WorldPosition(); }

}  // namespace vr

// The level start button of the main screen, and starting a level from it.
#include "main/MainSceneUI.h"

#include "app/ConfigMgr.h"
#include "app/GameMgr.h"
#include "app/items/RewardU.h"
#include "app/modules/ModuleData.h"
#include "app/player/PlayerData.h"
#include "app/save/ServerData.h"
#include "app/text/TextU.h"
#include "board/level/LevelConfig.h"
#include "core/QMC.h"
#include "core/StrU.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "meta/dress/DressU.h"
#include "play/flow/windows/GameStartAlert.h"
#include "services/FireLogU.h"
#include "ui/DifficultyUIU.h"

namespace vr {

namespace {

// Chosen when there is no further level to play, judged by kLastLevelId in OnLevelStartButton.
constexpr std::string_view kAllDoneTipId = "1002020";
// "This level couldn't be opened"
constexpr std::string_view kCannotOpenTipId = "2003050";
// The finger over the start button leads the first levels only.
constexpr int32_t kFingerLastLevel = 3;
// The lowest MaxUnlockLevelId at which CheckGameStartRewards hands out its items.
constexpr int32_t kFreeBoostersLevel = 6;

// With no AlertMgr instance the tip is dropped silently, so callers need no check of their own.
void ShowTip(std::string_view textId) {
    if (AlertMgr* alerts = AlertMgr::Instance()) alerts->ShowTipAlert(TextU::GetText(textId));
}

void ShowAllDoneTip() { ShowTip(kAllDoneTipId); }

}  // namespace

// Replaces the start button in three steps: the old one is destroyed here,
// SetLevelStartButtonDifficulty loads the prefab that fits the level's difficulty, and
// AddLevelStartButton wires it up.
void MainSceneUI::CreateLevelStartButton() {
    if (StartGameBtn* old = startGameBtn.Get()) GetWorld().Destroy(old->GetNode());
    // Cleared at once, so that nothing reaches the destroyed button through this reference before
    // AddLevelStartButton stores the new one.
    startGameBtn = {};
    // A player at kLastLevelId still has a level to look up; at kLastLevelId + 1 there is none, so
    // the Normal button is used without asking for a config.
    if (PlayerData::Instance().MaxUnlockLevelId() > PlayerData::kLastLevelId) {
        SetLevelStartButtonDifficulty(static_cast<int32_t>(LevelDifficultyType::Normal));
        return;
    }
    // The callback holds a Ref and looks the screen up again, since the screen may be gone when
    // the config arrives. A null config falls back to the Normal button.
    ConfigMgr::Instance().GetMaxUnlockLevelConfig(
        [self = Ref<MainSceneUI>(this)](const std::shared_ptr<LevelConfig>& config) {
            if (MainSceneUI* screen = self.Get())
                screen->SetLevelStartButtonDifficulty(
                    static_cast<int32_t>(config ? config->levelDifficultyType : LevelDifficultyType::Normal));
        });
}

void MainSceneUI::SetLevelStartButtonDifficulty(int32_t difficultyType) {
    const std::string path = std::string(kStartButtonFolder) +
                             DifficultyUIU::GetStartGameButtonName(static_cast<LevelDifficultyType>(difficultyType));
    AssetUEx::Instantiate(*this, path, bottomUI.Get(), InstanceCallback(*this, [this](const std::string& at, Node* go) {
        AddLevelStartButton(at, go);
    }));
}

void MainSceneUI::AddLevelStartButton(const std::string&, Node* go) {
    if (!go) return;
    // Named as the window is, so that the tutorial's paths find it.
    go->SetName(GetNode().Name());
    // The click is wired before StartGameBtn is looked for, so a prefab without that component
    // still starts the level.
    if (Button* button = go->Get<Button>())
        button->AddListener(OwnedCallback<>(*this, [this] { OnLevelStartButton(); }));
    StartGameBtn* button = go->Get<StartGameBtn>();
    if (!button) return;
    // Kept so that the next CreateLevelStartButton can find this button and destroy it.
    startGameBtn = Ref<StartGameBtn>(button);
    button->InitUI();
    if (ModuleData::Instance().LevelDoubleRewardEndTime == GameMgr::lastDoubleEndlessTime())
        button->RefreshTips();
    else
        button->RefreshTipsUntil(GameMgr::lastDoubleEndlessTime());
}

void MainSceneUI::OnLevelStartButton() {
    DressU::HideDressGuide();
    PlayerData& player = PlayerData::Instance();
    // Level 0 means that nothing is unlocked yet. Level 1 is unlocked, logged and saved before the
    // config is requested, because GetMaxUnlockLevelConfig goes by this same value.
    if (player.MaxUnlockLevelId() == 0) {
        player.SetMaxUnlockLevelId(1);
        FireLogU::Log_LevelUnlock(1);
        ServerData::SaveData_Player_ToCloud();
    }
    ConfigMgr::Instance().GetMaxUnlockLevelConfig([](const std::shared_ptr<LevelConfig>& config) {
        if (!config) {
            // Past the last level there is none to play; before it, a level file that was refused (and logged).
            if (PlayerData::Instance().MaxUnlockLevelId() > PlayerData::kLastLevelId)
                ShowAllDoneTip();
            else
                ShowTip(kCannotOpenTipId);
            return;
        }
        // A config can also come back for a level beyond the last one; it gets the same tip as
        // having no level left.
        if (config->levelId > PlayerData::kLastLevelId) {
            ShowAllDoneTip();
            return;
        }
        AlertMgr* alerts = AlertMgr::Instance();
        if (!alerts) return;
        // Closing comes first: the other way round, the start window would be among the alerts to
        // close.
        alerts->CloseAllAlert();
        alerts->ShowAlert(std::string(GameStartAlert::kPath),
                          OpenedAs<GameStartAlert>([config](GameStartAlert& window) {
                              window.Init(config, false, true, false, false, false);
                          }),
                          GameStartAlert::PreLoad(config, false));
    });
}

void MainSceneUI::SetStartBtnGuideFingerActive(bool active) {
    Node* finger = guideFinger.Get();
    if (!finger || PlayerData::Instance().MaxUnlockLevelId() > kFingerLastLevel) return;
    // When the state already matches, the method stops here and the finger's place among its
    // siblings is left alone.
    if (finger->ActiveSelf() == active) return;
    finger->SetActive(active);
    finger->SetAsLastSibling();
}

// Grants the starting items once per player. The item list is split on "_" into pieces and each
// piece on "-" into two numbers, so a piece "7-2" becomes PickReward(7, 2, ...). A piece with
// fewer than two parts is skipped.
void MainSceneUI::CheckGameStartRewards() {
    PlayerData& player = PlayerData::Instance();
    if (player.HadPickFreeStarItem() >= 1 || player.MaxUnlockLevelId() < kFreeBoostersLevel) return;
    for (const std::string& piece : StrU::Split_ToStrList(QMC::kGameStartItems, "_")) {
        const std::vector<std::string> parts = StrU::Split_ToStrList(piece, "-");
        if (parts.size() >= 2) RewardU::PickReward(StrU::ToInt(parts[0]), StrU::ToInt(parts[1]), "UnlockBoosterItem");
    }
    // This count is what makes the grant happen once: from 1 upwards the check at the top returns.
    player.SetHadPickFreeStarItem(player.HadPickFreeStarItem() + 1);
}

}  // namespace vr

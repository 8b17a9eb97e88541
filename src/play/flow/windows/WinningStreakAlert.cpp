/*
 * Fills a help window from two independent sources: the level's difficulty picks the body and
 * title art, while the streak table and the player's streak count decide the booster icons and the
 * lit stage. Open queues the title asset, asks the alert manager for the window and passes a
 * callback that runs Init on it. Init then dresses the window and hands over to FillBoosters and
 * ShowStage, which read the shared table and streak singletons and not the level.
 */
#include "play/flow/windows/WinningStreakAlert.h"

#include "app/items/RewardConfig.h"
#include "app/items/RewardU.h"
#include "app/tables/BoardTables.h"
#include "app/text/TextU.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "play/WinningStreakData.h"
#include "play/WinningStreakLogic.h"
#include "ui/DifficultyUIU.h"
#include "ui/ShowRef.h"

#include <array>

namespace vr {

VR_REGISTER_COMPONENT(WinningStreakAlert)

AssetQueuePtr WinningStreakAlert::PreLoad(const std::shared_ptr<LevelConfig>& levelConfig) {
    AssetQueuePtr queue = AssetQueueU::ApplyQueue();
    if (!levelConfig) return queue;
    AssetUEx_AssetQueue::LoadAsset(
        queue, std::string(kTitleFolder) + DifficultyUIU::GetTitleName_1Line(levelConfig->levelDifficultyType), {},
        AssetKind::Template);
    return queue;
}

void WinningStreakAlert::Open(const std::shared_ptr<LevelConfig>& levelConfig) {
    AlertMgr* mgr = AlertMgr::Instance();
    if (!mgr) return;
    // The lambda holds its own shared_ptr copy, so the level config outlives the caller until the
    // callback has run.
    mgr->ShowAlert(std::string(kPath), OpenedAs<WinningStreakAlert>([levelConfig](WinningStreakAlert& window) {
                       window.Init(levelConfig, false);
                   }),
                   PreLoad(levelConfig));
}

void WinningStreakAlert::Init(const std::shared_ptr<LevelConfig>& levelConfig, bool isLevelPass) {
    if (levelConfig) {
        // A passed level takes the Normal look whatever its difficulty; Open passes false, so its
        // title matches the one PreLoad queued.
        const LevelDifficultyType d = isLevelPass ? LevelDifficultyType::Normal : levelConfig->levelDifficultyType;
        if (bgImg.Get()) UpdateCurrentAlertBg(DifficultyUIU::GetBGName(d));
        UpdateAlertTitle(DifficultyUIU::GetTitleName_1Line(d), TextU::GetText(kTitleText));
    }
    // From here on nothing needs the level, so a null config still gets its button text, icons and
    // highlight.
    if (Label* sure = sureBtnText.Get()) sure->SetText(TextU::GetText(kSureText));
    FillBoosters();
    ShowStage();
}

void WinningStreakAlert::UpdateCurrentAlertBg(const std::string& textureName) {
    if (Image* body = bgImg.Get()) AssetUEx::LoadSprite(*body, *this, DifficultyUIU::kAlertBgFolder, textureName, {});
}

void WinningStreakAlert::FillBoosters() {
    const std::array<const std::vector<Ref<Image>>*, 3> stages{&stage1Icons, &stage2Icons, &stage3Icons};
    for (size_t i = 0; i < stages.size(); ++i) {
        // Table stages count from 1 and the array from 0, so i = 2 reads stage 3.
        const int32_t stage = static_cast<int32_t>(i) + 1;
        const auto row = WinningStreakExcel::Instance().getVo(stage);
        if (!row) Log::Error("WinningStreakAlert: no row for stage {} in the streak table", stage);
        const std::vector<RewardConfig> boosters =
            row ? RewardConfigSet::Create(row->Props).rewardConfigList : std::vector<RewardConfig>{};
        const std::vector<Ref<Image>>& icons = *stages[i];
        if (boosters.size() > icons.size())
            Log::Error("WinningStreakAlert: stage {} gives {} boosters, the window shows {}", stage, boosters.size(),
                       icons.size());
        // Walks the icons, not the boosters, so leftovers are switched off: 2 boosters on 3 icons
        // hide the third, and a missing row hides them all.
        for (size_t k = 0; k < icons.size(); ++k) {
            Image* icon = icons[k].Get();
            if (!icon) continue;
            icon->GetNode().SetActive(k < boosters.size());
            if (k < boosters.size())
                AssetUEx::LoadSprite(*icon, *this, RewardU::kIconSheet,
                                     RewardU::GetRewardsIcon(boosters[k].itemId, boosters[k].rewardTime), {});
        }
    }
}

void WinningStreakAlert::ShowStage() {
    // The stage reached is lit while the streak runs; with the feature closed none is.
    const int32_t count =
        WinningStreakLogic::Instance().IsModuleOpen() ? WinningStreakData::Instance().WinningStreakCount : 0;
    // Exact comparison lights one stage at most; a count of 0 turns all three off.
    Show(selectObj1, count == 1);
    Show(selectObj2, count == 2);
    Show(selectObj3, count == 3);
}

}  // namespace vr

/*
 * Runs the merge season against the state in MergeData: it starts a season, keeps a copy of an
 * ended one and turns what was left into rewards. RefreshLogic drives CheckStatus with false,
 * which can start a season or copy it; only a call with true closes it and books the leftovers as
 * two debts in OwedRewards. ShowPreMergeRewards then pays the board's debt, and
 * ShowPreMergeBoxRewards pays the box debt and goes on to the unclaimed free gifts. The preMerge
 * members carry the ended season's values between these steps, so they must be filled before
 * GetPreMergeRewards is called. Grants made here share one save batch with the flag or counter
 * that stops them from being paid twice.
 */
#include "meta/merge/MergeLogic.h"

#include "app/items/OwedRewards.h"
#include "app/items/RewardU.h"
#include "app/modules/ModuleMgr.h"
#include "app/player/PlayerData.h"
#include "app/save/DBU.h"
#include "app/text/TextU.h"
#include "core/CDNMgr.h"
#include "core/CountU.h"
#include "core/ObserverMgr.h"
#include "core/StrU.h"
#include "core/TimeU.h"
#include "engine/base/Log.h"
#include "engine/base/StableSort.h"
#include "meta/merge/MergeData.h"
#include "rewards/overlays/FlyRewardMergeActivity.h"
#include "services/OpenMgr.h"
#include "ui/AlertMgr.h"
#include "ui/BaseAlert.h"

#include <set>

namespace vr {

namespace {

constexpr std::string_view kRewardSource = "Merge";
// The ended season's rewards, owed from the board's close until each stage has shown them.
constexpr std::string_view kBoardDebt = "MergeBoard";
constexpr std::string_view kBoxDebt = "MergeBox";

bool IsPackReady() { return CDNMgr::IsDownloadFinish(HDModuleType::Merge); }

void QueueDownload() {
    if (!IsPackReady()) CDNMgr::Instance().AddDownloadTask(HDModuleType::Merge);
}

// Ids of 0 and below give null without a log; only a positive id that the table lacks is logged as
// an error. Callers must check for null.
std::shared_ptr<const MergeItemVo> Piece(int32_t id) {
    if (id <= 0) return nullptr;
    auto row = MergeItemExcel::Instance().getVo(id);
    if (!row) Log::Error("Merge piece {} is not in the MergeItem table; it pays nothing", id);
    return row;
}

// The reward of a reward piece or a box; chain pieces and unknown ids add nothing.
void AppendPieceReward(std::string& text, int32_t id) {
    const auto row = Piece(id);
    if (row && row->Type > 1 && !row->Reward.empty()) text += row->Reward + "|";
}

// The id of a board cell's text: the number before the first "_".
int32_t CellId(std::string_view cell) { return StrU::ToInt(cell.substr(0, cell.find('_'))); }

// Leftover merge items become this long of the level-start rocket.
int64_t RocketSeconds(int32_t items) {
    // The bounds are inclusive: 100 items give 900 seconds, 101 give 1800 and 201 give 3600. Both
    // callers ask only when at least one item is left, since 0 would also give 900.
    if (items <= 100) return 900;
    if (items <= 200) return 1800;
    return 3600;
}

RewardConfigSet Merged(const std::string& text) {
    RewardConfigSet set = RewardConfigSet::Create(text);
    set.MergeDuplicate(true);
    return set;
}

// Opens the merge reward overlay; without a window system (a headless game) the callback runs at once.
void OpenOverlay(std::function<void(FlyRewardMergeActivity&)> show, const std::function<void()>& instead) {
    // Exactly one of the two callbacks is used: show goes to the opened overlay, or instead runs
    // at once when there is no AlertMgr. A flow that continues after the overlay must therefore
    // pass its next step in both.
    AlertMgr* mgr = AlertMgr::Instance();
    if (!mgr) {
        if (instead) instead();
        return;
    }
    mgr->ShowAlert(std::string(FlyRewardMergeActivity::kPath), AlertOpenAnim::None, AlertDim::Own,
                   OpenedAs<FlyRewardMergeActivity>(*mgr, std::move(show)));
}

std::string EndTitle(ActivityTheme theme) {
    switch (theme) {
        case ActivityTheme::Halloween:
            return "2018031";
        case ActivityTheme::ThanksgivingDay:
            return "2018039";
        default:
            return "2018018";
    }
}

}  // namespace

void MergeLogic::RefreshLogic(int64_t now) {
    if (now <= 0) return;
    // The data is refreshed first because CheckStatus decides from its status and endTime.
    // CheckStatus reads the clock itself; the time passed in serves only the refresh.
    MergeData::Instance().RefreshData(now);
    CheckStatus(false);
}

void MergeLogic::CheckStatus(bool isFinished) {
    MergeData& d = MergeData::Instance();
    const int64_t now = TimeU::Now();
    const int32_t level = PlayerData::Instance().MaxUnlockLevelId();
    if (d.status != 0) {
        // Without the pack a running season is neither copied nor closed, even when its end has
        // passed; the call at most queues the download.
        if (!IsPackReady()) {
            if (level >= kDownloadFromLevel && OpenMgr::IsMergeOpen()) QueueDownload();
            return;
        }
        // The second equal to endTime still belongs to the season; it counts as over from the next
        // one.
        if (d.endTime >= now) return;
        // The copies must be taken before the close below clears the fields, and
        // GetPreMergeRewards reads the copies, not MergeData. With isFinished false the status
        // stays set, so each later refresh past the end copies the values again.
        preMergeItemNum = d.MergeItemNum;
        preMergeSaveID = d.MergeSaveID;
        preMergeShowScore = d.MergeShowScore;
        SaveBatch batch;
        if (isFinished) {
            // What the ended season left is owed in the close's own save, so that a restart before the stages
            // have shown it still pays it, once.
            const std::string board = GetPreMergeRewards();
            if (!board.empty()) OwedRewards::Owe(kBoardDebt, Merged(board), kRewardSource);
            if (preMergeItemNum >= 1)
                OwedRewards::Owe(
                    kBoxDebt,
                    RewardConfigSet::Create(std::vector{RewardConfig(kRocketItem, 0, RocketSeconds(preMergeItemNum))}),
                    kRewardSource);
            // MergeEndlessGiftCount is left alone here on purpose of order:
            // GetMergeUnClaimEndlessGifts still reads it after the close and sets it to 0 when it
            // pays. Clearing it with the other fields would lose the free gifts.
            d.status = 0;
            d.endTime = -1;
            d.endlessSaleState = 0;
            d.MergeShowLevel = 1;
            d.MergeGetBigReward = false;
            d.MergeSaveID.clear();
            d.MergeItemNum = 0;
            d.MergeShowScore.clear();
            d.MergeMaxQiPaoNum = 0;
        }
        d.SaveData();
        (void)batch.Commit();
        return;
    }
    // A closing call never starts a season; with nothing on record it ends here.
    if (isFinished) return;
    if (!IsPackReady()) {
        if (level >= kDownloadFromLevel) QueueDownload();
        return;
    }
    if (!IsModuleOpen()) return;
    d.MergeShowLevel = 1;
    d.MergeGetBigReward = false;
    d.MergeSaveID.clear();
    d.MergeItemNum = kStartItems;
    d.MergeShowScore.clear();
    d.status = 1;
    d.endlessSaleState = 1;
    d.MergeMaxQiPaoNum = 0;
    d.MergeEndlessGiftCount = 0;
    d.SaveData();
}

bool MergeLogic::IsModuleOpen() {
    return OpenMgr::IsMergeOpen() && PlayerData::Instance().MaxUnlockLevelId() > kOpenAboveLevel && IsPackReady() &&
           MergeData::Instance().IsInSeason(TimeU::Now());
}

bool MergeLogic::IsNeedAutoShowAlert() { return MergeData::Instance().autoShowAlertCount < 2; }

void MergeLogic::AddMergeActivityItems(int32_t multiplier) {
    if (!IsPackReady()) return;
    // The level's count is replaced, not summed, so it describes the latest call only, while the
    // stock grows through CountU::Add.
    MergeData& d = MergeData::Instance();
    levelMergeNum = multiplier;
    const ModuleMgr* modules = ModuleMgr::instance();
    const int32_t won = modules && modules->isDoubleTime ? multiplier * 2 : multiplier;
    d.MergeItemNum = CountU::Add(d.MergeItemNum, won);
}

bool MergeLogic::CheckMergeRedPoint(bool needlevelNum) {
    const MergeData& d = MergeData::Instance();
    if ((needlevelNum ? d.MergeItemNum - levelMergeNum : d.MergeItemNum) > 0) return true;
    if (d.MergeShowScore.empty()) return false;
    // A repeated id leaves the set smaller than the count of pieces: 3|5|3 gives 3 pieces and 2
    // distinct ids, so the dot shows. Cells with an id of 0 or below are skipped, otherwise two
    // empty cells would look like a pair. A single piece of kMaxLevel is enough by itself.
    std::set<int32_t> distinct;
    size_t pieces = 0;
    for (const std::string& cell : StrU::Split_ToStrList(d.MergeShowScore, "|")) {
        const int32_t id = CellId(cell);
        if (id <= 0) continue;
        if (id == kMaxLevel) return true;
        ++pieces;
        distinct.insert(id);
    }
    return pieces > distinct.size();
}

void MergeLogic::CheckMergeEndlessGiftActivity() {
    // A chain that was built stays for the life of this object; an empty one is tried again on the
    // next call. The indexes are reset first so that they match the chain built below.
    if (!mergeEndlessGiftVos.empty()) return;
    mergeEndlessGiftFirstIdx = -1;
    mergeEndlessGiftLastIdx = -1;
    std::vector<std::shared_ptr<const EndlessGiftVo>> chain;
    for (const auto& [key, row] : EndlessGiftExcel::Instance().items)
        if (row && row->GiftType == 1) chain.push_back(row);
    // The stable sort keeps gifts of equal GiftOrder in table order. The two indexes are positions
    // in this sorted list, so they can only be found afterwards.
    StableSort(chain, [](const auto& a, const auto& b) { return a->GiftOrder < b->GiftOrder; });
    for (size_t i = 0; i < chain.size(); ++i) {
        if (chain[i]->IapProduct.empty()) continue;
        if (mergeEndlessGiftFirstIdx < 0) mergeEndlessGiftFirstIdx = static_cast<int32_t>(i);
        mergeEndlessGiftLastIdx = static_cast<int32_t>(i);
    }
    if (!chain.empty() && mergeEndlessGiftLastIdx < 0)
        Log::Error(
            "The merge gift chain has no paid gift to repeat from; it ends after its {} gifts (EndlessGiftExcel)",
            chain.size());
    mergeEndlessGiftVos = std::move(chain);
}

const EndlessGiftVo* MergeLogic::GiftAt(int32_t position) const {
    const int32_t size = static_cast<int32_t>(mergeEndlessGiftVos.size());
    if (position < 0 || size == 0) return nullptr;
    const int32_t last = size - 1;
    if (position <= last) return mergeEndlessGiftVos[static_cast<size_t>(position)].get();
    // Past its end the chain repeats from the last paid gift to the last gift. With 6 gifts and
    // the last paid one at index 3, span is 3: position 6 gives r = 1 and index 3, position 7
    // gives index 4, position 8 gives r = 0, raised to 3, and index 5, and position 9 is back at
    // index 3.
    const int32_t first = mergeEndlessGiftLastIdx;
    if (first < 0) return nullptr;
    const int32_t span = last - first + 1;
    int32_t r = (position - last) % span;
    if (r == 0) r = span;
    return mergeEndlessGiftVos[static_cast<size_t>(first + r - 1)].get();
}

std::string MergeLogic::LeftOverGiftRewards(int32_t position) const {
    std::string text;
    // Collects from the given position and stops at the first paid gift or at the end of a chain
    // that can't repeat. A position that already stands on a paid gift yields an empty text.
    for (int32_t i = 0; i < kMostLeftOverGifts; ++i) {
        const EndlessGiftVo* gift = GiftAt(position + i);
        if (!gift || !gift->IapProduct.empty()) break;
        text += gift->Reward1 + "|" + gift->Reward2 + "|";
    }
    return text;
}

bool MergeLogic::GetMergeUnClaimEndlessGifts() {
    CheckMergeEndlessGiftActivity();
    MergeData& d = MergeData::Instance();
    // Pays only a player whose position lies beyond the first paid gift. With that gift at index
    // 2, a count of 2 pays nothing and a count of 3 pays the free gifts from position 3 on.
    if (mergeEndlessGiftFirstIdx < 0 || d.MergeEndlessGiftCount <= mergeEndlessGiftFirstIdx) return false;
    const std::string text = LeftOverGiftRewards(d.MergeEndlessGiftCount);
    if (text.empty()) return false;
    const RewardConfigSet set = Merged(text);
    if (set.rewardConfigList.empty()) return false;
    {
        SaveBatch batch;
        RewardU::PickReward(set, kRewardSource);
        // The reset goes into the same batch as the grant. It also makes a second call return
        // false, as 0 is never above the first paid index.
        d.MergeEndlessGiftCount = 0;
        d.SaveData();
        if (!batch.Commit()) return false;
    }
    OpenOverlay(
        [set](FlyRewardMergeActivity& w) {
            w.ShowRewardLayer(set, TextU::GetText("2011005"), TextU::GetText("2012026"), true);
        },
        {});
    return true;
}

std::string MergeLogic::GetPreMergeRewards() const {
    std::string text;
    if (!preMergeShowScore.empty()) {
        for (const std::string& cell : StrU::Split_ToStrList(preMergeShowScore, "|")) {
            // A bubble, live or not, pays as the piece it turns into.
            const int32_t id = cell.find('_') != std::string::npos ? kBubblePiece : CellId(cell);
            if (id > 0) AppendPieceReward(text, id);
        }
    }
    if (!preMergeSaveID.empty()) {
        for (const std::string& entry : StrU::Split_ToStrList(preMergeSaveID, "|")) {
            if (entry.empty()) continue;
            // Empty parts are dropped before counting, and the first remaining part is not used
            // for the payout. An entry such as 4_15,15+16 splits into 4 and 15,15+16, so piece 15
            // is looked up twice and 16 once.
            std::vector<std::string> parts;
            for (std::string& part : StrU::Split_ToStrList(entry, "_"))
                if (!part.empty()) parts.push_back(std::move(part));
            if (parts.size() < 2) continue;
            for (const std::string& list : StrU::Split_ToStrList(parts[1], "+")) {
                if (list.empty()) continue;
                for (const std::string& id : StrU::Split_ToStrList(list, ",")) AppendPieceReward(text, StrU::ToInt(id));
            }
        }
    }
    return text;
}

bool MergeLogic::ShowPreMergeRewards(OwnedCallback<> callback) {
    preMergeSaveID.clear();
    preMergeShowScore.clear();
    // Only a closed season owes these; a board still on record is paid when it closes.
    const RewardConfigSet set = OwedRewards::Owed(kBoardDebt);
    // The debt is paid before the overlay opens, so the reward doesn't depend on the overlay being
    // shown. With no debt or a failed payment the callback has already run when false is returned.
    if (set.rewardConfigList.empty() || !OwedRewards::Pay(kBoardDebt)) {
        callback();
        return false;
    }
    const std::string title = TextU::GetText(EndTitle(MergeData::Instance().Theme));
    // Both lambdas need the callback, and std::function requires them to be copyable, so it sits
    // behind a shared pointer. Only one of them runs, which makes moving it out in the first one
    // fine.
    auto shared = std::make_shared<OwnedCallback<>>(std::move(callback));
    OpenOverlay(
        [set, title, shared](FlyRewardMergeActivity& w) {
            w.ShowRewardLayer(set, title, TextU::GetText("2012026"), true, std::move(*shared));
        },
        [shared] { (*shared)(); });
    return true;
}

bool MergeLogic::ShowPreMergeBoxRewards() {
    // The count is only handed to the overlay; what is paid comes from the recorded debt.
    const int32_t items = preMergeItemNum;
    preMergeItemNum = 0;
    const RewardConfigSet set = OwedRewards::Owed(kBoxDebt);
    if (set.rewardConfigList.empty() || !OwedRewards::Pay(kBoxDebt)) return GetMergeUnClaimEndlessGifts();
    // Runs after the box overlay, or at once without a window system. The main scene is notified
    // only if no gift overlay follows; when there is no box debt this step is skipped and the
    // caller gets the gift result directly.
    const auto next = [] {
        if (!MergeLogic::Instance().GetMergeUnClaimEndlessGifts())
            ObserverMgr::Notify_Float("MainScene_CheckAutoShowAlert", 0.2f);
    };
    OpenOverlay([items, set, next](
                    FlyRewardMergeActivity& w) { w.ShowMergeBoxRewardLayer(items, set, true, OwnedCallback<>(next)); },
                next);
    return true;
}

std::optional<RewardConfigSet> MergeLogic::GetBigReward() {
    MergeData& d = MergeData::Instance();
    if (d.MergeGetBigReward) return std::nullopt;
    const auto row = Piece(kBigRewardRow);
    // A missing row gives an empty set and the reward is still marked as taken, so callers must
    // tell an empty set from no value, which means paid before or not saved.
    RewardConfigSet set = row ? Merged(row->Reward) : RewardConfigSet{};
    SaveBatch batch;
    if (!set.rewardConfigList.empty()) RewardU::PickReward(set, kRewardSource);
    d.MergeGetBigReward = true;
    d.SaveData();
    if (!batch.Commit()) return std::nullopt;
    return set;
}

void MergeLogic::PayOutOldSeason() {
    MergeData& d = MergeData::Instance();
    // GetPreMergeRewards works on these members, so they are filled for the call and cleared again
    // below to keep the end-of-season stages from seeing them. The fields in MergeData are not
    // changed here.
    preMergeItemNum = d.MergeItemNum;
    preMergeSaveID = d.MergeSaveID;
    preMergeShowScore = d.MergeShowScore;
    std::string text = GetPreMergeRewards();
    // The rocket is added as text so that it merges with the other rewards: 150 leftover items
    // append 21_0_1800 and a separator.
    if (preMergeItemNum >= 1) text += fmt::format("{}_0_{}|", kRocketItem, RocketSeconds(preMergeItemNum));
    CheckMergeEndlessGiftActivity();
    if (mergeEndlessGiftFirstIdx >= 0 && d.MergeEndlessGiftCount > mergeEndlessGiftFirstIdx)
        text += LeftOverGiftRewards(d.MergeEndlessGiftCount);
    preMergeItemNum = 0;
    preMergeSaveID.clear();
    preMergeShowScore.clear();
    const RewardConfigSet set = Merged(text);
    if (set.rewardConfigList.empty()) return;
    Log::Info("A new merge season pays what the one before left: {}", text);
    RewardU::PickReward(set, kRewardSource);
}

}  // namespace vr

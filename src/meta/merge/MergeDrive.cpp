// The merge season in the driver: `state` adds `merge`, the record's season, status, stock, level of the chain,
// big reward, guide, the day's videos, the board's 30 cells, the pieces waiting in them and the gifts of the chain
// taken; `merge-board` lays the board out for a look at its pieces and bubbles, and `merge-drops` gives a piece of the
// sewing chain another drop list for the rest of the game, so that a script can play a merge that drops more pieces
// than the shipped ones do (the shipped table stays as it is; a restart reads it again). The gallery pictures the
// board a few days into a season, its rules window, its first-time guide and its bubble dialog as the board opens
// them, and the season's countdown with hours of the season left, where the gallery's season has ended and the
// window closed itself; a cell of the board as a player's tap picks its piece, the glow under a twin that a dragged
// piece hovers over, the board's lights and its big reward's box, each on the board as play brings it, the gift
// chain's card in the window of the chain's gifts, and the page of a piece just sewn.
#include "app/GameMgr.h"
#include "app/player/PlayerData.h"
#include "app/tables/MetaTables.h"
#include "core/DelayCallU.h"
#include "core/NameAlert.h"
#include "core/StrU.h"
#include "core/TimeU.h"
#include "engine/base/DriveRegistry.h"
#include "meta/merge/MergeBoardU.h"
#include "meta/merge/MergeData.h"
#include "meta/merge/MergeEndlessGiftAlert.h"
#include "meta/merge/MergeItem.h"
#include "meta/merge/MergeLogic.h"
#include "meta/merge/MergeNewItem.h"
#include "meta/merge/MergeStartAlert.h"
#include "meta/merge/MergeView.h"
#include "ui/AlertMgr.h"
#include "ui/widgets/UIEventListener.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vr {
namespace {

bool SetDrops(const std::vector<std::string>& args, std::string& error) {
    const int32_t id = args.size() == 2 ? StrU::ToInt(args[0]) : 0;
    MergeItemExcel& table = MergeItemExcel::Instance();
    const MergeItemExcel::Row row = table.getVo(id);
    if (!row || row->Type != 1) {
        error = "merge-drops needs a piece of the sewing chain and its drops, \"13_3|17_3\"";
        return false;
    }
    const std::vector<int32_t> drops = MergeBoardU::ExpandReward(args[1]);
    for (int32_t drop : drops)
        if (!table.getVo(drop)) {
            error = fmt::format("merge-drops: the merge table has no piece {}", drop);
            return false;
        }
    auto changed = std::make_shared<MergeItemVo>(*row);
    changed->Reward = args[1];
    table.items.Set(table_detail::KeyText(id), std::move(changed));
    return true;
}

// A board's cells joined by |, with each "ID_bubble" a bubble of that piece made now.
std::string LayoutMadeNow(const std::string& layout) {
    std::vector<std::string> cells = MergeBoardU::SplitLayout(layout);
    for (std::string& cell : cells)
        if (cell.ends_with("_bubble"))
            cell = MergeBoardU::BubbleText(MergeBoardU::CellId(cell), MergeBoardU::BubbleDeadline(TimeU::Now()));
    return MergeBoardU::JoinLayout(cells);
}

// The rules' four panels have popped in one after another by then.
constexpr double kRulesIn = 2.5;

// The guide's first step has lifted the sewing box above its veil by then, and the bubble dialog has popped in.
constexpr double kGuideIn = 1.5;
constexpr double kDialogIn = 1.0;
// The board that the bubble dialog is opened on: a fabric stack in a bubble, which costs 80 coins to free.
constexpr std::string_view kBubbleBoard = "0|0|0|0|0|0|0|17|0|0|0|0|6_bubble|0|0|0|1|2|0|0|0|0|0|0|0|0|0|0|0|0";

// The season's record as the gallery found it: the guide and the bubble change it, and it is put back after them.
using SavedSeason = std::shared_ptr<std::optional<MergeData>>;

void PutSeasonBack(const SavedSeason& saved) {
    if (AlertMgr* mgr = AlertMgr::Instance()) mgr->CloseAllAlert();
    GameMgr::isMergeGuide() = false;
    if (!saved->has_value() || !MergeData::InstancePtr()) return;
    MergeData::Instance() = **saved;
    MergeData::Instance().SaveData();
    saved->reset();
}

void OpenBoard(AlertOpened opened) {
    if (AlertMgr* mgr = AlertMgr::Instance())
        mgr->ShowAlert(NameAlert::Alert_MergeView(), AlertOpenAnim::Play, AlertDim::Own, std::move(opened),
                       MergeView::PreLoad());
}

// The rules window shows its panels only when the board hands itself over as it opens it, so that the board comes
// back when the rules close: it is opened from the board, as the board's help button does, by a player who has met
// the board's first-time guide already (it comes with the board's first opening, over the rules otherwise).
std::optional<double> OpenRulesFromBoard(const std::string& address, const SavedSeason& saved) {
    AlertMgr* mgr = AlertMgr::Instance();
    if (!mgr || address != NameAlert::Alert_MergeHelpView() || !MergeData::InstancePtr()) return std::nullopt;
    MergeData& d = MergeData::Instance();
    *saved = d;
    d.guideStatus = std::max(d.guideStatus, 1);
    d.SaveData();
    mgr->ShowAlert(NameAlert::Alert_MergeView(),
                   OpenedAs<MergeView>(*mgr, [](MergeView& board) { board.OnClickHelp(); }), MergeView::PreLoad());
    return kRulesIn;
}

// The guide comes with a season's first opening of the board while the sewing box has pieces in stock: the board
// opens on a record that has not seen the guide, with no pieces laid out yet.
std::optional<double> OpenGuideWithBoard(const std::string& address, const SavedSeason& saved) {
    if (address != NameAlert::Alert_MergeGuide() || !AlertMgr::Instance() || !MergeData::InstancePtr())
        return std::nullopt;
    MergeData& d = MergeData::Instance();
    *saved = d;
    d.guideStatus = 0;
    d.MergeShowScore.clear();
    d.MergeSaveID.clear();
    d.MergeItemNum = std::max(d.MergeItemNum, 1);
    d.SaveData();
    OpenBoard({});
    return kGuideIn;
}

// The bubble dialog offers a bubbled piece for its coins: a tap on the bubble brings up its tip, and the tip's buy
// button the dialog.
std::optional<double> OpenBubbleFromBoard(const std::string& address, const SavedSeason& saved) {
    AlertMgr* mgr = AlertMgr::Instance();
    if (address != NameAlert::Alert_MergeWindowView() || !mgr || !MergeData::InstancePtr()) return std::nullopt;
    MergeData& d = MergeData::Instance();
    *saved = d;
    d.guideStatus = std::max(d.guideStatus, 1);
    d.MergeShowScore = LayoutMadeNow(std::string(kBubbleBoard));
    d.MergeSaveID.clear();
    d.SaveData();
    OpenBoard(OpenedAs<MergeView>(*mgr, [](MergeView& board) {
        for (const Ref<MergeItem>& cell : board.mergeItems)
            if (MergeItem* bubble = cell.Get(); bubble && bubble->IsLiveBubble()) {
                bubble->OnClick();
                board.OnClickGetTip_Buy();
                return;
            }
    }));
    return kDialogIn;
}

// The board as a player finds it a few days into a season, where one opened on the gallery's fresh record stood
// empty: pieces of the sewing chain at several steps, a coin purse, a gift box and a bubbled lace.
constexpr std::string_view kPlayedBoard = "1|1|2|0|0|3|2|0|4|0|0|5|13|0|1|6|0|4_bubble|0|0|0|17|0|2|0|7|0|0|0|14";
constexpr double kBoardIn = 1.0;

std::optional<double> OpenPlayedBoard(const std::string& address, const SavedSeason& saved) {
    if (address != NameAlert::Alert_MergeView() || !AlertMgr::Instance() || !MergeData::InstancePtr())
        return std::nullopt;
    MergeData& d = MergeData::Instance();
    *saved = d;
    d.guideStatus = std::max(d.guideStatus, 1);
    d.MergeShowScore = LayoutMadeNow(std::string(kPlayedBoard));
    d.MergeSaveID.clear();
    d.SaveData();
    OpenBoard({});
    return kBoardIn;
}

// The board's parts and effects, each pictured on the played board as play brings it, once the board's own opening
// is over: a cell as a player's first tap on its ribbon picks it (the piece bounces, the selection frame stands round
// it); the glow under a twin as the button of cell 6 is dragged over the button of cell 2, hanging a little short of
// its twin's middle the way a finger nears it; the flash of a merge on the button it made; the light of a thread just
// come out of the sewing box; and the big reward's box in its corner.
enum class BoardMoment { Picked, Dragged, Merged, Made, Standing };

struct BoardPart {
    std::string_view address;
    BoardMoment moment;
    double shown;  // seconds from the board's opening
};

constexpr std::array kBoardParts{
    BoardPart{"Prefabs_remote/UI/Merge/MergeItem", BoardMoment::Picked, 1.5},
    BoardPart{"Prefabs_remote/UI/Merge/MergeDragLight", BoardMoment::Dragged, 1.6},
    BoardPart{"Prefabs_remote/UI/Merge/MergeLight", BoardMoment::Merged, 1.15},
    BoardPart{"Prefabs_remote/UI/Merge/MergeCreateLight", BoardMoment::Made, 1.08},
    BoardPart{"Prefabs_remote/UI/Merge/MergeRewardBox", BoardMoment::Standing, 1.0},
};
constexpr float kBoardOpened = 1.0f;
constexpr int32_t kPickedCell = 5;
constexpr int32_t kDraggedCell = 6;
constexpr int32_t kTwinCell = 2;
constexpr int32_t kMadeCell = 0;
constexpr glm::vec2 kShortOfTwin{-0.25f, -0.3f};  // world units, a third of a cell

void HoldOverTwin(MergeView& board) {
    MergeItem* dragged = board.Cell(kDraggedCell);
    MergeItem* twin = board.Cell(kTwinCell);
    if (!dragged || !twin) return;
    PointerEventData finger;
    finger.current = Ref<Node>(twin->GetNode());
    finger.worldPosition = glm::vec2(twin->GetNode().WorldPosition()) + kShortOfTwin;
    UIEventListener& input = UIEventListener::Get(dragged->GetNode());
    input.OnBeginDrag(finger);
    input.OnDrag(finger);
}

void PlayMoment(MergeView& board, BoardMoment moment) {
    switch (moment) {
        case BoardMoment::Picked:
            if (MergeItem* picked = board.Cell(kPickedCell)) picked->OnClick();
            return;
        case BoardMoment::Dragged:
            return HoldOverTwin(board);
        case BoardMoment::Merged:
            if (MergeItem* made = board.Cell(kDraggedCell)) board.PlayLight(*made);
            return;
        case BoardMoment::Made:
            if (MergeItem* made = board.Cell(kMadeCell)) board.PlayCreateLight(*made);
            return;
        case BoardMoment::Standing:
            return;
    }
}

std::optional<double> OpenBoardPart(const std::string& address, const SavedSeason& saved) {
    AlertMgr* mgr = AlertMgr::Instance();
    const BoardPart* part = DriveRegistry::RowOf(kBoardParts, address);
    if (!part || !mgr || !MergeData::InstancePtr()) return std::nullopt;
    MergeData& d = MergeData::Instance();
    *saved = d;
    d.guideStatus = std::max(d.guideStatus, 1);
    d.MergeShowScore = LayoutMadeNow(std::string(kPlayedBoard));
    d.MergeSaveID.clear();
    d.SaveData();
    const BoardMoment moment = part->moment;
    OpenBoard(OpenedAs<MergeView>(*mgr, [moment](MergeView& board) {
        const Ref<MergeView> shown(board);
        DelayCallU::DelayCall(&board.GetNode(), kBoardOpened, [shown, moment] {
            if (MergeView* opened = shown.Get()) PlayMoment(*opened, moment);
        });
    }));
    return part->shown;
}

// The window of the gift chain, its cards and the gifts on them, are pictured as the main screen opens the window
// for a player past the level that opens the season, so that the window counts the season's time down; her level
// is given back afterwards.
constexpr std::string_view kGiftCard = "Prefabs_remote/UI/Merge/MergeEndlessGiftCell";
constexpr std::string_view kGiftOnCard = "Prefabs_remote/UI/Merge/MergeEndlessGiftReward";
constexpr double kCardsShown = 1.0;
using HeldLevel = std::shared_ptr<std::optional<int32_t>>;

std::optional<double> OpenGiftCards(const std::string& address, const HeldLevel& held) {
    AlertMgr* mgr = AlertMgr::Instance();
    const bool part = address == kGiftCard || address == kGiftOnCard;
    if ((!part && address != NameAlert::Alert_MergeEndlessGift()) || !mgr || !MergeData::InstancePtr())
        return std::nullopt;
    PlayerData& player = PlayerData::Instance();
    *held = player.MaxUnlockLevelId();
    player.SetMaxUnlockLevelId(std::max(player.MaxUnlockLevelId(), MergeLogic::kOpenAboveLevel + 1));
    mgr->ShowAlert(NameAlert::Alert_MergeEndlessGift(), AlertOpenAnim::Play, AlertDim::Own, {},
                   MergeEndlessGiftAlert::PreLoad());
    return kCardsShown;
}

void CloseGiftCards(const HeldLevel& held) {
    if (AlertMgr* mgr = AlertMgr::Instance()) mgr->CloseAllAlert();
    if (held->has_value()) PlayerData::Instance().SetMaxUnlockLevelId(**held);
    held->reset();
}

// The page of a new piece, opened by the played board as a merge there has sewn the chain's next step: the piece
// has grown in over its turning light, under its banner, and the tap hint has come.
constexpr int32_t kNewPieceStep = 4;
constexpr double kNewPieceIn = 2.5;

std::optional<double> OpenNewPiece(const std::string& address, const SavedSeason& saved) {
    AlertMgr* mgr = AlertMgr::Instance();
    if (address != NameAlert::Alert_MergeNewItem() || !mgr || !MergeData::InstancePtr()) return std::nullopt;
    MergeData& d = MergeData::Instance();
    *saved = d;
    d.guideStatus = std::max(d.guideStatus, 1);
    d.MergeShowScore = LayoutMadeNow(std::string(kPlayedBoard));
    d.MergeSaveID.clear();
    d.MergeShowLevel = std::max(d.MergeShowLevel, kNewPieceStep);
    d.SaveData();
    OpenBoard(OpenedAs<MergeView>(*mgr, [](MergeView& board) { board.StartNewPiece(); }));
    return kNewPieceIn;
}

constexpr std::string_view kCountDown = "Prefabs_remote/UI/Merge/MergeCountDownAlert";
// A season with some five hours and a half left, its tiles filled once the window has popped in.
constexpr int64_t kSeasonLeft = (5 * 3600 + 23 * 60 + 40) * int64_t{1000};  // in ms, as the clock counts
constexpr double kCountDownIn = 1.0;

std::optional<double> OpenCountDown(const std::string& address) {
    AlertMgr* mgr = AlertMgr::Instance();
    if (address != kCountDown || !mgr) return std::nullopt;
    mgr->ShowAlert(std::string(kCountDown), AlertOpenAnim::Play, AlertDim::Own,
                   OpenedAs<MergeCountDownAlert>(*mgr, [](MergeCountDownAlert& window) {
                       // The season the window found over had it close itself a second on: it runs instead.
                       window.CancelAllTween();
                       window.SetEndTime(TimeU::Now() + kSeasonLeft);
                   }));
    return kCountDownIn;
}

void CloseCountDown() {
    if (AlertMgr* mgr = AlertMgr::Instance()) mgr->CloseAllAlert();
}

// A showcase that may change the season's record, which is put back after its picture.
void RegisterSeasonShowcase(const std::string& name,
                            std::optional<double> (*open)(const std::string& address, const SavedSeason& saved)) {
    const auto saved = std::make_shared<std::optional<MergeData>>();
    DriveRegistry::RegisterShowcase(name, {[saved, open](const std::string& address) { return open(address, saved); },
                                           [saved] { PutSeasonBack(saved); }});
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterShowcase("the merge season's countdown, with hours of the season left",
                                    {OpenCountDown, CloseCountDown});
    DriveRegistry::RegisterState("merge", [](JsonValue state) {
        if (!MergeData::InstancePtr()) return;
        const MergeData& d = MergeData::Instance();
        Json out = Json::Object();
        out.Set("season", Json(d.openNo));
        out.Set("status", Json(d.status));
        out.Set("items", Json(d.MergeItemNum));
        out.Set("level", Json(d.MergeShowLevel));
        out.Set("bigReward", Json(d.MergeGetBigReward));
        out.Set("guide", Json(d.guideStatus));
        out.Set("videos", Json(d.mergeAdDailyTimes));
        out.Set("board", Json(d.MergeShowScore));
        out.Set("waiting", Json(d.MergeSaveID));
        out.Set("gifts", Json(d.MergeEndlessGiftCount));
        state.Set("merge", out);
    });
    DriveRegistry::RegisterStep(
        "merge-board",
        "merge-board CELLS: lays out the merge board as the next opening shows it: cell texts joined by |, a piece "
        "id, 0 for an empty cell, or ID_bubble for a bubble of that piece made now",
        [](const std::vector<std::string>& args, std::string& error) {
            if (args.size() != 1 || !MergeData::InstancePtr()) {
                error = "merge-board needs the board's cells joined by |";
                return false;
            }
            MergeData& d = MergeData::Instance();
            d.MergeShowScore = LayoutMadeNow(args[0]);
            d.SaveData();
            return true;
        });
    DriveRegistry::RegisterStep(
        "merge-drops",
        "merge-drops PIECE DROPS: until the game ends, a merge into PIECE drops DROPS (\"13_3|17_3\": "
        "piece ids and counts) in place of the table's list",
        SetDrops);
    RegisterSeasonShowcase("the merge board's rules, opened from the board", OpenRulesFromBoard);
    RegisterSeasonShowcase("the merge board's first-time guide, as a season's first opening of the board brings it",
                           OpenGuideWithBoard);
    RegisterSeasonShowcase("the merge board a few days into a season", OpenPlayedBoard);
    RegisterSeasonShowcase("the merge board's parts and effects on the board, as play brings each", OpenBoardPart);
    const auto cardsLevel = std::make_shared<std::optional<int32_t>>();
    DriveRegistry::RegisterShowcase(
        "the window of the gift chain, with its cards, in a season that has begun",
        {[cardsLevel](const std::string& address) { return OpenGiftCards(address, cardsLevel); },
         [cardsLevel] { CloseGiftCards(cardsLevel); }});
    RegisterSeasonShowcase("the page of a piece just sewn on the merge board", OpenNewPiece);
    RegisterSeasonShowcase("the merge board's bubble dialog, opened from a bubble's tip", OpenBubbleFromBoard);
    return true;
}();

}  // namespace
}  // namespace vr

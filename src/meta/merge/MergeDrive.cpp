// The merge season in the driver: `state` adds `merge`, the record's season, status, stock, level of the chain,
// big reward, guide, the day's videos, the board's 30 cells, the pieces waiting in them and the gifts of the chain
// taken; `merge-board` lays the board out for a look at its pieces and bubbles, and `merge-drops` gives a piece of the
// sewing chain another drop list for the rest of the game, so that a script can play a merge that drops more pieces
// than the shipped ones do (the shipped table stays as it is; a restart reads it again). The gallery pictures the
// board's rules window as the board opens it.
#include "app/tables/MetaTables.h"
#include "core/NameAlert.h"
#include "core/StrU.h"
#include "core/TimeU.h"
#include "engine/base/DriveRegistry.h"
#include "meta/merge/MergeBoardU.h"
#include "meta/merge/MergeData.h"
#include "meta/merge/MergeView.h"
#include "ui/AlertMgr.h"

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>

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

// The rules' four panels have popped in one after another by then.
constexpr double kRulesIn = 2.5;

// The rules window shows its panels only when the board hands itself over as it opens it, so that the board comes
// back when the rules close: it is opened from the board, as the board's help button does.
std::optional<double> OpenRulesFromBoard(const std::string& address) {
    AlertMgr* mgr = AlertMgr::Instance();
    if (!mgr || address != NameAlert::Alert_MergeHelpView()) return std::nullopt;
    mgr->ShowAlert(NameAlert::Alert_MergeView(),
                   OpenedAs<MergeView>(*mgr, [](MergeView& board) { board.OnClickHelp(); }), MergeView::PreLoad());
    return kRulesIn;
}

void CloseRulesAndBoard() {
    if (AlertMgr* mgr = AlertMgr::Instance()) mgr->CloseAllAlert();
}

[[maybe_unused]] const bool registered = [] {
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
            std::vector<std::string> cells = MergeBoardU::SplitLayout(args[0]);
            for (std::string& cell : cells)
                if (cell.ends_with("_bubble"))
                    cell =
                        MergeBoardU::BubbleText(MergeBoardU::CellId(cell), MergeBoardU::BubbleDeadline(TimeU::Now()));
            MergeData& d = MergeData::Instance();
            d.MergeShowScore = MergeBoardU::JoinLayout(cells);
            d.SaveData();
            return true;
        });
    DriveRegistry::RegisterStep(
        "merge-drops",
        "merge-drops PIECE DROPS: until the game ends, a merge into PIECE drops DROPS (\"13_3|17_3\": "
        "piece ids and counts) in place of the table's list",
        SetDrops);
    DriveRegistry::RegisterShowcase("the merge board's rules, opened from the board",
                                    {OpenRulesFromBoard, CloseRulesAndBoard});
    return true;
}();

}  // namespace
}  // namespace vr

// The tutorial in the driver: `state` tells the guide step on screen (its guide and step, the cells the player may
// touch, the cells lit through its holes, whether the skip button is up) and the guides finished.
#include "board/grid/TileU.h"
#include "engine/base/DriveRegistry.h"
#include "engine/base/Json.h"
#include "main/guide/GuideAlert.h"
#include "main/guide/GuideData.h"
#include "main/guide/GuideMgr.h"
#include "ui/AlertMgr.h"

namespace vr {

namespace {

Json CellList(const std::vector<int32_t>& tiles) {
    Json list = Json::Array();
    for (int32_t tile : tiles)
        list.Append(Json(std::to_string(TileU::GetRow(tile)) + "_" + std::to_string(TileU::GetCol(tile))));
    return list;
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterState("guide", [](JsonValue state) {
        Json guide = Json::Object();
        Json finished = Json::Array();
        for (int32_t id : GuideData::Instance().finishIdList) finished.Append(Json(id));
        guide.Set("finished", finished);
        if (const GuideVoPtr& step = GuideMgr::currGuideVo()) {
            guide.Set("id", Json(step->Id));
            guide.Set("step", Json(step->Step));
        }
        AlertMgr* alerts = AlertMgr::Instance();
        if (GuideAlert* window = alerts ? alerts->GetAlert<GuideAlert>(std::string(GuideMgr::kGuideView)) : nullptr) {
            guide.Set("tiles", CellList(GuideMgr::guideTiles()));
            guide.Set("lit", CellList(window->TilesInHoles()));
            guide.Set("skip", Json(window->IsSkipShown()));
        }
        state.Set("guide", guide);
    });
    return true;
}();

}  // namespace

}  // namespace vr

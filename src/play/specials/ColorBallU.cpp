#include "play/specials/ColorBallU.h"

#include "app/shell/SceneMgr.h"
#include "board/grid/TileU.h"
#include "core/CoreState.h"
#include "core/QMC.h"
#include "engine/Engine.h"
#include "play/flow/LevelLogic.h"
#include "play/specials/SpecialColor.h"

#include <algorithm>

namespace vr {

float ColorBallU::Now() {
    Engine* engine = CoreState::Current().GetEngine();
    return engine ? static_cast<float>(engine->GetWorld().Clock().time) : 0.0f;
}

void ColorBallU::Claim(int matchType) {
    if (matchType >= 0) SpecialColor::matchTypes().push_back(static_cast<FlexElementType>(matchType));
}

void ColorBallU::Release(int matchType) {
    auto& claimed = SpecialColor::matchTypes();
    if (auto it = std::ranges::find(claimed, static_cast<FlexElementType>(matchType)); it != claimed.end())
        claimed.erase(it);
}

Routine ColorBallU::ChooseColour(std::shared_ptr<int> found, int retries) {
    LevelLogic* logic = LevelLogic::Instance();
    int colour = logic ? logic->GetMaxColorType() : -1;
    for (int wait = 0; colour == -1 && wait < retries; ++wait) {
        co_await Seconds(kColourRetry);
        logic = LevelLogic::Instance();
        colour = logic ? logic->GetMaxColorType() : -1;
    }
    Claim(colour);
    *found = colour;
}

void ColorBallU::FillTileIndices(std::vector<int>& cells) {
    cells.clear();
    for (int slot = 0; slot < QMC::kTileCount; ++slot) cells.push_back(TileU::GetIndex(slot));
}

bool ColorBallU::LevelGone() {
    LevelLogic* logic = LevelLogic::Instance();
    if (!logic || logic->Destroying()) return true;
    SceneMgr* scenes = SceneMgr::Instance();
    return scenes && scenes->isSceneAssetLoading;
}

int ColorBallU::ColourOf(const ElementSprite& element) { return element.Excel_MatchType(); }

}  // namespace vr

#include "debug/LevelSelectView.h"

#include "app/ConfigMgr.h"
#include "app/player/PlayerData.h"
#include "board/level/LevelConfig.h"
#include "core/StrU.h"
#include "debug/DebugMgr.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/Layout.h"
#include "play/flow/windows/GameStartAlert.h"

#include <glm/vec4.hpp>

#include <algorithm>

namespace vr {

VR_REGISTER_COMPONENT(LevelItem)
VR_REGISTER_COMPONENT(LevelSelectView)

namespace {

constexpr glm::vec4 kLastPlayed{1, 0, 0, 1};

// The columns of the list's grid; a list of another layout is one column.
int32_t ColumnsOf(const Node& content) {
    const GridLayoutGroup* grid = content.Get<GridLayoutGroup>();
    if (!grid || grid->constraint != GridConstraint::FixedColumnCount) return 1;
    return std::max(grid->constraintCount, 1);
}

}  // namespace

void LevelSelectView::Start() {
    BaseAlert::Start();
    if (DebugMgr::IsReleaseMode()) {
        OnCloseBtn();
        return;
    }
    InitLevelItem();
    JumpCurrentLevel();
}

void LevelSelectView::InitLevelItem() {
    Node* parent = content.Get();
    const Node* source = levelItem.Get();
    if (!parent || !source) return;
    World& world = GetWorld();
    // Level 1 ends at the bottom left and each row reads left to right, as a map's levels climb: the rows are laid
    // out from the top, the highest first.
    const int32_t columns = ColumnsOf(*parent);
    const int32_t rows = (kLevels + columns - 1) / columns;
    for (int32_t row = rows - 1; row >= 0; --row) {
        const int32_t rowEnd = std::min(kLevels, (row + 1) * columns);
        for (int32_t level = row * columns + 1; level <= rowEnd; ++level) {
            Node& copy = world.Instantiate(*source, parent);
            copy.SetName("Level" + std::to_string(level));
            copy.SetActive(true);
            LevelItem* item = copy.Get<LevelItem>();
            if (!item) continue;
            item->level = level;
            item->closeEvent.emplace_back(*this, [this] { OnCloseBtn(); });
        }
    }
}

void LevelSelectView::JumpCurrentLevel() {
    // The list is laid out first, so that the scroll has its whole length to move along.
    if (Node* list = content.Get()) Layout::RebuildNow(*list);
    if (ScrollView* scroll = rect.Get())
        scroll->SetVerticalNormalizedPosition(static_cast<float>(PlayerData::Instance().LastPlayLevelId()) /
                                              static_cast<float>(kLevels));
}

void LevelItem::Start() {
    if (ButtonEx* button = btn.Get()) button->AddListener(OwnedCallback<>(*this, [this] { SelectLevel(); }));
    if (Label* text = txt.Get()) text->SetText(std::to_string(level));
    if (Image* picture = image.Get(); picture && level == PlayerData::Instance().LastPlayLevelId())
        picture->color = kLastPlayed;
}

void LevelItem::SelectLevel() {
    const int32_t chosen = txt.Get() ? StrU::ToInt(txt.Get()->Text()) : level;
    ConfigMgr::Instance().GetLevelConfig(
        chosen,
        [chosen](const std::shared_ptr<LevelConfig>& config) {
            // A level with no layout has no start window to open.
            if (!config) {
                Log::Warn("level select: level {} has no layout", chosen);
                return;
            }
            AlertMgr* alerts = AlertMgr::Instance();
            if (!alerts) return;
            alerts->ShowAlert(std::string(GameStartAlert::kPath),
                              OpenedAs<GameStartAlert>([config, chosen](GameStartAlert& window) {
                                  window.Init(config, false, true, false, false, false);
                                  window.Init(chosen);
                              }),
                              GameStartAlert::PreLoad(config, false));
        },
        true);
    for (auto& close : closeEvent) close();
}

}  // namespace vr

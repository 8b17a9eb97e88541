// The gallery pictures two parts of the level editor's screen as the editor shows them, where alone they showed
// nothing: the border between two screens of a big board along the edges of a patch of the editor's cells, and the
// palette's second and third areas on the palette's own panel, with the terrain family's tools chosen as the palette
// chooses them first.
#include "core/AddressU.h"
#include "core/CoreState.h"
#include "engine/Engine.h"
#include "engine/assets/Templates.h"
#include "engine/base/DriveRegistry.h"
#include "engine/render/Image.h"
#include "engine/scene/AssetAddress.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "ui/ShowCanvas.h"

#include <optional>
#include <string_view>

namespace vr {
namespace {

constexpr std::string_view kLine = "Prefabs/LevelEditor/Line";
constexpr std::string_view kPaletteAreas = "Prefabs/LevelEditor/PaletteAreas";
constexpr std::string_view kCell = "Prefabs/LevelEditor/GridItem";
constexpr std::string_view kPanel = "art/ui/Panel";
constexpr std::string_view kFirstTools = "SecondArea/secondArea_TerrainPanel";
// The cells' pictures have come in and the palette's toggles have taken their first tool.
constexpr double kShown = 0.5;
// A patch of the grid four cells wide and two high, drawn at the size a phone's editor draws its grid (a cell is 80
// units; the grid area of 760 is scaled up to the screen's width), the border running between its two rows.
constexpr int kColumns = 4;
constexpr float kCellSize = 80;
constexpr float kGridScale = 2.5f;
// The palette's panel, as the editor's scene lays it at the foot of the screen.
constexpr float kPaletteWidth = 1080;
constexpr float kPaletteHeight = 860;
constexpr glm::vec4 kPanelColour{1.0f, 0.98f, 0.95f, 1.0f};

struct Shown {
    Ref<Node> node;
};

Shown& Current() { return CoreState::Current().Store<Shown>(); }

Node* Make(std::string_view address, Node& parent) {
    return AddressU::GetTemplates().InstantiateNow(std::string(address), &parent);
}

void BorderOnCells(Node& patch) {
    patch.SetLocalScale(glm::vec3(kGridScale, kGridScale, 1.0f));
    for (int col = 0; col < kColumns; ++col) {
        const float x = (static_cast<float>(col) - (kColumns - 1) / 2.0f) * kCellSize;
        for (const float y : {kCellSize / 2, -kCellSize / 2})
            if (Node* cell = Make(kCell, patch)) cell->SetLocalPosition(glm::vec3(x, y, 0.0f));
        if (Node* line = Make(kLine, patch)) line->SetLocalPosition(glm::vec3(x, 0.0f, 0.0f));
    }
}

void PaletteOnPanel(Node& holder) {
    RectTransform& rect = RectTransform::Of(holder);
    rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    rect.SetSizeDelta({kPaletteWidth, kPaletteHeight});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    auto& back = holder.Add<Image>();
    back.picture = AssetAddress(kPanel);
    back.type = ImageType::Sliced;
    back.color = kPanelColour;
    Node* areas = Make(kPaletteAreas, holder);
    if (!areas) return;
    if (Node* tools = areas->Find(kFirstTools)) tools->SetActive(true);
}

std::optional<double> Open(const std::string& address) {
    if (address != kLine && address != kPaletteAreas) return std::nullopt;
    Engine* engine = CoreState::Current().GetEngine();
    if (!engine) return std::nullopt;
    Node& canvas = ShowCanvas(engine->GetWorld()).GetNode();
    Node& holder = engine->GetWorld().CreateNode("EditorPart", &canvas);
    RectTransform::Of(holder);
    Current().node = Ref<Node>(holder);
    if (address == kLine)
        BorderOnCells(holder);
    else
        PaletteOnPanel(holder);
    return kShown;
}

void Close() {
    if (Node* node = Current().node.Get()) node->GetWorld().Destroy(*node);
    Current().node = {};
}

[[maybe_unused]] const bool registered = [] {
    DriveRegistry::RegisterShowcase("the level editor's grid border and palette areas", {Open, Close});
    return true;
}();

}  // namespace
}  // namespace vr

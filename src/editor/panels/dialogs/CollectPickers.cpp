/*
 * Opens a grid of choices filled from a template and passes the chosen kind or prop id to the
 * callback given at that opening. The entry buttons are wired once, when the entries are made, and
 * read the stored callback only when pressed, so the same entries serve later openings with other
 * callbacks. Opening makes any missing entries, shows the node and stores the callback; choosing
 * hides the node and then calls.
 */
#include "editor/panels/dialogs/CollectPickers.h"

#include "editor/panels/LevelGoalConfigU.h"
#include "engine/base/Enum.h"
#include "engine/scene/World.h"

namespace vr {

VR_REGISTER_COMPONENT(EditorPicker)
VR_REGISTER_COMPONENT(LevelGoalCollectTypeSelectOptItem)
VR_REGISTER_COMPONENT(PicnicClothCollectTypeSelectOptItem)
VR_REGISTER_COMPONENT(CollectTypePicker)
VR_REGISTER_COMPONENT(LevelGoalCollectTypeSelectOpt)
VR_REGISTER_COMPONENT(PicnicClothCollectTypeSelectOpt)
VR_REGISTER_COMPONENT(LevelFreePropTypeSelectOptItem)
VR_REGISTER_COMPONENT(LevelFreePropTypeSelectOpt)

// --- Shared -------------------------------------------------------------------------------------------------------

void EditorPicker::Start() {
    Super::Start();
    if (Button* back = backBtn.Get()) back->AddListener(OwnedCallback<>(*this, [this] { Hide(); }));
}

void EditorPicker::Hide() { GetNode().SetActive(false); }

bool EditorPicker::NeedsEntries() const {
    const Node* root = configItemRoot.Get();
    // The one child counted is the template, which therefore has to sit under the root itself. The
    // first entry made brings the count to 2, and later openings then skip the making.
    return root && configItemTemplate.Get() && root->ChildCount() == 1;
}

Node* EditorPicker::MakeEntry(const std::string& name) {
    Node* source = configItemTemplate.Get();
    Node* root = configItemRoot.Get();
    if (!source || !root) return nullptr;
    Node& made = GetWorld().Instantiate(*source, root);
    made.SetName(name);
    made.SetActive(true);
    return &made;
}

// --- Collect kinds ------------------------------------------------------------------------------------------------

void CollectTypePicker::SelectCollectType(LevelCollectType collectType) {
    // The picker is closed first: a callback may open it again.
    CallBack chosen = callBack;
    Hide();
    if (chosen) chosen(collectType);
}

void CollectTypePicker::MakeKindEntries() {
    if (!NeedsEntries()) return;
    for (LevelCollectType kind : LevelGoalConfigU::GetAllLevelCollectTypeList()) {
        Node* entry = MakeEntry(EnumName(kind));
        auto* item = entry ? entry->Get<LevelGoalCollectTypeSelectOptItem>() : nullptr;
        // An entry without the item component stays in the grid, but gets no sprite and no
        // listener.
        if (!item) continue;
        if (Image* image = item->elementImage.Get()) LevelGoalConfigU::LoadCollectSprite(kind, *image);
        // The kind is captured by value, so each button keeps its own after the loop has moved on.
        if (Button* button = item->selectBtn.Get())
            button->AddListener(OwnedCallback<>(*this, [this, kind] { SelectCollectType(kind); }));
    }
}

void CollectTypePicker::ShowWith(CallBack chosen) {
    GetNode().SetActive(true);
    // Replaces the callback of the last opening, which Hide leaves in place.
    callBack = std::move(chosen);
}

void LevelGoalCollectTypeSelectOpt::init(int index, CallBack chosen) {
    constexpr int kCollect = 1, kClear = 2, kSpread = 3;
    const auto show = [index](Ref<Node>& section, int its) {
        if (Node* node = section.Get()) node->SetActive(index == its);
    };
    // An index outside 1 to 3, such as 0, hides all three sections. The grid is built only on an
    // opening with 1, so a picker opened first with 2 still has its entries to make.
    show(collectType, kCollect);
    show(clearType, kClear);
    show(spreadType, kSpread);
    if (index == kCollect) MakeKindEntries();
    ShowWith(std::move(chosen));
}

void PicnicClothCollectTypeSelectOpt::init(CallBack chosen) {
    MakeKindEntries();
    ShowWith(std::move(chosen));
}

// --- Free props ---------------------------------------------------------------------------------------------------

void LevelFreePropTypeSelectOpt::Init(CallBack chosen) {
    if (NeedsEntries())
        for (int id : LevelGoalConfigU::GetAllLevelFreePropIdList()) {
            // An id below 1 gets an entry named "None" and no sprite is loaded for it, yet
            // choosing it still passes that id to the callback unchanged.
            const bool none = id < 1;
            Node* entry = MakeEntry(none ? std::string("None") : std::to_string(id));
            auto* item = entry ? entry->Get<LevelFreePropTypeSelectOptItem>() : nullptr;
            if (!item) continue;
            if (Node* mark = item->noneObj.Get()) mark->SetActive(none);
            if (Image* image = item->elementImage.Get()) {
                image->GetNode().SetActive(!none);
                if (!none) LevelGoalConfigU::LoadItemSprite(id, *image);
            }
            if (Button* button = item->selectBtn.Get())
                button->AddListener(OwnedCallback<>(*this, [this, id] { SelectFreePropId(id); }));
        }
    GetNode().SetActive(true);
    callBack = std::move(chosen);
}

void LevelFreePropTypeSelectOpt::SelectFreePropId(int id) {
    // The call goes through a copy because the callback may open the picker again: that replaces
    // callBack, which must not happen to a function while it runs, and hiding afterwards would
    // close the new opening.
    CallBack chosen = callBack;
    Hide();
    if (chosen) chosen(id);
}

}  // namespace vr

// The pickers of the level's goal dialog and of the picnic-cloth and punch-box dialogs: a grid of the kinds a goal
// can collect, or of the props a level can give free, over the dialog. A choice calls back and closes the picker;
// its back button closes it with none. Each builds its entries the first time it opens and keeps them.
#pragma once
#include "core/ElementTypes.h"
#include "engine/render/Image.h"
#include "engine/widgets/Button.h"

#include <functional>
#include <string>

namespace vr {

// What the pickers share: the back button, and the parent of the entries with its hidden entry template.
class EditorPicker : public Component {
    VR_COMPONENT(EditorPicker, Component)
public:
    Ref<Button> backBtn;
    Ref<Node> configItemRoot;
    Ref<Node> configItemTemplate;
    VR_FIELDS(backBtn, configItemRoot, configItemTemplate)

public:
    void Hide();

protected:
    void Start() override;
    // True when the root holds nothing but its template, so that the entries are still to be made.
    bool NeedsEntries() const;
    // A shown copy of the template under the root, named.
    Node* MakeEntry(const std::string& name);
};

// One kind of a collect picker.
class LevelGoalCollectTypeSelectOptItem : public Component {
    VR_COMPONENT(LevelGoalCollectTypeSelectOptItem, Component)
public:
    Ref<Image> elementImage;
    Ref<Button> selectBtn;
    VR_FIELDS(elementImage, selectBtn)
};

class PicnicClothCollectTypeSelectOptItem : public LevelGoalCollectTypeSelectOptItem {
    VR_COMPONENT(PicnicClothCollectTypeSelectOptItem, LevelGoalCollectTypeSelectOptItem)
};

// A grid of every kind a goal can collect.
class CollectTypePicker : public EditorPicker {
    VR_COMPONENT(CollectTypePicker, EditorPicker)
public:
    using CallBack = std::function<void(LevelCollectType)>;
    CallBack callBack;

    void SelectCollectType(LevelCollectType collectType);

protected:
    void MakeKindEntries();
    void ShowWith(CallBack chosen);
};

// The goal dialog's picker: the kinds to collect for a Collect goal, the blanket for Clear and the carpet for
// Spread, each in its own section.
class LevelGoalCollectTypeSelectOpt : public CollectTypePicker {
    VR_COMPONENT(LevelGoalCollectTypeSelectOpt, CollectTypePicker)
public:
    Ref<Node> collectType;
    Ref<Node> clearType;
    Ref<Node> spreadType;
    VR_FIELDS(collectType, clearType, spreadType)
    VR_HANDLERS(SelectGlass, SelectCarpet)

public:
    // Opens on the section of a goal type (the row's drop-down entry: 1 collect, 2 clear, 3 spread, 0 none).
    void init(int index, CallBack chosen);
    void SelectGlass() { SelectCollectType(LevelCollectType::Blanket); }
    void SelectCarpet() { SelectCollectType(LevelCollectType::Carpet); }
};

// The picnic cloth's and the punch box's picker: every kind, in one grid.
class PicnicClothCollectTypeSelectOpt : public CollectTypePicker {
    VR_COMPONENT(PicnicClothCollectTypeSelectOpt, CollectTypePicker)
public:
    void init(CallBack chosen);
};

// One prop of the free-prop picker; "no prop" shows its mark in place of an icon.
class LevelFreePropTypeSelectOptItem : public Component {
    VR_COMPONENT(LevelFreePropTypeSelectOptItem, Component)
public:
    Ref<Image> elementImage;
    Ref<Node> noneObj;
    Ref<Button> selectBtn;
    VR_FIELDS(elementImage, noneObj, selectBtn)
};

class LevelFreePropTypeSelectOpt : public EditorPicker {
    VR_COMPONENT(LevelFreePropTypeSelectOpt, EditorPicker)
public:
    using CallBack = std::function<void(int)>;
    CallBack callBack;

    void Init(CallBack chosen);
    void SelectFreePropId(int id);
};

}  // namespace vr

// Small palette items that the editor scene may carry and no code shows or reads: mode toggles for walls and portals,
// block kinds, directions and spawner targets, a path-finding item that does nothing, and three items that type a
// count (and a dye colour) into one cell of the edited level. What they write is kept by the editor manager or the
// cell's record, and the level file stores none of it.
#pragma once
#include "core/BaseMono.h"
#include "core/ElementTypes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"

#include <memory>

namespace vr {

struct ElementConfig;

class BackgroundItem : public BaseMono {
    VR_COMPONENT(BackgroundItem, BaseMono)
public:
    Ref<Toggle> Add;
    Ref<Toggle> Remove;
    VR_FIELDS(Add, Remove)

protected:
    void Start() override;
};

class ProtalItem : public BaseMono {
    VR_COMPONENT(ProtalItem, BaseMono)
public:
    Ref<Toggle> Add;
    Ref<Toggle> Remove;
    VR_FIELDS(Add, Remove)

protected:
    void Start() override;
    void OnEnable() override;
};

class BlockTypeItem : public BaseMono {
    VR_COMPONENT(BlockTypeItem, BaseMono)
public:
    Ref<Toggle> type1;
    Ref<Toggle> type2;
    Ref<Toggle> type3;
    Ref<Toggle> type4;
    Ref<Toggle> type5;
    VR_FIELDS(type1, type2, type3, type4, type5)

protected:
    void Start() override;
};

class DirectItem : public BaseMono {
    VR_COMPONENT(DirectItem, BaseMono)
public:
    Ref<Toggle> direct1;
    Ref<Toggle> direct2;
    Ref<Toggle> direct3;
    Ref<Toggle> direct4;
    VR_FIELDS(direct1, direct2, direct3, direct4)

protected:
    void Start() override;
};

class ElementGeneratorItem : public BaseMono {
    VR_COMPONENT(ElementGeneratorItem, BaseMono)
public:
    Ref<Toggle> Add;
    Ref<Toggle> FirstGoal;
    Ref<Toggle> SecondGoal;
    Ref<Toggle> LastGoal;
    Ref<Toggle> RemoveGoal;
    VR_FIELDS(Add, FirstGoal, SecondGoal, LastGoal, RemoveGoal)

protected:
    void Start() override;
};

// Wires nothing: its path tools were never connected.
class FindWayItem : public BaseMono {
    VR_COMPONENT(FindWayItem, BaseMono)
public:
    Ref<Toggle> Add;
    Ref<Toggle> Confg;
    Ref<Toggle> Remove;
    Ref<Button> CompleteBtn;
    VR_FIELDS(Add, Confg, Remove, CompleteBtn)

public:
    void SetInfo(int tileIndex, Node* marker);
};

// A count typed into one cell's record; the dye-bottle items add the bottle's colour.
class NumConfigItem : public BaseMono {
    VR_COMPONENT(NumConfigItem, BaseMono)
public:
    Ref<Node> config;
    Ref<TextInput> inputField;
    Ref<Button> btn;
    Ref<Toggle> tog;
    VR_FIELDS(config, inputField, btn, tog)

public:
    // The cell edited; the top-left one until Init names another.
    int index = 0;
    void Init(int tileIndex);

protected:
    void Start() override;
    // The cell's value that the input edits.
    virtual int* Field(ElementConfig& cell) const;
    virtual void Bind();
    virtual void Fill(ElementConfig& cell);
    std::shared_ptr<ElementConfig> Cell() const;
};

class DyeBottleItem : public NumConfigItem {
    VR_COMPONENT(DyeBottleItem, NumConfigItem)
public:
    Ref<Dropdown> color;
    VR_FIELDS(color)

public:
    // The drop-down's colours by position, and back.
    static FlexElementType ColourAt(int position);
    static int PositionOf(FlexElementType colour);

protected:
    int* Field(ElementConfig& cell) const override;
    void Bind() override;
    void Fill(ElementConfig& cell) override;
};

// The small bottle counts its collection as the number item does.
class DyeBottleSmallItem : public DyeBottleItem {
    VR_COMPONENT(DyeBottleSmallItem, DyeBottleItem)
protected:
    int* Field(ElementConfig& cell) const override;
};

}  // namespace vr

// The dialogs of the pieces that collect towards a goal of their own: a picnic cloth and a punch box (what they
// collect, how many, and in which order among the level's collectors), and a puzzle map (its order alone).
#pragma once
#include "editor/panels/dialogs/CollectPickers.h"
#include "editor/panels/dialogs/ElementDialogs.h"

#include <memory>

namespace vr {

struct TableClothConfig;
struct PunchBoxConfig;
struct PuzzleMapConfig;

// The order among the collectors: the drop-down's entry e is order e + 1. Opening shows the record's order within
// the entries and stores what it shows, so an order past them becomes the last entry's.
class CollectPriorityDialog : public ElementDialog {
    VR_COMPONENT(CollectPriorityDialog, ElementDialog)
public:
    Ref<Dropdown> dropdown;
    VR_FIELDS(dropdown)

public:
    void OnDropdownValueChanged(int index);

protected:
    virtual int* Priority() const = 0;
    bool LowersFrame() const override { return false; }
    void Listen() override;
    void ShowPriority();
};

// What a piece collects, through the picker, and how many.
class CollectAreaDialog : public CollectPriorityDialog {
    VR_COMPONENT(CollectAreaDialog, CollectPriorityDialog)
public:
    Ref<TextInput> collectCountInputField;
    Ref<Button> collectTypeSelectBtn;
    Ref<Node> collectTypeSelectOpt;
    VR_FIELDS(collectCountInputField, collectTypeSelectBtn, collectTypeSelectOpt)

protected:
    virtual LevelCollectType* CollectType() const = 0;
    virtual int* CollectCount() const = 0;
    void Listen() override;
    void ShowCollect();

private:
    void ShowCollectIcon(LevelCollectType collectType);
    void OnCollectTypeSelectBtn();
};

class PicnicClothConfigPanel : public CollectAreaDialog {
    VR_COMPONENT(PicnicClothConfigPanel, CollectAreaDialog)
public:
    void Open(const EventArgs& payload) override;
    void Init(std::shared_ptr<TableClothConfig> config);

protected:
    void RaiseClose() const override;
    void Redraw() override;
    int* Priority() const override;
    LevelCollectType* CollectType() const override;
    int* CollectCount() const override;

private:
    std::shared_ptr<TableClothConfig> config_;
};

class PunchBoxConfigPanel : public CollectAreaDialog {
    VR_COMPONENT(PunchBoxConfigPanel, CollectAreaDialog)
public:
    void Open(const EventArgs& payload) override;
    void Init(std::shared_ptr<PunchBoxConfig> config);

protected:
    void RaiseClose() const override;
    void Redraw() override;
    int* Priority() const override;
    LevelCollectType* CollectType() const override;
    int* CollectCount() const override;

private:
    std::shared_ptr<PunchBoxConfig> config_;
};

class PuzzleMapConfigPanel : public CollectPriorityDialog {
    VR_COMPONENT(PuzzleMapConfigPanel, CollectPriorityDialog)
public:
    void Open(const EventArgs& payload) override;
    void Init(std::shared_ptr<PuzzleMapConfig> config);

protected:
    void RaiseClose() const override;
    int* Priority() const override;

private:
    std::shared_ptr<PuzzleMapConfig> config_;
};

}  // namespace vr

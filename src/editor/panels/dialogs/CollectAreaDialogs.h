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
    // Shows the record being edited, at each opening.
    virtual void ShowRecord() { ShowPriority(); }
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
    void ShowRecord() override {
        ShowCollect();
        ShowPriority();
    }

private:
    void ShowCollectIcon(LevelCollectType collectType);
    void OnCollectTypeSelectBtn();
};

// What each collector's dialog adds to its base: the record of its kind that it edits, handed over with the open
// event, and the record's order among the collectors.
template <typename Base, typename Config>
class CollectRecordDialog : public Base {
public:
    void Open(const EventArgs& payload) override;
    void Init(std::shared_ptr<Config> config);

protected:
    int* Priority() const override;
    std::shared_ptr<Config> config_;
};

// A collector's record that also says what it collects and how many.
template <typename Config>
class CollectAreaRecordDialog : public CollectRecordDialog<CollectAreaDialog, Config> {
protected:
    LevelCollectType* CollectType() const override;
    int* CollectCount() const override;
};

// Made once, beside the records' own types.
extern template class CollectRecordDialog<CollectAreaDialog, TableClothConfig>;
extern template class CollectRecordDialog<CollectAreaDialog, PunchBoxConfig>;
extern template class CollectRecordDialog<CollectPriorityDialog, PuzzleMapConfig>;
extern template class CollectAreaRecordDialog<TableClothConfig>;
extern template class CollectAreaRecordDialog<PunchBoxConfig>;

using PicnicClothDialogBase = CollectAreaRecordDialog<TableClothConfig>;
using PunchBoxDialogBase = CollectAreaRecordDialog<PunchBoxConfig>;
using PuzzleMapDialogBase = CollectRecordDialog<CollectPriorityDialog, PuzzleMapConfig>;

class PicnicClothConfigPanel : public PicnicClothDialogBase {
    VR_COMPONENT(PicnicClothConfigPanel, PicnicClothDialogBase)

protected:
    void RaiseClose() const override;
    void Redraw() override;
};

class PunchBoxConfigPanel : public PunchBoxDialogBase {
    VR_COMPONENT(PunchBoxConfigPanel, PunchBoxDialogBase)

protected:
    void RaiseClose() const override;
    void Redraw() override;
};

class PuzzleMapConfigPanel : public PuzzleMapDialogBase {
    VR_COMPONENT(PuzzleMapConfigPanel, PuzzleMapDialogBase)

protected:
    void RaiseClose() const override;
};

}  // namespace vr

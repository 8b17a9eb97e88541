// The palette's lists of element kinds, one per layer: main elements, barriers, large elements, ground, surround,
// cover, sky and appends. A list makes its entries once, from its template entry; each entry shows a live preview of
// its kind drawn from the kind's own template, and choosing it records the kind's tool in the editor manager and
// opens that tool's option panel. The tool a kind stands for is its row's palette name (core/BoardKinds.h); the
// lists keep only which tools open which option panel.
#pragma once
#include "core/BaseMono.h"
#include "core/ElementTypes.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Toggle.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

class LEMgr;

// A tool of a family that opens an option panel of the third area, and that panel's name.
struct PaletteToolPanel {
    int tool = 0;
    std::string_view panel;
};

// An entry of a list: a toggle with a "Root" child that holds the preview.
class PaletteEntry : public BaseMono {
    VR_COMPONENT(PaletteEntry, BaseMono)
public:
    // The kind the entry stands for, as its number.
    virtual int64_t KindValue() const = 0;

protected:
    // The tool that choosing the entry records, from its kind's row; none when the row names no tool.
    virtual std::optional<int> ChosenTool() const = 0;
    // The family's tools that open an option panel, and the tool its layer has recorded now.
    virtual const std::vector<PaletteToolPanel>& Panels() const = 0;
    virtual int RecordedTool(const LEMgr& editor) const = 0;
    virtual void WriteTool(LEMgr& editor, int tool) const = 0;
    // Whether choosing it makes the grid refresh the target areas of throwers and spawners.
    virtual bool RefreshesTargetAreas() const { return false; }
    // Whether it opens and closes option panels as its list is shown and hidden.
    virtual bool FollowsListShown() const { return true; }
    // Fits the preview to the entry once it has arrived.
    virtual void AdjustPreview(Node& /*preview*/) {}
    // Shrinks a preview larger than the entry's box to it, and centres it. False when nothing of it measures yet.
    bool FitPreview(Node& preview);

    // Draws the preview from the template at the address, under "Root", held by the editor.
    void CreateSprite(const std::string& address);
    Node* PreviewRoot() const;
    void CloseLayerPanels() const;
    // Shows the option panel of the family's tool; a tool without one shows nothing.
    void ShowPanelOf(int tool) const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnChosen(bool on);
    uint32_t drawn_ = 0;
};

class Element_Ele : public PaletteEntry {
    VR_COMPONENT(Element_Ele, PaletteEntry)
public:
    FlexElementType flexType = FlexElementType::None;
    SpecialElementType specialType = SpecialElementType::None;
    // The main-element kind, or with None the special kind, that the entry stands for.
    void SetTypeAndCreateSprite(FlexElementType flex, SpecialElementType special = SpecialElementType::None);
    int64_t KindValue() const override;

protected:
    std::optional<int> ChosenTool() const override;
    const std::vector<PaletteToolPanel>& Panels() const override;
    int RecordedTool(const LEMgr& editor) const override;
    void WriteTool(LEMgr& editor, int tool) const override;
    bool RefreshesTargetAreas() const override { return true; }
    void AdjustPreview(Node& preview) override;
};

class Element_Barrier : public PaletteEntry {
    VR_COMPONENT(Element_Barrier, PaletteEntry)
public:
    BarrierElementType barrierType = BarrierElementType::None;
    void SetTypeAndCreateSprite_Eidt(BarrierElementType type);
    int64_t KindValue() const override { return static_cast<int64_t>(barrierType); }

protected:
    std::optional<int> ChosenTool() const override;
    const std::vector<PaletteToolPanel>& Panels() const override;
    int RecordedTool(const LEMgr& editor) const override;
    void WriteTool(LEMgr& editor, int tool) const override;
    bool RefreshesTargetAreas() const override { return true; }
    void AdjustPreview(Node& preview) override;
};

class Element_Large : public PaletteEntry {
    VR_COMPONENT(Element_Large, PaletteEntry)
public:
    LargeElementType largeType = LargeElementType::None;
    void SetTypeAndCreateSprite(LargeElementType type);
    int64_t KindValue() const override { return static_cast<int64_t>(largeType); }

protected:
    std::optional<int> ChosenTool() const override;
    const std::vector<PaletteToolPanel>& Panels() const override;
    int RecordedTool(const LEMgr& editor) const override;
    void WriteTool(LEMgr& editor, int tool) const override;
    bool RefreshesTargetAreas() const override { return true; }
    void AdjustPreview(Node& preview) override;
    // Each entry, as its list is made, leaves the large tool unchosen.
    void Awake() override;
};

class Element_Ground : public PaletteEntry {
    VR_COMPONENT(Element_Ground, PaletteEntry)
public:
    GroundType groundType = GroundType::None;
    void SetTypeAndCreateSprite(GroundType type);
    int64_t KindValue() const override { return static_cast<int64_t>(groundType); }

protected:
    std::optional<int> ChosenTool() const override;
    const std::vector<PaletteToolPanel>& Panels() const override;
    int RecordedTool(const LEMgr& editor) const override;
    void WriteTool(LEMgr& editor, int tool) const override;
    void AdjustPreview(Node& preview) override;
};

class Element_Surround : public PaletteEntry {
    VR_COMPONENT(Element_Surround, PaletteEntry)
public:
    SurroundType surroundType = SurroundType::None;
    void SetTypeAndCreateSprite(SurroundType type);
    int64_t KindValue() const override { return static_cast<int64_t>(surroundType); }

protected:
    std::optional<int> ChosenTool() const override;
    const std::vector<PaletteToolPanel>& Panels() const override;
    int RecordedTool(const LEMgr& editor) const override;
    void WriteTool(LEMgr& editor, int tool) const override;
};

class Element_Cover : public PaletteEntry {
    VR_COMPONENT(Element_Cover, PaletteEntry)
public:
    CoverType coverType = CoverType::None;
    void SetTypeAndCreateSprite(CoverType type);
    int64_t KindValue() const override { return static_cast<int64_t>(coverType); }

protected:
    std::optional<int> ChosenTool() const override;
    const std::vector<PaletteToolPanel>& Panels() const override;
    int RecordedTool(const LEMgr& editor) const override;
    void WriteTool(LEMgr& editor, int tool) const override;
};

class Element_Sky : public PaletteEntry {
    VR_COMPONENT(Element_Sky, PaletteEntry)
public:
    SkyType skyType = SkyType::None;
    void SetTypeAndCreateSprite(SkyType type);
    int64_t KindValue() const override { return static_cast<int64_t>(skyType); }

protected:
    std::optional<int> ChosenTool() const override;
    const std::vector<PaletteToolPanel>& Panels() const override;
    int RecordedTool(const LEMgr& editor) const override;
    void WriteTool(LEMgr& editor, int tool) const override;
    void AdjustPreview(Node& preview) override;
};

// Appends record their kind and open nothing: no tool of the grid reads it.
class Element_Append : public PaletteEntry {
    VR_COMPONENT(Element_Append, PaletteEntry)
public:
    AppendType appendType = AppendType::None;
    void SetTypeAndCreateSprite(AppendType type);
    int64_t KindValue() const override { return static_cast<int64_t>(appendType); }

protected:
    std::optional<int> ChosenTool() const override;
    const std::vector<PaletteToolPanel>& Panels() const override;
    int RecordedTool(const LEMgr& editor) const override;
    void WriteTool(LEMgr& editor, int tool) const override;
    bool FollowsListShown() const override { return false; }
};

// A list: it copies its template entry once per kind, the first time it is shown, and keeps them.
class SecondAreaListPanel : public BaseMono {
    VR_COMPONENT(SecondAreaListPanel, BaseMono)
public:
    // The entries made, in order.
    const std::vector<Ref<Node>>& Entries() const { return entries_; }

protected:
    void Awake() override;
    // The template entry, and how each copy is given its kind.
    virtual Node* CloneNode() const = 0;
    virtual void MakeEntries() = 0;
    // Copies the template entry after the last child of its parent, shown.
    Node* CopyEntry();

private:
    std::vector<Ref<Node>> entries_;
};

#define VR_PALETTE_LIST(Panel, field)                            \
    class Panel : public SecondAreaListPanel {                   \
        VR_COMPONENT(Panel, SecondAreaListPanel)                 \
    public:                                                      \
        Ref<Node> field;                                         \
        VR_FIELDS(field)                                         \
    protected:                                                   \
        Node* CloneNode() const override { return field.Get(); } \
        void MakeEntries() override;                             \
    };
VR_PALETTE_LIST(SecondAreaElementPanel, elementCloneNode)
VR_PALETTE_LIST(SecondAreaBarrierPanel, barrierCloneNode)
VR_PALETTE_LIST(SecondAreaLargePanel, largeCloneNode)
VR_PALETTE_LIST(SecondAreaGroundPanel, groundCloneNode)
VR_PALETTE_LIST(SecondAreaSurroundPanel, surroundCloneNode)
VR_PALETTE_LIST(SecondAreaCoverPanel, coverCloneNode)
VR_PALETTE_LIST(SecondAreaSkyPanel, skyCloneNode)
VR_PALETTE_LIST(SecondAreaAppendPanel, coverCloneNode)
#undef VR_PALETTE_LIST

}  // namespace vr

// Draws a world each frame: every active camera in order of depth, and for each, every renderer on the layers it
// draws, in the one signed sorting order (ties keep the tree's order). Sorting groups and masks order their subtree
// as one item; masks clip it.
#pragma once
#include <glm/vec2.hpp>

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/render/PageTextures.h"
#include "engine/render/Renderable.h"

namespace vr {

class CameraView;
class CanvasGroup;
class RectMask;
class SpriteMask;
class World;

class SceneRenderer {
public:
    // Components that draw without being Renderables (labels) are drawn by a function registered for their kind.
    using Drawer = void (*)(Component& component, DrawContext& context);
    using Order = int32_t (*)(const Component& component);
    static void RegisterDrawer(const ComponentKind& kind, Drawer drawer, Order order = nullptr);

    // The picture library may be null: pictures then draw nothing.
    SceneRenderer(Renderer& renderer, PictureLibrary* pictures);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Where renderers find the materials their templates name.
    void SetMaterialSource(DrawContext::MaterialSource source) { materials_ = std::move(source); }

    // One whole frame, from BeginFrame to EndFrame.
    void Draw(World& world, glm::ivec2 target);
    // Frees the textures of the picture pages that a release let go, and of those that only the last drawn frame's
    // hidden draws used. Every frame calls it before it draws, drawn or not: a screen that nobody looks at would
    // otherwise keep the old pages' textures on the device, beside the new pages that replace them, until a frame is
    // drawn. A frame just drawn keeps its textures until then, so that a capture of it can still be made.
    void DropReleasedPictures();
    Renderer& GetRenderer() { return renderer_; }
    // The active cameras of the last frame, in drawing order.
    const std::vector<CameraView*>& Cameras() const { return cameras_; }
    // Frees the textures of every picture page: the first frame drawn after reads the pages back from the picture
    // cache. For a screen drawn only now and then, whose textures would otherwise stay on the device in between.
    void DropPictureTextures() { pictureTextures_.Clear(); }

private:
    struct Group;
    // Tells the picture library which pages the frame drew from, so that a release keeps what still shows.
    void NoteShownPictures();
    // What a group draws, in the tree's order as collected; a group's items are put in order of `order` before it
    // draws, ties keeping the tree's order.
    struct Item {
        int32_t order = 0;
        float alpha = 1.0f;  // the canvas groups' alpha over the component's node
        Component* component = nullptr;
        Drawer drawer = nullptr;
        Group* group = nullptr;
    };
    struct Group {
        std::vector<Item> items;
        SortingMode mode = SortingMode::ByOrder;
        SortingGroup* sorting = nullptr;
        SpriteMask* mask = nullptr;
        RectMask* clip = nullptr;
        uint32_t draws = 0;  // the items it draws, its groups' too, as Arrange counted them
    };

    void FindCameras(Node& node);
    // The shown part of the tree as the walk reads it: the shown nodes that draw or shape a group, with every node
    // above them, in the tree's order, each with its drawing components beside it. A subtree that shows nothing that
    // can draw is left out, so the walk never visits it, and it reads no other components. When nodes start or stop
    // being shown (a pooled piece taken or put back) or the tree changes shape under them (an effect made, a
    // component added, a child taken away), just their subtrees' runs are made again in place. What changes from
    // frame to frame besides (enabled flags, orders, layers, alpha) is read as the walk passes.
    struct Entry {
        Node* node = nullptr;
        uint32_t end = 0;  // one past the last entry of its subtree
        uint32_t firstDrawn = 0;
        uint32_t drawnCount = 0;
        uint32_t shape = kNoShape;  // its place in shapes_, for a node that opens groups
        bool operator==(const Entry&) const = default;
    };
    struct Drawn {
        Component* component = nullptr;
        // A kind that is not a Renderable draws through the drawer registered for it.
        Drawer drawer = nullptr;
        Order order = nullptr;
        bool operator==(const Drawn&) const = default;
    };
    struct Shape {
        SortingGroup* sorting = nullptr;
        SpriteMask* mask = nullptr;
        RectMask* clip = nullptr;
        CanvasGroup* alpha = nullptr;
        bool operator==(const Shape&) const = default;
    };
    // What the entries were made from: the roots by their handles, so that a world made where another was is new.
    struct Stamp {
        const World* world = nullptr;
        ObjectId roots[2] = {};
        uint64_t shown = 0;
        uint64_t drawingBits = 0;
        bool operator==(const Stamp&) const = default;
    };
    static constexpr uint32_t kNoShape = ~0u;
    static constexpr uint32_t kNoEntry = ~0u;
    // Brings the entries up to date with the tree: unchanged, mended or made again.
    void Flatten(World& world);
    void FlattenAll(Node* const (&roots)[2]);
    // Adds a shown node and what below it draws; false, adding nothing, when it and its shown subtree draw nothing.
    bool FlattenNode(Node& node);
    // Adds the node's own entry, with its drawing components and the groups it opens; its end is left to the caller.
    uint32_t AddEntry(Node& node);
    // Makes again the runs of the subtrees that moved since the entries were made; false when the moves since are
    // no longer all known.
    bool Mend(Node* const (&roots)[2]);
    // Makes the run of one node's subtree again, adding the entries above it that its run now needs and dropping
    // those that nothing keeps any more.
    void MendNode(Node& node, Node* const (&roots)[2]);
    // Replaces `removed` entries at `at` (with their drawn components and groups) by the spare run, whose indices
    // count from its own start; `enclosing` are the entries whose subtrees hold `at`.
    void Splice(uint32_t at, uint32_t removed, const std::vector<uint32_t>& enclosing);
    void FindRootEntries(Node* const (&roots)[2]);
    // Developer builds check every mended list against one made from scratch.
    void CheckMended(Node* const (&roots)[2]);
    // Collects a shown node's subtree for the cameras of the batch, each into its target group of the walk.
    void Collect(uint32_t entry);
    // The same for a node that may open groups of its own (sorting, masks, canvas-group alpha) for its subtree.
    void CollectGroup(uint32_t entry);
    // The node's own drawn components and its shown children.
    void CollectBelow(uint32_t entry);
    void CollectItems(const Entry& entry);
    // Puts a group's items in drawing order, numbering its draws on from drawsArranged_, and finds the last draw that
    // hides the whole view (the cover): `open` while no mask, clip or look of a group stands between it and the
    // screen. The pages of the pictures that the draws showed last are noted with them.
    void Arrange(Group& group, bool open, const Rect& view, DrawContext& context);
    // Notes the pages of the pictures drawn before the cover; those that nothing this frame draws from go at once
    // (DropCoveredPages), and as the next frame starts, the textures of those that nothing drawn used go. They come
    // back, read again from the picture cache, in the first frame that draws them: the one in which the cover starts to
    // go.
    void NoteHiddenPages();
    void DropHiddenPages();
    // Once every camera's draws are arranged, lets go at once of the hidden pages that nothing this frame draws from,
    // so that they leave the device before the pages of what shows are sent (a backdrop coming in over the room's).
    void DropCoveredPages();
    void Emit(Group& group, DrawContext& context);
    void SortByOrder(std::vector<Item>& items);
    Group& NewGroup();
    PageTextures& PagesFor(const void* owner, TextureKind kind);

    Renderer& renderer_;
    PictureLibrary* pictures_;
    PageTextures pictureTextures_;
    // The picture library's generation that pictureTextures_ holds pages of.
    uint64_t picturesGeneration_ = 0;
    std::map<const void*, std::unique_ptr<PageTextures>> otherPages_;
    std::map<std::type_index, std::shared_ptr<void>> kept_;
    DrawContext::MaterialSource materials_;
    // The kind bits of the components that shape groups, and of those that draw.
    uint64_t shapingBits_;
    uint64_t drawingBits_ = 0;
    std::vector<CameraView*> cameras_;
    std::vector<Entry> entries_;
    std::vector<Drawn> drawn_;
    std::vector<Shape> shapes_;
    uint32_t rootEntries_[2] = {kNoEntry, kNoEntry};  // the persistent root's and the scene root's
    Stamp entriesStamp_;
    // Reused while mending: the moved nodes, the path down to one of them and the entries found along it, and the
    // run made for its subtree.
    std::vector<ObjectId> moved_;
    std::vector<Node*> movedNodes_;
    std::vector<Node*> path_;
    std::vector<uint32_t> pathEntries_;
    std::vector<Entry> spareEntries_;
    std::vector<Drawn> spareDrawn_;
    std::vector<Shape> spareShapes_;
    // The cameras in the tree's order, as last found, and what they were found in.
    std::vector<CameraView*> treeCameras_;
    const World* camerasWorld_ = nullptr;
    uint64_t camerasGeneration_ = ~uint64_t{0};
    static constexpr size_t kCamerasAtOnce = 8;
    // Where the walk down the tree collects into, for each camera of the batch, and what it carries down: whether it
    // is inside a canvas, and the canvas groups' alpha. A node that opens groups changes it for its subtree.
    struct Walk {
        Group* const* targets = nullptr;
        size_t count = 0;
        bool inCanvas = false;
        float alpha = 1.0f;
    };
    Walk walk_;
    CameraView* batch_[kCamerasAtOnce] = {};
    Group* tops_[kCamerasAtOnce] = {};
    // Reused from frame to frame so that a steady scene allocates nothing.
    std::vector<std::unique_ptr<Group>> groups_;
    size_t groupsUsed_ = 0;
    // The batch's draws as Arrange numbered them: those before cover_ are hidden under it and are not drawn; emitted_
    // counts the draws that Emit has passed.
    uint32_t drawsArranged_ = 0;
    uint32_t cover_ = 0;
    uint32_t emitted_ = 0;
    // The picture pages that the batch's draws use, each with the number of its draw.
    struct PageUse {
        uint32_t draw = 0;
        int page = -1;
    };
    std::vector<PageUse> pageUses_;
    std::vector<int> hiddenPages_;
    std::vector<int> shownPages_;  // the pages of pictures that the last frame drawn drew from
    // Reused by the sort: each item's order and place as one number, and the items in their new order.
    std::vector<uint64_t> sortKeys_;
    std::vector<Item> sortedItems_;
};

}  // namespace vr

/*
 * Ties each table name to its reader and fills the readers from their assets. Init puts the names
 * into a registry held in the running game's state. LoadAll walks that registry, requests each
 * asset but the language one, and passes what arrives to ReadAsset, which picks the text or binary
 * read by the reader's form. An entry holds a function, not a reader, so the reader is looked up
 * only when its asset arrives.
 */
#include "app/tables/ExcelFiles.h"

#include "app/tables/BoardTables.h"
#include "app/tables/FontTables.h"
#include "app/tables/LanguageExcel.h"
#include "app/tables/MetaTables.h"
#include "core/AddressU.h"
#include "core/CoreState.h"
#include "engine/base/Log.h"

namespace vr {

// Each reader lives in the running game's state, so a new game starts with empty tables.
#define VR_EXCEL_INSTANCE(T) \
    T& T::Instance() { return CoreState::Current().Store<T>(); }
// A table loaded by LoadAll needs a line here, which defines the Instance() its class declares,
// and an entry in Init. FontExcel and TextOutlineExcel have only the line here, so LoadAll does
// not read them.
VR_EXCEL_INSTANCE(DressItemExcel)
VR_EXCEL_INSTANCE(DressStepExcel)
VR_EXCEL_INSTANCE(ElementExcel)
VR_EXCEL_INSTANCE(ElementGuideExcel)
VR_EXCEL_INSTANCE(ElementGuide_BExcel)
VR_EXCEL_INSTANCE(GuideExcel)
VR_EXCEL_INSTANCE(IapProductExcel)
VR_EXCEL_INSTANCE(ItemExcel)
VR_EXCEL_INSTANCE(LanguageExcel)
VR_EXCEL_INSTANCE(StoryExcel)
VR_EXCEL_INSTANCE(DecorationChapterExcel)
VR_EXCEL_INSTANCE(DecorationTaskExcel)
VR_EXCEL_INSTANCE(Demo_bytesExcel)
VR_EXCEL_INSTANCE(EndlessGiftExcel)
VR_EXCEL_INSTANCE(MergeItemExcel)
VR_EXCEL_INSTANCE(ActivityLayoutExcel)
VR_EXCEL_INSTANCE(BattlePassExcel)
VR_EXCEL_INSTANCE(StageRewardExcel)
VR_EXCEL_INSTANCE(WinningStreakExcel)
VR_EXCEL_INSTANCE(FontExcel)
VR_EXCEL_INSTANCE(TextOutlineExcel)
#undef VR_EXCEL_INSTANCE

namespace {

struct Registry {
    OrderedMap<std::string, ExcelEntry> files;
};

Registry& TheRegistry() { return CoreState::Current().Store<Registry>(); }

// ExcelEntry needs a function returning BaseExcel&. T::Instance returns T&, and pointers to the
// two function types do not convert, hence this wrapper.
template <typename T>
BaseExcel& InstanceOf() {
    return T::Instance();
}

constexpr std::string_view kTableFolder = "tables/";

}  // namespace

// A name is also the last part of the asset's address: "Item" is requested as "tables/Item".
void ExcelFiles::Init() {
    auto& files = TheRegistry().files;
    files.Set("DressItem", {&InstanceOf<DressItemExcel>});
    files.Set("DressStep", {&InstanceOf<DressStepExcel>});
    files.Set("Element", {&InstanceOf<ElementExcel>});
    files.Set("ElementGuide", {&InstanceOf<ElementGuideExcel>});
    files.Set("ElementGuide_B", {&InstanceOf<ElementGuide_BExcel>});
    files.Set("Guide", {&InstanceOf<GuideExcel>});
    files.Set("IapProduct", {&InstanceOf<IapProductExcel>});
    files.Set("Item", {&InstanceOf<ItemExcel>});
    files.Set(std::string(kLanguageTable), {&InstanceOf<LanguageExcel>});
    files.Set("Story", {&InstanceOf<StoryExcel>});
    files.Set("DecorationChapter", {&InstanceOf<DecorationChapterExcel>});
    files.Set("DecorationTask", {&InstanceOf<DecorationTaskExcel>});
    files.Set("Demo_bytes", {&InstanceOf<Demo_bytesExcel>});
    files.Set("EndlessGift", {&InstanceOf<EndlessGiftExcel>});
    files.Set("MergeItem", {&InstanceOf<MergeItemExcel>});
    files.Set("ActivityLayout", {&InstanceOf<ActivityLayoutExcel>});
    files.Set("BattlePass", {&InstanceOf<BattlePassExcel>});
    files.Set("StageReward", {&InstanceOf<StageRewardExcel>});
    files.Set("WinningStreak", {&InstanceOf<WinningStreakExcel>});
}

const OrderedMap<std::string, ExcelEntry>& ExcelFiles::files() { return TheRegistry().files; }

std::string ExcelFiles::AddressOf(std::string_view tableName) {
    return std::string(kTableFolder) + std::string(tableName);
}

void ExcelFiles::ReadAsset(std::string_view tableName, BaseExcel& reader, const AssetPtr& asset) {
    // The cast gives null both for a null asset and for one that is not a TextAsset, so either
    // counts as missing.
    auto text = std::dynamic_pointer_cast<const TextAsset>(asset);
    if (!text) {
        Log::Error("Design table {} is missing ({}); it stays empty", tableName, AddressOf(tableName));
        reader.Clear();
        return;
    }
    if (reader.Form() == TableForm::Binary) {
        BinaryReader bytes(text->text);
        reader.Read(bytes);
    } else {
        reader.Read(std::string_view(text->text));
    }
}

void ExcelFiles::LoadAll(OwnedCallback<> done) {
    Init();
    // Shared by every callback, so the count and `done` outlive this call when assets arrive in a
    // later frame.
    struct Batch {
        size_t pending = 0;
        OwnedCallback<> done;
    };
    auto batch = std::make_shared<Batch>();
    batch->done = std::move(done);
    // Counted before any request, so that tables answering inside the call cannot finish the batch early.
    batch->pending = files().Size();
    auto finishOne = [batch] {
        if (--batch->pending == 0) batch->done();
    };
    for (const auto& [name, entry] : files()) {
        // The count includes this table, so it must be ticked off here. With Init's 19 entries, 18
        // are requested; without this tick `pending` would stop at 1 and `done` would never run.
        if (name == kLanguageTable) {
            finishOne();
            continue;
        }
        AddressU::LoadAsset_UnSafe(
            AddressOf(name), AssetCallback([name, entry, finishOne](const std::string& address, const AssetPtr& asset) {
                ReadAsset(name, entry.Reader(), asset);
                // Must follow ReadAsset, which reads through views of the asset's text. The rows
                // keep their own strings, so nothing points into the asset afterwards.
                if (asset) AddressU::UnloadAsset(address);
                finishOne();
            }),
            AssetKind::Text);
    }
}

}  // namespace vr

// The base of every feature's data block: one current object per block class, reached through Instance(), saved as
// the JSON of its fields under the class's key. A block class declares its key and fields and registers itself with
// the save, which loads it in its place and keeps it where the registration says:
//
//     struct DressData : BaseData<DressData> {
//         static constexpr const char* kKey = "K_DressData";
//         int32_t chapterId = 1;
//         VR_SAVED_FIELDS(chapterId)
//     };
//     VR_DATA_BLOCK(DressData, 16, Cloud)   // in DressData.cpp
#pragma once
#include "app/save/DBU.h"
#include "app/save/DataBlocks.h"
#include "app/save/SaveState.h"

#include <memory>
#include <string>
#include <typeindex>

namespace vr {

template <typename T>
class BaseData {
public:
    // The current block. Before the save has loaded it, a default block that is not stored; with no save at all
    // (code tested without an app), one default block per class.
    static T& Instance() { return *InstancePtr(); }
    static std::shared_ptr<T> InstancePtr() {
        if (!SaveState::HasCurrent()) {
            static const auto unsaved = std::make_shared<T>();
            return unsaved;
        }
        auto& slot = SaveState::Current().blocks[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return std::static_pointer_cast<T>(slot);
    }
    static void SetInstance(std::shared_ptr<T> block) {
        SaveState::Current().blocks[std::type_index(typeid(T))] = std::move(block);
    }
    // Reads the block from the store (a default one, stored at once, when missing or unreadable) and makes it current.
    static void LoadInstance() { SetInstance(DBU::GetData<T>(T::kKey)); }

    void SaveData() const { DBU::SetData(T::kKey, static_cast<const T&>(*this)); }
    // The first-run content of a new player's block; most blocks have none.
    void InitDefaultData() {}
};

// A block whose fields its feature has not declared yet.
#define VR_NO_SAVED_FIELDS()            \
    template <typename Visitor>         \
    void VisitSavedFields(Visitor&&) {} \
    template <typename Visitor>         \
    void VisitSavedFields(Visitor&&) const {}

// In the block class's .cpp: its place in the load order (a new block takes the next free number) and where it is
// kept, one of BlockStorage's names.
#define VR_DATA_BLOCK(Class, order, storage)                                                                     \
    namespace {                                                                                                  \
    [[maybe_unused]] const bool registered##Class =                                                              \
        ::vr::RegisterDataBlock({Class::kKey, order, ::vr::BlockStorage::storage, [] { Class::LoadInstance(); }, \
                                 [] { Class::Instance().SaveData(); }});                                         \
    }

}  // namespace vr

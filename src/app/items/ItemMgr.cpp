/*
 * Answers questions about items from a small fixed catalogue, and from the item table where a row
 * must exist there too. Lookups by id go through Row, and each caller has its own fallback for an
 * id without a row.
 */
#include "app/items/ItemMgr.h"

#include "app/player/PlayerData.h"
#include "app/tables/BoardTables.h"
#include "core/AssetQueue.h"
#include "engine/base/Log.h"

#include <array>

namespace vr {

namespace {

// The sprite is a bare name that gets its size prefix in GetItemSpriteLoadPath. An empty analytics
// text means the item has no name there.
struct CatalogueRow {
    int32_t id;
    const char* sprite;
    const char* analytics;
    int32_t unlockLevel;  // 0: not unlocked by level
};

constexpr std::array kCatalogue = {CatalogueRow{11, "ItemHammer", "ItemHammer", 7},
                                   CatalogueRow{12, "ItemArrow", "ItemRow", 13},
                                   CatalogueRow{13, "ItemCannon", "ItemCol", 15},
                                   CatalogueRow{14, "ItemExchange", "ItemExchange", 19},
                                   CatalogueRow{21, "SpecialRow", "StartRow", 0},
                                   CatalogueRow{22, "SpecialBomb", "StartBomb", 0},
                                   CatalogueRow{23, "SpecialColor", "StartColor", 0},
                                   CatalogueRow{24, "SpecialPlane", "", 0},
                                   CatalogueRow{32, "Icon_Moves2", "", 0},
                                   CatalogueRow{33, "Icon_Life", "", 0},
                                   CatalogueRow{34, "Icon_ADs", "", 0}};

constexpr int32_t kNeverUnlocks = 99999;
// This id has no catalogue row, so its icon is answered before the catalogue is asked.
constexpr int32_t kSuperColor = 25;

// Null for an id outside the catalogue; callers must check before reading the row.
const CatalogueRow* Row(int32_t itemId) {
    for (const auto& row : kCatalogue)
        if (row.id == itemId) return &row;
    return nullptr;
}

}  // namespace

std::shared_ptr<const ItemVo> ItemMgr::GetItemVo(int32_t itemId) {
    auto vo = ItemExcel::Instance().getVo(itemId);
    if (!vo) Log::Error("Unknown itemId:{}", itemId);
    return vo;
}

std::string ItemMgr::GetItemSpriteName(int32_t itemId) {
    const auto* row = Row(itemId);
    // Needs both a catalogue row and a table row. Without a catalogue row the table is not asked,
    // so GetItemVo logs no error for such an id.
    return row && GetItemVo(itemId) ? row->sprite : "NoDefine";
}

std::pair<std::string, std::string> ItemMgr::GetItemSpriteLoadPath(int32_t itemId, bool isSmall) {
    if (itemId == kSuperColor)
        return isSmall ? std::pair<std::string, std::string>{"NotAtlas/Common_Icon", "Icon_SuperColor"}
                       : std::pair<std::string, std::string>{"NotAtlas/Common_IconBig", "IconBig_SuperColor"};
    // An id without a sprite still gets a path: the small icon becomes "Icon_NoDefine".
    std::string sprite = GetItemSpriteName(itemId);
    return isSmall ? std::pair<std::string, std::string>{"NotAtlas/Common_Icon", "Icon_" + sprite}
                   : std::pair<std::string, std::string>{"NotAtlas/Common_IconBig", "IconBig_" + sprite};
}

// The loaders put item icons where the catalogue says.
VR_ANSWER(AssetUEx::itemPicture, &ItemMgr::GetItemSpriteLoadPath)

int32_t ItemMgr::GetLevelIdByUnlockItemId(int32_t itemId) {
    const auto* row = Row(itemId);
    // Item 11 gives 7. Item 21 has a row with level 0, so it gets 99999 just like an unknown id.
    return row && row->unlockLevel > 0 ? row->unlockLevel : kNeverUnlocks;
}

int32_t ItemMgr::GetItemIdByUnlockLevelId(int32_t levelId) {
    // The test for a level above 0 keeps a question about level 0 from matching item 21, the first
    // row that stores 0. Level 13 gives item 12.
    for (const auto& row : kCatalogue)
        if (row.unlockLevel > 0 && row.unlockLevel == levelId) return row.id;
    return 0;
}

// Takes a level, not an item id: a value of 7 is unlocked once the highest unlocked level is 7 or
// more.
bool ItemU::IsItemUnlock(int32_t unlockValue) { return PlayerData::Instance().MaxUnlockLevelId() >= unlockValue; }

std::string ItemU::GetItemName(int32_t itemId) {
    // The name can differ from the sprite: item 12 has the sprite "ItemArrow" but is called
    // "ItemRow" here.
    const auto* row = Row(itemId);
    return row ? row->analytics : "";
}

}  // namespace vr

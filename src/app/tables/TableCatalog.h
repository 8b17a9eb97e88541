// Fresh readers by table name, apart from the running game's instances: the table compiler checks sources with
// them before it writes what the game reads.
#pragma once
#include "app/tables/BaseExcel.h"

#include <memory>
#include <string_view>
#include <vector>

namespace vr {

struct TableCatalog {
    // Null for a name that is no table of the game.
    static std::unique_ptr<BaseExcel> NewReader(std::string_view tableName);
    static std::vector<std::string_view> Names();
};

}  // namespace vr

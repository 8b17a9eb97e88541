// The registry of design tables: every table's name and reader, in load order, and the loader that reads them all
// from the asset store at start-up and on a restart.
#pragma once
#include "engine/assets/AssetStore.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Callback.h"

#include <string>
#include <string_view>

namespace vr {

class BaseExcel;

struct ExcelEntry {
    BaseExcel& (*instance)() = nullptr;
    BaseExcel& Reader() const { return instance(); }
};

class ExcelFiles {
public:
    // The table that the language manager loads itself, one asset per language.
    static constexpr std::string_view kLanguageTable = "Language";

    // Fills the registry; running it again replaces the entries and adds none.
    static void Init();
    static const OrderedMap<std::string, ExcelEntry>& files();
    // The address of a table's compiled asset.
    static std::string AddressOf(std::string_view tableName);

    // Reads a table's asset into its reader in the table's form. A missing asset is logged and leaves the table
    // empty, so that a lost file shows as an error and never as the rows of an earlier read.
    static void ReadAsset(std::string_view tableName, BaseExcel& reader, const AssetPtr& asset);
    // Registers and loads every table but the language one through the asset layer, releasing each asset once
    // read. `done` runs once every table has been read or found missing: inside the call when all were cached or
    // unknown, else in a later frame.
    static void LoadAll(OwnedCallback<> done);
};

}  // namespace vr

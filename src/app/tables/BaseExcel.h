// The design tables' readers. A table comes in one of two forms: text, a row per line with cells split by "^", or
// binary, a row count followed by each row's fields. A reader keeps its rows in `items`, keyed by the text of the
// first column, in file order; reading again replaces them. Row types list their columns once with VR_TABLE_COLUMNS.
#pragma once
#include "engine/base/Macros.h"
#include "engine/base/OrderedMap.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vr {

// One column of a row type: its name as the table's header gives it, and the member it fills.
template <typename Vo>
struct TableColumn {
    std::string_view name;
    std::variant<int32_t Vo::*, float Vo::*, std::string Vo::*> field;
};

// The member may belong to a base of the row type.
template <typename Vo, typename Field, typename Owner>
TableColumn<Vo> MakeTableColumn(std::string_view name, Field Owner::*field) {
    return TableColumn<Vo>{name, static_cast<Field Vo::*>(field)};
}

}  // namespace vr

#define VR_TABLE_COLUMN(field) ::vr::MakeTableColumn<VrTableRow>(#field, &VrTableRow::field),
// Inside a row struct: VR_TABLE_COLUMNS(ItemVo, Id, Type, Name) lists its columns in file order.
#define VR_TABLE_COLUMNS(Type, ...)                                                                           \
    using VrTableRow = Type;                                                                                  \
    static const std::vector<::vr::TableColumn<Type>>& Columns() {                                            \
        static const std::vector<::vr::TableColumn<Type>> columns{VR_FOR_EACH(VR_TABLE_COLUMN, __VA_ARGS__)}; \
        return columns;                                                                                       \
    }

namespace vr {

// Reads a binary table's bytes. Every read checks what is left, so a count or length that claims more than the data
// holds fails instead of reading past the end.
class BinaryReader {
public:
    explicit BinaryReader(std::string_view bytes) : bytes_(bytes) {}

    // A signed 32-bit little-endian integer.
    std::optional<int32_t> ReadInt32();
    // A text: its length in bytes as an unsigned LEB128 number, then that many bytes.
    std::optional<std::string> ReadString();
    size_t Remaining() const { return bytes_.size() - at_; }

private:
    std::optional<uint32_t> ReadLength();
    std::string_view bytes_;
    size_t at_ = 0;
};

// Builds binary tables, for the table compiler and tests.
struct BinaryWriter {
    std::string bytes;
    void WriteInt32(int32_t value);
    void WriteString(std::string_view text);
};

enum class TableForm { Text, Binary };
enum class CellKind { Integer, Float, Text };

struct ColumnInfo {
    std::string_view name;
    CellKind kind;
};

class BaseExcel {
public:
    virtual ~BaseExcel() = default;
    // The reader's class name, which read errors give.
    virtual std::string_view Name() const = 0;
    virtual TableForm Form() const = 0;
    // Reads the text form. Failures are logged here; the rows before the first bad line stay.
    virtual void Read(std::string_view content) { (void)content; }
    // Reads the binary form. A bad row is logged and left out.
    virtual void Read(BinaryReader& binaryReader) { (void)binaryReader; }
    // Empties the table, as when its asset is missing.
    virtual void Clear() = 0;
    virtual size_t Count() const = 0;
    // The columns in file order, for the table compiler.
    virtual std::vector<ColumnInfo> Columns() const = 0;
};

namespace table_detail {

template <typename Vo>
std::vector<ColumnInfo> ColumnsOf() {
    std::vector<ColumnInfo> out;
    for (const auto& column : Vo::Columns()) {
        CellKind kind = std::holds_alternative<int32_t Vo::*>(column.field) ? CellKind::Integer
                        : std::holds_alternative<float Vo::*>(column.field) ? CellKind::Float
                                                                            : CellKind::Text;
        out.push_back({column.name, kind});
    }
    return out;
}

// Splits at line feeds, carriage returns and their pairs; a break at the very end adds no line.
std::vector<std::string_view> SplitLines(std::string_view text);
// Splits at every "^", keeping empty cells.
std::vector<std::string_view> SplitCells(std::string_view line);
// Parses one cell into the field; false when it does not parse.
bool ParseCell(std::string_view cell, int32_t& out);
bool ParseCell(std::string_view cell, float& out);
bool ParseCell(std::string_view cell, std::string& out);
std::string KeyText(int32_t value);
// The report of a bad line, then why it is bad.
void LogParseError(std::string_view reader, size_t row, size_t column, std::string_view cell, std::string_view why);

// Fills a row from the cells; on failure gives the index of the column and why.
template <typename Vo>
bool FillRow(Vo& row, const std::vector<std::string_view>& cells, size_t& column, std::string_view& why) {
    const auto& columns = Vo::Columns();
    for (column = 0; column < columns.size(); ++column) {
        if (column >= cells.size()) {
            why = "the row has too few cells";
            return false;
        }
        bool ok = std::visit([&](auto member) { return ParseCell(cells[column], row.*member); }, columns[column].field);
        if (!ok) {
            why = "the cell does not parse as a number";
            return false;
        }
    }
    return true;
}

template <typename Vo>
std::string KeyOf(const Vo& row) {
    return std::visit(
        [&](auto member) -> std::string {
            const auto& value = row.*member;
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
                return value;
            else if constexpr (std::is_same_v<std::decay_t<decltype(value)>, int32_t>)
                return KeyText(value);
            else
                return std::to_string(value);
        },
        Vo::Columns().front().field);
}

// Reads the text form, handing each row to `store`, which answers false for a key already present.
template <typename Vo, typename Store>
void ReadText(std::string_view reader, std::string_view content, Store&& store) {
    auto lines = SplitLines(content);
    for (size_t row = 0; row < lines.size(); ++row) {
        auto cells = SplitCells(lines[row]);
        auto vo = std::make_shared<Vo>();
        size_t column = 0;
        std::string_view why;
        if (!FillRow(*vo, cells, column, why)) {
            LogParseError(reader, row, column, column < cells.size() ? cells[column] : std::string_view(),
                          fmt::format("{} in column {}", why, Vo::Columns()[column].name));
            return;
        }
        std::string key = KeyOf(*vo);
        if (!store(std::move(vo))) {
            size_t columns = Vo::Columns().size();
            LogParseError(reader, row, columns, columns < cells.size() ? cells[columns] : std::string_view(),
                          fmt::format("the key {} is already in the table", key));
            return;
        }
    }
}

// The fewest bytes a row can take: four for each number, one for each (empty) text.
template <typename Vo>
size_t SmallestRow() {
    size_t bytes = 0;
    for (const auto& column : Vo::Columns()) bytes += std::holds_alternative<std::string Vo::*>(column.field) ? 1 : 4;
    return bytes;
}

template <typename Vo>
bool ReadBinaryRow(Vo& row, BinaryReader& reader) {
    for (const auto& column : Vo::Columns()) {
        bool ok = std::visit(
            [&](auto member) {
                auto& value = row.*member;
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::string>) {
                    auto text = reader.ReadString();
                    if (text) value = std::move(*text);
                    return text.has_value();
                } else {
                    // A float travels as its 32 bits.
                    auto number = reader.ReadInt32();
                    if (number) {
                        if constexpr (std::is_same_v<T, int32_t>)
                            value = *number;
                        else
                            value = std::bit_cast<float>(*number);
                    }
                    return number.has_value();
                }
            },
            column.field);
        if (!ok) return false;
    }
    return true;
}

// Bounds the claimed row count by the bytes left and stops at the first row the data cannot hold, so that a cut or
// corrupt table gives one error, not one per claimed row.
void LogBinaryError(std::string_view reader, std::string_view what);

template <typename Vo, typename Store>
void ReadBinary(std::string_view reader, BinaryReader& bytes, Store&& store) {
    auto count = bytes.ReadInt32();
    if (!count) {
        LogBinaryError(reader, "the data ends before the row count");
        return;
    }
    if (*count < 0) {
        LogBinaryError(reader, fmt::format("the row count is {}, less than none", *count));
        return;
    }
    if (*count == 0) return;
    size_t claimed = static_cast<size_t>(*count);
    size_t room = bytes.Remaining() / SmallestRow<Vo>();
    if (claimed > room)
        LogBinaryError(reader, fmt::format("the table claims {} rows but its data holds at most {}", claimed, room));
    size_t rows = std::min(claimed, room);
    for (size_t i = 0; i < rows; ++i) {
        auto vo = std::make_shared<Vo>();
        if (!ReadBinaryRow(*vo, bytes)) {
            LogBinaryError(reader, fmt::format("the data ends inside row {} of {}", i, claimed));
            return;
        }
        if (!store(vo))
            LogBinaryError(reader, fmt::format("row {}: the key {} is already in the table", i, KeyOf(*vo)));
    }
}

}  // namespace table_detail

// A table whose rows are kept by the text of their first column.
template <typename Vo, TableForm kForm = TableForm::Text>
class KeyedExcel : public BaseExcel {
public:
    using Row = std::shared_ptr<const Vo>;
    OrderedMap<std::string, Row> items;

    TableForm Form() const override { return kForm; }
    void Read(std::string_view content) override {
        items = {};
        table_detail::ReadText<Vo>(Name(), content, [this](std::shared_ptr<Vo> row) { return Store(std::move(row)); });
    }
    void Read(BinaryReader& binaryReader) override {
        items = {};
        table_detail::ReadBinary<Vo>(Name(), binaryReader,
                                     [this](std::shared_ptr<Vo> row) { return Store(std::move(row)); });
    }
    void Clear() override { items = {}; }
    size_t Count() const override { return items.Size(); }
    std::vector<ColumnInfo> Columns() const override { return table_detail::ColumnsOf<Vo>(); }

protected:
    // The row under this key, or null.
    Row Find(const std::string& key) const {
        const Row* row = items.Find(key);
        return row ? *row : nullptr;
    }

private:
    bool Store(std::shared_ptr<Vo> row) {
        auto key = table_detail::KeyOf(*row);
        return items.Add(key, std::move(row));
    }
};

// A table whose rows are kept as a list in file order, with no key.
template <typename Vo>
class ListExcel : public BaseExcel {
public:
    using Row = std::shared_ptr<const Vo>;
    std::vector<Row> items;

    TableForm Form() const override { return TableForm::Text; }
    void Read(std::string_view content) override {
        items.clear();
        table_detail::ReadText<Vo>(Name(), content, [this](std::shared_ptr<Vo> row) {
            items.push_back(std::move(row));
            return true;
        });
    }
    void Clear() override { items.clear(); }
    size_t Count() const override { return items.size(); }
    std::vector<ColumnInfo> Columns() const override { return table_detail::ColumnsOf<Vo>(); }
};

}  // namespace vr

/*
 * Checks design tables and language texts and produces their compiled bytes, or errors placed at a
 * source line. Both compilers start from DataLines, which drops blank and comment lines but keeps
 * the original line numbers. CompileTable lets a fresh reader from TableCatalog judge the rows
 * before anything is written, then passes on the text or has WriteBinaryRows encode it.
 * CompileLanguage does its own checks and writes id and text pairs. A result with errors carries
 * no bytes.
 */
#include "app/tables/TableSource.h"

#include "app/tables/TableCatalog.h"
#include "engine/base/Log.h"

#include <fmt/format.h>

#include <bit>
#include <unordered_set>

namespace vr {
namespace {

// The text is a view and owns nothing, so the source must outlive these lines.
struct SourceLine {
    size_t number;  // from 1
    std::string_view text;
};

bool IsBlankLine(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// Just a '#' that comes first on the line, after spaces or tabs, makes a comment; "5^#FF0000" is
// data.
bool IsComment(std::string_view line) {
    size_t first = line.find_first_not_of(" \t");
    return first != std::string_view::npos && line[first] == '#';
}

// The lines that carry data, with their line numbers.
std::vector<SourceLine> DataLines(std::string_view source) {
    std::vector<SourceLine> lines;
    auto all = table_detail::SplitLines(source);
    // The number is taken before filtering, so a row on the third line keeps number 3 even when
    // two comment lines precede it.
    for (size_t i = 0; i < all.size(); ++i)
        if (!IsBlankLine(all[i]) && !IsComment(all[i])) lines.push_back({i + 1, all[i]});
    return lines;
}

std::string Located(std::string_view file, size_t line, std::string_view message) {
    return fmt::format("{}:{}: {}", file, line, message);
}

std::string Trim(std::string_view s) {
    size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    size_t last = s.find_last_not_of(" \t");
    return std::string(s.substr(first, last - first + 1));
}

// The layout is an int32 row count, then the cells of each row in column order, with no column
// count or kind marks, so the reading side must know the same columns. The results of ParseCell
// are ignored and cells are indexed unchecked: pass only rows that the table's reader has
// accepted.
void WriteBinaryRows(const std::vector<ColumnInfo>& columns, const std::vector<SourceLine>& rows, BinaryWriter& out) {
    out.WriteInt32(static_cast<int32_t>(rows.size()));
    for (const auto& row : rows) {
        auto cells = table_detail::SplitCells(row.text);
        for (size_t c = 0; c < columns.size(); ++c) {
            if (columns[c].kind == CellKind::Text) {
                out.WriteString(cells[c]);
            } else if (columns[c].kind == CellKind::Float) {
                float value = 0.0f;
                table_detail::ParseCell(cells[c], value);
                // Floats travel as their raw bits in an int32: 1.0 is written as 1065353216
                // (0x3F800000), so no precision is lost.
                out.WriteInt32(std::bit_cast<int32_t>(value));
            } else {
                int32_t value = 0;
                table_detail::ParseCell(cells[c], value);
                out.WriteInt32(value);
            }
        }
    }
}

}  // namespace

CompiledTable TableSource::CompileTable(std::string_view tableName, std::string_view source, std::string_view file) {
    CompiledTable out;
    auto reader = TableCatalog::NewReader(tableName);
    if (!reader) {
        out.errors.push_back(Located(file, 0, fmt::format("'{}' is no table of the game", tableName)));
        return out;
    }
    auto lines = DataLines(source);
    auto columns = reader->Columns();
    std::string header;
    // Columns Id and Name give "Id^Name". The comparison below is exact, so order, case and
    // spacing in the source must match.
    for (const auto& column : columns) header += (header.empty() ? "" : "^") + std::string(column.name);
    if (lines.empty() || lines.front().text != header) {
        size_t at = lines.empty() ? 1 : lines.front().number;
        out.errors.push_back(Located(file, at, "the header row should be " + header));
        return out;
    }
    // The check above has returned on an empty list, so there is a header to skip.
    std::vector<SourceLine> rows(lines.begin() + 1, lines.end());
    std::string text;
    for (const auto& row : rows) {
        text.append(row.text);
        text.push_back('\n');
    }
    // The game's own reader decides what a good row is; its complaint is moved to the source line.
    std::vector<std::string> complaints;
    {
        // The sink lives just for this block, so that it collects the errors logged during Read
        // and no others.
        ScopedLogSink sink([&](LogLevel level, std::string_view message) {
            if (level == LogLevel::Error) complaints.emplace_back(message);
        });
        reader->Read(std::string_view(text));
    }
    if (reader->Count() < rows.size()) {
        const auto& bad = rows[reader->Count()];
        out.errors.push_back(
            Located(file, bad.number, complaints.empty() ? "the row cannot be read" : complaints.back()));
        return out;
    }
    if (reader->Form() == TableForm::Text) {
        out.bytes = std::move(text);
        return out;
    }
    BinaryWriter writer;
    WriteBinaryRows(columns, rows, writer);
    out.bytes = std::move(writer.bytes);
    return out;
}

CompiledTable TableSource::CompileLanguage(std::string_view source, std::string_view file) {
    CompiledTable out;
    std::vector<std::pair<std::string, std::string>> texts;
    std::unordered_set<std::string> ids;
    for (const auto& line : DataLines(source)) {
        // The first '=' splits the line, so "a = b = c" gives id "a" and text "b = c". A line
        // without '=' and one with nothing before it both end up with an empty id and are refused;
        // an empty text is allowed.
        size_t equals = line.text.find('=');
        std::string id = equals == std::string_view::npos ? std::string() : Trim(line.text.substr(0, equals));
        if (id.empty()) {
            out.errors.push_back(Located(file, line.number, "a text line reads \"id = text\""));
            continue;
        }
        if (!ids.insert(id).second) {
            out.errors.push_back(Located(file, line.number, fmt::format("the text id {} is already given", id)));
            continue;
        }
        texts.emplace_back(std::move(id), Trim(line.text.substr(equals + 1)));
    }
    // Bad lines are skipped and not fatal above, so one run reports them all; a single error is
    // enough to withhold the bytes.
    if (!out.Ok()) return out;
    BinaryWriter writer;
    writer.WriteInt32(static_cast<int32_t>(texts.size()));
    for (const auto& [id, text] : texts) {
        writer.WriteString(id);
        writer.WriteString(text);
    }
    out.bytes = std::move(writer.bytes);
    return out;
}

}  // namespace vr

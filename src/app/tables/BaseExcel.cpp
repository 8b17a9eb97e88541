/*
 * Converts table data between raw bytes or text and typed values. The binary side stores integers
 * low byte first and strings behind a variable-length size, and its reader answers nullopt when
 * the bytes left don't hold the value. On the text side, lines are cut into cells at "^", and
 * ParseCell converts a cell to the type of its output argument.
 */
#include "app/tables/BaseExcel.h"

#include "core/StrU.h"
#include "engine/base/Log.h"

namespace vr {

std::optional<int32_t> BinaryReader::ReadInt32() {
    if (Remaining() < 4) return std::nullopt;
    uint32_t value = 0;
    // Goes through uint8_t because a plain char may be signed, and a byte of 0x80 or more would
    // then fill the higher bits with ones. The bytes 2C 01 00 00 give 44 + 256 = 300.
    for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes_[at_ + i])) << (8 * i);
    at_ += 4;
    return static_cast<int32_t>(value);
}

// The low seven bits come first, and a set top bit means another byte follows: AC 02 is 44 + (2 <<
// 7) = 300. A failure here leaves the position advanced; ReadString puts it back.
std::optional<uint32_t> BinaryReader::ReadLength() {
    // At most five groups of seven bits make a 32-bit length.
    constexpr int kMaxGroups = 5;
    uint32_t value = 0;
    for (int group = 0; group < kMaxGroups; ++group) {
        if (Remaining() == 0) return std::nullopt;
        auto byte = static_cast<uint8_t>(bytes_[at_++]);
        value |= static_cast<uint32_t>(byte & 0x7f) << (7 * group);
        if ((byte & 0x80) == 0) return value;
    }
    return std::nullopt;
}

std::optional<std::string> BinaryReader::ReadString() {
    size_t start = at_;
    auto length = ReadLength();
    // Checked against what remains after the prefix, before the text is copied, so a damaged
    // length can't read past the end.
    if (!length || *length > Remaining()) {
        at_ = start;
        return std::nullopt;
    }
    std::string text(bytes_.substr(at_, *length));
    at_ += *length;
    return text;
}

void BinaryWriter::WriteInt32(int32_t value) {
    auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((bits >> (8 * i)) & 0xff));
}

void BinaryWriter::WriteString(std::string_view text) {
    auto length = static_cast<uint32_t>(text.size());
    // Tests at the end so that an empty text still writes its one zero length byte.
    do {
        auto byte = static_cast<uint8_t>(length & 0x7f);
        length >>= 7;
        if (length != 0) byte |= 0x80;
        bytes.push_back(static_cast<char>(byte));
    } while (length != 0);
    bytes.append(text);
}

namespace table_detail {

// Blank lines inside the text are kept, but a final line break adds none: "a\n\nb\n" gives "a", ""
// and "b". The views point into the text, which must outlive them.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// Gives one cell more than there are separators, so "a^^" has three and an empty line has one
// empty cell.
std::vector<std::string_view> SplitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    size_t start = 0;
    for (size_t at = line.find('^'); at != std::string_view::npos; at = line.find('^', start)) {
        cells.push_back(line.substr(start, at - start));
        start = at + 1;
    }
    cells.push_back(line.substr(start));
    return cells;
}

// An empty cell counts as 0, not as an error; on failure the output keeps its old value.
bool ParseCell(std::string_view cell, int32_t& out) {
    if (cell.empty()) {
        out = 0;
        return true;
    }
    auto value = StrU::TryParseInt(cell);
    if (!value) return false;
    out = *value;
    return true;
}

bool ParseCell(std::string_view cell, float& out) {
    if (cell.empty()) {
        out = 0.0f;
        return true;
    }
    // A "," before the point groups thousands, as spreadsheets write them.
    std::string cleaned;
    size_t point = cell.find('.');
    // "1,234.5" becomes "1234.5". With no point every comma goes, so "1,234" reads as 1234; a
    // comma after the point stays for the parser to judge.
    for (size_t i = 0; i < cell.size(); ++i)
        if (cell[i] != ',' || (point != std::string_view::npos && i > point)) cleaned.push_back(cell[i]);
    auto value = StrU::TryParseFloat(cleaned);
    if (!value) return false;
    out = *value;
    return true;
}

bool ParseCell(std::string_view cell, std::string& out) {
    out = std::string(cell);
    return true;
}

std::string KeyText(int32_t value) { return std::to_string(value); }

void LogParseError(std::string_view reader, size_t row, size_t column, std::string_view cell, std::string_view why) {
    Log::Error("ParseErro, file:{}, row:{},col:{}, str:{}", reader, row, column, cell);
    Log::Error("{}: {}", reader, why);
}

void LogBinaryError(std::string_view reader, std::string_view what) { Log::Error("{}: {}", reader, what); }

}  // namespace table_detail
}  // namespace vr

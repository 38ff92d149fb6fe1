/*
 * Reads CSV text in two passes, first joining lines and then fields that a quoted part had split.
 * Both passes track whether the number of double quotes so far is odd, which means that a quote is
 * still open. `takeCsvRecords` builds on `readCsv`, while `unwrapCsvField` is left to the caller,
 * since fields keep their quotes.
 */
#include "common/campaign/CsvTable.h"

#include "debug/Debug.h"
#include "utils/StringUtil.h"

#include <algorithm>
#include <fmt/format.h>

namespace ks::common {
namespace {

constexpr size_t REQUIRED_FIELDS = 3;

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view PADDING = " \t\r\n,";
    const size_t first = text.find_first_not_of(PADDING);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(PADDING) + 1 - first);
}

bool hasOddQuotes(std::string_view text) {
    return std::ranges::count(text, '"') % 2 == 1;
}

CsvRecord fieldsOf(std::string_view line) {
    CsvRecord fields;
    bool quoted = false;
    for (const std::string& piece : utils::StringUtil::split(line, ',')) {
        // For a,"b,c",d the pieces "b and c" become one field again, making three. `quoted` can be
        // true only after a piece has been added, so `back()` has a field to extend.
        if (quoted)
            fields.back().append(",").append(piece);
        else
            fields.emplace_back(trimmed(piece));
        quoted ^= hasOddQuotes(piece);
    }
    return fields;
}

} // namespace

std::vector<CsvRecord> readCsv(std::string_view text) {
    std::vector<std::string> lines;
    bool quoted = false;
    for (const std::string& piece : utils::StringUtil::split(text, '\n')) {
        (quoted ? lines.back() : lines.emplace_back()) += piece;
        quoted ^= hasOddQuotes(piece);
    }
    std::vector<CsvRecord> records;
    for (const std::string& line : lines)
        if (!trimmed(line).empty())
            records.push_back(fieldsOf(line));
    return records;
}

std::string unwrapCsvField(std::string_view field) {
    std::string text;
    for (size_t index = 0; index < field.size(); index += field.substr(index, 2) == "\"\"" ? 2 : 1)
        text += field[index];
    // Since pairs are merged first, "say ""hi""" ends as say "hi". An empty quoted field is down
    // to one quote here; its length minus 2 wraps round, `substr` clamps it, and the result is
    // empty.
    return text.starts_with('"') ? text.substr(1, text.size() - 2) : text;
}

void takeCsvRecords(std::string_view text, size_t first, size_t end,
                    const std::function<void(const CsvRecord&)>& take) {
    const std::vector<CsvRecord> records = readCsv(text);
    // An `end` beyond the table is cut to its size. Records handed over before a short one stay
    // taken.
    for (size_t index = first; index < std::min(end, records.size()); ++index) {
        if (records[index].size() < REQUIRED_FIELDS)
            return debug::Debug::error("Failed to load csv class", text,
                                       fmt::format("Record {} has too few fields.", index + 1));
        take(records[index]);
    }
}

} // namespace ks::common

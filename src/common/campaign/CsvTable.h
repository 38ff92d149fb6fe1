#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The CSV dialect of the level, map and treasure tables.
namespace ks::common {

using CsvRecord = std::vector<std::string>;

/// Splits at line feeds and commas outside double quotes. The quotes stay in the fields, line breaks inside them
/// are lost, and records of nothing but blanks and commas are dropped.
std::vector<CsvRecord> readCsv(std::string_view text);

/// Undoubles the quotes of a field and, if it then starts with one, drops its first and last character.
std::string unwrapCsvField(std::string_view field);

/// Hands over the records from index `first` up to, but not including, `end`. One with fewer than three fields is
/// logged as an error and ends the table.
void takeCsvRecords(std::string_view text, size_t first, size_t end, const std::function<void(const CsvRecord&)>& take);

} // namespace ks::common

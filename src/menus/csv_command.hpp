// `tolvar --csv weekly DATE` and `tolvar --csv season`: the figures of the
// weekly summary and of the year-to-date printout as comma-separated values
// for a spreadsheet, on standard output, without a terminal. The pool's
// files are only read.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace tolvar {

class Report;

// The weekly results of the day `dateName` (code page 437, any case) in
// `dir`: a header row, then one row per participant's sheet in file order.
// False, with one line saying why in `error` (code page 437), when there is
// no such day, a game of it has no scores or a record is damaged; `out` is
// then to be thrown away.
bool WeeklyCsv(const std::filesystem::path& dir, std::string_view dateName, Report& out, std::string& error);

// The season totals of every active participant of players.fb in `dir`: a
// header row, then one row per active participant in file order.
bool SeasonCsv(const std::filesystem::path& dir, Report& out, std::string& error);

// One CSV field as RFC 4180 quotes it, from code page 437 text to UTF-8,
// with the blanks at both ends dropped. A field a spreadsheet would take
// as a formula (one starting with =, +, - or @) gets a leading apostrophe.
std::string CsvField(std::string_view cp437Text);

// Runs `--csv KIND [DATE]` for the pool in `dir`, with the DATE as typed in
// the shell (UTF-8): the whole table on `out` and status 0, or one line on
// `err` (UTF-8), nothing on `out` and status 2.
int RunCsvCommand(const std::filesystem::path& dir, std::string_view kind, std::string_view dateName,
                  std::FILE* out, std::FILE* err);

}  // namespace tolvar

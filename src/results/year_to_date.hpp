// The year-to-date printout: every participant's season totals with their
// hit ratios, in the page format of the weekly summary.
#pragma once

#include "results/weekly_calculation.hpp"

namespace tolvar {
class Program;
struct ParticipantRecord;

// A participant's eight season totals as the printout counts them.
SummaryCounts SeasonTotals(const ParticipantRecord& record);

// Prints every record of the participant file, deleted ones included, in
// file order. A missing file is created empty. Called by CalculateResults,
// which has set ReportPageNumber and ReportLineCount for page 1.
void PrintYearToDate(Program& program);
}  // namespace tolvar

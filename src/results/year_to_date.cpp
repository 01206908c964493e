#include "results/year_to_date.hpp"

#include <string>

#include "pool/participant_file.hpp"
#include "pool/participant_record.hpp"
#include "pool/program.hpp"
#include "pool/title.hpp"
#include "results/weekly_calculation.hpp"
#include "screen/prompts.hpp"
#include "screen/report.hpp"
#include "screen/work_message.hpp"

namespace tolvar {

SummaryCounts SeasonTotals(const ParticipantRecord& r) {
  SummaryCounts c;
  c.CollegeSpreadHits = r.CollegeSpreadHits.Get();
  c.CollegeSpreadMisses = r.CollegeSpreadMisses.Get();
  c.CollegeAbsoluteHits = r.CollegeAbsoluteHits.Get();
  c.CollegeAbsoluteMisses = r.CollegeAbsoluteMisses.Get();
  c.ProSpreadHits = r.ProSpreadHits.Get();
  c.ProSpreadMisses = r.ProSpreadMisses.Get();
  c.ProAbsoluteHits = r.ProAbsoluteHits.Get();
  c.ProAbsoluteMisses = r.ProAbsoluteMisses.Get();
  return c;
}

namespace {

// Appends a block for every record of the open participant file. False when
// a record could not be read or is damaged (shown).
bool AppendYearToDateBlocks(Program& program, Report& report) {
  const long count = ParticipantCount(program);
  WorkMessage work(program, "Printing the year-to-date totals ...", count, "participants");
  for (long r = 0; r < count; ++r) {
    work.Progress(r);
    if (!ReadParticipant(program, r)) return false;
    const ParticipantRecord& record = program.RecordBuffer;
    if (!IsParticipantSound(record)) {
      work.Close();
      ShowProblem(program, {"Record " + std::to_string(r) + " of the participant file",
                            "is damaged or was not written by TOLVAR.", "Nothing was printed."});
      return false;
    }
    if (program.ReportLineCount > kSummaryLastBlockStart) PrintResultsHeader(program, report, SummaryKind::YearToDate);
    AppendSummaryBlock(report, record.LastName.View(), record.FirstName.View(), SeasonTotals(record));
    program.ReportLineCount += 3;
  }
  return true;
}

}  // namespace

void PrintYearToDate(Program& program) {
  DrawTitle(program);
  WriteAt(program, 21, 5, "YTD PRINTOUT of WINS and LOSSES");
  // One spelling of the file name throughout, so that a missing file is
  // created under the name every other section opens.
  OpenParticipantFile(program, kParticipantFileName);
  if (!program.FoundFlag) return;
  Report report;
  const bool complete = AppendYearToDateBlocks(program, report);
  // Only read: a failed close loses nothing of the report.
  CloseParticipantFile(program);
  if (!complete) return;
  report += "\f\n";
  PrintReport(program, report);
}

}  // namespace tolvar

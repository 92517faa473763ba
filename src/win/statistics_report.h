#pragma once
// The statistics command: one record per picture of a mode's subfolder, written into the
// report "Result<subfolder>.txt" in that subfolder.

#include "core/statistics_record.h"

#include <string>

namespace win {

// The subfolder of the results folder that a statistics button reads: tag 0 gives "5000",
// tag 1 "2500".
std::string StatisticsSubfolder(int tag);

// Resets the counters, then reads every "*.bmp" entry of the subfolder in the order the
// file system lists them (hidden, system and read-only files and folders included) and
// writes its record. The report is created afresh for the first picture and appended to
// for each later one, with CR LF before the record, and closed after every record, so the
// records written stay when a later picture fails. No picture, or no subfolder: the report
// is not touched. A picture that cannot be loaded, or a report that cannot be written,
// ends the command with a std::runtime_error naming the file.
void WriteStatisticsReport(const std::string& saveDir, int tag, ClassCounters& counters);

} // namespace win

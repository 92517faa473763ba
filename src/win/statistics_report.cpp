#include "win/statistics_report.h"

#include "core/text_utils.h"
#include "win/file_search.h"
#include "win/picture_file.h"
#include "win/text_file.h"

#include <cassert>

namespace win {

std::string StatisticsSubfolder(int tag) {
    assert(tag == 0 || tag == 1);
    return tag == 0 ? "5000" : "2500";
}

void WriteStatisticsReport(const std::string& saveDir, int tag, ClassCounters& counters) {
    counters = ClassCounters{};
    const std::string subfolder = StatisticsSubfolder(tag);
    const std::string folder = AddBackslash(AddBackslash(saveDir) + subfolder);
    const std::string report = folder + "Result" + subfolder + ".txt";

    bool first = true;
    for (FileSearch search(folder + "*.bmp"); search.Found(); search.Next()) {
        const std::string name = search.Entry().name;
        const Image picture = LoadPicture(folder + name);
        const std::string record = StatisticsRecord(picture, name, counters);
        if (first)
            RewriteTextFile(report, record);
        else
            AppendTextFile(report, "\r\n" + record);
        first = false;
    }
}

} // namespace win

// Times the statistics command over a full subfolder: one picture per hero name and one
// named ошибка.bmp, 37 in all, as runs leave it. Prints the figures in milliseconds.

#include "core/hero_table.h"
#include "support/scratch_folder.h"
#include "support/troop_picture.h"
#include "win/statistics_report.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

namespace {

constexpr int kRuns = 50;

double Milliseconds(LONGLONG ticks) {
    LARGE_INTEGER frequency;
    ::QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(ticks) / static_cast<double>(frequency.QuadPart);
}

std::vector<std::string> FillSubfolder(const std::string& subfolder) {
    const std::array<Color, 5> classes{testing_support::kSorceressColor, testing_support::kBarbarianColor,
                                       testing_support::kKnightColor, testing_support::kWarlockColor,
                                       testing_support::kNoClassColor};
    std::vector<std::string> names;
    for (const THeroColors& hero : HeroTable)
        names.emplace_back(std::string(hero.Name) + ".bmp");
    names.emplace_back(std::string(kUnknownHeroName) + ".bmp");
    for (std::size_t i = 0; i < names.size(); ++i)
        testing_support::WriteBytes(subfolder + names[i],
                                    testing_support::TroopPictureFile(classes[i % classes.size()],
                                                                      static_cast<int>(i * 7 % 100),
                                                                      static_cast<int>(i % 10)));
    return names;
}

std::size_t LineCount(const std::string& text) {
    return text.empty() ? 0 : static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
}

} // namespace

int main() {
    testing_support::ScratchFolder folder;
    const std::string subfolder = folder / "5000\\";
    ::CreateDirectoryA(subfolder.c_str(), nullptr);
    const std::size_t pictures = FillSubfolder(subfolder).size();

    ClassCounters counters;
    std::vector<double> times;
    try {
        win::WriteStatisticsReport(folder.Path(), 0, counters); // warm the file cache
        for (int run = 0; run < kRuns; ++run) {
            LARGE_INTEGER start, end;
            ::QueryPerformanceCounter(&start);
            win::WriteStatisticsReport(folder.Path(), 0, counters);
            ::QueryPerformanceCounter(&end);
            times.push_back(Milliseconds(end.QuadPart - start.QuadPart));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "statistics command failed: %s\n", error.what());
        return 1;
    }
    const auto report = testing_support::ReadBytes(subfolder + "Result5000.txt");
    if (!report || LineCount(*report) != pictures) {
        std::fprintf(stderr, "the report does not hold %zu records\n", pictures);
        return 1;
    }

    std::sort(times.begin(), times.end());
    const double mean = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
    const double median = (times[(times.size() - 1) / 2] + times[times.size() / 2]) / 2;
    const double p90 = times[times.size() * 9 / 10];
    std::printf("statistics command, %zu pictures, %d runs\n", pictures, kRuns);
    std::printf("  median %.2f ms  mean %.2f ms  min %.2f ms  90%% %.2f ms  max %.2f ms\n", median, mean,
                times.front(), p90, times.back());
    std::printf("  median per picture %.3f ms (target: median under 30 ms)\n",
                median / static_cast<double>(pictures));
    return 0;
}

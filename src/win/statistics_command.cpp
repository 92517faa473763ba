// The statistics command: one report per subfolder over the pictures filed so far.

#include "win/main_window.h"
#include "win/statistics_report.h"

void TfMain::aStatExecute(int tag) {
    ClassCounters counters;
    try {
        win::WriteStatisticsReport(FSaveDir, tag, counters);
    } catch (...) {
        StoreClassCounters(counters);
        throw;
    }
    StoreClassCounters(counters);
    sbMain.SetPanelText(1, "Статистика рассчитана.");
}

void TfMain::StoreClassCounters(const ClassCounters& counters) {
    FSorceressCount = counters.sorceress;
    FBarbarianCount = counters.barbarian;
    FKnightCount = counters.knight;
    FWarlockCount = counters.warlock;
}

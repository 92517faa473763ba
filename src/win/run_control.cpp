// The run: the dig command, the progress animation and the stop key.

#include "win/main_window.h"

void TfMain::aGoExecute(int) {}

void TfMain::tiMainTimer() {}

void TfMain::aStopExecute() {
    FRunning = false;
}

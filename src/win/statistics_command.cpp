// The statistics command.

#include "win/main_window.h"

void TfMain::aStatExecute(int) {}

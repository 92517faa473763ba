#pragma once
// The main window. (Placeholder until its controls are built.)

#include "win/window.h"

class TfMain : public win::Window {
public:
    TfMain();

private:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

extern TfMain* fMain;

#pragma once
// The about box. (Placeholder until its layout is built.)

#include "win/window.h"

class TfAbout : public win::Window {
public:
    TfAbout();
    void ShowModal();

private:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

extern TfAbout* fAbout;

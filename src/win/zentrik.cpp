// The program's main block: application start-up, the two windows, the message loop.

#include "win/about_window.h"
#include "win/app.h"
#include "win/main_window.h"

#include <memory>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    app::Initialize();
    app::SetTitle("Zentrik");

    auto mainWindow = std::make_unique<TfMain>();
    fMain = mainWindow.get();
    auto aboutBox = std::make_unique<TfAbout>();
    fAbout = aboutBox.get();

    return app::Run();
}

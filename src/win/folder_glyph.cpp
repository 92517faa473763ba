#include "win/folder_glyph.h"

#include "win/app.h"
#include "win/handles.h"

void DrawBrowseButton(HDC dc, RECT bounds, bool pushed) {
    ::DrawFrameControl(dc, &bounds, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));

    // A 12 x 9 folder (at 96 DPI) in the middle of the face, moved down and right when pushed.
    const int width = app::Scale(12);
    const int height = app::Scale(9);
    const int shift = pushed ? 1 : 0;
    const int left = (bounds.left + bounds.right - width) / 2 + shift;
    const int top = (bounds.top + bounds.bottom - height) / 2 + shift;
    const int tab = app::Scale(2);
    const POINT outline[] = {
        {left, top + tab},           {left + app::Scale(1), top},
        {left + app::Scale(5), top}, {left + app::Scale(6), top + tab},
        {left + width, top + tab},   {left + width, top + height},
        {left, top + height},
    };

    const win::GdiObject<HPEN> pen(::CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNTEXT)));
    const win::GdiObject<HBRUSH> brush(::CreateSolidBrush(RGB(0xFF, 0xD8, 0x50)));
    const win::SelectGuard usePen(dc, pen.Get());
    const win::SelectGuard useBrush(dc, brush.Get());
    ::Polygon(dc, outline, static_cast<int>(std::size(outline)));
}

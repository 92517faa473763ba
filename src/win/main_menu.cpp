#include "win/main_menu.h"

#include <cassert>
#include <iterator>

namespace {

struct SpeedItem {
    UINT id;
    const char* caption;
    std::uint8_t tag;
};

constexpr SpeedItem kSpeedItems[] = {
    {kUltraFastItem, "Сверх быстрая", 1},
    {kFastItem, "Быстрая", 2},
    {kNormalItem, "Средняя", 4},
    {kSlowItem, "Медленная", 8},
};

// Настройки / Скорость: the popup of the speed items.
HMENU SpeedMenu(HMENU bar) {
    return ::GetSubMenu(::GetSubMenu(bar, 1), 0);
}

HMENU Popup(HMENU parent, const char* caption) {
    HMENU popup = ::CreatePopupMenu();
    ::AppendMenuA(parent, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popup), caption);
    return popup;
}

void AppendRadioItem(HMENU menu, UINT id, const char* caption) {
    MENUITEMINFOA item{sizeof item};
    item.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING;
    item.fType = MFT_STRING | MFT_RADIOCHECK;
    item.wID = id;
    item.dwTypeData = const_cast<char*>(caption);
    ::InsertMenuItemA(menu, ::GetMenuItemCount(menu), TRUE, &item);
}

} // namespace

HMENU CreateMainMenu() {
    HMENU bar = ::CreateMenu();

    HMENU file = Popup(bar, "Файл");
    ::AppendMenuA(file, MF_STRING, kExitCommand, "Выход\tAlt+F4");

    HMENU options = Popup(bar, "Настройки");
    HMENU speed = Popup(options, "Скорость");
    for (const SpeedItem& item : kSpeedItems)
        AppendRadioItem(speed, item.id, item.caption);
    ::CheckMenuRadioItem(speed, kUltraFastItem, kSlowItem, kFastItem, MF_BYCOMMAND);

    HMENU help = Popup(bar, "Помощь");
    ::AppendMenuA(help, MF_STRING, kAboutCommand, "О программе\tF1");
    return bar;
}

bool IsSpeedItem(UINT command) {
    return command >= kUltraFastItem && command <= kSlowItem;
}

std::uint8_t SpeedItemTag(UINT item) {
    assert(IsSpeedItem(item));
    return kSpeedItems[item - kUltraFastItem].tag;
}

bool IsSpeedItemChecked(HMENU bar, UINT item) {
    return (::GetMenuState(SpeedMenu(bar), item, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

void ToggleSpeedItem(HMENU bar, UINT item) {
    HMENU speed = SpeedMenu(bar);
    if (IsSpeedItemChecked(bar, item))
        ::CheckMenuItem(speed, item, MF_BYCOMMAND | MF_UNCHECKED);
    else
        ::CheckMenuRadioItem(speed, kUltraFastItem, kSlowItem, item, MF_BYCOMMAND);
}

win::AcceleratorTable CreateMainShortcuts() {
    ACCEL shortcuts[] = {
        {FVIRTKEY | FALT, VK_F4, kExitCommand},
        {FVIRTKEY, VK_F1, kAboutCommand},
        {FVIRTKEY, 'Q', kStopCommand}, // no Shift, Ctrl or Alt: Shift+Q still types a Q
    };
    return win::AcceleratorTable(
        ::CreateAcceleratorTableA(shortcuts, static_cast<int>(std::size(shortcuts))));
}

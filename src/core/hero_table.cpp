#include "core/hero_table.h"

#include <optional>

// clang-format off
const std::array<THeroColors, HeroCount> HeroTable{{
    {"Лорд Хаарт", "$00640000", "$002C2CC0"},
    {"Тиро", "$00640000", "$00080808"},
    {"Лорд Килбурн", "$00443C18", "$00208028"},
    {"Эктор", "$00F06054", "$00085C0C"},
    {"Актириус", "$00000048", "$00A82018"},
    {"Амброзий", "$00800804", "$00202020"},
    {"Максимус", "$00800804", "$00848484"},
    {"Сэр Галлант", "$00244C7C", "$00646464"},
    {"Димитрий", "$00003000", "$00080878"},
    {"Атлас", "$00080878", "$005C84C0"},
    {"Антоний", "$00C4382C", "$003C3414"},
    {"Тсабу", "$003C3414", "$003C3414"},
    {"Эргон", "$00640000", "$00D4483C"},
    {"Джоджош", "$002C9038", "$0004046C"},
    {"Келзен", "$00181818", "$00244C7C"},
    {"Йог", "$00941C58", "$00B8B070"},
    {"Крег Хаг", "clBlack", "$00000048"},
    {"Сундакс", "$00FC7060", "$000C243C"},
    {"Луна", "$00300018", "$00080878"},
    {"Троян", "$00FCC4A0", "$000090C0"},
    {"Ариэль", "$00003000", "$000C6414"},
    {"Ребекка", "$00000048", "$00101090"},
    {"Астра", "$008C8448", "clBlack"},
    {"Ватавна", "$007C743C", "$003C3414"},
    {"Наташа", "$004C441C", "$003C3C3C"},
    {"Карлавн", "$00B42C24", "$00FC7060"},
    {"Гем", "$00FC7C68", "$000C2840"},
    {"Расмонт", "$00004004", "$00A02464"},
    {"Фалагар", "$003C3414", "$000084B8"},
    {"Кродо", "$0004046C", "$00004004"},
    {"Арий", "$007C1048", "$002424B4"},
    {"Кастор", "$0088CCFC", "$00003000"},
    {"Агар", "$00F49CCC", "$00143050"},
    {"Сандро", "$00101090", "$00181818"},
    {"Барок", "$003C3C3C", "$00300018"},
    {"Виспер", "$00646464", "$00000048"},
}};
// clang-format on

const std::string_view kUnknownHeroName = "ошибка";

std::string RecognizeHero(const Image& picture) {
    const std::string color1 = ColorToString(picture.Pixel(ProbePoint1.x, ProbePoint1.y));
    std::optional<std::string> color2; // read only once a row's first colour has matched
    for (const THeroColors& row : HeroTable) {
        if (color1 != row.Color1)
            continue;
        if (!color2)
            color2 = ColorToString(picture.Pixel(ProbePoint2.x, ProbePoint2.y));
        if (*color2 == row.Color2)
            return std::string(row.Name);
    }
    return std::string(kUnknownHeroName);
}

// Whole runs of Zentrik against the stand-in game, driven from outside as a user would:
// what the game receives, what lands in the results folder, and the statistics reports.

#include "dig_fixture.h"

namespace {

using namespace dig_e2e;

TEST_F(DigEndToEnd, Mode0FilesEachHerosPictureAndSaveAndReportsThem) {
    const std::vector<HeroRow> rows = {
        {"Сандро", 0x00101090, 0x00181818, 0x00C4382C, 15, 4},
        {"ошибка", 0x00123456, 0x00654321, 0x00ABCDEF, 21, 9}, // no hero, no class
        {"Лорд Хаарт", 0x00640000, 0x002C2CC0, 0x00C4382C, 7, 0},
    };
    ASSERT_NO_FATAL_FAILURE(Start("SAVE1.GM1", rows));
    // A folder that is not there yet, parents and all.
    const std::string results = folder->Path("Итоги\\Раскопки 1");
    const ZentrikWindow window = zentrik->Window();
    window.SetResultsFolder(results);
    window.SetCastleNumber(2);

    ASSERT_NO_FATAL_FAILURE(Dig(0, 3));
    zentrik->Screenshot("dig_5000.bmp");

    ExpectGameReceived({{{0, ".GM1", 0, 2}, 3}});
    ExpectSaveUntouched({"SAVE1.GM1"});
    const std::string dir5000 = results + "\\5000\\";
    EXPECT_EQ(EntryNames(dir5000),
              (std::set<std::string>{"Сандро.bmp", "Сандро5000.GM1", "ошибка.bmp", "ошибка5000.GM1",
                                     "Лорд Хаарт.bmp", "Лорд Хаарт5000.GM1"}));
    EXPECT_EQ(EntryNames(results + "\\2500"), std::set<std::string>{});
    EXPECT_NE(::GetFileAttributesA((results + "\\2500").c_str()), INVALID_FILE_ATTRIBUTES);
    for (const HeroRow& row : rows) {
        ExpectPicture(dir5000 + row.name + ".bmp", row);
        ExpectSaveCopy(dir5000 + row.name + "5000.GM1");
    }

    ExpectReport(0, dir5000, rows);
}

// Both save kinds: a campaign save and a standard one, whose extension the script and the
// filed copies follow.
class DigEachSaveKind : public DigEndToEnd, public ::testing::WithParamInterface<const char*> {};

TEST_P(DigEachSaveKind, Mode1KeepsOnlyHeroesThatMode0FiledAsCopiesOfTheirPictures) {
    const std::vector<HeroRow> rows = {
        {"Сундакс", 0x00FC7060, 0x000C243C, 0x00FC7060, 48, 2},
        {"Крег Хаг", 0x00000000, 0x00000048, 0x002C9038, 10, 5},
        {"Тсабу", 0x003C3414, 0x003C3414, 0x00F06054, 99, 9}, // met in mode 1 only
    };
    const std::string saveName = GetParam();
    const std::string ext = saveName.substr(saveName.size() - 4);
    ASSERT_NO_FATAL_FAILURE(Start(saveName, rows));
    const ZentrikWindow window = zentrik->Window();
    window.SetHero(1);
    // Results go to the default folder, Games\tmp.
    const std::string dir5000 = folder->Games() + "tmp\\5000\\";
    const std::string dir2500 = folder->Games() + "tmp\\2500\\";

    // Two attempts in mode 0 file the first two rows.
    ASSERT_NO_FATAL_FAILURE(Dig(0, 2));
    EXPECT_EQ(EntryNames(dir5000), (std::set<std::string>{"Сундакс.bmp", "Сундакс5000" + ext, "Крег Хаг.bmp",
                                                          "Крег Хаг5000" + ext}));
    std::map<std::string, std::optional<std::string>> filed5000;
    for (const std::string& name : EntryNames(dir5000))
        filed5000[name] = ReadBytes(dir5000 + name);
    // What an earlier mode-1 attempt left of the hero who is not in 5000.
    WriteBytes(dir2500 + "Тсабу.bmp", "an earlier picture");
    WriteBytes(dir2500 + "Тсабу2500" + ext, "an earlier save copy");

    // Three in mode 1 meet the third row, then the first two again.
    ASSERT_NO_FATAL_FAILURE(Dig(1, 3));
    zentrik->Screenshot("dig_2500" + ext + ".bmp");

    ExpectGameReceived({{{0, ext, 1, 1}, 2}, {{1, ext, 1, 1}, 3}});
    ExpectSaveUntouched({saveName, "tmp"});
    EXPECT_EQ(EntryNames(dir2500), (std::set<std::string>{"Сундакс.bmp", "Сундакс2500" + ext, "Крег Хаг.bmp",
                                                          "Крег Хаг2500" + ext}));
    for (const HeroRow& row : {rows[0], rows[1]}) {
        const std::string name = row.name;
        EXPECT_EQ(ReadBytes(dir2500 + name + ".bmp"), ReadBytes(dir5000 + name + ".bmp")) << name;
        ExpectPicture(dir5000 + name + ".bmp", row);
        ExpectSaveCopy(dir2500 + name + "2500" + ext);
        ExpectSaveCopy(dir5000 + name + "5000" + ext);
    }
    for (const auto& [name, bytes] : filed5000)
        EXPECT_EQ(ReadBytes(dir5000 + name), bytes) << "mode 1 changed " << name << " in 5000";

    ExpectReport(1, dir2500, rows);
}

INSTANTIATE_TEST_SUITE_P(Saves, DigEachSaveKind, ::testing::Values("Кампания.CGM", "Поход.GM1"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).ends_with(".CGM") ? "Campaign" : "Standard";
                         });

TEST_F(DigEndToEnd, WithoutTheGameDigSaysSoAndMakesNoFolder) {
    ASSERT_NO_FATAL_FAILURE(Start("SAVE1.GM1", {}));
    const std::string results = folder->Path("Results");
    const ZentrikWindow window = zentrik->Window();
    window.SetResultsFolder(results);

    std::string box;
    EXPECT_FALSE(window.Dig(0, 10000, &box));
    EXPECT_EQ(box, "Окно героев не найдено.");
    HWND messageBox = WaitForWindow(zentrik->Id(), "#32770", "Zentrik", 1000);
    ASSERT_NE(messageBox, nullptr);
    EXPECT_EQ(::GetFileAttributesA(results.c_str()), INVALID_FILE_ATTRIBUTES);
    ExpectSaveUntouched({"SAVE1.GM1"});

    ::PostMessageA(messageBox, WM_COMMAND, IDOK, 0);
    for (DWORD start = ::GetTickCount(); ::IsWindow(messageBox) && ::GetTickCount() - start < 5000;)
        ::Sleep(20);
    EXPECT_FALSE(::IsWindow(messageBox));
    EXPECT_EQ(window.PanelText(0), "");
    EXPECT_EQ(window.PanelText(1), "");
    EXPECT_EQ(::GetFileAttributesA(results.c_str()), INVALID_FILE_ATTRIBUTES);
}

} // namespace

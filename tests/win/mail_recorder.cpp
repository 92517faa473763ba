// Stands in for a mail client: writes the one argument after the output file's name to that
// file, byte for byte, and renames it into place only when it is complete. A windows program,
// so that no console window takes the foreground from the test.

#include <windows.h>

#include <cstdlib>
#include <fstream>
#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    const int argc = __argc;
    char** argv = __argv;
    if (argc != 3)
        return 2;
    const std::string target = argv[1];
    const std::string partial = target + ".part";
    {
        std::ofstream out(partial, std::ios::binary);
        out << argv[2];
        if (!out)
            return 1;
    }
    return ::MoveFileExA(partial.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}

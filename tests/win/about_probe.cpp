// Built several times, each with another version resource (or none): creates the about box
// and writes the text of each of its labels, one "identifier=text" line each, to the file
// named on its command line. A message box would keep it from ending.

#include "about_test_support.h"
#include "win/app.h"

#include <fstream>

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    app::Initialize();
    app::SetTitle("Zentrik");
    TfAbout box;
    std::ofstream out(argv[1], std::ios::binary);
    for (int id : {about_ids::laProductName, about_ids::laVersion, about_ids::laFileVersion,
                   about_ids::laLegalCopyright, about_ids::laPr, about_ids::laPrName, about_ids::laPrEmail,
                   about_ids::laEmail, about_ids::laThanks, about_ids::lath})
        out << id << '=' << about_testing::ControlText(box.Handle(), id) << '\n';
    return out ? 0 : 1;
}

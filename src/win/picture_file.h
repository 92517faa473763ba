#pragma once
// Loading a picture file from a user's folder.

#include "core/image.h"

#include <string>

namespace win {

// Reads the whole file (others may read it too, nobody may write it meanwhile) and decodes
// it as a BMP. Throws std::runtime_error naming the path: Cannot open file "<path>".
// <reason> (gone, locked, a folder), Cannot read file "<path>". <reason>, or
// Cannot load picture "<path>". <what is wrong with its content>.
Image LoadPicture(const std::string& path);

} // namespace win

#pragma once
// Pictures of the desktop as a person sees it, for test artifacts and the demo.

#include <string>

namespace testing_support {

// Grabs the primary display and writes it as a BMP file; false when it could not.
bool SaveScreenshot(const std::string& path);

} // namespace testing_support

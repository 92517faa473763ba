// The application manifest inside Zentrik.exe, read back from the built program.

#include "support/process.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>

namespace {

std::string ZentrikManifest() {
    const std::string program = testing_support::ProgramFolder() + "Zentrik.exe";
    const std::unique_ptr<std::remove_pointer_t<HMODULE>, decltype(&::FreeLibrary)> module(
        ::LoadLibraryExA(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE), &::FreeLibrary);
    if (!module)
        return {};
    HRSRC resource = ::FindResourceA(module.get(), CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST);
    HGLOBAL loaded = resource ? ::LoadResource(module.get(), resource) : nullptr;
    const char* text = loaded ? static_cast<const char*>(::LockResource(loaded)) : nullptr;
    return text ? std::string(text, ::SizeofResource(module.get(), resource)) : std::string();
}

// Windows virtualises the file writes of a 32-bit program only when its manifest requests no
// execution level; the game relies on that for its saves, and Zentrik must see them as it does.
TEST(ZentrikManifest, RequestsNoExecutionLevelAndKeepsCommonControlsAndDpiAwareness) {
    const std::string manifest = ZentrikManifest();
    ASSERT_FALSE(manifest.empty()) << "no manifest in Zentrik.exe";
    EXPECT_EQ(manifest.find("trustInfo"), std::string::npos);
    EXPECT_EQ(manifest.find("requestedExecutionLevel"), std::string::npos);
    EXPECT_NE(manifest.find(R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")"),
              std::string::npos);
    EXPECT_NE(
        manifest.find(
            R"(<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true</dpiAware>)"),
        std::string::npos);
}

} // namespace

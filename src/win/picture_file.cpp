#include "win/picture_file.h"

#include "core/bmp_reader.h"
#include "win/handles.h"
#include "win/system_error.h"

#include <cstdint>
#include <new>
#include <stdexcept>
#include <vector>

namespace win {
namespace {

// No BMP the reader accepts comes near this: its pixels are capped, and headers, palette
// and row padding add little. Larger files are refused before they are read into memory.
constexpr std::int64_t kMaxPictureFileBytes = kMaxBmpPixelBytes + 1024 * 1024;

std::runtime_error Failure(const char* what, const std::string& path, const std::string& reason) {
    return std::runtime_error(std::string(what) + " \"" + path + "\". " + reason);
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
    // Without FILE_FLAG_BACKUP_SEMANTICS a folder named like a picture cannot be opened.
    FileHandle file(::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file)
        throw Failure("Cannot open file", path, SystemErrorText(::GetLastError()));
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file.Get(), &size))
        throw Failure("Cannot read file", path, SystemErrorText(::GetLastError()));
    if (size.QuadPart > kMaxPictureFileBytes)
        throw Failure("Cannot load picture", path, "Bitmap image is not valid: the file is too large");

    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size.QuadPart));
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        DWORD read = 0;
        if (!::ReadFile(file.Get(), bytes.data() + filled, static_cast<DWORD>(bytes.size() - filled), &read,
                        nullptr))
            throw Failure("Cannot read file", path, SystemErrorText(::GetLastError()));
        if (read == 0)
            break; // shorter than its size said: the reader judges what is there
        filled += read;
    }
    bytes.resize(filled);
    return bytes;
}

} // namespace

Image LoadPicture(const std::string& path) {
    try {
        const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
        return DecodeBmp(bytes);
    } catch (const BmpError& error) {
        throw Failure("Cannot load picture", path, error.what());
    } catch (const std::bad_alloc&) {
        throw Failure("Cannot load picture", path, "Not enough memory");
    }
}

} // namespace win

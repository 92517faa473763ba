#pragma once
// Owners for Windows handles: each releases its handle on every path.

#include <windows.h>

#include <utility>

namespace win {

// A handle with one way to release it and one value that means "none".
template <typename Handle, typename Traits>
class Owned {
public:
    Owned() = default;
    explicit Owned(Handle handle) : handle_(handle) {}
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    Owned(Owned&& other) noexcept : handle_(other.Release()) {}
    Owned& operator=(Owned&& other) noexcept {
        if (this != &other)
            Reset(other.Release());
        return *this;
    }
    ~Owned() { Reset(); }

    Handle Get() const { return handle_; }
    explicit operator bool() const { return handle_ != Traits::None(); }
    Handle Release() { return std::exchange(handle_, Traits::None()); }
    void Reset(Handle handle = Traits::None()) {
        if (handle_ != Traits::None())
            Traits::Close(handle_);
        handle_ = handle;
    }

private:
    Handle handle_ = Traits::None();
};

struct FileHandleTraits {
    static HANDLE None() { return INVALID_HANDLE_VALUE; }
    static void Close(HANDLE h) { ::CloseHandle(h); }
};
struct KernelHandleTraits {
    static HANDLE None() { return nullptr; }
    static void Close(HANDLE h) { ::CloseHandle(h); }
};
struct FindHandleTraits {
    static HANDLE None() { return INVALID_HANDLE_VALUE; }
    static void Close(HANDLE h) { ::FindClose(h); }
};
struct RegKeyTraits {
    static HKEY None() { return nullptr; }
    static void Close(HKEY k) { ::RegCloseKey(k); }
};
struct MemoryDcTraits {
    static HDC None() { return nullptr; }
    static void Close(HDC dc) { ::DeleteDC(dc); }
};
struct GdiObjectTraits {
    static HGDIOBJ None() { return nullptr; }
    static void Close(HGDIOBJ object) { ::DeleteObject(object); }
};
struct AcceleratorTraits {
    static HACCEL None() { return nullptr; }
    static void Close(HACCEL table) { ::DestroyAcceleratorTable(table); }
};

using FileHandle = Owned<HANDLE, FileHandleTraits>;     // CreateFileA
using KernelHandle = Owned<HANDLE, KernelHandleTraits>; // processes, threads, events
using FindHandle = Owned<HANDLE, FindHandleTraits>;     // FindFirstFileA
using RegKey = Owned<HKEY, RegKeyTraits>;               // RegOpenKeyExA
using MemoryDc = Owned<HDC, MemoryDcTraits>;            // CreateCompatibleDC
using AcceleratorTable = Owned<HACCEL, AcceleratorTraits>;

// A GDI object (bitmap, font, brush, pen) of a known type.
template <typename T>
class GdiObject {
public:
    GdiObject() = default;
    explicit GdiObject(T object) : owned_(object) {}
    T Get() const { return static_cast<T>(owned_.Get()); }
    explicit operator bool() const { return static_cast<bool>(owned_); }

private:
    Owned<HGDIOBJ, GdiObjectTraits> owned_;
};

// The device context of a window (or of the screen for nullptr), from GetDC.
class WindowDc {
public:
    explicit WindowDc(HWND window) : window_(window), dc_(::GetDC(window)) {}
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    ~WindowDc() {
        if (dc_)
            ::ReleaseDC(window_, dc_);
    }
    HDC Get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// Selects an object into a device context and puts the old one back.
class SelectGuard {
public:
    SelectGuard(HDC dc, HGDIOBJ object) : dc_(dc), old_(::SelectObject(dc, object)) {}
    SelectGuard(const SelectGuard&) = delete;
    SelectGuard& operator=(const SelectGuard&) = delete;
    ~SelectGuard() {
        if (old_ && old_ != HGDI_ERROR)
            ::SelectObject(dc_, old_);
    }

private:
    HDC dc_;
    HGDIOBJ old_;
};

} // namespace win

# Cross-compiles the Windows program with Debian's MinGW-w64: the 32-bit program we ship.
set(CMAKE_SYSTEM_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)

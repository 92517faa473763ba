# The same build for 64-bit Windows. The program we ship is 32-bit; this one runs the Wine
# tests on machines that cannot execute 32-bit code (scripts/wine-arch.sh).
set(CMAKE_SYSTEM_PROCESSOR x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)

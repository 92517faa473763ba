# The same build for 64-bit Windows. The program we ship is 32-bit; this one is timed by the
# benchmarks where 32-bit code runs only emulated, and runs the Wine tests where it does not
# run at all (scripts/wine-arch.sh).
set(CMAKE_SYSTEM_PROCESSOR x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)

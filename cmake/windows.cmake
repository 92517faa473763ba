# Windows build: the program, the stand-in game and the tests that run under Wine.
enable_language(RC)
add_compile_definitions(WINVER=0x0601 _WIN32_WINNT=0x0601 NOMINMAX WIN32_LEAN_AND_MEAN)
add_link_options(-static -static-libgcc -static-libstdc++)

set(WINE_PREFIX ${CMAKE_BINARY_DIR}/wineprefix)
set(LOCALE_DIR ${CMAKE_BINARY_DIR}/locale)
# Debian's `wine` always starts the 32-bit loader when it is installed, so each build names
# the loader of its own word size.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
    set(WINE_ARCH win64)
    set(WINE_LOADER /usr/lib/wine/wine64)
else()
    set(WINE_ARCH win32)
    set(WINE_LOADER /usr/lib/wine/wine)
endif()
configure_file(cmake/wine-env.in ${CMAKE_BINARY_DIR}/wine-env @ONLY)
configure_file(cmake/wine-run.in ${CMAKE_BINARY_DIR}/wine-run @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)

set(gtest_disable_pthreads OFF)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

include(cmake/WineTests.cmake)
add_subdirectory(src/core)
add_subdirectory(src/win)
add_subdirectory(src/standin)
add_subdirectory(tests/support)
add_subdirectory(tests/win)
add_subdirectory(tests/e2e)
add_subdirectory(bench)
add_subdirectory(demo)

# windres reports no dependencies: the files the script pulls in are named here, for every
# folder whose targets compile it.
set(resource_inputs zentrik.manifest zentrik.ico about.bmp)
list(TRANSFORM resource_inputs PREPEND ${PROJECT_SOURCE_DIR}/res/)
set_source_files_properties(${PROJECT_SOURCE_DIR}/res/zentrik.rc DIRECTORY src/win tests/win
    PROPERTIES OBJECT_DEPENDS "${resource_inputs}")

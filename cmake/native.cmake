# Native build: the core and its tests under AddressSanitizer and UBSan, the fuzz target,
# and the test of the set-up script.
option(ZENTRIK_SANITIZE "Build the native core and tests with ASan and UBSan" ON)
if(ZENTRIK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
endif()

add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
include(GoogleTest)

add_subdirectory(src/core)
add_subdirectory(tests/core)
add_subdirectory(tests/fuzz)
add_subdirectory(tests/scripts)

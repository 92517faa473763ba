# Tests that run under Wine. They share one Xvfb display and one wineserver, started and
# ended by a CTest fixture, and run one at a time: they use one desktop, one keyboard focus
# and one registry.
add_test(NAME wine_session_start COMMAND ${PROJECT_SOURCE_DIR}/scripts/wine-session.sh start ${CMAKE_BINARY_DIR})
add_test(NAME wine_session_stop COMMAND ${PROJECT_SOURCE_DIR}/scripts/wine-session.sh stop ${CMAKE_BINARY_DIR})
set_tests_properties(wine_session_start PROPERTIES FIXTURES_SETUP wine_session)
set_tests_properties(wine_session_stop PROPERTIES FIXTURES_CLEANUP wine_session)

# zentrik_wine_test(name SOURCES a.cpp b.cpp [LIBRARIES ...] [TIMEOUT seconds])
function(zentrik_wine_test name)
    cmake_parse_arguments(arg "" "TIMEOUT" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} gtest_main gtest)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
    add_test(NAME ${name} COMMAND ${name})
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 300)
    endif()
    set_tests_properties(${name} PROPERTIES
        FIXTURES_REQUIRED wine_session
        RESOURCE_LOCK wine_desktop
        TIMEOUT ${arg_TIMEOUT}
        ENVIRONMENT "ZENTRIK_BIN=${CMAKE_BINARY_DIR}/bin;ZENTRIK_SOURCE=${PROJECT_SOURCE_DIR}")
endfunction()

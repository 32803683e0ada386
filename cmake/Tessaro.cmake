# One library per folder of src/: every .cpp of the folder belongs to it, so a new file needs
# no edit of the build files. Headers are included by folder: #include "model/Baza.h".
function(tessaro_library name)
    cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
         ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_LINK})
endfunction()

# One GoogleTest executable per library; every test case is registered with ctest on its own,
# with the environment that every test needs (no display, sanitizer options) and a time limit, so
# that a test that hangs fails instead of holding up the whole run. The list of the environment
# goes last: its items reach set_tests_properties one by one.
function(tessaro_test name)
    cmake_parse_arguments(ARG "GUI" "DIR" "LINK" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp ${ARG_DIR}/*.h)
    add_executable(${name} ${sources})
    if(ARG_GUI)
        target_link_libraries(${name} PRIVATE tessaro_testmain_gui)
        # LeakSanitizer misreads the thread-local block of a library that Qt's JPEG plugin brings
        # in with dlopen (libjpeg) and stops with "Tracer caught signal 11" at exit, depending on
        # how the executable happens to be laid out; loaded at start-up, the block is static.
        find_library(TESSARO_LIBJPEG NAMES jpeg libjpeg.so.62)
        if(TESSARO_LIBJPEG)
            target_link_libraries(${name} PRIVATE "-Wl,--no-as-needed" ${TESSARO_LIBJPEG}
                                  "-Wl,--as-needed")
        endif()
    else()
        target_link_libraries(${name} PRIVATE tessaro_testmain)
    endif()
    target_link_libraries(${name} PRIVATE tessaro_fakes ${ARG_LINK} GTest::gmock)
    target_compile_definitions(${name} PRIVATE
        TESSARO_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        PROPERTIES TIMEOUT 300 ENVIRONMENT "${TESSARO_TEST_ENV}")
endfunction()

# trelmark_test_time_limit(<test> <seconds>): the test may take <seconds> on a
# quiet machine. tests/support/time-limit (through run-isolated) scales the
# limit to the machine when the test starts and hands the same factor to the
# test's waits; CTest keeps no limit of its own, so a busy machine never
# ends a test that is still working.
function(trelmark_test_time_limit test seconds)
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "TRELMARK_TEST_TIME_LIMIT=${seconds}")
endfunction()

# trelmark_test_waits(<target>): the target's QTRY_* waits follow the factor.
function(trelmark_test_waits target)
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
    target_compile_options(${target} PRIVATE -include ${CMAKE_SOURCE_DIR}/tests/support/ScaledWaits.h)
endfunction()

# trelmark_test_data(<target>): the target finds its data files with
# QFINDTESTDATA, which needs the build folder.
function(trelmark_test_data target)
    target_compile_definitions(${target} PRIVATE QT_TESTCASE_BUILDDIR="${CMAKE_BINARY_DIR}")
endfunction()

# trelmark_add_test(<name> SOURCES <files...> [LIBS <targets...>] LABELS <labels...>
#                   [ENVIRONMENT <VAR=value...>] [TIMEOUT <seconds>] [BUILD_ONLY])
#
# Builds a Qt Test executable and registers it with CTest (with BUILD_ONLY
# only builds it, for a caller that registers its runs). Every test runs
# through tests/support/run-isolated, which gives it a fresh HOME, XDG
# folders and TMPDIR of its own, so tests running in parallel never share
# files, sockets or settings.
function(trelmark_add_test name)
    cmake_parse_arguments(T "BUILD_ONLY" "TIMEOUT" "SOURCES;LIBS;LABELS;ENVIRONMENT" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt5::Test ${T_LIBS})
    trelmark_test_waits(${name})
    if(TRELMARK_TSAN)
        target_link_libraries(${name} PRIVATE trelmark_tsan_hooks)
    endif()
    if(T_BUILD_ONLY)
        return()
    endif()
    add_test(NAME ${name}
             COMMAND ${CMAKE_SOURCE_DIR}/tests/support/run-isolated $<TARGET_FILE:${name}>)
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 120)
    endif()
    set_tests_properties(${name} PROPERTIES
        LABELS "${T_LABELS}"
        ENVIRONMENT "${TRELMARK_TEST_ENVIRONMENT};${T_ENVIRONMENT}")
    trelmark_test_time_limit(${name} ${T_TIMEOUT})
endfunction()

set(TRELMARK_TEST_ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen"
    "QT_QUICK_BACKEND=software"
    "ASAN_OPTIONS=detect_leaks=0:abort_on_error=0:halt_on_error=1:strict_string_checks=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=${CMAKE_SOURCE_DIR}/tests/sanitizer/ubsan.supp"
    "TSAN_OPTIONS=second_deadlock_stack=1:exitcode=66:suppressions=${CMAKE_SOURCE_DIR}/tests/sanitizer/tsan.supp"
    "TRELMARK_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
    "TRELMARK_BINARY_DIR=${CMAKE_BINARY_DIR}")

# trelmark_add_qml_resources(<outvar> <qrc files...>)
# QML documents are compiled ahead of time.
function(trelmark_add_qml_resources outvar)
    qtquick_compiler_add_resources(compiled ${ARGN})
    set(${outvar} ${compiled} PARENT_SCOPE)
endfunction()

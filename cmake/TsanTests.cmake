# Configures BINARY_DIR as a ThreadSanitizer build of SOURCE_DIR, builds the
# tests whose labels match LABELS (and what they need) and runs them there.
# Run by the CTest test "tsan": cmake -DSOURCE_DIR=… -DBINARY_DIR=…
# -DGENERATOR=… -DCXX_COMPILER=… -DLABELS=… -P TsanTests.cmake
# The processors this run may use (taskset and cgroups count), as ./test uses.
execute_process(COMMAND nproc OUTPUT_VARIABLE jobs OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT jobs)
    cmake_host_system_information(RESULT jobs QUERY NUMBER_OF_LOGICAL_CORES)
endif()

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "Failed (${result}): ${ARGN}")
    endif()
endfunction()

# -O1 keeps the sanitizer's slowdown and the build time down.
run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BINARY_DIR} -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
    -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1"
    -DTRELMARK_TSAN=ON -DTRELMARK_SANITIZE=OFF -DTRELMARK_BUILD_BENCH=OFF)

# Every test is a target of the same name.
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} -N -L ${LABELS}
                WORKING_DIRECTORY ${BINARY_DIR} OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Cannot list the tests of ${BINARY_DIR}")
endif()
string(REGEX MATCHALL "Test +#[0-9]+: [A-Za-z0-9_]+" entries "${listing}")
set(targets)
foreach(entry IN LISTS entries)
    string(REGEX REPLACE "Test +#[0-9]+: " "" name "${entry}")
    list(APPEND targets ${name})
endforeach()
if(NOT targets)
    message(FATAL_ERROR "No tests labelled ${LABELS}")
endif()

run(${CMAKE_COMMAND} --build ${BINARY_DIR} -j ${jobs} --target ${targets})
run(${CMAKE_CTEST_COMMAND} -L ${LABELS} -j ${jobs} --output-on-failure
    WORKING_DIRECTORY ${BINARY_DIR})

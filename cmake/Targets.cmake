# Each folder is one target, made of the sources beneath it.

include(GoogleTest)

function(qdx_sources_beneath folder result)
    cmake_path(ABSOLUTE_PATH folder NORMALIZE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# qdx_add_library(name [PUBLIC libraries...] [PRIVATE libraries...])
#
# The shared library of the current folder. <name>Internals holds the same objects, for tests of what is not exported.
function(qdx_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PUBLIC;PRIVATE")
    qdx_sources_beneath(. sources)

    add_library(${name}Internals OBJECT ${sources})
    target_link_libraries(${name}Internals PUBLIC ${arg_PUBLIC} ${arg_PRIVATE})
    # A folder need not wait for the libraries beneath it to be linked before it is compiled.
    set_target_properties(${name}Internals PROPERTIES OPTIMIZE_DEPENDENCIES ON)

    add_library(${name} SHARED $<TARGET_OBJECTS:${name}Internals>)
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    # Clang links the runtime of its sanitizers into programs only.
    if(NOT QDX_FUZZ)
        target_link_options(${name} PRIVATE LINKER:--no-undefined)
    endif()
endfunction()

# qdx_add_tests(folder libraries...)
#
# The test program of one folder: calculations gives calculations-tests, host/simulator gives host-simulator-tests.
function(qdx_add_tests folder)
    string(REPLACE / - name ${folder}-tests)
    qdx_sources_beneath(${folder} sources)

    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN} TestSupport GTest::gmock_main)
    # Optimising test bodies doubles the build time and gains nothing.
    target_compile_options(${name} PRIVATE -O0)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 300)
endfunction()

# qdx_add_benchmarks(folder libraries...)
#
# The benchmark program of one folder: calculations gives calculations-benchmarks.
function(qdx_add_benchmarks folder)
    string(REPLACE / - name ${folder}-benchmarks)
    qdx_sources_beneath(${folder} sources)

    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN} TestSupport benchmark::benchmark_main)
endfunction()

# The long randomised tests carry the CTest label "slow", so a quick loop can leave them out
# (ctest -LE slow); ./run tests runs them with the rest. A GoogleTest filter: names joined by ':'.
set(ZF_SLOW_TEST_FILTER
  "GrowthWorksheetTest.RandomEntriesNeverCrashLoopOrLoseTheField:ExchangeTest.RandomEntriesNeverBreakTheExchange")

# zf_add_test(NAME SOURCES src... LIBS lib...)
# A GoogleTest executable with a QApplication on the offscreen platform; every test case
# becomes a CTest test.
function(zf_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} zf_testmain GTest::gtest GTest::gmock Qt6::Test)
  set(environment "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    TEST_FILTER "-${ZF_SLOW_TEST_FILTER}"
    PROPERTIES ENVIRONMENT "${environment}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    TEST_FILTER "${ZF_SLOW_TEST_FILTER}"
    PROPERTIES LABELS slow ENVIRONMENT "${environment}")
endfunction()

# zf_add_bench(NAME SOURCES src... LIBS lib...)
# A Google Benchmark executable, built only with ZF_BENCHMARKS (./run bench).
function(zf_add_bench name)
  if(NOT ZF_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark Qt6::Widgets)
endfunction()

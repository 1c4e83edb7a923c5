# The long randomised tests carry the CTest label "slow", so a quick loop can leave them out
# (ctest -LE slow); ./run tests runs them with the rest. A GoogleTest filter: names joined by ':'.
set(ZF_SLOW_TEST_FILTER
  "GrowthWorksheetTest.RandomEntriesNeverCrashLoopOrLoseTheField:ExchangeTest.RandomEntriesNeverBreakTheExchange:ClickThroughTheSoundServer.*")

# The environment of every test: the offscreen platform and the C.UTF-8 locale. A test added with
# add_test sets it with set_tests_properties(NAME PROPERTIES ENVIRONMENT "${ZF_TEST_ENVIRONMENT}").
set(ZF_TEST_ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")

# zf_add_test(NAME SOURCES src... LIBS lib...)
# A GoogleTest executable with a QApplication on the offscreen platform; every test case
# becomes a CTest test.
function(zf_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} testmain GTest::gtest GTest::gmock Qt6::Test)
  # Every test runs on the offscreen platform in the C.UTF-8 locale. GoogleTest's discovery flattens
  # the PROPERTIES list, so a two-entry ENVIRONMENT would lose its second entry: each variable is
  # set by a property of its own (the check Environment.EveryTestRunsOffscreenInCUtf8 watches it).
  set(environment ENVIRONMENT QT_QPA_PLATFORM=offscreen ENVIRONMENT_MODIFICATION LC_ALL=set:C.UTF-8)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    TEST_FILTER "-${ZF_SLOW_TEST_FILTER}"
    PROPERTIES ${environment})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    TEST_FILTER "${ZF_SLOW_TEST_FILTER}"
    PROPERTIES LABELS slow ${environment})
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

# zf_forbid_links(TARGET forbidden...)
# Keeps a module's dependency rule: the configuration stops when TARGET links any of the forbidden
# targets, directly or through what it links. Checked once every CMakeLists.txt has been read, so
# that links added anywhere count.
function(zf_forbid_links target)
  # A deferred call reads its arguments when it runs, so they are written out now.
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL zf_check_forbidden_links ${target} ${ARGN})")
endfunction()

function(zf_check_forbidden_links target)
  set(forbidden ${ARGN})
  set(seen)
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(aliased ${current} ALIASED_TARGET)
    if(aliased)
      list(APPEND queue ${aliased})
      continue()
    endif()
    set(links)
    get_target_property(imported ${current} IMPORTED)
    get_target_property(type ${current} TYPE)
    if(NOT imported AND NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${current} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    foreach(link IN LISTS links)
      # Links from another folder carry a directory marker; LINK_ONLY wraps private links.
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(link MATCHES "^::@" OR link MATCHES "\\$<")
        continue()
      endif()
      if(link IN_LIST forbidden)
        message(FATAL_ERROR "${target} must not link ${link} (reached through ${current}); "
                            "see the dependency rule in CONTRIBUTING.md")
      endif()
      list(APPEND queue ${link})
    endforeach()
  endwhile()
endfunction()

# The release of both programs, from the project's VERSION: their --version, the tour's version box,
# the AppStream release and the Debian package all read it from here.
set(ZF_RELEASE_DATE "2021-11-01")
add_library(zf_version INTERFACE)
target_compile_definitions(zf_version INTERFACE
  ZF_VERSION="${PROJECT_VERSION}" ZF_RELEASE_DATE="${ZF_RELEASE_DATE}")

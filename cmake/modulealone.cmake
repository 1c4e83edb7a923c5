# Configures the project with only some modules (ZF_MODULES) in a fresh build folder, builds the
# given targets and checks that none of their sources was compiled with an include folder of Qt
# Gui or Qt Widgets: a module that keeps to Qt Core builds without anything above it.
#   cmake -DSOURCE_DIR=... -DBINARY_DIR=... -DGENERATOR=... -DCOMPILER=... -DMODULES=a|b
#         -DTARGETS=x|y -P modulealone.cmake
string(REPLACE "|" ";" MODULES "${MODULES}")
string(REPLACE "|" ";" TARGETS "${TARGETS}")
file(REMOVE_RECURSE ${BINARY_DIR})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BINARY_DIR} -G ${GENERATOR}
          -DCMAKE_CXX_COMPILER=${COMPILER} -DCMAKE_BUILD_TYPE=Debug "-DZF_MODULES=${MODULES}"
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configuring with only ${MODULES} failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY_DIR} --target ${TARGETS} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "building ${TARGETS} with only ${MODULES} failed")
endif()
file(READ ${BINARY_DIR}/compile_commands.json commands)
string(JSON count LENGTH "${commands}")
math(EXPR last "${count} - 1")
set(checked 0)
foreach(i RANGE ${last})
  string(JSON file GET "${commands}" ${i} file)
  string(JSON command GET "${commands}" ${i} command)
  foreach(module IN LISTS MODULES)
    if(file MATCHES "^${SOURCE_DIR}/${module}/" AND NOT file MATCHES "_test\\.cpp$")
      math(EXPR checked "${checked} + 1")
      if(command MATCHES "QtGui|QtWidgets|${SOURCE_DIR}/libs")
        message(FATAL_ERROR "${file} is compiled with more than Qt Core: ${command}")
      endif()
    endif()
  endforeach()
endforeach()
if(checked EQUAL 0)
  message(FATAL_ERROR "no source of ${MODULES} was found among the compile commands")
endif()
message(STATUS "${checked} sources of ${MODULES} build with Qt Core alone")

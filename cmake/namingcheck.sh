#!/bin/sh
# Checks the names of every C++ source file but the tests against .clang-tidy's naming rules
# (CONTRIBUTING.md, "Naming"), with the compile commands of a configured build.
#   cmake/namingcheck.sh [BUILD-DIR]   (default build/; .ci/run runs it after the tests)
# Headers are checked through the files that include them. A name it reports is to be renamed,
# not added to the lists in .clang-tidy.
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
if [ ! -f "$build/compile_commands.json" ]; then
  echo "namingcheck: no $build/compile_commands.json; configure first (cmake --preset default)" >&2
  exit 2
fi
tidy=$(command -v run-clang-tidy-14 || command -v run-clang-tidy || true)
if [ -z "$tidy" ]; then
  echo "namingcheck: run-clang-tidy is not installed (deps/debian-packages.txt lists it)" >&2
  exit 2
fi
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 2)}
source_dir=$(pwd)
# Project sources only (not build/'s generated files), and no test files.
if "$tidy" -p "$build" -j "$jobs" -quiet \
    "^$source_dir/(libs|worksheets|tour|packaging)/.*(?<!_test)\\.cpp\$" > "$build/namingcheck.log" 2>&1; then
  echo "namingcheck: every name follows the rules"
else
  grep -E "(warning|error): invalid case style" "$build/namingcheck.log" | sed "s|$source_dir/||" | sort -u >&2
  echo "namingcheck: rename the names above (see CONTRIBUTING.md, \"Naming\"); the whole log is $build/namingcheck.log" >&2
  exit 1
fi

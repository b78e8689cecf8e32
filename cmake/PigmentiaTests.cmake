# Registering the test tiers with ctest: `unit` (platform-free code, natively and under Wine),
# `win` (the Win32 layer under Wine) and `e2e` (Pigmentia.exe driven as a child would use it).

include(GoogleTest)

# Native GoogleTest executable: one ctest entry per test case.
function(pigmentia_native_gtest target label)
  gtest_discover_tests(${target} PROPERTIES LABELS ${label} DISCOVERY_TIMEOUT 60)
endfunction()

set(PIGMENTIA_WINE_ENV ${CMAKE_BINARY_DIR}/wine-env)

# One Wine prefix and one Xvfb for the Wine tiers of this build tree, started before the first test
# that needs them and stopped after the last one.
function(pigmentia_wine_fixture)
  add_test(NAME wine.start COMMAND ${CMAKE_SOURCE_DIR}/tools/wine-fixture.sh start ${CMAKE_BINARY_DIR})
  add_test(NAME wine.stop COMMAND ${CMAKE_SOURCE_DIR}/tools/wine-fixture.sh stop ${CMAKE_BINARY_DIR})
  set_tests_properties(wine.start PROPERTIES FIXTURES_SETUP wine TIMEOUT 300)
  set_tests_properties(wine.stop PROPERTIES FIXTURES_CLEANUP wine)
endfunction()

# A GoogleTest executable run under Wine. The whole executable is one ctest entry; its own output
# names each test case.
function(pigmentia_wine_gtest target label)
  add_test(NAME ${label}.wine.${target}
    COMMAND ${CMAKE_SOURCE_DIR}/tools/wine-run.sh ${CMAKE_BINARY_DIR} $<TARGET_FILE:${target}>
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(${label}.wine.${target} PROPERTIES
    LABELS ${label} FIXTURES_REQUIRED wine TIMEOUT 600)
endfunction()

# End-to-end tests: pytest finds every `def test_...` in tests/e2e/test_*.py when ctest starts, and
# each is one ctest entry (see PigmentiaE2eTests.cmake.in). Each runs in its own game folder with its
# own Xvfb and wineserver (see tests/e2e/harness.py). They run under the system's Python, which
# tools/setup gives pytest.
function(pigmentia_e2e_tests asset_dir)
  find_program(PIGMENTIA_E2E_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
  find_program(PIGMENTIA_E2E_PYTHON python3 REQUIRED)
  execute_process(COMMAND ${PIGMENTIA_E2E_PYTHON} -c "import pytest" RESULT_VARIABLE no_pytest
    OUTPUT_QUIET ERROR_QUIET)
  if(no_pytest)
    message(FATAL_ERROR "${PIGMENTIA_E2E_PYTHON} has no pytest: run tools/setup")
  endif()
  add_executable(e2e_wintool ${CMAKE_SOURCE_DIR}/tests/e2e/tools/wintool.cpp)
  set(E2E_DIR ${CMAKE_SOURCE_DIR}/tests/e2e)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/PigmentiaE2eTests.cmake.in
    ${CMAKE_BINARY_DIR}/e2e-tests.cmake.in @ONLY)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/e2e-tests.cmake
    INPUT ${CMAKE_BINARY_DIR}/e2e-tests.cmake.in)
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_BINARY_DIR}/e2e-tests.cmake)
endfunction()

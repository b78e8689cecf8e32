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

# End-to-end tests: every `def test_...` in tests/e2e/test_*.py is one ctest entry. Each runs in its
# own game folder with its own Xvfb and wineserver (see tests/e2e/harness.py).
function(pigmentia_e2e_tests asset_dir)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_executable(e2e_wintool ${CMAKE_SOURCE_DIR}/tests/e2e/tools/wintool.cpp)
  file(GLOB e2e_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/test_*.py)
  foreach(file ${e2e_files})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    get_filename_component(module ${file} NAME_WE)
    file(STRINGS ${file} defs REGEX "^def test_[A-Za-z0-9_]+\\(")
    foreach(def ${defs})
      string(REGEX REPLACE "^def (test_[A-Za-z0-9_]+)\\(.*" "\\1" name "${def}")
      add_test(NAME e2e.${module}.${name}
        COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/e2e/run.py ${module} ${name}
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
      set_tests_properties(e2e.${module}.${name} PROPERTIES LABELS e2e FIXTURES_REQUIRED wine
        TIMEOUT 300 SKIP_RETURN_CODE 77
        ENVIRONMENT "PIGMENTIA_BUILD=${CMAKE_BINARY_DIR};PIGMENTIA_EXE=$<TARGET_FILE:Pigmentia>;PIGMENTIA_WINTOOL=$<TARGET_FILE:e2e_wintool>;PIGMENTIA_PAGETOOL=$<TARGET_FILE:pagetool>;PIGMENTIA_ASSETS=${asset_dir}")
    endforeach()
  endforeach()
endfunction()

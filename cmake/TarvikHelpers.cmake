# Adds every listed sub-folder that has a CMakeLists.txt, so a subsystem joins the build by existing.
function(tarvik_add_present_subdirectories)
  foreach(dir IN LISTS ARGN)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

include(GoogleTest)

# Test code is built to compile quickly rather than to run quickly: the program's libraries that a
# test links keep the build's optimisation, and only the tests' own sources go unoptimised, with line
# tables for backtraces instead of full debug information. glibc's checked buffer functions need the
# optimiser (without it glibc warns, which -Werror turns into a failure), so they are left out here
# (SHELL: keeps CMake from dropping the -U as a repeat of the one the hardening options put first).
set(TARVIK_TEST_COMPILE_OPTIONS -O0 -g1 "SHELL:-U_FORTIFY_SOURCE")

# The targets of tests/support that compile the precompiled headers every test shares: one for tests
# that see Qt (its definitions and position-independent code are part of a header's compiled form),
# one for those that do not.
set(TARVIK_TEST_PCH_PLAIN tarvik_test_support)
set(TARVIK_TEST_PCH_QT tarvik_qt_test_main)

# Sets <out> to whether linking the given libraries puts Qt's headers and definitions into the
# linking target's compilation: through a library's public link interface, not a private one.
function(tarvik_links_qt out)
  set(pending ${ARGN})
  set(seen "")
  while(pending)
    list(POP_FRONT pending lib)
    if(lib MATCHES "^Qt6::")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    if(TARGET ${lib} AND NOT lib IN_LIST seen)
      list(APPEND seen ${lib})
      get_target_property(interface ${lib} INTERFACE_LINK_LIBRARIES)
      if(interface)
        list(FILTER interface EXCLUDE REGEX "^\\$<LINK_ONLY:")
        list(APPEND pending ${interface})
      endif()
    endif()
  endwhile()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# tarvik_test_code(<target> [PCH_OWNER]): compiles a target of test code with the test flags and the
# shared precompiled headers. PCH_OWNER: the target compiles those headers for the others.
function(tarvik_test_code target)
  cmake_parse_arguments(C "PCH_OWNER" "" "" ${ARGN})
  target_compile_options(${target} PRIVATE ${TARVIK_TEST_COMPILE_OPTIONS})
  if(C_PCH_OWNER)
    return()
  endif()
  get_target_property(libs ${target} LINK_LIBRARIES)
  tarvik_links_qt(qt ${libs})
  if(qt)
    target_precompile_headers(${target} REUSE_FROM ${TARVIK_TEST_PCH_QT})
  else()
    target_precompile_headers(${target} REUSE_FROM ${TARVIK_TEST_PCH_PLAIN})
  endif()
endfunction()

# tarvik_add_test_files(<name> <sources...> PROPERTIES <name value>...): runs a test executable
# once per source file, as the CTest entry <name>.<file>, on the suites the file defines.
function(tarvik_add_test_files name)
  cmake_parse_arguments(F "" "" "PROPERTIES" ${ARGN})
  foreach(source IN LISTS F_UNPARSED_ARGUMENTS)
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    file(READ ${path} text)
    string(REGEX MATCHALL "TEST(_F|_P)?\\([ \n]*[A-Za-z0-9_]+" heads "${text}")
    set(filters "")
    foreach(head IN LISTS heads)
      string(REGEX REPLACE ".*\\([ \n]*" "" suite "${head}")
      # A parameterised suite's cases are named <instantiation>/<suite>.<case>/<parameter>.
      list(APPEND filters "${suite}.*" "*/${suite}.*")
    endforeach()
    if(filters)
      list(REMOVE_DUPLICATES filters)
      list(JOIN filters ":" filter)
      get_filename_component(file ${source} NAME_WE)
      add_test(NAME ${name}.${file} COMMAND ${name} --gtest_filter=${filter})
      set_tests_properties(${name}.${file} PROPERTIES SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]" ${F_PROPERTIES})
    endif()
  endforeach()
endfunction()

# tarvik_add_test(<name> [QT | WIDGETS] SOURCES <files...> LIBS <targets...> [PROPERTIES <name value>...])
# One GoogleTest executable. CTest runs each case as a test of its own, named <name>.<suite>.<case>,
# so that a failure names the case; but a test with a Qt application (QT: offscreen, for code that
# draws or uses Qt objects; WIDGETS: a widget application for native widgets) runs once per source
# file instead, <name>.<file>: starting the application and the fixtures' pictures, fonts and texts
# for every case made those runs several times slower. PROPERTIES go to every entry.
function(tarvik_add_test name)
  cmake_parse_arguments(T "QT;WIDGETS" "" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  if(T_WIDGETS)
    set(main tarvik_qt_widgets_test_main)
  elseif(T_QT)
    set(main tarvik_qt_test_main)
  else()
    set(main GTest::gtest_main)
  endif()
  target_link_libraries(${name} PRIVATE ${T_LIBS} ${main} GTest::gtest GTest::gmock)
  tarvik_test_code(${name})
  set(properties ENVIRONMENT QT_QPA_PLATFORM=offscreen ${T_PROPERTIES})
  if(T_QT OR T_WIDGETS)
    tarvik_add_test_files(${name} ${T_SOURCES} PROPERTIES ${properties})
    return()
  endif()
  # The cases are listed when ctest starts, not at build time: a build runs none of the test code.
  # Generous listing time: a sanitizer build on a busy machine starts slowly.
  gtest_discover_tests(${name}
    TEST_PREFIX ${name}.
    NO_PRETTY_VALUES
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${properties})
endfunction()

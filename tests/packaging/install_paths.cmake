# cmake -DMODULE=<source>/cmake/TarvikInstallTime.cmake -P install_paths.cmake
# Where the install puts the udev rule for the prefix it runs with, and how folders below the prefix
# are spelled: udev reads rules below /usr and / only, so any other prefix gets no rule unless a
# folder was chosen.
cmake_minimum_required(VERSION 3.25)
include("${MODULE}")

set(failures 0)
# prefix | chosen folder | the rule's folder (- for none)
set(rule_cases
  "/usr||/usr/lib/udev/rules.d"
  "/usr/||/usr/lib/udev/rules.d"
  "/||/lib/udev/rules.d"
  "/usr/local||-"
  "/opt/tarvik||-"
  "/home/user/.local||-"
  "/usrx||-"
  "/usr/local|/etc/udev/rules.d|/etc/udev/rules.d"
  "/usr|/etc/udev/rules.d/|/etc/udev/rules.d"
  "/opt/tarvik|lib/udev/rules.d|/opt/tarvik/lib/udev/rules.d")
foreach(case IN LISTS rule_cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 CMAKE_INSTALL_PREFIX)
  list(GET fields 1 chosen)
  list(GET fields 2 expected)
  if(expected STREQUAL "-")
    set(expected "")
  endif()
  tarvik_udev_rules_dir(folder "${chosen}")
  if(NOT folder STREQUAL expected)
    message(SEND_ERROR "prefix ${CMAKE_INSTALL_PREFIX}, chosen '${chosen}': the rule goes to '${folder}', not '${expected}'")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()

# prefix | folder | the path
set(path_cases
  "/usr|share/man|/usr/share/man"
  "/|share/man|/share/man"
  "/usr/local/|share/doc/tarvik|/usr/local/share/doc/tarvik"
  "/opt//x|share|/opt/x/share"
  "/usr|/etc/xdg/autostart/|/etc/xdg/autostart")
foreach(case IN LISTS path_cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 CMAKE_INSTALL_PREFIX)
  list(GET fields 1 relative)
  list(GET fields 2 expected)
  tarvik_install_path(path "${relative}")
  if(NOT path STREQUAL expected)
    message(SEND_ERROR "prefix ${CMAKE_INSTALL_PREFIX}: ${relative} is '${path}', not '${expected}'")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "${failures} case(s) failed")
endif()
message(STATUS "the install's folders follow the prefix")

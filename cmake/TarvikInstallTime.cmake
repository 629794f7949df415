# Functions for the install script (cmake --install, and CPack through it): what depends on the prefix
# the install runs with, which may differ from the one the build was configured with
# (`cmake --install <build> --prefix <prefix>`). Paths here are as install_manifest.txt names them,
# without $DESTDIR; file(INSTALL) adds $DESTDIR itself.

# The install script itself sets no policies; the functions keep these.
cmake_policy(VERSION 3.25)

# tarvik_install_path(<var> <folder>): <folder> below the install prefix, or <folder> itself when it is
# absolute.
function(tarvik_install_path var folder)
  if(NOT IS_ABSOLUTE "${folder}")
    set(folder "${CMAKE_INSTALL_PREFIX}/${folder}")
  endif()
  # One spelling per folder (the prefix / must not give //lib), as the note of new folders and the
  # uninstall compare paths as text.
  cmake_path(SET folder NORMALIZE "${folder}")
  string(REGEX REPLACE "(.)/+$" "\\1" folder "${folder}")
  set(${var} "${folder}" PARENT_SCOPE)
endfunction()

# file(INSTALL) lists what it installed in CMAKE_INSTALL_MANIFEST_FILES, which becomes
# install_manifest.txt, the list the uninstall removes: a function that installs hands the list on.
macro(tarvik_keep_in_manifest)
  set(CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_MANIFEST_FILES}" PARENT_SCOPE)
endmacro()

# tarvik_udev_rules_dir(<var> <chosen>): the folder the udev rule goes to, empty when it goes nowhere.
# udev reads rules from /usr/lib, /lib, /etc and /run only: below any other prefix (/usr/local, /opt)
# a rule would never apply, so unless a folder was chosen (<chosen>, relative to the prefix or
# absolute) the rule is installed for the prefixes /usr and / alone.
function(tarvik_udev_rules_dir var chosen)
  if(chosen)
    tarvik_install_path(folder "${chosen}")
  elseif(CMAKE_INSTALL_PREFIX MATCHES "^/(usr)?/*$")
    tarvik_install_path(folder lib/udev/rules.d)
  else()
    set(folder "")
  endif()
  set(${var} "${folder}" PARENT_SCOPE)
endfunction()

# tarvik_install_udev_rule(<rule file> <chosen folder>): installs the rule where udev reads it, or
# says why it did not.
function(tarvik_install_udev_rule rule chosen)
  tarvik_udev_rules_dir(folder "${chosen}")
  if(folder)
    file(INSTALL DESTINATION "${folder}" TYPE FILE FILES "${rule}")
    tarvik_keep_in_manifest()
  else()
    message(STATUS "Not installing the udev rule: udev reads no rules below ${CMAKE_INSTALL_PREFIX} "
                   "(Tarvik shows how to install it by hand when it cannot open the mouse)")
  endif()
endfunction()

# tarvik_install_man_page(TEMPLATE <page.in> WORK <folder> GZIP <gzip> MANDIR <dir> DATADIR <dir>
#                         DOCDIR <dir> UDEV_RULES_DIR <chosen> VERSION <version> DATE <YYYY-MM-DD>)
# Writes the manual page with the folders of this install in it, compresses it reproducibly (no
# name or time stamp in the gzip header) and installs it as <mandir>/man1/tarvik.1.gz.
function(tarvik_install_man_page)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "TEMPLATE;WORK;GZIP;MANDIR;DATADIR;DOCDIR;UDEV_RULES_DIR;VERSION;DATE" "")
  # The names the template uses.
  set(PROJECT_VERSION "${arg_VERSION}")
  set(TARVIK_RELEASE_DATE "${arg_DATE}")
  tarvik_install_path(TARVIK_MAN_DATADIR "${arg_DATADIR}")
  tarvik_install_path(TARVIK_MAN_DOCDIR "${arg_DOCDIR}")
  tarvik_udev_rules_dir(rules_dir "${arg_UDEV_RULES_DIR}")
  if(rules_dir)
    set(TARVIK_MAN_UDEV_RULE ".TP\n.I ${rules_dir}/70-tarvik.rules\nLets the user at the seat open the mouse's hidraw devices.")
  else()
    set(TARVIK_MAN_UDEV_RULE ".\\\" This install put no udev rule where udev reads rules.")
  endif()

  file(READ "${arg_TEMPLATE}" template)
  string(CONFIGURE "${template}" page @ONLY)
  file(MAKE_DIRECTORY "${arg_WORK}")
  file(WRITE "${arg_WORK}/tarvik.1" "${page}")
  execute_process(COMMAND "${arg_GZIP}" -9 -n -c "${arg_WORK}/tarvik.1"
                  OUTPUT_FILE "${arg_WORK}/tarvik.1.gz" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "Could not compress the manual page: ${arg_GZIP} said ${failed}")
  endif()
  tarvik_install_path(man_dir "${arg_MANDIR}")
  file(INSTALL DESTINATION "${man_dir}/man1" TYPE FILE FILES "${arg_WORK}/tarvik.1.gz")
  tarvik_keep_in_manifest()
endfunction()

# The note of new folders begins with the DESTDIR it was taken for: it says nothing about another tree.
function(tarvik_new_folders_header var)
  set(${var} "# DESTDIR=$ENV{DESTDIR}" PARENT_SCOPE)
endfunction()

# tarvik_read_new_folders(<var> <record>): the folders that <record> notes as new, if it was taken
# for the current $DESTDIR; none otherwise.
function(tarvik_read_new_folders var record)
  set(folders "")
  if(EXISTS "${record}")
    file(STRINGS "${record}" note)
    list(POP_FRONT note header)
    tarvik_new_folders_header(expected)
    if(header STREQUAL expected)
      set(folders ${note})
    endif()
  endif()
  set(${var} "${folders}" PARENT_SCOPE)
endfunction()

# tarvik_note_new_folders(<record> <folder>...): before the install puts anything in place, writes to
# <record> which of the destination <folder>s (relative to the prefix or absolute), and which of
# their parents, do not exist yet: the install creates them, so the uninstall may remove them again
# once they are empty. Everything below a noted folder is the install's own as well.
# An install over an earlier one into the same tree that was not uninstalled keeps the earlier note
# for the folders that are still there.
function(tarvik_note_new_folders record)
  tarvik_read_new_folders(earlier "${record}")
  set(new "")
  foreach(folder IN LISTS earlier)
    if(IS_DIRECTORY "$ENV{DESTDIR}${folder}")
      list(APPEND new "${folder}")
    endif()
  endforeach()
  foreach(destination IN LISTS ARGN)
    tarvik_install_path(folder "${destination}")
    # The root stays, even when $DESTDIR does not exist yet.
    while(NOT folder STREQUAL "/" AND NOT IS_DIRECTORY "$ENV{DESTDIR}${folder}")
      list(APPEND new "${folder}")
      get_filename_component(folder "${folder}" DIRECTORY)
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES new)
  tarvik_new_folders_header(header)
  list(PREPEND new "${header}")
  list(JOIN new "\n" content)
  file(WRITE "${record}" "${content}\n")
endfunction()

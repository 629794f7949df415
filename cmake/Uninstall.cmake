# cmake -DMANIFEST=<build>/install_manifest.txt -DFOLDERS=<build>/install_folders.txt -P Uninstall.cmake
# Removes every file the last install put in place, below $DESTDIR when that is set, then the folders
# that install created, as far as they are empty: from each removed file's folder upwards, a folder
# goes while it is empty and is one that FOLDERS notes as new before the install (into the same
# $DESTDIR), or lies below one.
# A folder that was there before the install stays, even an empty one: it may be shared.
cmake_minimum_required(VERSION 3.25)
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "Nothing to uninstall: ${MANIFEST} is missing (install first)")
endif()
file(STRINGS "${MANIFEST}" files)
include("${CMAKE_CURRENT_LIST_DIR}/TarvikInstallTime.cmake")
tarvik_read_new_folders(new_folders "${FOLDERS}")

# is_new_folder(<var> <folder>): whether the install created <folder>.
function(is_new_folder var folder)
  foreach(new IN LISTS new_folders)
    string(FIND "${folder}/" "${new}/" at)
    if(at EQUAL 0)
      set(${var} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${var} FALSE PARENT_SCOPE)
endfunction()

# remove_if_empty(<var> <path>): removes the folder <path> when nothing is in it; <var> says whether
# it is gone.
function(remove_if_empty var path)
  file(GLOB content LIST_DIRECTORIES true "${path}/*" "${path}/.*")
  if(IS_DIRECTORY "${path}" AND NOT IS_SYMLINK "${path}" AND NOT content)
    message(STATUS "Removing the folder ${path}")
    file(REMOVE_RECURSE "${path}")
    set(${var} TRUE PARENT_SCOPE)
  else()
    set(${var} FALSE PARENT_SCOPE)
  endif()
endfunction()

set(folders "")
foreach(file IN LISTS files)
  set(path "$ENV{DESTDIR}${file}")
  if(IS_SYMLINK "${path}" OR EXISTS "${path}")
    message(STATUS "Removing ${path}")
    file(REMOVE "${path}")
  else()
    message(STATUS "Already gone: ${path}")
  endif()
  get_filename_component(folder "${file}" DIRECTORY)
  list(APPEND folders "${folder}")
endforeach()
# New folders that received no file (such as the parents of an empty one) are walked from as well.
list(APPEND folders ${new_folders})
list(REMOVE_DUPLICATES folders)

foreach(folder IN LISTS folders)
  while(TRUE)
    is_new_folder(new "${folder}")
    if(NOT new)
      break()
    endif()
    remove_if_empty(removed "$ENV{DESTDIR}${folder}")
    if(NOT removed)
      break()
    endif()
    get_filename_component(folder "${folder}" DIRECTORY)
  endwhile()
endforeach()

# The uninstall target: removes the files the last install put in place (install_manifest.txt), then
# the folders that install created, once they are empty again. Which folders those are, the install
# notes before its first file lands (install_folders.txt beside the manifest): every destination
# given to tarvik_install_destinations() that does not exist yet, with its missing parents.
# Included before any install rule, so that the note is taken first.
set(TARVIK_INSTALL_FOLDERS_FILE ${CMAKE_BINARY_DIR}/install_folders.txt)

add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt
          -DFOLDERS=${TARVIK_INSTALL_FOLDERS_FILE} -P ${CMAKE_CURRENT_LIST_DIR}/Uninstall.cmake
  COMMENT "Removing the files install_manifest.txt lists and the folders the install created"
  VERBATIM)

# tarvik_install_destinations(<folder>...): folders the install puts files in, relative to the prefix
# or absolute. Everything below a new folder is the install's own too, so for a tree that only Tarvik
# uses (share/tarvik) its top folder is enough.
function(tarvik_install_destinations)
  set_property(TARGET uninstall APPEND PROPERTY TARVIK_INSTALL_DESTINATIONS ${ARGN})
endfunction()

install(CODE "include(\"${CMAKE_CURRENT_LIST_DIR}/TarvikInstallTime.cmake\")
tarvik_note_new_folders(\"${TARVIK_INSTALL_FOLDERS_FILE}\" \"$<TARGET_PROPERTY:uninstall,TARVIK_INSTALL_DESTINATIONS>\")")

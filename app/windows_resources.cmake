# Makes the resource script of the Windows game from the version record the game itself
# carries, so the file's properties and the game never disagree. The names the record
# leaves empty are filled in here, for Explorer's properties and the task manager: the
# application title as the file's description, and the program's own file name.
include(${PROJECT_SOURCE_DIR}/cmake/credits.cmake)

function(kavix_windows_resources out_rc)
  kavix_read_credits()
  set(filled_FileDescription "${KAVIX_APPLICATION_TITLE}")
  set(filled_InternalName kavix)
  set(filled_OriginalFilename kavix.exe)
  # The icon group: the window icon's own 32x32 image, and the desktop icons' other sizes.
  set(KAVIX_ICON_FILE ${PROJECT_SOURCE_DIR}/packaging/icons/kavix.ico)
  set(KAVIX_MANIFEST_FILE ${CMAKE_CURRENT_SOURCE_DIR}/kavix.manifest)
  set(record ${PROJECT_SOURCE_DIR}/assets/art/version.txt)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${record})
  file(STRINGS ${record} lines ENCODING UTF-8)
  set(KAVIX_RC_STRINGS "")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^([A-Za-z]+)=(.*)$")
      continue()
    endif()
    set(key ${CMAKE_MATCH_1})
    set(value "${CMAKE_MATCH_2}")
    if(key STREQUAL "FileVersion" OR key STREQUAL "ProductVersion")
      string(REPLACE "." "," numbers "${value}")
      string(TOUPPER "KAVIX_RC_${key}" name)
      string(REPLACE "FILEVERSION" "FILE_VERSION" name "${name}")
      string(REPLACE "PRODUCTVERSION" "PRODUCT_VERSION" name "${name}")
      set(${name} ${numbers})
    endif()
    if(key STREQUAL "Language" OR key STREQUAL "CodePage")
      continue()  # the Translation value and the block name say these
    endif()
    if(value STREQUAL "" AND DEFINED filled_${key})
      set(value "${filled_${key}}")
    endif()
    string(REPLACE "\"" "\"\"" value "${value}")
    string(APPEND KAVIX_RC_STRINGS "      VALUE \"${key}\", \"${value}\"\n")
  endforeach()
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/kavix.rc.in ${out_rc} @ONLY)
  # The resource compiler's own reads, which the build does not see: a new icon or
  # manifest compiles the script again.
  set_source_files_properties(${out_rc} PROPERTIES OBJECT_DEPENDS "${KAVIX_ICON_FILE};${KAVIX_MANIFEST_FILE}")
endfunction()

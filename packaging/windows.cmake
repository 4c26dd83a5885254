# The Windows game as players get it: one folder with kavix.exe and its Sound folder,
# zipped by CPack (make windows-zip), with the game's licence, the notices of what is
# linked into it, and a readme. Nothing else is needed beside the executable.
install(TARGETS kavix RUNTIME DESTINATION .)
file(GLOB KAVIX_WINDOWS_SOUNDS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/sound/*.wav)
list(FILTER KAVIX_WINDOWS_SOUNDS EXCLUDE REGEX "/default\\.wav$")  # compiled in
install(FILES ${KAVIX_WINDOWS_SOUNDS} DESTINATION Sound)

# The text files, UTF-8 with Windows' line ends, so that every editor there shows them
# as written.
set(KAVIX_WINDOWS_TEXT ${CMAKE_BINARY_DIR}/windows-text)
function(kavix_windows_text in out)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${in})
  file(READ ${in} text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${KAVIX_WINDOWS_TEXT}/${out} "${text}")
  install(FILES ${KAVIX_WINDOWS_TEXT}/${out} DESTINATION .)
endfunction()

kavix_windows_text(${PROJECT_SOURCE_DIR}/LICENSE LICENSE.txt)
# The displays' face compiled into kavix.exe is ParaType's and travels with its licence.
kavix_windows_text(${PROJECT_SOURCE_DIR}/assets/fonts/LICENCE.txt faces-licence.txt)

# The mingw-w64 runtime (winpthreads among it) is linked in statically, and its
# licences ask for their notices with every copy.
find_file(KAVIX_MINGW_RUNTIME_COPYRIGHT copyright PATHS /usr/share/doc/mingw-w64-x86-64-dev
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(READ ${KAVIX_MINGW_RUNTIME_COPYRIGHT} KAVIX_MINGW_RUNTIME_NOTICES)
configure_file(${CMAKE_CURRENT_LIST_DIR}/windows_notices.txt.in ${KAVIX_WINDOWS_TEXT}/notices.in @ONLY)
kavix_windows_text(${KAVIX_WINDOWS_TEXT}/notices.in NOTICES.txt)

# The readme names the game as the game itself does.
include(${PROJECT_SOURCE_DIR}/cmake/credits.cmake)
kavix_read_credits()
configure_file(${CMAKE_CURRENT_LIST_DIR}/windows_readme.txt.in ${KAVIX_WINDOWS_TEXT}/readme.in @ONLY)
kavix_windows_text(${KAVIX_WINDOWS_TEXT}/readme.in readme.txt)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Kavix)
set(CPACK_PACKAGE_VENDOR "Telvarn Games")
set(CPACK_PACKAGE_FILE_NAME kavix-${PROJECT_VERSION}-windows-x64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)  # unpacks into a folder of its own
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)

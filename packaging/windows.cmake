# The Windows game as players get it: one folder with kavix.exe and its Sound folder,
# with the game's licence, the notices of what is linked into it, and a readme; zipped
# (make windows-zip), and installed by an NSIS setup program (make windows-installer),
# both dated by the release. Nothing else is needed beside the executable.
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

# The packages, made by packaging/windows_package.cmake into package/: the zip alone
# (kavix_windows_zip), or the zip and the setup program (kavix_windows_installer). The
# uninstaller knows the game is running by its application window's class.
include(${PROJECT_SOURCE_DIR}/cmake/release.cmake)
set(window_header ${PROJECT_SOURCE_DIR}/platform/win32/application_window.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${window_header})
file(READ ${window_header} window_text)
if(NOT window_text MATCHES "kApplicationWindowClass\\[\\] = L\"([A-Za-z0-9]+)\"")
  message(FATAL_ERROR "${window_header} names no kApplicationWindowClass")
endif()
set(KAVIX_WINDOWS_PACKAGE_BASE kavix-${PROJECT_VERSION}-windows-x64)
find_program(KAVIX_MAKENSIS makensis)
# The script's arguments but OUT and KINDS, for the targets and the zip's check alike.
set(KAVIX_WINDOWS_PACKAGE_ARGS -DBINARY_DIR=${CMAKE_BINARY_DIR} -DFOLDER=${KAVIX_WINDOWS_PACKAGE_BASE}
  -DEPOCH=${KAVIX_RELEASE_EPOCH} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DMAKENSIS=${KAVIX_MAKENSIS}
  -DVERSION=${PROJECT_VERSION} "-DTITLE=${KAVIX_APPLICATION_TITLE}" "-DPUBLISHER=Telvarn Games"
  "-DCOPYRIGHT=${KAVIX_CREDIT_LINE}" -DWINDOW_CLASS=${CMAKE_MATCH_1})
set(KAVIX_WINDOWS_PACKAGE_SCRIPT ${PROJECT_SOURCE_DIR}/packaging/windows_package.cmake)
add_custom_target(kavix_windows_zip
  COMMAND ${CMAKE_COMMAND} ${KAVIX_WINDOWS_PACKAGE_ARGS} -DOUT=${CMAKE_BINARY_DIR}/package -DKINDS=zip
          -P ${KAVIX_WINDOWS_PACKAGE_SCRIPT}
  DEPENDS kavix VERBATIM)
add_custom_target(kavix_windows_installer
  COMMAND ${CMAKE_COMMAND} ${KAVIX_WINDOWS_PACKAGE_ARGS} -DOUT=${CMAKE_BINARY_DIR}/package -DKINDS=zip,installer
          -P ${KAVIX_WINDOWS_PACKAGE_SCRIPT}
  DEPENDS kavix VERBATIM)

# The Windows game as players get it: one folder with kavix.exe and its Sound folder,
# zipped by CPack (make windows-zip). Nothing else is needed beside the executable.
install(TARGETS kavix RUNTIME DESTINATION .)
file(GLOB KAVIX_WINDOWS_SOUNDS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/sound/*.wav)
list(FILTER KAVIX_WINDOWS_SOUNDS EXCLUDE REGEX "/default\\.wav$")  # compiled in
install(FILES ${KAVIX_WINDOWS_SOUNDS} DESTINATION Sound)
# The displays' face compiled into kavix.exe is ParaType's and travels with its licence.
install(FILES ${PROJECT_SOURCE_DIR}/assets/fonts/LICENCE.txt DESTINATION . RENAME faces-licence.txt)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Kavix)
set(CPACK_PACKAGE_VENDOR "Telvarn Games")
set(CPACK_PACKAGE_FILE_NAME kavix-${PROJECT_VERSION}-windows-x64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)  # unpacks into a folder of its own
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)

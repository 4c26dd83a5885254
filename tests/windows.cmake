# The suites built for Windows: the toolkit, assets and game suites (all of them that
# need nothing but the game's own libraries), the platform-free pieces of platform/, and
# the Win32 platform's own tests. ctest runs each program through wine
# (CMAKE_CROSSCOMPILING_EMULATOR); one test per program, since every start of wine costs
# a second or so, and each program reports its cases itself.
set(KAVIX_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "googletest's sources, built here for Windows")
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${KAVIX_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# Tests that need fork(), or libjpeg and libpng to write or read their fixtures, stay in
# the Linux suites.
set(KAVIX_LINUX_ONLY_TESTS
  assets/beside_test.cpp assets/desktop_icons_test.cpp assets/format_test.cpp assets/jpeg_test.cpp
  game/golden_frames_test.cpp)

function(kavix_windows_suite name)
  cmake_parse_arguments(SUITE "" "" "FOLDERS;FILES;LINK" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/support/*.cpp)
  list(APPEND sources ${SUITE_FILES})
  foreach(folder IN LISTS SUITE_FOLDERS)
    file(GLOB found CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  list(REMOVE_ITEM sources ${KAVIX_LINUX_ONLY_TESTS})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${SUITE_LINK} gtest gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE
    KAVIX_SOURCE_DIR="${PROJECT_SOURCE_DIR}" KAVIX_BINARY_DIR="${CMAKE_BINARY_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  # Wine spells Unix file names in the locale's character set: a UTF-8 one of the suites'
  # own, so that names outside ASCII mean the same whoever runs them, with the caller's
  # own locale settings taken away.
  set(locale_unset LANG LANGUAGE LC_CTYPE LC_NUMERIC LC_TIME LC_COLLATE LC_MONETARY LC_MESSAGES LC_PAPER
    LC_NAME LC_ADDRESS LC_TELEPHONE LC_MEASUREMENT LC_IDENTIFICATION)
  list(TRANSFORM locale_unset APPEND "=unset:")
  set_tests_properties(${name} PROPERTIES LABELS windows TIMEOUT 600 ENVIRONMENT LC_ALL=C.UTF-8
    ENVIRONMENT_MODIFICATION "${locale_unset}")
endfunction()

kavix_windows_suite(toolkit_tests FOLDERS toolkit LINK kavix_toolkit)
kavix_windows_suite(assets_tests FOLDERS assets LINK kavix_assets kavix_platform kavix_writers)
kavix_windows_suite(game_tests FOLDERS game LINK kavix_game kavix_platform_common)
kavix_windows_suite(platform_tests FOLDERS platform_win32
  FILES platform/beat_time_test.cpp platform/scale_factor_test.cpp platform/wav_gate_test.cpp
    platform/newest_request_test.cpp platform/cursor_image_test.cpp
  LINK kavix_platform kavix_play)
# The icon group is read back from the built game, and set against the desktop icons with
# stb_image's PNG decoder.
add_dependencies(platform_tests kavix)
target_compile_definitions(platform_tests PRIVATE KAVIX_GAME_EXE="$<TARGET_FILE:kavix>")
target_include_directories(platform_tests SYSTEM PRIVATE ${STB_IMAGE_DIR})
# Its version record is read back as Explorer reads it.
target_link_libraries(platform_tests PRIVATE version)
# The game's icon group in the suite too, so that its windows have the icon to show.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/platform_tests_icon.rc
  "MAINICON ICON \"${PROJECT_SOURCE_DIR}/packaging/icons/kavix.ico\"\n")
target_sources(platform_tests PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/platform_tests_icon.rc)

# The game is one file: it may import Windows' own DLLs only.
add_test(NAME kavix_needs_no_dll_beside_it
  COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP} -DEXE=$<TARGET_FILE:kavix>
          -P ${CMAKE_CURRENT_SOURCE_DIR}/windows_imports.cmake)
set_tests_properties(kavix_needs_no_dll_beside_it PROPERTIES LABELS windows)

# The zip as a player gets it, made as make windows-zip makes it.
add_test(NAME windows_zip_is_made
  COMMAND ${CMAKE_COMMAND} ${KAVIX_WINDOWS_PACKAGE_ARGS} -DOUT=${CMAKE_BINARY_DIR}/zip_check -DKINDS=zip
          -P ${KAVIX_WINDOWS_PACKAGE_SCRIPT})
set_tests_properties(windows_zip_is_made PROPERTIES LABELS windows FIXTURES_SETUP windows_zip)
add_test(NAME windows_zip_holds_the_game_its_sounds_licence_notices_and_readme
  COMMAND ${CMAKE_COMMAND} -DZIP=${CMAKE_BINARY_DIR}/zip_check/${KAVIX_WINDOWS_PACKAGE_BASE}.zip
          -DSCRATCH=${CMAKE_BINARY_DIR}/zip_check/unpacked -DFOLDER=${KAVIX_WINDOWS_PACKAGE_BASE}
          -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE -P ${CMAKE_CURRENT_SOURCE_DIR}/windows_zip.cmake)
set_tests_properties(windows_zip_holds_the_game_its_sounds_licence_notices_and_readme PROPERTIES
  LABELS windows FIXTURES_REQUIRED windows_zip)

# Cross-building the Windows game on Linux with mingw-w64 (64-bit, POSIX threads, so the
# C++ standard library's threads work), every runtime library linked in.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(KAVIX_MINGW x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${KAVIX_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KAVIX_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${KAVIX_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${KAVIX_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# No libgcc, libstdc++ or winpthread DLL beside the executable: a lone kavix.exe runs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Programs built here run under wine: ctest starts each test program through it.
find_program(KAVIX_WINE wine)
if(KAVIX_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KAVIX_WINE})
endif()

# The same source builds the same bytes from any folder: the source and build folders'
# paths (in assertions' file names and the debug information) are written relative, by
# our own flags, since a packager's (dpkg's -ffile-prefix-map) cannot name a folder whose
# path holds a space. The build folder's own mapping comes last, so it wins for the
# configured files inside it.
include_guard(GLOBAL)

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=" "-ffile-prefix-map=${PROJECT_BINARY_DIR}/=")
endif()

# The game's own names for the Windows files that show them (the readme, the version
# record, the installer): kavix_read_credits() sets KAVIX_APPLICATION_TITLE,
# KAVIX_CREDIT_LINE and KAVIX_CONTACT_ADDRESS from game/credits.h, where the game reads them.
include_guard(GLOBAL)

function(kavix_read_credits)
  set(credits_file ${PROJECT_SOURCE_DIR}/game/credits.h)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${credits_file})
  file(READ ${credits_file} credits)
  foreach(name ApplicationTitle CreditLine ContactAddress)
    if(NOT credits MATCHES "k${name} = \"([^\"]*)\"")
      message(FATAL_ERROR "${credits_file} holds no k${name}")
    endif()
    set(value "${CMAKE_MATCH_1}")
    string(REGEX REPLACE "([a-z])([A-Z])" "\\1_\\2" variable "KAVIX_${name}")
    string(TOUPPER "${variable}" variable)
    set(${variable} "${value}" PARENT_SCOPE)
  endforeach()
endfunction()

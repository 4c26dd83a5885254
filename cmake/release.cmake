# The release's date: packaging/release.txt holds it (UTC, "YYYY-MM-DD hh:mm:ss +0000"),
# outside debian/ so a tarball without it still builds. debian/changelog's newest entry,
# where there is one, must carry the same version and time; dpkg dates the package's files
# by it as the Windows packages are dated by the record.
# Out: KAVIX_RELEASE_DATE (YYYY-MM-DD), KAVIX_RELEASE_EPOCH (seconds since 1970, UTC).
include_guard(GLOBAL)

set(KAVIX_RELEASE_RECORD ${PROJECT_SOURCE_DIR}/packaging/release.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${KAVIX_RELEASE_RECORD})
file(STRINGS ${KAVIX_RELEASE_RECORD} release LIMIT_COUNT 1)
if(NOT release MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9]) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) \\+0000$")
  message(FATAL_ERROR "${KAVIX_RELEASE_RECORD} holds no \"YYYY-MM-DD hh:mm:ss +0000\": ${release}")
endif()
set(KAVIX_RELEASE_DATE ${CMAKE_MATCH_1}-${CMAKE_MATCH_2}-${CMAKE_MATCH_3})
set(year ${CMAKE_MATCH_1})
set(hms ${CMAKE_MATCH_4}:${CMAKE_MATCH_5}:${CMAKE_MATCH_6})
# The changelog writes the day without its leading zero.
math(EXPR month "${CMAKE_MATCH_2}")
math(EXPR day "${CMAKE_MATCH_3}")
math(EXPR seconds_of_day "${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60 + ${CMAKE_MATCH_6}")
# Days since 1970-01-01 of a proleptic Gregorian date (years from March, so the leap day
# comes last).
set(y ${year})
if(month LESS_EQUAL 2)
  math(EXPR y "${year} - 1")
endif()
math(EXPR era "${y} / 400")
math(EXPR year_of_era "${y} - ${era} * 400")
math(EXPR shifted_month "(${month} + 9) % 12")
math(EXPR day_of_year "(153 * ${shifted_month} + 2) / 5 + ${day} - 1")
math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
math(EXPR KAVIX_RELEASE_EPOCH "${days} * 86400 + ${seconds_of_day}")

set(KAVIX_CHANGELOG ${PROJECT_SOURCE_DIR}/debian/changelog)
if(EXISTS ${KAVIX_CHANGELOG})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${KAVIX_CHANGELOG})
  file(STRINGS ${KAVIX_CHANGELOG} top LIMIT_COUNT 1)
  file(STRINGS ${KAVIX_CHANGELOG} signoff REGEX "^ -- " LIMIT_COUNT 1)
  if(NOT top MATCHES "^kavix \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "debian/changelog's newest entry is not version ${PROJECT_VERSION}: ${top}")
  endif()
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  math(EXPR index "${month} - 1")
  list(GET months ${index} month_name)
  if(NOT signoff MATCHES ">  [A-Z][a-z][a-z], ${day} ${month_name} ${year} ${hms} \\+0000$")
    message(FATAL_ERROR "debian/changelog's newest entry is not dated as packaging/release.txt (${release}): ${signoff}")
  endif()
endif()

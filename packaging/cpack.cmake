# CPack: the Debian package (kavix_<version>_amd64.deb, its Depends worked out from the
# executable's libraries) and the source tarball for a release.
set(CPACK_PACKAGE_NAME kavix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Telvarn Games")
set(CPACK_PACKAGE_CONTACT "Telvarn Games <kavix@telvarn.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "timed arcade game: click the climbing faces")
set(CPACK_PACKAGE_DESCRIPTION
"Kavix is a small arcade game in one fixed window. Twelve faces climb it from
below at their own depths and paces, and some step sideways and wrap around
the edges. The player has fifty seconds to click as many as possible; every
ten seconds they all climb faster.

Each hit counts in the hits display, and badges show at 10, 20, 30, 40 and
50 hits. When the time is up the faces freeze until the next game.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_CHECKSUM SHA256)

set(CPACK_GENERATOR DEB)  # it installs under /usr
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://telvarn.example/kavix)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The displays draw their Russian texts in whatever font fontconfig offers with
# Cyrillic: any of these has it. Comic Neue comes closest to the designed face, and
# PT Sans is the bold Cyrillic face the displays fall back to for its width.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core | fonts-liberation2 | fonts-freefont-ttf")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-comic-neue, fonts-paratype")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The source tarball: the tree as committed, without build folders or local tools.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME kavix-${PROJECT_VERSION})
# The patterns are regular expressions on whole paths, so they start at the tree's top
# (whatever folder the tree lies in), escaped twice since CPack reads them back.
string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\\\\\1" top "${PROJECT_SOURCE_DIR}")
string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\\\\\1" binary "${PROJECT_BINARY_DIR}")
set(CPACK_SOURCE_IGNORE_FILES "^${top}/\\\\.git/" "^${top}/build[^/]*/" "/node_modules/" "~$" "\\\\.swp$"
    "^${binary}/")

include(CPack)

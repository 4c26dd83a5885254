# Writes the page's service worker into the built folder SITE: TEMPLATE after a table of
# every file of the folder with its SHA-256, and the cache's version, a digest of that
# table. The same files give the same worker byte for byte; any changed file gives a new
# worker, which the browser takes as an update. LATER lists the files (or folders, ending
# in /) that the page does not need for its first frame.
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files service_worker.js)
list(SORT files)
set(table "")
set(later "")
foreach(name IN LISTS files)
  file(SHA256 ${SITE}/${name} digest)
  string(APPEND table "  '${name}': '${digest}',\n")
  foreach(prefix IN LISTS LATER)
    string(FIND "${name}" "${prefix}" at)
    if(at EQUAL 0)
      string(APPEND later "  '${name}',\n")
      break()
    endif()
  endforeach()
endforeach()
string(SHA256 version "${table}")
string(SUBSTRING ${version} 0 16 version)
file(READ ${TEMPLATE} body)
set(worker "// Made by the build from service_worker.js beside the page's sources.
const kVersion = '${version}';
// Every file of the folder and its SHA-256.
const kFiles = {
${table}};
// What the page does without until a player's first gesture.
const kLater = [
${later}];
${body}")
set(target ${SITE}/service_worker.js)
set(old "")
if(EXISTS ${target})
  file(READ ${target} old)
endif()
if(NOT old STREQUAL worker)
  file(WRITE ${target} "${worker}")
endif()

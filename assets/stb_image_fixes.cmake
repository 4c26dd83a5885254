# The stb_image that Debian ships (2022) lacks checks its authors added later against
# damaged JPEGs; fuzzing finds the faults within seconds. The build compiles a copy of
# the header with those checks put in, each in the place of a line of the original; should a newer
# stb_image have the check already, it is left as it is, and should the line be gone,
# configuring stops, so no fix is ever silently lost.
# In: STB_IMAGE_DIR (the folder of the system's stb_image.h). Out: STB_IMAGE_FIXED_DIR.
set(original ${STB_IMAGE_DIR}/stb_image.h)
file(READ ${original} stb_text)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${original})

# Puts new in the place of old, unless new is there already.
function(stb_fix what old new)
  string(FIND "${stb_text}" "${new}" done)
  if(done GREATER -1)
    return()
  endif()
  string(FIND "${stb_text}" "${old}" where)
  if(where EQUAL -1)
    message(FATAL_ERROR "stb_image.h has changed: cannot put in the fix for ${what}")
  endif()
  string(REPLACE "${old}" "${new}" fixed "${stb_text}")
  set(stb_text "${fixed}" PARENT_SCOPE)
endfunction()

set(dht "               n += sizes[i];\n            }\n")
stb_fix("a Huffman table of more than 256 values, which overruns the table" "${dht}"
  "${dht}            if (n > 256) return stbi__err(\"bad DHT header\",\"Corrupt JPEG\");\n")
set(symbol "   c = ((j->code_buffer >> (32 - k)) & stbi__bmask[k]) + h->delta[k];\n")
stb_fix("a code outside its table, which reads past the table's values" "${symbol}"
  "${symbol}   if (c < 0 || c >= 256) return -1;\n")
stb_fix("a scan using a table never defined, whose codes run past the table's end"
  "   for (k=FAST_BITS+1 ; ; ++k)\n"
  "   for (k=FAST_BITS+1 ; k < 17; ++k)\n")

set(STB_IMAGE_FIXED_DIR ${CMAKE_CURRENT_BINARY_DIR}/stb)
file(WRITE ${STB_IMAGE_FIXED_DIR}/stb_image.h.new "${stb_text}")
configure_file(${STB_IMAGE_FIXED_DIR}/stb_image.h.new ${STB_IMAGE_FIXED_DIR}/stb_image.h COPYONLY)

# kavix_wayland_protocol(XML FOLDER NAME): the client header NAME-client-protocol.h and
# the code NAME-protocol.c of one Wayland protocol, generated into FOLDER by
# wayland-scanner from its XML at build time.
find_program(WAYLAND_SCANNER wayland-scanner REQUIRED)

function(kavix_wayland_protocol xml folder name)
  add_custom_command(
    OUTPUT ${folder}/${name}-client-protocol.h ${folder}/${name}-protocol.c
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${WAYLAND_SCANNER} client-header ${xml} ${folder}/${name}-client-protocol.h
    COMMAND ${WAYLAND_SCANNER} private-code ${xml} ${folder}/${name}-protocol.c
    DEPENDS ${xml})
endfunction()

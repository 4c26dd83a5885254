# Runs kavix_gen (GEN) into SCRATCH, then COMPARE holds what it wrote against the
# committed copies under ROOT (pictures by their pixels, the rest byte for byte).
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
execute_process(COMMAND ${GEN} ${SCRATCH} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "kavix_gen failed: ${rc}")
endif()
execute_process(COMMAND ${COMPARE} ${SCRATCH} ${ROOT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "generated files differ from the committed ones")
endif()

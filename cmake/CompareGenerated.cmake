# Runs a generator and fails when its output differs from the committed file:
# cmake -DGENERATOR=<program> -DOUTPUT=<file to write> -DCOMMITTED=<file> -P CompareGenerated.cmake
execute_process(COMMAND ${GENERATOR} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${GENERATOR} failed: ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${COMMITTED} ${OUTPUT} RESULT_VARIABLE differs)
if(differs)
    # The difference itself, where diff is at hand.
    find_program(DIFF diff)
    if(DIFF)
        execute_process(COMMAND ${DIFF} -u ${COMMITTED} ${OUTPUT})
    endif()
    message(FATAL_ERROR "${COMMITTED} is not what ${GENERATOR} writes (${OUTPUT}): regenerate it, or commit the generator that wrote it")
endif()

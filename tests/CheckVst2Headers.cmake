# Fails unless the framework's VST 2 wrapper was compiled against our own interface
# headers and no others. Reads the compiler's recorded header dependencies of the
# wrapper's object file through the build tool.
execute_process(
    COMMAND "${MAKE_PROGRAM}" -C "${BUILD_DIR}" -t deps "${WRAPPER_OBJECT}"
    OUTPUT_VARIABLE deps
    RESULT_VARIABLE result)

if(NOT result EQUAL 0 OR NOT deps MATCHES "aeffectx\\.h")
    message(FATAL_ERROR "no header dependencies recorded for ${WRAPPER_OBJECT}")
endif()

string(REGEX MATCHALL "[^\n ]*(aeffect|aeffectx|fst)\\.h" used "${deps}")
foreach(header IN LISTS used)
    # A compiler cache may record paths relative to the build folder.
    get_filename_component(header "${header}" ABSOLUTE BASE_DIR "${BUILD_DIR}")
    if(NOT header MATCHES "^${OWN_DIR}/")
        message(FATAL_ERROR "the VST 2 wrapper used a foreign interface header: ${header}")
    endif()
endforeach()
message(STATUS "VST 2 wrapper headers: ${used}")

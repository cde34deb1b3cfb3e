# Lets another host's plug-in scanner (Ardour's) load the plug-in through its VST 2
# entry and checks what that host recorded of it.
set(home "${WORK_DIR}/foreign-host-home")
file(REMOVE_RECURSE "${home}")
file(MAKE_DIRECTORY "${home}")

execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env "HOME=${home}" "XDG_CACHE_HOME=${home}/.cache"
            "LD_LIBRARY_PATH=${SCANNER_LIBS}" "${SCANNER}" -f "${PLUGIN}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output ERROR_VARIABLE output
    TIMEOUT 120)

file(GLOB_RECURSE caches "${home}/*.v2i")
if(NOT result EQUAL 0 OR NOT caches)
    message(FATAL_ERROR "the foreign scanner did not index the plug-in (${result}):\n${output}")
endif()

list(GET caches 0 cache)
file(READ "${cache}" info)
foreach(expected
        "id=\"1266103346\""          # "Kw42"
        "name=\"KW-Varnolt2_free\""
        "creator=\"Corvalen\""
        "category=\"Instrument\""
        "n_inputs=\"2\"" "n_outputs=\"2\""
        "n_midi_inputs=\"1\"" "n_midi_outputs=\"1\""
        "is_instrument=\"1\"" "can_process_replace=\"1\"" "has_editor=\"1\"")
    string(FIND "${info}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the foreign host did not read ${expected}:\n${info}")
    endif()
endforeach()

# Brings in the framework for the 32-bit Windows cross build.
#
# Debian's installed JUCE package cannot be used through find_package here: its
# version file was written for a 64-bit target and refuses this one. Its module
# support scripts work for any target, so this file does what the package's config
# file does, but on a copy of the modules with the MinGW patches applied (see
# windows/juce-7.0.5-mingw.patch). The copy is made once per build folder; the
# installed modules are never touched.

set(KW_JUCE_CMAKE_DIR "/usr/lib/x86_64-linux-gnu/cmake/JUCE-7.0.5"
    CACHE PATH "The installed framework's CMake scripts")
set(KW_JUCE_SOURCE_MODULES "/usr/share/juce/modules"
    CACHE PATH "The installed framework modules that the patched copy is made from")
set(KW_JUCE_PATCH "${CMAKE_CURRENT_LIST_DIR}/../windows/juce-7.0.5-mingw.patch")
get_filename_component(KW_JUCE_PATCH "${KW_JUCE_PATCH}" ABSOLUTE)

# Every installed module, as the package offers them; only those linked get compiled.
file(GLOB kw_juce_modules LIST_DIRECTORIES true RELATIVE "${KW_JUCE_SOURCE_MODULES}"
     "${KW_JUCE_SOURCE_MODULES}/juce_*")

set(kw_patched_modules "${CMAKE_BINARY_DIR}/juce-mingw/modules")
set(kw_patch_stamp "${CMAKE_BINARY_DIR}/juce-mingw/patched.stamp")

# A new patch or a new framework package makes a new copy.
file(SHA256 "${KW_JUCE_PATCH}" kw_patch_hash)
file(SHA256 "${KW_JUCE_SOURCE_MODULES}/juce_core/juce_core.h" kw_framework_hash)
set(kw_stamp_wanted "${kw_patch_hash} ${kw_framework_hash} ${kw_juce_modules}")
set(kw_stamp_text "")
if(EXISTS "${kw_patch_stamp}")
    file(READ "${kw_patch_stamp}" kw_stamp_text)
endif()

if(NOT kw_stamp_text STREQUAL kw_stamp_wanted)
    message(STATUS "Copying the framework modules and applying ${KW_JUCE_PATCH}")
    file(REMOVE_RECURSE "${CMAKE_BINARY_DIR}/juce-mingw")
    file(MAKE_DIRECTORY "${kw_patched_modules}")
    foreach(kw_module IN LISTS kw_juce_modules)
        file(COPY "${KW_JUCE_SOURCE_MODULES}/${kw_module}" DESTINATION "${kw_patched_modules}")
    endforeach()

    find_program(KW_PATCH_PROGRAM patch REQUIRED)
    execute_process(COMMAND "${KW_PATCH_PROGRAM}" -p1 --forward --batch -i "${KW_JUCE_PATCH}"
                    WORKING_DIRECTORY "${kw_patched_modules}"
                    RESULT_VARIABLE kw_patch_result
                    OUTPUT_VARIABLE kw_patch_output
                    ERROR_VARIABLE kw_patch_output)
    if(NOT kw_patch_result EQUAL 0)
        message(FATAL_ERROR "The MinGW patch does not apply to ${KW_JUCE_SOURCE_MODULES}:\n${kw_patch_output}")
    endif()

    file(WRITE "${kw_patch_stamp}" "${kw_stamp_wanted}")
endif()

# The code generators run on the build machine, so the installed ones serve.
if(NOT TARGET juce::juceaide)
    add_executable(juce::juceaide IMPORTED)
    set_target_properties(juce::juceaide PROPERTIES
        IMPORTED_LOCATION "/usr/lib/x86_64-linux-gnu/juce/juceaide")
endif()

set(JUCE_MODULES_DIR "${kw_patched_modules}" CACHE INTERNAL "The path to JUCE modules")

include("${KW_JUCE_CMAKE_DIR}/JUCEModuleSupport.cmake")
include("${KW_JUCE_CMAKE_DIR}/JUCEUtils.cmake")

foreach(kw_module IN LISTS kw_juce_modules)
    juce_add_module("${kw_patched_modules}/${kw_module}" ALIAS_NAMESPACE juce)
endforeach()

# Debian's modules use the system zlib; for MinGW that is libz-mingw-w64-dev.
find_library(KW_MINGW_ZLIB NAMES libz.a z REQUIRED)
target_link_libraries(juce_core INTERFACE "${KW_MINGW_ZLIB}")

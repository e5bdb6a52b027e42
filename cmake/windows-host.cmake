# The stand-in host for Windows, played under Wine (scripts/test-windows.sh): MaxAPI.dll, which
# the plug-in imports its host names from, and qurvel.exe, the program that loads the plug-in.
# There is no cairo for mingw here: the graphics record each paint's calls and draw nothing.
file(GLOB WIN_PLATFORM_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/*.cpp)
list(FILTER WIN_PLATFORM_SOURCES EXCLUDE REGEX "(/graphics(_cairo[^/]*|_figures|_stamps)?|_posix)\\.cpp$")
add_library(qurvel_platform_files OBJECT ${WIN_PLATFORM_SOURCES})
target_include_directories(qurvel_platform_files PUBLIC ${CMAKE_SOURCE_DIR}/platform ${CMAKE_SOURCE_DIR}/sdk)
target_include_directories(qurvel_platform_files SYSTEM PUBLIC ${MAX_INCLUDES} ${MSP_INCLUDES})
target_include_directories(qurvel_platform_files PRIVATE ${CMAKE_BINARY_DIR}/generated)
target_compile_definitions(qurvel_platform_files PRIVATE
  QURVEL_PLUGIN_SUFFIX="${QURVEL_PLUGIN_SUFFIX}")
# nlohmann-json is header-only: its folder alone, not the build machine's whole /usr/include.
find_file(NLOHMANN_JSON_HPP json.hpp PATHS /usr/include/nlohmann NO_CMAKE_FIND_ROOT_PATH
  NO_DEFAULT_PATH REQUIRED)
get_filename_component(NLOHMANN_DIR ${NLOHMANN_JSON_HPP} DIRECTORY)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/json-include)
file(CREATE_LINK ${NLOHMANN_DIR} ${CMAKE_BINARY_DIR}/json-include/nlohmann SYMBOLIC)
target_include_directories(qurvel_platform_files SYSTEM PRIVATE ${CMAKE_BINARY_DIR}/json-include)

# MaxAPI.dll exports the SDK's host names it defines, the counting allocator and the
# program's controls (runtime::), listed from its own object files once they are compiled.
set(MAXAPI_DEF ${CMAKE_BINARY_DIR}/MaxAPI.def)
add_custom_command(OUTPUT ${MAXAPI_DEF}
  COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DNAMES=${CMAKE_BINARY_DIR}/host_names.txt
    -DOUT=${MAXAPI_DEF} "-DOBJECTS=$<TARGET_OBJECTS:qurvel_platform_files>;$<TARGET_OBJECTS:qurvel_sdk_files>"
    -P ${CMAKE_SOURCE_DIR}/cmake/host-exports-def.cmake
  DEPENDS qurvel_platform_files $<TARGET_OBJECTS:qurvel_platform_files> qurvel_sdk_files
    $<TARGET_OBJECTS:qurvel_sdk_files>
    ${CMAKE_SOURCE_DIR}/cmake/host-exports-def.cmake
  VERBATIM)
add_library(MaxAPI SHARED $<TARGET_OBJECTS:qurvel_platform_files>
  $<TARGET_OBJECTS:qurvel_sdk_files> ${MAXAPI_DEF})
set_target_properties(MaxAPI PROPERTIES PREFIX "" OUTPUT_NAME MaxAPI
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# MaxAudio.dll, which the plug-in imports the host's audio names from (as from the host's
# MaxAudio library): each is forwarded to MaxAPI.dll, where the signal chain defines it.
set(MAXAUDIO_DEF ${CMAKE_BINARY_DIR}/MaxAudio.def)
set(MAXAUDIO_TEXT "LIBRARY MaxAudio.dll\nEXPORTS\n")
foreach(name ${MSP_HOST_NAMES})
  string(APPEND MAXAUDIO_TEXT "  ${name} = MaxAPI.${name}\n")
endforeach()
file(WRITE ${MAXAUDIO_DEF}.in "${MAXAUDIO_TEXT}")
configure_file(${MAXAUDIO_DEF}.in ${MAXAUDIO_DEF} COPYONLY)
file(WRITE ${CMAKE_BINARY_DIR}/maxaudio_forwarder.c "/* MaxAudio.dll holds forwarded exports only. */
#include <windows.h>
BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved)
{
    (void)instance;
    (void)reason;
    (void)reserved;
    return TRUE;
}
")
add_library(MaxAudio SHARED ${CMAKE_BINARY_DIR}/maxaudio_forwarder.c ${MAXAUDIO_DEF})
set_target_properties(MaxAudio PROPERTIES PREFIX "" OUTPUT_NAME MaxAudio
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_link_libraries(MaxAudio PRIVATE MaxAPI)

file(GLOB WIN_APP_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/apps/*.cpp)
list(FILTER WIN_APP_SOURCES EXCLUDE REGEX "/edit_window[^/]*\\.cpp$")
add_executable(qurvel ${WIN_APP_SOURCES})
target_include_directories(qurvel PRIVATE ${CMAKE_SOURCE_DIR}/apps ${CMAKE_SOURCE_DIR}/include
  ${CMAKE_SOURCE_DIR}/object ${CMAKE_SOURCE_DIR}/platform ${CMAKE_SOURCE_DIR}/sdk)
target_include_directories(qurvel SYSTEM PRIVATE ${MAX_INCLUDES} ${MSP_INCLUDES} ${CMAKE_BINARY_DIR}/json-include)
target_link_libraries(qurvel PRIVATE MaxAPI)
set_target_properties(qurvel PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
add_dependencies(qurvel qurvel_plugin MaxAudio)

# The compiler's runtime DLLs beside the program, so that the folder runs as it is.
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE dll_path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${dll_path}" OR NOT EXISTS "${dll_path}")
    # libwinpthread lives with the target's libraries, not the compiler's.
    find_file(dll_path_found ${dll} PATHS /usr/x86_64-w64-mingw32/lib NO_CMAKE_FIND_ROOT_PATH)
    set(dll_path ${dll_path_found})
    unset(dll_path_found CACHE)
  endif()
  if(dll_path)
    add_custom_command(TARGET qurvel POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${dll_path} ${CMAKE_BINARY_DIR}/)
  endif()
endforeach()

# A plug-in that frees memory through the wrong allocator, for the host to catch.
add_library(wrong_free_plugin MODULE ${CMAKE_SOURCE_DIR}/tests/plugin/wrong_free_plugin.c)
target_include_directories(wrong_free_plugin SYSTEM PRIVATE ${MAX_INCLUDES})
target_link_libraries(wrong_free_plugin PRIVATE ${MAX_INCLUDES}/x64/MaxAPI.lib)
target_link_options(wrong_free_plugin PRIVATE -static-libgcc)
set_target_properties(wrong_free_plugin PROPERTIES PREFIX "" OUTPUT_NAME wrongfree
  SUFFIX ${QURVEL_PLUGIN_SUFFIX} LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/faulty)

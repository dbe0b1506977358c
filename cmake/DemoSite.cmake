# The demo site's fixed addresses, written in one place: the demo preset in
# CMakePresets.json. Included, this sets DEMO_LMS_ORIGIN, DEMO_IDP_ORIGIN and their
# ports DEMO_LMS_PORT and DEMO_IDP_PORT; run as `cmake -P cmake/DemoSite.cmake`, it
# prints them as shell assignments (demo_lms_origin=..., scripts/lib.sh reads them).
set(presets_file "${CMAKE_CURRENT_LIST_DIR}/../CMakePresets.json")
file(READ "${presets_file}" presets)
string(JSON preset_count LENGTH "${presets}" configurePresets)
math(EXPR last_preset "${preset_count} - 1")
foreach(index RANGE ${last_preset})
    string(JSON preset_name GET "${presets}" configurePresets ${index} name)
    if(preset_name STREQUAL "demo")
        foreach(which LMS IDP)
            string(JSON DEMO_${which}_ORIGIN GET "${presets}"
                   configurePresets ${index} cacheVariables ${which}_ORIGIN)
            string(REGEX MATCH "[0-9]+$" DEMO_${which}_PORT "${DEMO_${which}_ORIGIN}")
        endforeach()
    endif()
endforeach()
if(NOT DEMO_LMS_PORT OR NOT DEMO_IDP_PORT)
    message(FATAL_ERROR "The demo preset in ${presets_file} gives no LMS_ORIGIN and IDP_ORIGIN with ports")
endif()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    foreach(name DEMO_LMS_ORIGIN DEMO_IDP_ORIGIN DEMO_LMS_PORT DEMO_IDP_PORT)
        string(TOLOWER "${name}" shell_name)
        execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${shell_name}=${${name}}")
    endforeach()
elseif(NOT CMAKE_SCRIPT_MODE_FILE)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${presets_file}")
endif()

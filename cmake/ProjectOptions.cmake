# Compiler flags every target of ours gets, on one INTERFACE target linked PRIVATE.
add_library(tidewren_warnings INTERFACE)
if(MSVC)
    target_compile_options(tidewren_warnings INTERFACE /W4 /permissive- /utf-8)
else()
    file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/warnings.txt" warning_lines REGEX "^-")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                 "${CMAKE_CURRENT_LIST_DIR}/warnings.txt")
    foreach(line IN LISTS warning_lines)
        string(REGEX REPLACE "[ \t]*#.*$" "" flag "${line}")
        target_compile_options(tidewren_warnings INTERFACE "${flag}")
    endforeach()
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        # GCC 12 reports std::string's own copies as overlapping when it inlines
        # them at -O2 and above (GCC bug 105329): noise, which -Werror would fail on.
        target_compile_options(tidewren_warnings INTERFACE -Wno-restrict)
    endif()
endif()

option(TIDEWREN_WARNINGS_AS_ERRORS "Treat warnings as errors (CI)" OFF)
if(TIDEWREN_WARNINGS_AS_ERRORS)
    if(MSVC)
        target_compile_options(tidewren_warnings INTERFACE /WX)
    else()
        target_compile_options(tidewren_warnings INTERFACE -Werror)
    endif()
endif()

option(TIDEWREN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(TIDEWREN_SANITIZE AND NOT MSVC)
    target_compile_options(tidewren_warnings INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer)
    target_link_options(tidewren_warnings INTERFACE -fsanitize=address,undefined)
endif()

# Scripts and style sheets that a program carries are files of their own,
# compiled in as string constants: embed_files(<header> <namespace> <files>...)
# makes <header> (a generated file to list among a target's sources).
set(TIDEWREN_EMBED_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/EmbedFiles.cmake")
function(embed_files header namespace)
    add_custom_command(
        OUTPUT "${header}"
        COMMAND "${CMAKE_COMMAND}" "-DFILES=${ARGN}" "-DOUTPUT=${header}"
                "-DNAMESPACE=${namespace}" -P "${TIDEWREN_EMBED_SCRIPT}"
        DEPENDS ${ARGN} "${TIDEWREN_EMBED_SCRIPT}"
        COMMENT "Embedding the files of ${namespace}"
        VERBATIM)
endfunction()

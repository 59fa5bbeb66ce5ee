# Lists the sources under a folder of the project, so that a new file needs no entry anywhere.
function(folder_sources result folder)
    cmake_parse_arguments(ARG "" "" "EXCEPT" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
    foreach(exception IN LISTS ARG_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "/${folder}/${exception}")
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# add_layer(name folder [USES layer...] [EXCEPT subfolder/...]) makes a library of one folder.
function(add_layer name folder)
    cmake_parse_arguments(ARG "" "" "USES;EXCEPT" ${ARGN})
    folder_sources(sources ${folder} EXCEPT ${ARG_EXCEPT})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_USES})
endfunction()

# add_family(name folder [USES family...]) makes a layer of games on the kit, and appends it to `families`.
macro(add_family name folder)
    add_layer(${name} ${folder} USES games_kit ${ARGN})
    list(APPEND families ${name})
endmacro()

# Sets `out` to the C++ sources in and below `folder`.
function(hv_sources out folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Makes the static library `target` from a folder. Further arguments name the libraries that it stands on.
function(hv_add_library target folder)
    hv_sources(sources "${folder}")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC ${ARGN})
endfunction()

# Makes the library hv_<layer> from the top-level folder of that name.
function(hv_add_layer layer)
    hv_add_library(hv_${layer} "${PROJECT_SOURCE_DIR}/${layer}" ${ARGN})
endfunction()

add_custom_target(check_layers ALL COMMAND "${PROJECT_SOURCE_DIR}/scripts/check-layers" VERBATIM)

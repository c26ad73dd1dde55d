# brannock_precompile(<target> [<further header>...])
function(brannock_precompile target)
    if(CMAKE_CXX_COMPILER_ID STREQUAL Clang)
        target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.hpp ${ARGN})
        target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp") # so that ccache can keep it
    endif()
endfunction()

# brannock_always_optimise(<source>...): for inner loops that would make the tests crawl.
function(brannock_always_optimise)
    set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS -O3 SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# brannock_library(<name> <folder>...): a static library of every source below the folders, but for a main.cpp.
function(brannock_library name)
    list(TRANSFORM ARGN APPEND "/*.[ch]pp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_link_libraries(${name} PUBLIC brannock_sanitizers)
    brannock_precompile(${name})
endfunction()

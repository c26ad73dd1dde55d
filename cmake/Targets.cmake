# brannock_precompile(<target> [<further header>...]): Clang compiles a source about four times as fast with what nearly
# all of them include precompiled. GCC gains little and goes without, so the release build proves the includes complete.
function(brannock_precompile target)
    if(CMAKE_CXX_COMPILER_ID STREQUAL Clang)
        target_precompile_headers(${target} PRIVATE
            <algorithm> <any> <array> <chrono> <cmath> <deque> <filesystem> <functional> <map> <memory> <optional> <set>
            <span> <string> <unordered_map> <variant> <vector>
            <boost/describe/class.hpp> <boost/describe/members.hpp> <fmt/format.h> <nlohmann/json.hpp> ${ARGN})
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

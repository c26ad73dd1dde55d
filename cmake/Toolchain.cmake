set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(LINKER:--as-needed)

# Records are written with designated initialisers that leave the defaults out.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers)

set(BRANNOCK_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
add_library(brannock_sanitizers INTERFACE)
if(BRANNOCK_SANITIZE)
    target_compile_options(brannock_sanitizers INTERFACE
        -fsanitize=${BRANNOCK_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(brannock_sanitizers INTERFACE -fsanitize=${BRANNOCK_SANITIZE})
endif()
if(BRANNOCK_SANITIZE MATCHES fuzzer)
    target_compile_options(brannock_sanitizers INTERFACE
        -fsanitize-coverage-allowlist=${CMAKE_CURRENT_LIST_DIR}/FuzzGuided.txt
        -fsanitize-coverage-ignorelist=${CMAKE_CURRENT_LIST_DIR}/FuzzCoverage.txt)
endif()

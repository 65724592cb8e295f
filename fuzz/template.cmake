# The libFuzzer target for templates (preset `fuzz`, clang only). fuzz/CMakeLists.txt includes
# this file:   include(${CMAKE_CURRENT_LIST_DIR}/template.cmake)
# and leaves fuzz_template.cpp out of any glob of fuzz_*.cpp it builds itself. The engine core is
# compiled again here with coverage and AddressSanitizer (kelvora_fuzz_library, which takes the
# core's own definitions and libraries), so the fuzzer sees its branches.
if(TARGET fuzz_template)
  message(FATAL_ERROR "fuzz_template is defined twice: leave fuzz_template.cpp out of the fuzz_*.cpp glob")
endif()

file(GLOB _core_fuzz_src CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/core/*.cpp)
kelvora_fuzz_library(engine_core_fuzz engine_core ${_core_fuzz_src})

add_executable(fuzz_template ${CMAKE_CURRENT_LIST_DIR}/fuzz_template.cpp)
target_link_libraries(fuzz_template PRIVATE engine_core_fuzz)
target_compile_options(fuzz_template PRIVATE -fsanitize=fuzzer,address -fno-omit-frame-pointer ${KELVORA_WARNINGS})
target_link_options(fuzz_template PRIVATE -fsanitize=fuzzer,address)

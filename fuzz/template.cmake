# The libFuzzer target for templates (preset `fuzz`, clang only). fuzz/CMakeLists.txt includes
# this file:   include(${CMAKE_CURRENT_LIST_DIR}/template.cmake)
# and leaves fuzz_template.cpp out of any glob of fuzz_*.cpp it builds itself. The engine core is
# compiled again here with coverage and AddressSanitizer, so the fuzzer sees its branches.
if(TARGET fuzz_template)
  message(FATAL_ERROR "fuzz_template is defined twice: leave fuzz_template.cpp out of the fuzz_*.cpp glob")
endif()

file(GLOB _core_fuzz_src CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/core/*.cpp)
add_library(engine_core_fuzz STATIC ${_core_fuzz_src})
target_include_directories(engine_core_fuzz PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(engine_core_fuzz PUBLIC engine_threads engine_math nlohmann_json::nlohmann_json
                      PRIVATE SDL2_image::SDL2_image SDL2::SDL2)
target_compile_options(engine_core_fuzz PRIVATE -fsanitize=fuzzer-no-link,address -fno-omit-frame-pointer
                       ${KELVORA_WARNINGS})

add_executable(fuzz_template ${CMAKE_CURRENT_LIST_DIR}/fuzz_template.cpp)
target_link_libraries(fuzz_template PRIVATE engine_core_fuzz)
target_compile_options(fuzz_template PRIVATE -fsanitize=fuzzer,address -fno-omit-frame-pointer ${KELVORA_WARNINGS})
target_link_options(fuzz_template PRIVATE -fsanitize=fuzzer,address)

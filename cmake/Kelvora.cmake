# Helpers every folder uses, so that a folder's CMakeLists.txt is two lines and new source
# files join without editing anything.

set(KELVORA_WARNINGS -Wall -Wextra -Wno-missing-field-initializers)

# Warnings are errors in CI (.ci/run exports CI=true), whatever an earlier configure of the same
# build folder cached; a local build may ask for the same with -DKELVORA_WERROR=ON.
set(_ci "$ENV{CI}")
if(_ci AND NOT _ci MATCHES "^(0|false|FALSE|no|NO|off|OFF)$")
  set(_in_ci ON)
else()
  set(_in_ci OFF)
endif()
option(KELVORA_WERROR "Treat compiler warnings as errors (always on when the environment variable CI is set)"
       ${_in_ci})
if(KELVORA_WERROR OR _in_ci)
  list(APPEND KELVORA_WARNINGS -Werror)
endif()

# A test program of the sanitizer build is over a gigabyte; linked fifteen at a time they once
# took a 23 GB machine down. lld links them in a fraction of the memory and time of GNU ld, a pool
# bounds how many run at once whatever the core count, and split DWARF keeps the full debug
# information in .dwo files beside the objects, so the linker never copies it.
set(KELVORA_LINK_JOBS 3 CACHE STRING "How many programs are linked at once")
set_property(GLOBAL APPEND PROPERTY JOB_POOLS kelvora_link=${KELVORA_LINK_JOBS})
set(CMAKE_JOB_POOL_LINK kelvora_link)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  find_program(KELVORA_LLD NAMES ld.lld ld.lld-14)
  if(KELVORA_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
  option(KELVORA_SPLIT_DWARF "Keep debug information out of the link (.dwo files)" ON)
  if(KELVORA_SPLIT_DWARF AND NOT KELVORA_FUZZ)
    # Split DWARF turns on the GNU name tables for a gdb index nobody builds; in every program
    # they were a third of its size.
    add_compile_options($<$<CONFIG:Debug,RelWithDebInfo>:-gsplit-dwarf> $<$<CONFIG:Debug,RelWithDebInfo>:-gno-gnu-pubnames>)
  endif()
endif()
# Every library is an archive that only its programs read: a thin archive names its objects
# instead of copying them, which halves the build folder.
foreach(_lang C CXX)
  set(CMAKE_${_lang}_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_${_lang}_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
endforeach()

if(KELVORA_SANITIZE)
  add_compile_options(-fsanitize=${KELVORA_SANITIZE} -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${KELVORA_SANITIZE})
  if(KELVORA_SANITIZE MATCHES "undefined")
    add_compile_options(-fno-sanitize-recover=undefined)
    # clang 14's function-type check fails to assemble some units ("Cannot represent a
    # difference across sections"); every other undefined-behaviour check stays on.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
      add_compile_options(-fno-sanitize=function)
    endif()
  endif()
endif()

# kelvora_library(<target> [DEPS <targets>...] [PRIVATE_DEPS <targets>...])
# A static library of every .cpp in the calling folder (recursively).
function(kelvora_library target)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB_RECURSE _hdr CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(_src)
    add_library(${target} STATIC ${_src} ${_hdr})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
  if(_src)
    target_compile_options(${target} PRIVATE ${KELVORA_WARNINGS})
  endif()
  set_property(GLOBAL APPEND PROPERTY KELVORA_ALL_LIBRARIES ${target})
endfunction()

# kelvora_test(<target> [LIBS <targets>...] [LABELS <labels>...] [ENV <VAR=value>...])
# One GoogleTest binary of every .cpp in the calling folder, registered with CTest.
function(kelvora_test target)
  cmake_parse_arguments(ARG "" "TIMEOUT" "LIBS;LABELS;ENV;SOURCES" ${ARGN})
  if(ARG_SOURCES)
    set(_src ${ARG_SOURCES})
  else()
    file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_executable(${target} ${_src})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} kelvora_testkit kelvora_own_data_folder
                        kelvora_fresh_game_each_test GTest::gmock
                        GTest::gtest_main)
  target_compile_options(${target} PRIVATE ${KELVORA_WARNINGS})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set(_props TIMEOUT ${ARG_TIMEOUT})
  if(ARG_LABELS)
    list(APPEND _props LABELS "${ARG_LABELS}")
  endif()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES ${_props})
endfunction()

# The layer check: no library folder includes a header of a folder that comes after its own in
# KELVORA_FOLDERS (lowest layer first), nor anything of a folder that is no library (tests/,
# app/, tools/, bench/, fuzz/); those folders themselves may include anything. Every library
# exports the source root as its include folder, so the compiler alone would let any file reach
# any other.
#
#   cmake -DSOURCE_DIR=<root> -DFOLDERS=<a|b|c> [-DFREE=<tests|app|...>] -P CheckLayers.cmake
#
# An include is resolved the way the compiler does: "quoted" beside the including file first,
# then from the root; <angled> from the root only. One that resolves to no file of the tree
# (a system or library header) is not the check's business.

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR OR NOT FOLDERS)
  message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<root> -DFOLDERS=<a|b|c> [-DFREE=<x|y>] -P CheckLayers.cmake")
endif()
string(REPLACE "|" ";" FOLDERS "${FOLDERS}")
if(NOT DEFINED FREE)
  set(FREE "tests|app|tools|bench|fuzz")
endif()
string(REPLACE "|" ";" FREE "${FREE}")

# The listed folder a path under the root belongs to (the longest listed prefix), or "".
function(owner_of rel out)
  set(best "")
  foreach(folder ${FOLDERS})
    string(LENGTH "${folder}" n)
    string(LENGTH "${best}" b)
    if((rel STREQUAL folder OR rel MATCHES "^${folder}/") AND n GREATER b)
      set(best "${folder}")
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

set(violations "")
set(checked 0)
foreach(folder ${FOLDERS})
  file(GLOB_RECURSE files LIST_DIRECTORIES false
    ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.hpp ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(file ${files})
    file(RELATIVE_PATH rel "${SOURCE_DIR}" "${file}")
    owner_of("${rel}" own)
    if(NOT own STREQUAL folder)
      continue()  # a nested listed folder checks its own files
    endif()
    math(EXPR checked "${checked} + 1")
    list(FIND FOLDERS "${own}" ownIndex)
    get_filename_component(dir "${file}" DIRECTORY)
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line ${lines})
      if(NOT line MATCHES "include[ \t]*([<\"])([^\">]+)[\">]")
        continue()
      endif()
      set(quote "${CMAKE_MATCH_1}")
      set(inc "${CMAKE_MATCH_2}")
      set(target "")
      if(quote STREQUAL "\"" AND EXISTS "${dir}/${inc}" AND NOT IS_DIRECTORY "${dir}/${inc}")
        set(target "${dir}/${inc}")
      elseif(EXISTS "${SOURCE_DIR}/${inc}" AND NOT IS_DIRECTORY "${SOURCE_DIR}/${inc}")
        set(target "${SOURCE_DIR}/${inc}")
      else()
        continue()
      endif()
      cmake_path(NORMAL_PATH target)
      file(RELATIVE_PATH targetRel "${SOURCE_DIR}" "${target}")
      if(targetRel MATCHES "^\\.\\./")
        continue()  # outside the tree
      endif()
      owner_of("${targetRel}" theirs)
      if(theirs STREQUAL "")
        string(REGEX REPLACE "/.*" "" top "${targetRel}")
        if(top IN_LIST FREE)
          list(APPEND violations "${rel} includes ${inc}: ${top}/ is no library, and ${own} may not use it")
        endif()
        continue()
      endif()
      list(FIND FOLDERS "${theirs}" theirIndex)
      if(theirIndex GREATER ownIndex)
        list(APPEND violations "${rel} includes ${inc}: ${theirs} comes after ${own} in KELVORA_FOLDERS")
      endif()
    endforeach()
  endforeach()
endforeach()

list(LENGTH violations count)
if(count GREATER 0)
  list(JOIN violations "\n  " shown)
  message(FATAL_ERROR "layer check: ${count} include(s) go up the layers:\n  ${shown}")
endif()
message(STATUS "layer check: ${checked} files, every include stays in its layer or below")

# One static library per source folder: every .cpp directly in DIR (the current source folder
# by default) and everything under the FOLDERS it names. A subfolder it does not name is a
# library of its own (platform/desktop/net beside platform/desktop). Components and records are
# put in the type registry by each folder's list (register_<folder>_types.cpp), so the linker
# may drop whatever nothing calls.
function(hf_module name)
  cmake_parse_arguments(M "" "DIR" "DEPS;FOLDERS" ${ARGN})
  if(NOT M_DIR)
    set(M_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${M_DIR}/*.cpp)
  foreach(folder ${M_FOLDERS})
    if(NOT IS_DIRECTORY ${M_DIR}/${folder})
      message(FATAL_ERROR "${name}: no folder ${M_DIR}/${folder}")
    endif()
    file(GLOB_RECURSE folder_srcs CONFIGURE_DEPENDS ${M_DIR}/${folder}/*.cpp)
    list(APPEND srcs ${folder_srcs})
  endforeach()
  if(NOT srcs)
    set(srcs ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${M_DEPS})
endfunction()

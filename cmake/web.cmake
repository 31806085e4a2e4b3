# The phone build (Emscripten): the header-only libraries come from Debian's
# /usr/include through a folder of links, so no host C library header is seen.
# pugixml and libcurl have no WebAssembly form here; platform/web/ stands in.
set(HF_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${HF_WEB_INCLUDE})
foreach(dir nlohmann glm stb)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing: run scripts/install-deps.sh")
  endif()
  file(CREATE_LINK /usr/include/${dir} ${HF_WEB_INCLUDE}/${dir} SYMBOLIC)
endforeach()

add_library(hf_web_headers INTERFACE)
# The compatibility headers go first: they fill gaps of this libc++ and include the real headers after.
target_include_directories(hf_web_headers SYSTEM INTERFACE
  ${CMAKE_SOURCE_DIR}/platform/web/compat ${HF_WEB_INCLUDE})
add_library(nlohmann_json::nlohmann_json ALIAS hf_web_headers)
add_library(glm::glm ALIAS hf_web_headers)
add_library(PkgConfig::STB ALIAS hf_web_headers)

# C++ exceptions are caught (bad scene files, shaders); JS-based, as this Emscripten ships those libraries.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1 -sFETCH=1 "-sEXPORTED_FUNCTIONS=_main,_malloc,_free")

# Node runs the headless form (tests); node 20's own fetch confuses this Emscripten's loader.
set(HF_NODE_LAUNCHER node --no-experimental-fetch)

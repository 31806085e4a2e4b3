# The UI font cut down to the characters the game draws (tools/subset_font):
# what the phone build packs, and what the native font test compares with the
# whole font. Debian's own python has python3-fonttools.
set(HF_UI_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
set(HF_UI_FONT_SUBSET ${CMAKE_BINARY_DIR}/font/DejaVuSans-Bold.ttf)
find_program(HF_DEBIAN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT HF_DEBIAN_PYTHON)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(HF_DEBIAN_PYTHON ${Python3_EXECUTABLE})
endif()
set(hf_font_folders assets state level menus advertising presentation kit platform app)
set(hf_font_inputs "")
foreach(folder ${hf_font_folders})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.json ${CMAKE_SOURCE_DIR}/${folder}/*.script)
  list(APPEND hf_font_inputs ${found})
endforeach()
list(TRANSFORM hf_font_folders PREPEND ${CMAKE_SOURCE_DIR}/)
add_custom_command(OUTPUT ${HF_UI_FONT_SUBSET}
  COMMAND ${HF_DEBIAN_PYTHON} ${CMAKE_SOURCE_DIR}/tools/subset_font/subset_font.py ${HF_UI_FONT} ${HF_UI_FONT_SUBSET}
          ${hf_font_folders}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/subset_font/subset_font.py ${hf_font_inputs}
  COMMENT "Cutting the UI font down to the game's characters")
add_custom_target(hf_ui_font_subset DEPENDS ${HF_UI_FONT_SUBSET})

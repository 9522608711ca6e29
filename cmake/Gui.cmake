# Gui.cmake -- the window, drawing and keyboard (fusefight_gui) and the game
# program itself, the only parts of the build that use SDL.

find_package(SDL2 REQUIRED CONFIG)
# No version asked: the version file some distributions ship for SDL2_image
# rejects every request.
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)

add_library(fusefight_gui STATIC src/GUI.cpp src/Controls.cpp src/KeyBindings.cpp src/PauseScreen.cpp
  src/MatchLoop.cpp src/NetMatchLoop.cpp
  src/ConfigFolder.cpp src/AssetFiles.cpp
  src/ReplayViewer.cpp src/Audio.cpp src/ArenaFeedback.cpp)
target_include_directories(fusefight_gui PUBLIC src)
target_link_libraries(fusefight_gui
  PUBLIC fusefight_core fusefight_net fusefight_files fusefight_pace SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf
         SDL2_mixer::SDL2_mixer
  PRIVATE fusefight_warnings)
# An installed game finds its data folder from its own folder, whatever the
# prefix it was installed or moved to.
file(RELATIVE_PATH data_from_program ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/fusefight)
set_source_files_properties(src/AssetFiles.cpp PROPERTIES
  COMPILE_DEFINITIONS "FUSEFIGHT_DATA_FROM_PROGRAM=\"${data_from_program}\"")

add_executable(fusefight src/main.cpp)
target_link_libraries(fusefight PRIVATE fusefight_gui fusefight_pace fusefight_warnings)
# Platforms whose programs start elsewhere than main() get SDL's entry point;
# elsewhere the library is empty.
if(TARGET SDL2::SDL2main)
  target_link_libraries(fusefight PRIVATE SDL2::SDL2main)
endif()
# The game reads its font and images from the current directory: it runs
# from the directory where the art is assembled.
set_target_properties(fusefight PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${FUSEFIGHT_RUN_DIR})
target_compile_definitions(fusefight PRIVATE FUSEFIGHT_VERSION="${PROJECT_VERSION}")

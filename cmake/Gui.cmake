# Gui.cmake -- the SDL packages, found once for the game (src/app), the art
# generator and the tests.
find_package(SDL2 REQUIRED CONFIG)
# No version asked: the version file some distributions ship for SDL2_image
# rejects every request.
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)

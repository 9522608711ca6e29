// TestArt.h -- a complete set of the game's run-time files for the tests: every
// image a plain block of its own colour, so that a pixel of a frame tells
// which image was drawn there.
#ifndef FUSEFIGHT_TEST_ART_H
#define FUSEFIGHT_TEST_ART_H

#include <SDL.h>

#include <string>
#include <vector>

namespace TestArt {

// One image of the set: its path relative to the run directory, a short name
// to report it by, and its colour.
struct Image {
    std::string path;
    std::string name;
    SDL_Color color;
};

// Every image the game reads: thirteen fixed ones, four icons, nine walking
// images for each of the four combatants.
const std::vector<Image>& images();
// The colour of the image with this short name ("case", "joueur2", "p3haut1", ...).
SDL_Color colorOf(const std::string& name);
// The short name whose colour is at most a few units from c on every channel;
// "background" for the clear grey, "text" for white, otherwise "rgb(r,g,b)".
std::string nameOf(SDL_Color c);
// Side of the square icons: drawn at twice this size.
constexpr int iconSide = 16;

// Writes the images and the font ("sans.ttf") under dir; false with a
// message on standard error if any cannot be written.
bool writeAll(const std::string& dir);

}  // namespace TestArt

#endif

// GUITestAccess.h -- the tests' way into a GUI: the renderer whose pixels a
// test reads back after a frame.
#ifndef FUSEFIGHT_GUI_TEST_ACCESS_H
#define FUSEFIGHT_GUI_TEST_ACCESS_H

#include "GUI.h"

class GUITestAccess {
public:
    static SDL_Renderer* renderer(GUI& gui) { return gui.window.renderer(); }
    static SDL_Window* window(GUI& gui) { return gui.window.window(); }
    static TTF_Font* textFont(GUI& gui) { return gui.window.textFont(); }
    static TTF_Font* titleFont(GUI& gui) { return gui.window.titleFont(); }
    // Draws the tiles straight to the window every frame, as when the
    // renderer cannot keep the arena in a texture.
    static const MenuStack& menus(const GUI& gui) { return gui.input.frontDoor().menus(); }
    static void drawTilesEveryFrame(GUI& gui) { gui.arena.tileTextureWanted = false; }
};

#endif

// GUITestAccess.h -- the tests' way into a GUI: the renderer whose pixels a
// test reads back after a frame, the menus open, what the arena makes of the
// turns and its foot line, and a hook called as each frame is shown.
#ifndef FUSEFIGHT_GUI_TEST_ACCESS_H
#define FUSEFIGHT_GUI_TEST_ACCESS_H

#include <functional>
#include <utility>

#include "GUI.h"

class GUITestAccess {
public:
    static SDL_Renderer* renderer(GUI& gui) { return gui.window.renderer(); }
    static SDL_Window* window(GUI& gui) { return gui.window.window(); }
    static TTF_Font* textFont(GUI& gui) { return gui.window.textFont(); }
    static TTF_Font* titleFont(GUI& gui) { return gui.window.titleFont(); }
    static const MenuStack& menus(const GUI& gui) { return gui.input.frontDoor().menus(); }
    static MenuStack& menus(GUI& gui) { return gui.input.frontDoor().menus(); }
    // Draws the tiles straight to the window every frame, as when the
    // renderer cannot keep the arena in a texture.
    static void drawTilesEveryFrame(GUI& gui) { gui.arena.tileTextureWanted = false; }
    static const ArenaFeedback& feedback(const GUI& gui) { return gui.feedback; }
    // Called as each frame is shown: a test makes frames slow with it.
    static void onFrameShown(GUI& gui, std::function<void()> hook) { gui.frameShownHook = std::move(hook); }
    static std::string footLine(const GUI& gui) { return gui.footLine(); }
};

#endif

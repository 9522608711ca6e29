// GameWindow.h -- the game's window: SDL started, the window opened as large
// as the picture where the screen allows, its renderer drawing the picture
// scaled to the window, full screen, the title, and the game's font in its
// three sizes.
#ifndef FUSEFIGHT_GAME_WINDOW_H
#define FUSEFIGHT_GAME_WINDOW_H

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

#include "AssetFiles.h"
#include "SdlHandles.h"

class GameWindow {
public:
    // Opens the window and the font. Throws a WindowError when SDL fails,
    // when the font cannot be read, and on a machine with no display to open
    // the window on.
    explicit GameWindow(const AssetFiles& files);
    virtual ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    SDL_Window* window() const;
    SDL_Renderer* renderer() const;
    // The panel's clock and scores.
    TTF_Font* panelFont() const;
    // Large words over the arena: a result, sudden death, "Paused".
    TTF_Font* titleFont() const;
    // Small lines: hints, the people's marks, the readouts, the pause menu.
    TTF_Font* textFont() const;

    // Black bars beside the picture, the panel's grey over all of it.
    void clear() const;
    // Restores the grey that drawing anything else leaves behind.
    void restoreGrey() const;
    void present() const;
    void toggleFullScreen();
    void setTitle(const std::string& title);

private:
    // SDL and its picture and font libraries, up before anything of theirs
    // is made and down after all of it is gone.
    struct Libraries {
        Libraries();
        ~Libraries();
        Libraries(const Libraries&) = delete;
        Libraries& operator=(const Libraries&) = delete;
    };

    // Opens the window, hidden, as large as the picture where the screen
    // allows, smaller and scaled where it does not.
    void open();
    // Shows it, made smaller if its title bar would push it off the screen.
    void show();
    void openFonts(const AssetFiles& files);

    Libraries libraries;
    WindowPtr shownWindow;
    RendererPtr windowRenderer;
    FontPtr panel;
    FontPtr title;
    FontPtr text;
};

#endif

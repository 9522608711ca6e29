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
#include "WindowLayout.h"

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
    // The same font opened at the window's real resolution: text made with
    // it and drawn by drawText maps pixel for pixel onto the window, crisp
    // at any size, where text made at the picture's size would be scaled
    // with it and break up in a small window.
    TTF_Font* crisp(TTF_Font* designFont) const;
    // Opens the crisp fonts again when the window's scale has changed since
    // they were opened. Called before a frame is drawn.
    void refitFonts();
    // Counts the times the crisp fonts were opened: text made with an older
    // count must be made again.
    int fontGeneration() const;
    // Window pixels to a pixel of the picture, as when the crisp fonts were
    // last opened: what a picture kept at the window's own resolution is
    // made for.
    float crispScale() const;
    // The size text made with a crisp font takes in the picture.
    void textSize(SDL_Texture* text, int& w, int& h) const;
    // Draws text made with a crisp font, its top-left corner at the
    // picture's point (x, y), one text pixel to one window pixel.
    void drawText(SDL_Texture* text, int x, int y) const;
    // The same for any picture made at crispScale: copied pixel for pixel,
    // where a scaled copy would cost a large window dearly.
    void drawCrisp(SDL_Texture* picture, int x, int y) const;

    // Black bars beside the picture, the panel's grey over all of it, or
    // only over its top greyHeight rows when what lies below is drawn over
    // whole: filling the picture costs a scaled frame as much as the arena.
    void clear(int greyHeight = WindowLayout::height) const;
    // Restores the grey that drawing anything else leaves behind.
    void restoreGrey() const;
    void present() const;
    void toggleFullScreen();
    void setFullScreen(bool full);
    bool isFullScreen() const;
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
    // How many window pixels one pixel of the picture takes.
    float scale() const;
    // Copies made to the window's pixels from (windowX, windowY), unscaled.
    void copyPixelForPixel(SDL_Texture* made, int windowX, int windowY) const;

    Libraries libraries;
    WindowPtr shownWindow;
    RendererPtr windowRenderer;
    FontPtr panel;
    FontPtr title;
    FontPtr text;
    // The font's file, and the fonts at the scale they were last opened at.
    std::string fontPath;
    float fontScale = 0.0f;
    FontPtr crispPanel;
    FontPtr crispTitle;
    FontPtr crispText;
    int generation = 0;
};

#endif

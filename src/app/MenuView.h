// MenuView.h -- a menu screen drawn over whatever the picture holds (the
// arena): the picture dimmed, and a plain panel with the screen's title, its
// lines (a power-up's picture before a line that names one) and its items,
// the selected one marked.
#ifndef FUSEFIGHT_MENU_VIEW_H
#define FUSEFIGHT_MENU_VIEW_H

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

#include "ArtTextures.h"
#include "GameWindow.h"
#include "Menu.h"

class MenuView {
public:
    // Fonts: the title's, the items' and the lines', as the window opened
    // them at the picture's size; the words are drawn at the window's own.
    MenuView(const GameWindow& window, TTF_Font* titleFont, TTF_Font* itemFont, TTF_Font* lineFont,
             const ArtTextures& art);

    // Draws screen and tells it where its items went, for the mouse.
    void draw(Menu& screen) const;

    // Large words centred on the arena, as the count-down's numbers.
    void drawOverArena(const std::string& text) const;

private:
    // Draws text with its top left at (x, y), or centred on x, narrowed to
    // room pixels when it is wider and room is given; returns its size.
    SDL_Rect drawText(TTF_Font* font, const std::string& text, int x, int y, SDL_Color colour, bool centred,
                      int room = 0) const;
    // An item's words centred on centre in the items' font, or, when they
    // are too long for the panel's room (a replay's date, length, people and
    // scores), in the lines'.
    void drawItemText(const std::string& text, int centre, int y, SDL_Color colour, int room) const;
    // Text centred on centre in font, or in smaller when it would not fit
    // in room, narrowed if even that does not.
    void drawFitted(TTF_Font* font, TTF_Font* smaller, const std::string& text, int centre, int y, SDL_Color colour,
                    int room) const;

    const GameWindow& window;
    SDL_Renderer* renderer;
    TTF_Font* titleFont;
    TTF_Font* itemFont;
    TTF_Font* lineFont;
    const ArtTextures& art;
};

#endif

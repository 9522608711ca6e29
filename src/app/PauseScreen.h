// PauseScreen.h -- what a paused match shows over the dimmed arena: the word
// "Paused", each person's controls, how to play on or quit, and a menu to set
// up a new match.
#ifndef FUSEFIGHT_PAUSE_SCREEN_H
#define FUSEFIGHT_PAUSE_SCREEN_H

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "Controls.h"
#include "MatchSetup.h"

class PauseScreen {
public:
    // What a key or button on the pause screen asks for.
    enum class Request { none, resume, quit, newMatch };

    // The menu starts from the match being played.
    void open(const MatchSetup& playing);
    // The game's keys to play on and to quit are bindings'; the menu's are
    // the arrows and Return.
    Request handleKey(const SDL_Keysym& key, const KeyBindings& bindings);
    Request handlePadButton(Uint8 button);
    // The set-up of the new match the menu shows.
    const MatchSetup& chosen() const;

    // Draws the screen over whatever the renderer holds: the arena, dimmed.
    void draw(SDL_Renderer* renderer, TTF_Font* titleFont, TTF_Font* textFont, const Controls& controls,
              int people) const;

private:
    enum class Row { people, computers, level, start };

    // The rows the menu has: the level only once there is a choice.
    std::vector<Row> rows() const;
    Request moveSelection(int step);
    Request changeValue(int step);
    std::string rowText(Row row) const;

    MatchSetup setup;
    Row selected = Row::start;
};

#endif

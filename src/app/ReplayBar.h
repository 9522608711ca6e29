// ReplayBar.h -- what a replay being watched shows of itself, on screen
// rather than in the window's title, which full screen hides: whether it
// plays, is paused, hurries fourfold or is over, a bar of how far it has
// come with the time played and the whole, and at the end the final scores.
// Drawn over the arena's bottom ring of walls, which never changes.
#ifndef FUSEFIGHT_REPLAY_BAR_H
#define FUSEFIGHT_REPLAY_BAR_H

#include <SDL.h>

#include <map>
#include <string>
#include <vector>

#include "GameWindow.h"
#include "SdlHandles.h"
#include "WindowLayout.h"

// Where a replay stands, as the viewer tells it.
struct ReplayProgress {
    enum class State { playing, paused, fast, over, parted };
    State state = State::playing;
    long long turnsPlayed = 0;
    long long turns = 0;
    // The scores so far; the final ones once over.
    std::vector<int> scores;
};

class ReplayBar {
public:
    // The strip: the arena's bottom row of tiles.
    static constexpr int top = WindowLayout::height - WindowLayout::tileSize;
    static constexpr int height = WindowLayout::tileSize;
    // The state's word at the strip's left, the time at its right, and the
    // bar between.
    static constexpr int margin = 10;
    static constexpr SDL_Rect track = {110, top + height / 2 - 4, 340, 8};
    static constexpr SDL_Color trackColour = {90, 90, 90, 255};
    static constexpr SDL_Color playedColour = {255, 176, 48, 255};

    explicit ReplayBar(const GameWindow& window);

    // The strip over whatever the renderer holds, and once the replay is
    // over or parts from its recording, the words that say so.
    void draw(const ReplayProgress& progress) const;

    // "Playing", "Paused", "x4", "Over" or "Parted".
    static std::string stateText(const ReplayProgress& progress);
    // "1:23 / 10:00".
    static std::string timeText(const ReplayProgress& progress);
    // The played part of the track, in pixels.
    static int playedWidth(const ReplayProgress& progress);
    // The lines over the arena at the end: empty while it plays.
    static std::vector<std::string> endLines(const ReplayProgress& progress);

private:
    // text with its left (align < 0), middle (0) or right (> 0) at x, its
    // middle at y.
    void drawText(TTF_Font* font, const std::string& text, int x, int y, int align) const;
    void drawPlate(const SDL_Rect& plate) const;
    // The words as drawn, made anew only when they change (the time once a
    // second): those of the last frame drawn, and of this one.
    SDL_Texture* madeText(TTF_Font* font, const std::string& text) const;

    const GameWindow& window;
    mutable std::map<std::string, TexturePtr> lastTexts;
    mutable std::map<std::string, TexturePtr> texts;
    mutable int textsGeneration = 0;
};

#endif

// ArenaView.h -- the arena as a frame shows it: tiles, power-ups, combatants,
// bombs and flames, what the turns' events add (where combatants fell, the
// wall about to fall, sudden death), a game's result and the line at its
// foot. Drawing reads the board and changes nothing of the game.
#ifndef FUSEFIGHT_ARENA_VIEW_H
#define FUSEFIGHT_ARENA_VIEW_H

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>

#include "ArenaFeedback.h"
#include "ArtTextures.h"
#include "Board.h"
#include "GameWindow.h"
#include "SdlHandles.h"

class ArenaView {
public:
    ArenaView(const GameWindow& window, const ArtTextures& art);
    virtual ~ArenaView();
    ArenaView(const ArenaView&) = delete;
    ArenaView& operator=(const ArenaView&) = delete;

    // Draws the arena of board with what feedback makes of its turns, and
    // result over it once a game is over (empty while it goes on), and a
    // line at its foot, if any: fast-forwarding, or keeping the replay. A
    // combatant's image that cannot be read throws a WindowError.
    void draw(const Board& board, const ArenaFeedback& feedback, const std::string& result,
              const std::string& footLine) const;
    // The walk cycle moved on by steps, once a frame has been shown: a step
    // for each turn the frame stood for, so that the legs keep the pace of
    // the feet however often the picture changes.
    void advanceWalk(int steps);
    // Whether each combatant carries its number on its sprite.
    void setNumberMarks(bool shown);
    // Whether the next frame's arena covers its whole square with pixels of
    // its own, so that nothing need be drawn under it.
    bool coversArena() const;

private:
    friend class GUITestAccess;

    // The arena's walls and floor: copied from a texture drawn again only
    // when a tile has changed since it was made. The texture is made at the
    // window's own resolution and copied pixel for pixel: a scaled copy of
    // the whole arena would cost a large window as much as the rest of the
    // frame together.
    void drawTiles(const Board& board) const;
    // The texture, at the window's present scale, made if it is not.
    void makeTileTexture() const;
    // Every tile's picture, column by column, each square placed top pixels
    // higher than in the window.
    void drawTilesAt(const Board& board, int top) const;
    bool tileTextureShows(const Board& board) const;
    void drawItems(const Board& board) const;
    void drawCombatants(const Board& board) const;
    void drawBombs(const Board& board) const;
    void drawFlames(const Board& board) const;
    // Fallen marks, the wall about to fall, the announcement of sudden death.
    void drawFeedback(const Board& board, const ArenaFeedback& feedback, bool resultShown) const;
    // The combatant's number on a dark plate over its chest.
    void drawNumber(int playerId, const SDL_Rect& sprite) const;
    // Text in the title or the text font, centred on (x, y), on a dark plate.
    void drawPlatedText(TTF_Font* font, const std::string& text, SDL_Color colour, int x, int y,
                        int margin = plateMargin) const;
    // Room around the words on their plate.
    static constexpr int plateMargin = 8;

    const GameWindow& window;
    SDL_Renderer* renderer;
    const ArtTextures& art;
    // The frame of the walk cycle every walking combatant shows.
    int walkFrame = 0;

    // The walls and floor as last drawn, and the grid they show; the texture
    // is null where the renderer cannot draw into one, and the tiles are then
    // drawn straight to the window every frame.
    mutable TexturePtr tileTexture;
    mutable float tileTextureScale = 0.0f;
    mutable int tileTextureGrid[widthB][heightB] = {};
    mutable bool tileTextureDrawn = false;
    bool tileTextureWanted = true;
    bool numberMarks = false;
    // Plated words as drawn, by text, colour and font, for the fonts of
    // platedGeneration.
    mutable std::map<std::string, TexturePtr> platedTexts;
    mutable int platedGeneration = 0;
};

#endif

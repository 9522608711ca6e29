// ScorePanel.h -- the band above the arena: the clock, each combatant's icon
// (grey once out of the game) over its score, with its number when the
// player wants combatants marked by number, each person's name under their
// own column, the crossed speaker while the sound is muted, and the pace
// readout in its corner while the player has it on.
#ifndef FUSEFIGHT_SCORE_PANEL_H
#define FUSEFIGHT_SCORE_PANEL_H

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "Arena.h"
#include "ArenaFeedback.h"
#include "ArtTextures.h"
#include "Board.h"
#include "GameWindow.h"
#include "SdlHandles.h"
#include "Settings.h"

class ScorePanel {
public:
    ScorePanel(const GameWindow& window, const ArtTextures& art);
    virtual ~ScorePanel();
    ScorePanel(const ScorePanel&) = delete;
    ScorePanel& operator=(const ScorePanel&) = delete;

    // Sets the score of column playerId, or appends it as a new column.
    void readScores(unsigned int playerId, int score);
    // Forgets every column, for a new match with other combatants.
    void clearScores();
    // The clock of board and the columns, the icons of the combatants
    // feedback knows to be out in grey; the crossed speaker when muted.
    void draw(const Board& board, const ArenaFeedback& feedback, bool muted) const;
    // The number marks and the people's names of the settings; without
    // namesShown the people are marked by number, as at another machine.
    void applySettings(const Settings& settings, bool namesShown);

    // The pace readout's figures. The text is made again only when the
    // figures it shows change.
    void setPaceReadout(double turnsPerSecond, double framesPerSecond, double undrawnShare,
                        double frameMilliseconds);
    // The network's figures, shown after the pace readout's.
    void setNetReadout(int inputDelayTurns, int roundTripMilliseconds, unsigned long long forgeriesIgnored);
    // The readout on its dark plate in the panel's corner.
    void drawPaceReadout() const;

private:
    // One line of the panel and the texture it was last made into.
    struct PanelText {
        std::string text;
        TexturePtr texture;
        int generation = 0;
    };

    void drawClock(int timer) const;
    // The mark under a person's own column: their name, "You" for a lone
    // person who chose none, or P and the number.
    void drawOwnColumn(unsigned int column, double x, int people) const;
    // The combatant's number on the lower corner of its icon.
    void drawNumber(int playerId, const SDL_Rect& icon) const;
    // A small speaker, crossed out, in the panel's top right corner.
    void drawMutedSpeaker() const;
    // Text in font and colour as a texture, made again only when the text
    // differs from what `shown` last showed: the clock changes once a second
    // and the scores once a game. Its size in pixels goes to w and h. Null
    // when nothing could be rendered.
    SDL_Texture* panelText(PanelText& shown, const std::string& text, TTF_Font* font, SDL_Color colour, int& w,
                           int& h) const;

    const GameWindow& window;
    SDL_Renderer* renderer;
    const ArtTextures& art;
    std::vector<int> scores;

    // The panel's texts as last made: the clock, white and in its last
    // seconds red, the scores, and the people's column marks.
    mutable PanelText clockText;
    mutable PanelText warningClockText;
    mutable PanelText scoreTexts[seatCount];
    mutable PanelText ownColumnTexts[seatCount];
    mutable PanelText numberTexts[seatCount];
    Settings settingsShown;
    bool namesShown = true;
    // The pace readout: the text it shows and that text drawn.
    std::string paceText;
    std::string netText;
    mutable PanelText paceLine;
};

#endif

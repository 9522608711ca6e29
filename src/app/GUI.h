// GUI.h -- the game window: draws the arena and the score panel each turn and
// hands the people's commands, read from their keys, to their combatants.
#ifndef FUSEFIGHT_GUI_H
#define FUSEFIGHT_GUI_H

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ArenaFeedback.h"
#include "AssetFiles.h"
#include "AssetList.h"
#include "Board.h"
#include "Command.h"
#include "Controls.h"
#include "MatchSetup.h"
#include "PauseScreen.h"
#include "PowerUp.h"

class GUI {
public:
    // Opens the window and loads the font and every fixed image. Throws a
    // WindowError, before anything is drawn, for a missing or spoilt file,
    // for SDL failing, and on a machine with no display to open the window on.
    GUI();
    virtual ~GUI();
    GUI(const GUI&) = delete;
    GUI& operator=(const GUI&) = delete;

    // Draws one complete frame of the given board and shows it. A combatant's
    // image that cannot be read throws a WindowError.
    void displayGame(Board board);
    // Drains the window's events and returns the command of each of the
    // people playing for the coming turn, in seat order.
    std::vector<Command> playersInput(int people);

    // True while the match stands still: Escape, P, a pad's Start or the
    // window losing focus pause it. No turn may run meanwhile.
    bool isPaused() const;
    // Draws the paused frame: the board as it stands, dimmed, under the
    // pause screen. Drawing it again shows the very same arena.
    void displayPause(const Board& board);
    // The pace readout's figures; shown in the panel's corner while the
    // player has it on (F3). Cheap to call every frame: the text is made
    // again only when the figures it shows change.
    void setPaceReadout(double turnsPerSecond, double frameMilliseconds);
    bool isPaceReadoutShown() const;
    // Drains the window's events while paused: playing on, quitting, and
    // the pause screen's menu. Nothing reaches the combatants.
    void pauseInput();
    // The keys the people play with, instead of the standard table.
    void setBindings(const KeyBindings& bindings);
    // The match the pause screen's menu shows first.
    void setMatch(const MatchSetup& setup);
    // A new match asked for on the pause screen, handed out once.
    std::optional<MatchSetup> takeNewMatchRequest();
    // Forgets every score column, for a new match with other combatants.
    void clearScores();
    // Sets the score of panel column playerId, or appends it as a new column.
    void readScores(unsigned int playerId, int score);
    // True once the window has been asked to close.
    bool isCloseRequested() const;
    // M turns the sound off and on again.
    bool isMuted() const;
    // The events of the turn just played: where combatants fell, who is out,
    // the start of sudden death. Drawn from the next frame on.
    void readTurn(const std::vector<Event>& events);
    // A new game: no marks left, every icon in colour again, no result shown.
    void startGame();
    // Shows a finished game's result over its arena from the next frame on.
    void showResult(const std::string& text);
    // Drains the window's events while the result shows. True when a key
    // or a pad's button asks to go on at once; what it presses lays no bomb
    // and steers no one when let go.
    bool resultInput();
    // True while Tab is held down.
    bool isFastForwardHeld() const;
    // Whether Tab may fast-forward the game shown: the frames say so.
    void offerFastForward(bool offered);
    // The window's title, for a window that shows something else than a match
    // being played.
    void setTitle(const std::string& title);

    // A match across machines: drains the window's events and returns the
    // command of the one person at this machine for the coming turn; nothing
    // is handed to a combatant, the turn's commands come from every machine.
    Command seatInput();
    // While a hosted match waits for people: drains the window's events;
    // true when Enter asks to start with the seats taken.
    bool lobbyInput();
    // A dark screen with lines of text, centred: the waiting for people.
    void displayLines(const std::vector<std::string>& lines);
    // The network's figures, shown after the pace readout's: the input delay
    // in turns and the round trip in ms.
    void setNetReadout(int inputDelayTurns, int roundTripMilliseconds);

private:
    friend class GUITestAccess;

    void open();
    // Everything open() made, in the order SDL needs it let go.
    void release();

    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const;
    };
    using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

    // The arena's walls and floor: copied from arenaTexture, which is drawn
    // again only when a tile has changed since it was made.
    void displayTiles(const Board& board);
    // Every tile's picture, column by column, each square placed top pixels
    // higher than in the window.
    void drawTiles(const Board& board, int top);
    bool arenaTextureShows(const Board& board) const;
    void displayItems(std::vector<Item> items);
    void displayPlayers(std::vector<Character*> players);
    void displayBombs(std::vector<Bomb> bombs);
    void displayExplosions(std::vector<Explosion> explosions);
    void displayScores(int timer);
    // What the events add to the picture: fallen marks, the wall about to
    // fall, the announcement of sudden death.
    void displayFeedback(const Board& board);
    // The hint, or the sign, of fast-forwarding while it is offered.
    void displayFastForward();
    // The panel's mark under each person's own column.
    void displayOwnColumn(unsigned int column, double x);
    // Text in `textFont` or `titleFont`, centred on (x, y), on a dark plate.
    void drawPlatedText(TTF_Font* textIn, const std::string& text, SDL_Color colour, int x, int y);
    void displayPaceReadout();
    // Everything of a frame but showing it: letterbox, arena, panel.
    void drawBoard(const Board& board);

    // What every event does, whether the match plays or stands still.
    void readEvent(const SDL_Event& event);
    void readKeyDown(const SDL_KeyboardEvent& key);
    void readKeyUp(const SDL_KeyboardEvent& key);
    void readPadEvent(const SDL_Event& event);
    void act(PauseScreen::Request request);
    void pause();
    void resume();
    void toggleFullScreen();
    // Opens the window, hidden, as large as the design where the screen
    // allows, smaller and scaled where it does not.
    void openWindow();
    // Shows it, made smaller if its title bar would push it off the screen.
    void showWindow();
    // The size of the picture that fits the screen's usable area beside the
    // given borders; left as it is when the screen is unknown.
    void fitToScreen(int borderWidth, int borderHeight, int& width, int& height) const;

    // The combatant image at path, read from disk the first time it is
    // needed and kept for the rest of the match.
    SDL_Texture* animationTexture(const std::string& path);
    // The picture of a power-up kind.
    SDL_Texture* powerUpTexture(const PowerUp& kind) const;
    // Places rect on the 40 x 40 square of the tile (x, y).
    void placeOnTile(int x, int y);
    // One line of the panel and the texture it was last made into.
    struct PanelText {
        std::string text;
        TexturePtr texture;
    };
    // Text in the panel font and colour as a texture, made again only when
    // the text differs from what `shown` last showed: the clock changes once
    // a second and the scores once a game. Its size in pixels goes to texW
    // and texH. Null when nothing could be rendered.
    SDL_Texture* panelText(PanelText& shown, const std::string& text, int& texW, int& texH);
    // The same in another font and colour.
    SDL_Texture* panelText(PanelText& shown, const std::string& text, TTF_Font* textIn, SDL_Color colour, int& texW,
                           int& texH);

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    TTF_Font* font = nullptr;
    TTF_Font* titleFont = nullptr;
    TTF_Font* textFont = nullptr;
    SDL_Color colorText = {255, 255, 255, 255};
    SDL_Rect rect = {0, 0, 0, 0};
    SDL_Rect rectPlayers = {0, 0, 0, 0};
    SDL_Texture* emptyCaseTexture = nullptr;
    SDL_Texture* wallBreakableTexture = nullptr;
    SDL_Texture* wallUnbreakableTexture = nullptr;
    SDL_Texture* bombTexture = nullptr;
    SDL_Texture* straightExplosionTexture = nullptr;
    SDL_Texture* sideExplosionTexture = nullptr;
    SDL_Texture* centerExplosionTexture = nullptr;
    SDL_Texture* bombUpTexture = nullptr;
    SDL_Texture* bombDownTexture = nullptr;
    SDL_Texture* rangeUpTexture = nullptr;
    SDL_Texture* rangeDownTexture = nullptr;
    SDL_Texture* speedUpTexture = nullptr;
    SDL_Texture* speedDownTexture = nullptr;
    SDL_Texture* playersIcon[4] = {nullptr, nullptr, nullptr, nullptr};
    // The bomb's pulse: the bomb as laid, then hotter and hotter.
    SDL_Texture* bombPulseTextures[AssetList::bombPulseFrameCount] = {};
    int animationIndex = 0;
    double ratioHeight = 40.0;
    double ratioWidth = 40.0;
    std::vector<int> scores;

    // Combatant images by path, so that walking reads no file once each
    // image has been shown; released before the renderer that made them.
    std::map<std::string, TexturePtr> playerTextures;
    bool closeRequested = false;
    bool soundMuted = false;
    bool fastForwardHeld = false;
    bool fastForwardOffered = false;
    // The result of the game just finished, while it shows; and whether a
    // key or button has asked to skip it.
    std::string resultShown;
    bool resultSkipped = false;
    Controls controls;

    // The walls and floor as last drawn, and the grid they show; the texture
    // is null where the renderer cannot draw into one, and the tiles are then
    // drawn straight to the window every frame.
    TexturePtr arenaTexture;
    int arenaTextureGrid[widthB][heightB] = {};
    bool arenaTextureDrawn = false;
    bool arenaTextureWanted = true;
    bool paused = false;
    PauseScreen pauseScreen;
    MatchSetup playing;
    std::optional<MatchSetup> newMatch;
    // Keys (by place) and pad buttons (by pad) pressed while paused or for
    // the full screen: letting go of them afterwards lays no bomb.
    std::set<std::pair<int, int>> pressedAside;

    // The pace readout: on or off, the text it shows and that text drawn.
    bool paceShown = false;
    std::string paceText;
    std::string netText;
    TexturePtr paceTexture;
    // The panel's clock and scores as last made.
    PanelText clockText;
    PanelText scoreTexts[4];
    // The red clock of the last seconds, and the people's column marks.
    PanelText warningClockText;
    PanelText ownColumnTexts[4];
    // The icons in grey, for combatants out of the game.
    TexturePtr greyIcons[4];
    // Drawn texts of the arena: the announcement of sudden death and the like.
    std::map<std::string, TexturePtr> arenaTexts;
    ArenaFeedback feedback;
    // How many people the match began with, and the columns the panel marks
    // as a person's own: a seat handed to the computer loses its mark.
    int people = 0;
    bool personColumns[4] = {};
    // The run directory first, then the installed data folder.
    AssetFiles assetFiles = AssetFiles::standardFolders();
};

#endif

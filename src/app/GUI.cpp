// GUI.cpp -- a frame put together from the arena and the panel, and the
// window's events handed to the input.
#include "GUI.h"

#include "WindowLayout.h"

GUI::GUI() : window(assetFiles), art(window, assetFiles), arena(window, art), panel(window, art), input(window) {}

GUI::~GUI() = default;

void GUI::displayGame(const Board& board)
{
    drawBoard(board);
    drawPaceReadout();
    window.present();
    // Advanced after the frame is shown, so this frame used the old step.
    arena.advanceWalk();
}

void GUI::displayPause(const Board& board)
{
    drawBoard(board);
    input.pauseScreen().draw(window.renderer(), window.titleFont(), window.textFont(), input.controls(),
                             board.getNumberOfPlayers());
    drawPaceReadout();
    window.present();
}

void GUI::drawBoard(const Board& board) const
{
    window.clear();
    arena.draw(board, feedback, resultShown, fastForwardLine());
    panel.draw(board, feedback);
}

std::string GUI::fastForwardLine() const
{
    if (!fastForwardOffered) return "";
    if (input.isFastForwardHeld()) return "Fast-forward x" + std::to_string(ArenaFeedback::fastForwardTurns);
    const std::vector<KeyBinding>& keys = bindings().gameKeys(GameKey::fastForward);
    return keys.empty() ? "" : "Hold " + keys.front().name() + " to fast-forward";
}

void GUI::drawPaceReadout() const
{
    if (input.isPaceReadoutShown()) panel.drawPaceReadout();
}

std::vector<Command> GUI::playersInput(int people) { return input.playersInput(people); }

bool GUI::isPaused() const { return input.isPaused(); }

void GUI::setPaceReadout(double turnsPerSecond, double frameMilliseconds)
{
    panel.setPaceReadout(turnsPerSecond, frameMilliseconds);
}

bool GUI::isPaceReadoutShown() const { return input.isPaceReadoutShown(); }

void GUI::pauseInput() { input.pauseInput(); }

void GUI::setBindings(const KeyBindings& bindings) { input.setBindings(bindings); }

void GUI::setMatch(const MatchSetup& setup) { input.setMatch(setup); }

std::optional<MatchSetup> GUI::takeNewMatchRequest() { return input.takeNewMatchRequest(); }

void GUI::clearScores() { panel.clearScores(); }

void GUI::readScores(unsigned int playerId, int score) { panel.readScores(playerId, score); }

bool GUI::isCloseRequested() const { return input.isCloseRequested(); }

bool GUI::isMuted() const { return input.isMuted(); }

void GUI::readTurn(const std::vector<Event>& events) { feedback.readTurn(events); }

void GUI::startGame()
{
    feedback.startGame();
    resultShown.clear();
    input.setResultShown(false);
}

void GUI::showResult(const std::string& text)
{
    resultShown = text;
    input.setResultShown(!text.empty());
}

bool GUI::resultInput() { return input.resultInput(); }

bool GUI::isFastForwardHeld() const { return input.isFastForwardHeld(); }

void GUI::offerFastForward(bool offered) { fastForwardOffered = offered; }

const KeyBindings& GUI::bindings() const { return input.controls().bindings(); }

void GUI::setTitle(const std::string& title) { window.setTitle(title); }

Command GUI::seatInput() { return input.seatInput(); }

bool GUI::lobbyInput() { return input.lobbyInput(); }

void GUI::displayLines(const std::vector<std::string>& lines)
{
    SDL_Renderer* const renderer = window.renderer();
    TTF_Font* const font = window.textFont();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    constexpr int lineGap = 8;
    int y = WindowLayout::height / 4;
    for (const std::string& line : lines) {
        if (line.empty()) {
            y += TTF_FontHeight(font);
            continue;
        }
        const SurfacePtr surface(TTF_RenderUTF8_Blended(font, line.c_str(), WindowLayout::textColour));
        if (!surface) continue;
        const TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
        const SDL_Rect place = {WindowLayout::width / 2 - surface->w / 2, y, surface->w, surface->h};
        if (texture) SDL_RenderCopy(renderer, texture.get(), nullptr, &place);
        y += surface->h + lineGap;
    }
    window.present();
}

void GUI::setNetReadout(int inputDelayTurns, int roundTripMilliseconds, unsigned long long forgeriesIgnored)
{
    panel.setNetReadout(inputDelayTurns, roundTripMilliseconds, forgeriesIgnored);
}

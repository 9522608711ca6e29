// ScorePanel.cpp -- the clock, the scores and icons, the people's marks and
// the pace readout.
#include "ScorePanel.h"

#include <cstdio>

#include "WindowLayout.h"

namespace {

using WindowLayout::textColour;

// Where the panel's lines go.
constexpr int clockTop = 25;
constexpr int iconTop = 31;
constexpr int scoreTop = 62;
constexpr int ownColumnTop = 96;
// Room around the pace readout's text.
constexpr int paceMargin = 3;

}  // namespace

ScorePanel::ScorePanel(const GameWindow& shownIn, const ArtTextures& pictures)
    : window(shownIn), renderer(shownIn.renderer()), art(pictures)
{
}

ScorePanel::~ScorePanel() = default;

void ScorePanel::readScores(unsigned int playerId, int score)
{
    if (playerId < scores.size()) {
        scores[playerId] = score;
    } else {
        scores.push_back(score);
    }
}

void ScorePanel::clearScores() { scores.clear(); }

void ScorePanel::draw(const Board& board, const ArenaFeedback& feedback) const
{
    drawClock(board.getTimer());
    const int people = board.getNumberOfPlayers();
    int w = 0, h = 0;
    for (unsigned int i = 0; i < scores.size() && i < seatCount; i++) {
        const int playerId = static_cast<int>(i) + 1;
        // Four columns across the picture, each starting a tile and a half in.
        const double column = (i * WindowLayout::width) / seatCount + 1.5 * WindowLayout::tileSize;
        SDL_Texture* const score =
            panelText(scoreTexts[i], std::to_string(scores[i]), window.panelFont(), textColour, w, h);
        if (score != nullptr) {
            const SDL_Rect place = {static_cast<int>(column), scoreTop, w, h};
            SDL_RenderCopy(renderer, score, nullptr, &place);
        }
        // Drawn after the score at twice its size: where they meet, the icon
        // covers the text. Grey while its combatant is out of this game.
        SDL_Texture* icon = art.icon(playerId);
        if (feedback.hasFallen(playerId) && art.greyIcon(playerId) != nullptr) icon = art.greyIcon(playerId);
        int iconW = 0, iconH = 0;
        SDL_QueryTexture(art.icon(playerId), nullptr, nullptr, &iconW, &iconH);
        const SDL_Rect place = {static_cast<int>(column - iconW / 2), iconTop, 2 * iconW, 2 * iconH};
        SDL_RenderCopy(renderer, icon, nullptr, &place);
        if (board.isSteeredByPerson(playerId)) drawOwnColumn(i, column, people);
    }
}

void ScorePanel::drawClock(int timer) const
{
    // The board counts turns; the clock shows seconds, red for the last ten
    // of them and through sudden death.
    const std::string shown = std::to_string(timer / turnsPerSecond);
    int w = 0, h = 0;
    const bool warning = ArenaFeedback::isClockWarning(timer);
    SDL_Texture* const clock = panelText(warning ? warningClockText : clockText, shown, window.panelFont(),
                                         warning ? WindowLayout::warningRed : textColour, w, h);
    if (clock == nullptr) return;
    const SDL_Rect place = {WindowLayout::width / 2 - w / 2, clockTop, w, h};
    SDL_RenderCopy(renderer, clock, nullptr, &place);
}

void ScorePanel::drawOwnColumn(unsigned int column, double x, int people) const
{
    // The people play the first combatants: "You" alone, else each by number.
    const std::string mark = people == 1 ? "You" : "P" + std::to_string(column + 1);
    int w = 0, h = 0;
    SDL_Texture* const text = panelText(ownColumnTexts[column], mark, window.textFont(), textColour, w, h);
    if (text == nullptr) return;
    const SDL_Rect place = {static_cast<int>(x), ownColumnTop, w, h};
    SDL_RenderCopy(renderer, text, nullptr, &place);
}

SDL_Texture* ScorePanel::panelText(PanelText& shown, const std::string& text, TTF_Font* font, SDL_Color colour,
                                   int& w, int& h) const
{
    if (!shown.texture || shown.text != text) {
        shown.texture.reset();
        shown.text = text;
        const SurfacePtr surface(TTF_RenderText_Solid(font, text.c_str(), colour));
        if (surface) shown.texture.reset(SDL_CreateTextureFromSurface(renderer, surface.get()));
        if (!shown.texture) return nullptr;
    }
    SDL_QueryTexture(shown.texture.get(), nullptr, nullptr, &w, &h);
    return shown.texture.get();
}

void ScorePanel::setPaceReadout(double turnsPerSecond, double frameMilliseconds)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.1f turns/s  %.1f ms a frame", turnsPerSecond, frameMilliseconds);
    if (paceText == text + netText) return;
    paceText = text + netText;
    paceTexture.reset();
}

void ScorePanel::setNetReadout(int inputDelayTurns, int roundTripMilliseconds, unsigned long long forgeriesIgnored)
{
    netText = "  delay " + std::to_string(inputDelayTurns) + " turns  " + std::to_string(roundTripMilliseconds) +
              " ms round trip";
    if (forgeriesIgnored > 0) netText += "  " + std::to_string(forgeriesIgnored) + " forged";
}

void ScorePanel::drawPaceReadout() const
{
    if (paceText.empty()) return;
    if (!paceTexture) {
        const SurfacePtr surface(TTF_RenderText_Solid(window.textFont(), paceText.c_str(), textColour));
        if (surface) paceTexture.reset(SDL_CreateTextureFromSurface(renderer, surface.get()));
        if (!paceTexture) return;
    }
    int w = 0, h = 0;
    SDL_QueryTexture(paceTexture.get(), nullptr, nullptr, &w, &h);
    // A dark plate under the text keeps it legible over the panel's grey,
    // in the corner the clock and the icons leave free.
    const SDL_Rect plate = {0, 0, w + 2 * paceMargin, h + 2 * paceMargin};
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(renderer, &plate);
    window.restoreGrey();
    const SDL_Rect place = {paceMargin, paceMargin, w, h};
    SDL_RenderCopy(renderer, paceTexture.get(), nullptr, &place);
}

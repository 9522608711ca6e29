// ScorePanel.cpp -- the clock, the scores and icons, the people's marks, the
// muted speaker and the pace readout.
#include "ScorePanel.h"

#include <algorithm>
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
// The plate under an icon's number, and the room around the digit.
constexpr Uint8 numberPlateAlpha = 200;
constexpr int numberMargin = 1;
// The muted speaker: its square in the panel's top right corner.
constexpr int speakerSize = 20;
constexpr int speakerMargin = 6;
// A name wider than its column is cut at the column's edge.
constexpr int columnWidth = WindowLayout::width / seatCount;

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

void ScorePanel::applySettings(const Settings& settings, bool names)
{
    settingsShown = settings;
    namesShown = names;
}

void ScorePanel::draw(const Board& board, const ArenaFeedback& feedback, bool muted) const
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
        if (score != nullptr) window.drawText(score, static_cast<int>(column), scoreTop);
        // Drawn after the score at twice its size: where they meet, the icon
        // covers the text. Grey while its combatant is out of this game.
        SDL_Texture* icon = art.icon(playerId);
        if (feedback.hasFallen(playerId) && art.greyIcon(playerId) != nullptr) icon = art.greyIcon(playerId);
        int iconW = 0, iconH = 0;
        SDL_QueryTexture(art.icon(playerId), nullptr, nullptr, &iconW, &iconH);
        const SDL_Rect place = {static_cast<int>(column - iconW / 2), iconTop, 2 * iconW, 2 * iconH};
        SDL_RenderCopy(renderer, icon, nullptr, &place);
        if (settingsShown.numberMarks) drawNumber(playerId, place);
        if (board.isSteeredByPerson(playerId)) drawOwnColumn(i, column, people);
    }
    if (muted) drawMutedSpeaker();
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
    if (clock != nullptr) window.drawText(clock, WindowLayout::width / 2 - w / 2, clockTop);
}

void ScorePanel::drawOwnColumn(unsigned int column, double x, int people) const
{
    // The people play the first combatants.
    const int playerId = static_cast<int>(column) + 1;
    const std::string& name = settingsShown.nameOf(playerId);
    std::string mark = "P" + std::to_string(playerId);
    if (namesShown) mark = people == 1 && name == Settings::standardName(playerId) ? "You" : name;
    int w = 0, h = 0;
    SDL_Texture* const text = panelText(ownColumnTexts[column], mark, window.textFont(), textColour, w, h);
    if (text == nullptr) return;
    // Under its column, moved left as far as its column allows when long.
    const int left = std::max(static_cast<int>(x) + w > static_cast<int>(column + 1) * columnWidth
                                  ? static_cast<int>(column + 1) * columnWidth - w
                                  : static_cast<int>(x),
                              static_cast<int>(column) * columnWidth);
    window.drawText(text, left, ownColumnTop);
}

void ScorePanel::drawNumber(int playerId, const SDL_Rect& icon) const
{
    int w = 0, h = 0;
    SDL_Texture* const digit =
        panelText(numberTexts[playerId - 1], std::to_string(playerId), window.textFont(), textColour, w, h);
    if (digit == nullptr) return;
    // White on a dark plate over the icon's lower right corner: read on any
    // colour, by anyone.
    const SDL_Rect plate = {icon.x + icon.w - w - 2 * numberMargin, icon.y + icon.h - h, w + 2 * numberMargin, h};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, numberPlateAlpha);
    SDL_RenderFillRect(renderer, &plate);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    window.restoreGrey();
    window.drawText(digit, plate.x + numberMargin, plate.y);
}

void ScorePanel::drawMutedSpeaker() const
{
    const int left = WindowLayout::width - speakerMargin - speakerSize;
    const int top = speakerMargin;
    const int unit = speakerSize / 5;
    // The speaker: a small box and the cone opening from it to the right.
    SDL_SetRenderDrawColor(renderer, textColour.r, textColour.g, textColour.b, SDL_ALPHA_OPAQUE);
    const SDL_Rect box = {left, top + 2 * unit - unit / 2, unit + unit / 2, 2 * unit};
    SDL_RenderFillRect(renderer, &box);
    for (int x = 0; x <= 2 * unit; x++) {
        const int spread = unit + x * unit / (2 * unit) + x / 2;
        SDL_RenderDrawLine(renderer, box.x + box.w + x, top + speakerSize / 2 - spread, box.x + box.w + x,
                           top + speakerSize / 2 + spread);
    }
    // Crossed out in red, corner to corner, two pixels thick.
    const SDL_Color red = WindowLayout::warningRed;
    SDL_SetRenderDrawColor(renderer, red.r, red.g, red.b, SDL_ALPHA_OPAQUE);
    for (int thick = 0; thick < 2; thick++) {
        SDL_RenderDrawLine(renderer, left + thick, top, left + speakerSize - 1 + thick, top + speakerSize - 1);
        SDL_RenderDrawLine(renderer, left + thick, top + speakerSize - 1, left + speakerSize - 1 + thick, top);
    }
    window.restoreGrey();
}

SDL_Texture* ScorePanel::panelText(PanelText& made, const std::string& text, TTF_Font* font, SDL_Color colour,
                                   int& w, int& h) const
{
    if (!made.texture || made.text != text || made.generation != window.fontGeneration()) {
        made.texture.reset();
        made.text = text;
        made.generation = window.fontGeneration();
        const SurfacePtr surface(TTF_RenderUTF8_Solid(window.crisp(font), text.c_str(), colour));
        if (surface) made.texture.reset(SDL_CreateTextureFromSurface(renderer, surface.get()));
        if (!made.texture) return nullptr;
    }
    window.textSize(made.texture.get(), w, h);
    return made.texture.get();
}

void ScorePanel::setPaceReadout(double turnsPerSecond, double framesPerSecond, double undrawnShare,
                                double frameMilliseconds)
{
    char text[96];
    std::snprintf(text, sizeof text, "%.0f turns/s  %.0f frames/s  %.0f%% unseen  %.1f ms a frame", turnsPerSecond,
                  framesPerSecond, 100 * undrawnShare, frameMilliseconds);
    paceText = text + netText;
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
    int w = 0, h = 0;
    SDL_Texture* const text = panelText(paceLine, paceText, window.textFont(), textColour, w, h);
    if (text == nullptr) return;
    // A dark plate under the text keeps it legible over the panel's grey,
    // in the corner the clock and the icons leave free.
    const SDL_Rect plate = {0, 0, w + 2 * paceMargin, h + 2 * paceMargin};
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(renderer, &plate);
    window.restoreGrey();
    window.drawText(text, paceMargin, paceMargin);
}

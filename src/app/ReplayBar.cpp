// ReplayBar.cpp -- the replay's strip and its closing words.
#include "ReplayBar.h"

#include <algorithm>
#include <utility>

#include "ArenaFeedback.h"
#include "ReplayCatalogue.h"
#include "SdlHandles.h"

namespace {

// As dark as the plates under the arena's other words.
constexpr Uint8 plateAlpha = 190;
// plateMargin pads the plate under the end lines on every side; lineGap is the space between those
// lines.
constexpr int plateMargin = 8;
constexpr int lineGap = 6;

}  // namespace

ReplayBar::ReplayBar(const GameWindow& shownIn) : window(shownIn) {}

void ReplayBar::draw(const ReplayProgress& progress) const
{
    // Only the words of the last frame are kept: they are what comes again.
    lastTexts = std::move(texts);
    // A moved-from map is valid but unspecified, so it is cleared to start this frame empty.
    texts.clear();
    // When the window's fonts have changed, the textures made with the old ones are dropped, so
    // none of them is reused.
    if (textsGeneration != window.fontGeneration()) {
        lastTexts.clear();
        textsGeneration = window.fontGeneration();
    }
    SDL_Renderer* const renderer = window.renderer();
    drawPlate({0, top, WindowLayout::width, height});
    const int middle = top + height / 2;
    // The state word is left-aligned at margin and the time is right-aligned at the width less
    // margin, both centred on the strip's middle.
    drawText(window.textFont(), stateText(progress), margin, middle, -1);
    drawText(window.textFont(), timeText(progress), WindowLayout::width - margin, middle, 1);
    SDL_SetRenderDrawColor(renderer, trackColour.r, trackColour.g, trackColour.b, trackColour.a);
    SDL_RenderFillRect(renderer, &track);
    const SDL_Rect played = {track.x, track.y, playedWidth(progress), track.h};
    SDL_SetRenderDrawColor(renderer, playedColour.r, playedColour.g, playedColour.b, playedColour.a);
    // Nothing is filled when nothing has been played.
    if (played.w > 0) SDL_RenderFillRect(renderer, &played);

    const std::vector<std::string> lines = endLines(progress);
    if (lines.empty()) {
        window.restoreGrey();
        return;
    }
    // The first line large, the others under it, all on one plate in the
    // arena's middle.
    std::vector<int> heights;
    int total = 0;
    int widest = 0;
    for (std::size_t k = 0; k < lines.size(); k++) {
        TTF_Font* const font = k == 0 ? window.titleFont() : window.textFont();
        int w = 0, h = 0;
        TTF_SizeUTF8(font, lines[k].c_str(), &w, &h);
        heights.push_back(h);
        // The gap goes only between lines, not above the first: heights 40 and 20 give a total of
        // 40 + 20 + 6 = 66.
        total += h + (k == 0 ? 0 : lineGap);
        widest = std::max(widest, w);
    }
    const int arenaMiddle = WindowLayout::arenaTop + WindowLayout::arenaSize / 2;
    // y is the top of the block, so the block is centred on the arena's middle.
    int y = arenaMiddle - total / 2;
    drawPlate({WindowLayout::width / 2 - widest / 2 - plateMargin, y - plateMargin, widest + 2 * plateMargin,
               total + 2 * plateMargin});
    for (std::size_t k = 0; k < lines.size(); k++) {
        drawText(k == 0 ? window.titleFont() : window.textFont(), lines[k], WindowLayout::width / 2,
                 y + heights[k] / 2, 0);
        y += heights[k] + lineGap;
    }
    window.restoreGrey();
}

std::string ReplayBar::stateText(const ReplayProgress& progress)
{
    switch (progress.state) {
        case ReplayProgress::State::paused: return "Paused";
        case ReplayProgress::State::fast: return "x" + std::to_string(ArenaFeedback::fastForwardTurns);
        case ReplayProgress::State::over: return "Over";
        case ReplayProgress::State::parted: return "Parted";
        // Playing breaks out of the switch and reaches the "Playing" return below it.
        case ReplayProgress::State::playing: break;
    }
    return "Playing";
}

std::string ReplayBar::timeText(const ReplayProgress& progress)
{
    return playTimeText(progress.turnsPlayed) + " / " + playTimeText(progress.turns);
}

int ReplayBar::playedWidth(const ReplayProgress& progress)
{
    // With no turns recorded the track shows full, which also avoids dividing by zero.
    if (progress.turns <= 0) return track.w;
    // Turns played are capped at the whole, and the width is multiplied in long long before
    // dividing: a 340-pixel track at 30 of 120 turns gives 340 * 30 / 120 = 85.
    return static_cast<int>(track.w * std::min(progress.turnsPlayed, progress.turns) / progress.turns);
}

std::vector<std::string> ReplayBar::endLines(const ReplayProgress& progress)
{
    // Parted is checked first, and it names the turn reached as the turn where the playback left
    // the recording.
    if (progress.state == ReplayProgress::State::parted) {
        return {"Not as recorded", "The playback parts from the recording at turn " +
                                       std::to_string(progress.turnsPlayed)};
    }
    if (progress.state != ReplayProgress::State::over) return {};
    std::string scores = "Final scores:";
    for (std::size_t k = 0; k < progress.scores.size(); k++) {
        // Seats are named from the score's index plus one, so the scores {3, 1} read "Final
        // scores: " followed by the first colour and 3, then the second colour and 1.
        scores += (k == 0 ? " " : ", ") + ArenaFeedback::colourName(static_cast<int>(k) + 1) + " " +
                  std::to_string(progress.scores[k]);
    }
    return {"Replay over", scores};
}

void ReplayBar::drawText(TTF_Font* font, const std::string& text, int x, int y, int align) const
{
    SDL_Texture* const texture = madeText(font, text);
    if (texture == nullptr) return;
    int w = 0, h = 0;
    window.textSize(texture, w, h);
    // With x 300 and a width of 40, the left edge is 300 when left-aligned, 280 when centred and
    // 260 when right-aligned.
    const int left = align < 0 ? x : align == 0 ? x - w / 2 : x - w;
    window.drawText(texture, left, y - h / 2);
}

SDL_Texture* ReplayBar::madeText(TTF_Font* font, const std::string& text) const
{
    // The font is part of the key, so the same words in the title and text fonts get separate
    // textures; any font other than the title font counts as text.
    const std::string key = (font == window.titleFont() ? "title/" : "text/") + text;
    auto made = texts.find(key);
    if (made != texts.end()) return made->second.get();
    auto earlier = lastTexts.find(key);
    // A texture from the last frame moves into this frame's map, and what is left in lastTexts is
    // dropped at the next draw.
    if (earlier != lastTexts.end()) return texts.emplace(key, std::move(earlier->second)).first->second.get();
    // Blended, at the window's own resolution: the words lie over a
    // see-through plate and stay crisp in a window of any size.
    const SurfacePtr surface(TTF_RenderUTF8_Blended(window.crisp(font), text.c_str(), WindowLayout::textColour));
    // When rendering fails the result is null and drawText draws nothing.
    if (!surface) return nullptr;
    TexturePtr texture(SDL_CreateTextureFromSurface(window.renderer(), surface.get()));
    if (!texture) return nullptr;
    return texts.emplace(key, std::move(texture)).first->second.get();
}

void ReplayBar::drawPlate(const SDL_Rect& plate) const
{
    SDL_Renderer* const renderer = window.renderer();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, plateAlpha);
    SDL_RenderFillRect(renderer, &plate);
    // Blending is switched back off so later fills are drawn opaque.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
}

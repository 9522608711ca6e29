// PauseScreen.cpp -- the pause screen's menu and drawing.
#include "PauseScreen.h"

#include <algorithm>

#include "SdlHandles.h"
#include "WindowLayout.h"

namespace {

// How dark the arena goes behind the pause screen (of 255).
constexpr Uint8 dimming = 170;
// White for ordinary lines, gold for the selected row of the new-match menu, grey for the hint
// line beneath it.
const SDL_Color plainColour = {255, 255, 255, 255};
const SDL_Color chosenColour = {255, 215, 64, 255};
const SDL_Color hintColour = {190, 190, 190, 255};

// One line of text centred across the screen, its top at y.
void drawCentred(SDL_Renderer* renderer, TTF_Font* font, const std::string& text, int y, SDL_Color colour)
{
    // Renders in solid mode, and quietly draws nothing if the surface or texture cannot be made.
    // The line is centred by its own surface width, so text wider than the window starts left of
    // the edge.
    const SurfacePtr surface(TTF_RenderUTF8_Solid(font, text.c_str(), colour));
    if (!surface) return;
    const TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
    if (!texture) return;
    const SDL_Rect place = {(WindowLayout::width - surface->w) / 2, y, surface->w, surface->h};
    SDL_RenderCopy(renderer, texture.get(), nullptr, &place);
}

// The separator goes only between names, never before the first. An empty list gives an empty
// string; {"W", "A"} with " " gives "W A".
std::string joinedNames(const std::vector<std::string>& names, const char* separator)
{
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : separator) + name;
    return joined;
}

// The keys that ask action of the game, as the keyboard labels them.
std::string keyNames(const KeyBindings& bindings, GameKey action, const char* separator)
{
    // An action bound to several keys lists them all in binding order, joined by the caller's
    // separator.
    std::vector<std::string> names;
    for (const KeyBinding& key : bindings.gameKeys(action)) names.push_back(key.name());
    return joinedNames(names, separator);
}

// One person's controls, as the keys are labelled on this keyboard.
std::string controlsLine(const Controls& controls, int slotIndex, int people)
{
    const SlotKeys& keys = controls.bindings().slot(slotIndex);
    std::vector<std::string> walk;
    for (KeyAction action : {KeyAction::up, KeyAction::left, KeyAction::down, KeyAction::right}) {
        walk.push_back(keys[static_cast<int>(action)].name());
    }
    std::vector<std::string> bomb = {keys[static_cast<int>(KeyAction::bomb)].name()};
    // Only the first person's line lists the laptop bomb keys, and only when fewer than two people
    // play. With one person the line reads like "1: walk ..., bomb X or Y", the extra names joined
    // with " or ".
    if (slotIndex == 0 && people < 2) {
        for (const KeyBinding& key : KeyBindings::laptopBombKeys()) bomb.push_back(key.name());
    }
    // The person's number is one more than the slot index, so slot 0 is shown as 1.
    std::string line = std::to_string(slotIndex + 1) + ": walk " + joinedNames(walk, " ") + ", bomb " +
                       joinedNames(bomb, " or ");
    if (controls.hasPad(slotIndex)) line += ", and a pad";
    return line;
}

}  // namespace

void PauseScreen::open(const MatchSetup& playing)
{
    // The copied setup is what chosen() returns later. Resetting the selection to the start row
    // means Return or A right away asks for a new match with the current setup unchanged.
    setup = playing;
    selected = Row::start;
}

PauseScreen::Request PauseScreen::handleKey(const SDL_Keysym& key, const KeyBindings& bindings)
{
    // The pause and quit bindings are checked before the arrow switch. So a binding placed on an
    // arrow key or Return resumes or quits rather than moving the selection.
    if (bindings.asks(GameKey::pause, key)) return Request::resume;
    if (bindings.asks(GameKey::quit, key)) return Request::quit;
    switch (key.sym) {
        case SDLK_UP: return moveSelection(-1);
        case SDLK_DOWN: return moveSelection(1);
        case SDLK_LEFT: return changeValue(-1);
        case SDLK_RIGHT: return changeValue(1);
        case SDLK_RETURN:
        // On any row but start, Return steps down one row. Pressing it repeatedly walks to the
        // start row and then asks for the match.
        case SDLK_KP_ENTER: return selected == Row::start ? Request::newMatch : moveSelection(1);
        default: return Request::none;
    }
}

PauseScreen::Request PauseScreen::handlePadButton(Uint8 button)
{
    switch (button) {
        case SDL_CONTROLLER_BUTTON_START:
        // B backs out of the screen the same way Start does, by resuming play.
        case SDL_CONTROLLER_BUTTON_B: return Request::resume;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return moveSelection(-1);
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return moveSelection(1);
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return changeValue(-1);
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return changeValue(1);
        case SDL_CONTROLLER_BUTTON_A: return selected == Row::start ? Request::newMatch : moveSelection(1);
        default: return Request::none;
    }
}

const MatchSetup& PauseScreen::chosen() const { return setup; }

void PauseScreen::draw(SDL_Renderer* renderer, TTF_Font* titleFont, TTF_Font* textFont, const Controls& controls,
                       int people) const
{
    // Blends a translucent black over the whole render target, then puts the blend mode back to
    // none for later opaque drawing.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, dimming);
    SDL_RenderFillRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);

    // Below the score panel, so that the scores stay readable.
    drawCentred(renderer, titleFont, "Paused", 135, plainColour);
    int y = 200;
    const int lineHeight = TTF_FontLineSkip(textFont);
    // With nobody playing there are no controls to list, so one line explains the match instead.
    if (people == 0) {
        drawCentred(renderer, textFont, "Nobody plays: a match to watch", y, plainColour);
        y += lineHeight;
    }
    // The count is capped at the slot count, so extra people beyond the bound slots get no
    // controls line.
    for (int k = 0; k < std::min(people, Controls::slotCount); k++) {
        drawCentred(renderer, textFont, controlsLine(controls, k, people), y, plainColour);
        y += lineHeight;
    }
    y += lineHeight;
    // The game's keys as the bindings have them.
    const KeyBindings& bindings = controls.bindings();
    const std::string gameKeyLines[] = {
        keyNames(bindings, GameKey::pause, ", ") + " or a pad's Start: play on",
        keyNames(bindings, GameKey::quit, " or ") + " or closing the window: quit",
        "F11 or Alt+Enter: full screen",
        keyNames(bindings, GameKey::mute, " or ") + ": sound off or on",
        keyNames(bindings, GameKey::fastForward, " or ") + " held, once every person is out: four times as fast",
    };
    for (const std::string& line : gameKeyLines) {
        drawCentred(renderer, textFont, line, y, plainColour);
        y += lineHeight;
    }

    y += lineHeight;
    drawCentred(renderer, titleFont, "New match", y, plainColour);
    y += TTF_FontLineSkip(titleFont);
    // The rows are rebuilt on each draw, so the level row appears or vanishes as soon as the
    // computer count changes.
    for (Row row : rows()) {
        const bool isSelected = row == selected;
        const std::string text = rowText(row);
        drawCentred(renderer, textFont, isSelected ? "> " + text + " <" : text, y,
                    isSelected ? chosenColour : plainColour);
        y += lineHeight;
    }
    drawCentred(renderer, textFont, "Up and Down choose, Left and Right change", y + lineHeight / 2, hintColour);
}

std::vector<PauseScreen::Row> PauseScreen::rows() const
{
    std::vector<Row> shown = {Row::people, Row::computers};
    // The level row is offered only when there is more than one level to pick and at least one
    // computer will play.
    if (computerLevels().size() > 1 && setup.ais > 0) shown.push_back(Row::level);
    shown.push_back(Row::start);
    return shown;
}

PauseScreen::Request PauseScreen::moveSelection(int step)
{
    const std::vector<Row> shown = rows();
    // The selection may be missing from the rows, for example the level row after computers drop
    // to zero. The search then counts from index 0, so a step of +1 lands on computers.
    const auto at = std::find(shown.begin(), shown.end(), selected);
    const int index = at == shown.end() ? 0 : static_cast<int>(at - shown.begin());
    const int count = static_cast<int>(shown.size());
    // The selection wraps around. With three rows, index 0 and step -1 give (0 - 1 + 3) % 3 = 2,
    // the start row.
    selected = shown[(index + step + count) % count];
    return Request::none;
}

PauseScreen::Request PauseScreen::changeValue(int step)
{
    const int most = MatchSetup::maxCombatants;
    const int fewest = MatchSetup::minCombatants;
    if (selected == Row::people) {
        // After people change, the computer count is pulled into the range from max(0, fewest -
        // humans) to most - humans. Lowering people can therefore raise computers to keep the
        // minimum, and raising people can lower computers to stay under the maximum.
        setup.humans = std::clamp(setup.humans + step, 0, most);
        // The other count gives way so that the match stays playable.
        setup.ais = std::clamp(setup.ais, std::max(0, fewest - setup.humans), most - setup.humans);
    } else if (selected == Row::computers) {
        setup.ais = std::clamp(setup.ais + step, 0, most);
        setup.humans = std::clamp(setup.humans, std::max(0, fewest - setup.ais), most - setup.ais);
    } else if (selected == Row::level) {
        const std::vector<ComputerLevel>& levels = computerLevels();
        // A level missing from the list is treated as the first one, then the step wraps it like
        // the rows.
        const auto at = std::find(levels.begin(), levels.end(), setup.level);
        const int count = static_cast<int>(levels.size());
        const int index = at == levels.end() ? 0 : static_cast<int>(at - levels.begin());
        setup.level = levels[(index + step + count) % count];
    }
    return Request::none;
}

std::string PauseScreen::rowText(Row row) const
{
    switch (row) {
        case Row::people: return "People: " + std::to_string(setup.humans);
        case Row::computers: return "Computer combatants: " + std::to_string(setup.ais);
        case Row::level: return "Computer level: " + computerLevelName(setup.level);
        case Row::start: return "Start it (Return, or a pad's A)";
    }
    // Reached only for a value outside the four named rows, and gives an empty line.
    return {};
}

// MenuView.cpp -- the panel of a menu screen, laid out from the top down.
#include "MenuView.h"

#include <algorithm>
#include <vector>

#include "PowerUp.h"
#include "SdlHandles.h"
#include "WindowLayout.h"

namespace {

// How dark the picture goes behind a menu (of 255): the arena can still be
// made out, the panel's words stand on their own background.
constexpr Uint8 dimming = 170;
// The panel: a plain dark grey with a lighter rim, a margin inside.
constexpr SDL_Color panelColour = {28, 28, 32, 255};
constexpr SDL_Color rimColour = {120, 120, 130, 255};
constexpr SDL_Color selectionColour = {70, 62, 30, 255};
constexpr SDL_Color plainColour = {255, 255, 255, 255};
constexpr SDL_Color chosenColour = {255, 215, 64, 255};
constexpr SDL_Color headingColour = {150, 190, 255, 255};
constexpr SDL_Color hintColour = {190, 190, 190, 255};
constexpr SDL_Color noteColour = {255, 120, 96, 255};
constexpr int panelWidth = 520;
constexpr int margin = 16;
constexpr int itemPadding = 3;
// A power-up's picture before its line: the line's height, a gap after it.
constexpr int pictureGap = 6;

void fill(SDL_Renderer* renderer, const SDL_Rect& box, SDL_Color colour)
{
    SDL_SetRenderDrawBlendMode(renderer, colour.a == SDL_ALPHA_OPAQUE ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRect(renderer, &box);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
}

// The words an item shows, marked when selected: its value is changed with
// the arrows on either side.
std::string shownText(const MenuItem& item, bool isSelected)
{
    const std::string words = item.text();
    if (!isSelected) return words;
    if (item.change) return "< " + words + " >";
    if (item.typed != nullptr) return words + "_";
    return words;
}

// The screen's lines broken at spaces to fit width pixels, each piece of a
// line after the first indented under its text, past any picture.
std::vector<MenuLine> wrapped(TTF_Font* font, const std::vector<MenuLine>& lines, int width, int pictureWidth)
{
    const std::string indent = "    ";
    std::vector<MenuLine> pieces;
    for (const MenuLine& line : lines) {
        const int room = width - (line.picture.empty() ? 0 : pictureWidth);
        std::string rest = line.text;
        std::string lead;
        do {
            std::string piece = rest;
            int w = 0;
            // Words come off the end until the piece fits, or is one word.
            while (TTF_SizeUTF8(font, (lead + piece).c_str(), &w, nullptr) == 0 && w > room) {
                const std::size_t space = piece.find_last_of(' ');
                if (space == std::string::npos || space == 0) break;
                piece.resize(space);
            }
            pieces.push_back({lead + piece, lead.empty() ? line.picture : std::string()});
            rest = rest.size() > piece.size() ? rest.substr(piece.size() + 1) : std::string();
            lead = indent;
        } while (!rest.empty());
    }
    return pieces;
}

std::string hintFor(const Menu& screen)
{
    if (!screen.hint().empty()) return screen.hint();
    const int index = screen.selected();
    if (index >= 0 && screen.items()[index].typed != nullptr) {
        return "Type, Backspace erases, Return goes on, Escape goes back";
    }
    if (index >= 0 && screen.items()[index].change) return "Left and Right change, Escape goes back";
    return "Return or a click chooses, Escape goes back";
}

}  // namespace

MenuView::MenuView(const GameWindow& shownIn, TTF_Font* title, TTF_Font* item, TTF_Font* line,
                   const ArtTextures& pictures)
    : window(shownIn),
      renderer(shownIn.renderer()), titleFont(title), itemFont(item), lineFont(line), art(pictures)
{
}

void MenuView::draw(Menu& screen) const
{
    fill(renderer, SDL_Rect{0, 0, WindowLayout::width, WindowLayout::height}, SDL_Color{0, 0, 0, dimming});

    const int titleHeight = TTF_FontLineSkip(titleFont);
    const int lineHeight = TTF_FontLineSkip(lineFont);
    const int itemHeight = TTF_FontLineSkip(itemFont) + 2 * itemPadding;
    const int shown = std::max(0, screen.shownCount());
    const std::vector<MenuLine> lines = wrapped(lineFont, screen.lines(), panelWidth - 2 * margin, lineHeight + pictureGap);
    const bool scrolls = static_cast<int>(screen.items().size()) > Menu::mostItemsShown;
    const int height = margin + titleHeight + static_cast<int>(lines.size()) * lineHeight +
                       (lines.empty() ? 0 : lineHeight / 2) + shown * itemHeight + (scrolls ? lineHeight : 0) +
                       (screen.note().empty() ? 0 : lineHeight) + lineHeight + margin;
    const SDL_Rect panel = {(WindowLayout::width - panelWidth) / 2, std::max(0, (WindowLayout::height - height) / 2),
                            panelWidth, std::min(height, WindowLayout::height)};
    fill(renderer, SDL_Rect{panel.x - 2, panel.y - 2, panel.w + 4, panel.h + 4}, rimColour);
    fill(renderer, panel, panelColour);

    const int centre = WindowLayout::width / 2;
    int y = panel.y + margin;
    // A long title, such as the name of a match's winner, in the items' size.
    drawFitted(titleFont, itemFont, screen.title(), centre, y, plainColour, panel.w - 2 * margin);
    y += titleHeight;

    const int textLeft = panel.x + margin;
    for (const MenuLine& line : lines) {
        int x = textLeft;
        const PowerUp* kind = line.picture.empty() ? nullptr : PowerUp::find(line.picture);
        if (kind != nullptr) {
            const SDL_Rect picture = {x, y, lineHeight, lineHeight};
            SDL_RenderCopy(renderer, art.powerUp(*kind), nullptr, &picture);
            x += lineHeight + pictureGap;
        }
        if (!line.text.empty()) drawText(lineFont, line.text, x, y, plainColour, false);
        y += lineHeight;
    }
    if (!lines.empty()) y += lineHeight / 2;

    std::vector<MenuPlace> places;
    for (int k = 0; k < shown; k++) {
        const int index = screen.firstShown() + k;
        const MenuItem& item = screen.items()[index];
        const bool isSelected = index == screen.selected();
        const MenuPlace place = {panel.x + margin / 2, y, panel.w - margin, itemHeight};
        if (isSelected) fill(renderer, SDL_Rect{place.x, place.y, place.w, place.h}, selectionColour);
        const SDL_Color colour = isSelected ? chosenColour : item.isSelectable() ? plainColour : headingColour;
        drawItemText(shownText(item, isSelected), centre, y + itemPadding, colour, panel.w - 2 * margin);
        places.push_back(place);
        y += itemHeight;
    }
    screen.placeItems(std::move(places));
    if (scrolls) {
        const int last = screen.firstShown() + shown;
        drawText(lineFont,
                 std::to_string(screen.firstShown() + 1) + "-" + std::to_string(last) + " of " +
                     std::to_string(screen.items().size()) + ": the wheel or Page Up and Down scroll",
                 centre, y, hintColour, true);
        y += lineHeight;
    }
    if (!screen.note().empty()) {
        drawText(lineFont, screen.note(), centre, y, noteColour, true, panel.w - 2 * margin);
        y += lineHeight;
    }
    drawText(lineFont, hintFor(screen), centre, y + lineHeight / 4, hintColour, true);
}

void MenuView::drawOverArena(const std::string& text) const
{
    const SurfacePtr surface(TTF_RenderUTF8_Blended(titleFont, text.c_str(), plainColour));
    if (!surface) return;
    const TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
    if (!texture) return;
    // Three times the title's size, so that it is read at a glance.
    constexpr int enlarged = 3;
    const int w = surface->w * enlarged;
    const int h = surface->h * enlarged;
    const SDL_Rect place = {(WindowLayout::width - w) / 2, WindowLayout::arenaTop + (WindowLayout::arenaSize - h) / 2, w,
                            h};
    SDL_RenderCopy(renderer, texture.get(), nullptr, &place);
}

SDL_Rect MenuView::drawText(TTF_Font* font, const std::string& text, int x, int y, SDL_Color colour, bool centred,
                            int room) const
{
    if (font == nullptr || text.empty()) return SDL_Rect{x, y, 0, 0};
    // Made at the window's own size and laid out in the picture's, so that
    // the words stay sharp in a small or a full-screen window alike.
    const SurfacePtr surface(TTF_RenderUTF8_Blended(window.crisp(font), text.c_str(), colour));
    if (!surface) return SDL_Rect{x, y, 0, 0};
    const TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
    if (!texture) return SDL_Rect{x, y, 0, 0};
    int w = 0, h = 0;
    window.textSize(texture.get(), w, h);
    if (room <= 0 || w <= room) {
        const SDL_Rect place = {centred ? x - w / 2 : x, y, w, h};
        window.drawText(texture.get(), place.x, place.y);
        return place;
    }
    // Narrowed whole, so that its words keep their shapes, and smoothly, so
    // that a thin stroke such as a hyphen is not lost.
    const int narrowedHeight = h * room / w;
    const SDL_Rect place = {centred ? x - room / 2 : x, y + (h - narrowedHeight) / 2, room, narrowedHeight};
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_RenderCopy(renderer, texture.get(), nullptr, &place);
    return place;
}

void MenuView::drawItemText(const std::string& text, int centre, int y, SDL_Color colour, int room) const
{
    drawFitted(itemFont, lineFont, text, centre, y, colour, room);
}

void MenuView::drawFitted(TTF_Font* font, TTF_Font* smaller, const std::string& text, int centre, int y,
                          SDL_Color colour, int room) const
{
    int w = 0;
    const bool fits = TTF_SizeUTF8(font, text.c_str(), &w, nullptr) == 0 && w <= room;
    // The smaller font stands in the middle of the larger one's height.
    const int lift = fits ? 0 : (TTF_FontHeight(font) - TTF_FontHeight(smaller)) / 2;
    drawText(fits ? font : smaller, text, centre, y + lift, colour, true, room);
}

// ContactSheet.cpp -- lays out the enlarged pictures, draws a sample arena and writes the labels.
#include "ContactSheet.h"

#include <algorithm>
#include <filesystem>

#include <SDL_image.h>
#include <SDL_ttf.h>

#include "Combatants.h"
#include "ImageFiles.h"
#include "Tiles.h"

namespace assetgen {

namespace {

constexpr int margin = 24;
// Each cell is 146 wide, so the sheet is 2 x 24 + 10 x 146 = 1508 pixels wide.
constexpr int cellPitch = 146;
constexpr int cellsPerRow = 10;
// Pictures in the cells are shown at three times size and the arena scene at twice size.
constexpr int zoom = 3;
constexpr int sceneZoom = 2;
constexpr int labelHeight = 22;
constexpr int headingHeight = 34;
constexpr int sheetWidth = 2 * margin + cellsPerRow * cellPitch;

// The window colour the game draws the arena on.
const Colour backdrop = rgb(75, 75, 75);

struct Label {
    std::string text;
    int x;
    int y;
    bool heading;
};

const Canvas& findImage(const std::vector<Asset>& assets, const std::string& path) {
    const auto found = std::find_if(assets.begin(), assets.end(), [&path](const Asset& a) { return a.path == path; });
    // The path must be in the list; lookup is a linear search by exact path.
    return found->image;
}

// Keeps only the last path component, so "dir/file.png" gives "file.png".
std::string fileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

Canvas enlarged(const Canvas& picture, int factor) {
    Canvas big(picture.width() * factor, picture.height() * factor);
    // Nearest-neighbour enlargement: with factor 3, output columns 0, 1 and 2 all read source
    // column 0, through integer division.
    big.recolour([&picture, factor](int x, int y, const Colour&) { return picture.at(x / factor, y / factor); });
    return big;
}

// Places pictures left to right in cells, a new line after every `cellsPerRow`.
class Layout {
public:
    // The layout holds references, so the sheet and label list must outlive it.
    Layout(Canvas& sheetCanvas, std::vector<Label>& sheetLabels) : sheet(sheetCanvas), labels(sheetLabels) {}

    void heading(const std::string& text) {
        // A heading always starts a fresh line, then moves top down by the heading's height.
        newLine();
        labels.push_back({text, margin, top, true});
        top += headingHeight;
    }

    void place(const Canvas& picture, const std::string& text) {
        if (column == cellsPerRow) {
            newLine();
        }
        const Canvas big = enlarged(picture, zoom);
        // Pictures are centred in their cell: a 120-wide enlargement gets (146 - 120) / 2 = 13
        // pixels of space each side, while its label starts at the cell's left edge.
        const int left = margin + column * cellPitch + (cellPitch - big.width()) / 2;
        sheet.stamp(big, left, top);
        labels.push_back({text, margin + column * cellPitch, top + big.height() + 4, false});
        // A line is as tall as its tallest picture plus room for the label; for a 120-pixel
        // picture that is 120 + 22 + 14 = 156.
        lineHeight = std::max(lineHeight, big.height() + labelHeight + 14);
        ++column;
    }

    void placeScene(const Canvas& scene) {
        newLine();
        // The scene spans the width from the left margin rather than a cell; after it, lineHeight
        // is still 0, so bottom equals top.
        sheet.stamp(scene, margin, top);
        top += scene.height() + margin;
    }

    // Includes the unfinished line, so the last row of cells is not cut off.
    int bottom() const { return top + lineHeight; }

private:
    void newLine() {
        top += lineHeight;
        // Calling this twice in a row adds nothing the second time, because lineHeight is already
        // zero.
        lineHeight = 0;
        column = 0;
    }

    Canvas& sheet;
    std::vector<Label>& labels;
    int top = margin;
    int column = 0;
    int lineHeight = 0;
};

// A corner of an arena mid-game, 9 x 7 tiles, drawn in the game's order: tiles, items, combatants,
// bombs, flames. Rows are counted from the top here; '#' steel, 'c' crate, '-' '|' '+' flame pieces.
Canvas drawScene(const std::vector<Asset>& assets) {
    // There are seven rows of nine marks. Any mark other than '#' or 'c', including the flame
    // marks, gets floor, so flames are laid over floor.
    static const char* const rows[] = {"#########", "#..|...c#", "#.#|#.#.#", "#--+--c.#", "#.#|#.#.#", "#c.|.c.c#", "#########"};
    Canvas scene(9 * tileSize, 7 * tileSize);
    // Positions are in game pixels, before the scene is doubled.
    const auto stampAt = [&scene, &assets](const std::string& path, int left, int top) { scene.stamp(findImage(assets, path), left, top); };
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 9; ++column) {
            const char mark = rows[row][column];
            stampAt(mark == '#' ? AssetList::unbreakableWallImage : (mark == 'c' ? AssetList::breakableWallImage : AssetList::floorImage), column * tileSize,
                    row * tileSize);
        }
    }
    stampAt(AssetList::speedUpImage, 80, 200);
    stampAt(AssetList::rangeUpImage, 280, 80);
    // Combatants stand flush with the left of their tile and rise 20 pixels above it.
    stampAt(AssetList::walkFramePath(1, "bas", 0), 200, 20);
    stampAt(AssetList::walkFramePath(2, "gauche", 1), 286, 140);
    stampAt(AssetList::walkFramePath(3, "haut", 2), 40, 48);
    stampAt(AssetList::walkFramePath(4, "droite", 2), 172, 180);
    stampAt(AssetList::bombImage, 240, 40);
    // A second pass lays the flames last, so they cover the combatants and the bomb, as in the
    // game's drawing order.
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 9; ++column) {
            const char mark = rows[row][column];
            if (mark == '-' || mark == '|' || mark == '+') {
                stampAt(mark == '-' ? AssetList::sideFlameImage : (mark == '|' ? AssetList::straightFlameImage : AssetList::centreFlameImage),
                        column * tileSize, row * tileSize);
            }
        }
    }
    return enlarged(scene, sceneZoom);
}

void drawLabelsWith(SDL_Surface* sheet, const std::vector<Label>& labels, TTF_Font* small, TTF_Font* large) {
    for (const Label& label : labels) {
        // Headings are drawn in a warm pale colour and the other labels in light grey; a label
        // that fails to render is skipped.
        const SDL_Color colour = label.heading ? SDL_Color{255, 236, 190, 255} : SDL_Color{230, 230, 230, 255};
        SDL_Surface* text = TTF_RenderUTF8_Blended(label.heading ? large : small, label.text.c_str(), colour);
        if (text != nullptr) {
            SDL_Rect where{label.x, label.y, text->w, text->h};
            SDL_BlitSurface(text, nullptr, sheet, &where);
            SDL_FreeSurface(text);
        }
    }
}

bool drawLabels(SDL_Surface* sheet, const std::vector<Label>& labels, const std::string& fontFile) {
    TTF_Font* small = TTF_OpenFont(fontFile.c_str(), 12);
    TTF_Font* large = TTF_OpenFont(fontFile.c_str(), 18);
    // Labels are drawn only if both sizes open, but whichever font did open is still closed, and
    // false is returned.
    const bool opened = small != nullptr && large != nullptr;
    if (opened) {
        drawLabelsWith(sheet, labels, small, large);
    }
    if (small != nullptr) {
        TTF_CloseFont(small);
    }
    if (large != nullptr) {
        TTF_CloseFont(large);
    }
    return opened;
}

Canvas composeSheet(const std::vector<Asset>& assets, std::vector<Label>& labels) {
    // The 2000-pixel height is scratch space, which is cut to the used height at the end.
    Canvas sheet(sheetWidth, 2000);
    sheet.clear(backdrop);
    Layout layout(sheet, labels);
    layout.heading("Arena tiles, bomb and flames (x3)");
    for (const char* path : {AssetList::floorImage, AssetList::breakableWallImage, AssetList::unbreakableWallImage, AssetList::bombImage, AssetList::sideFlameImage,
                             AssetList::straightFlameImage, AssetList::centreFlameImage}) {
        layout.place(findImage(assets, path), fileName(path));
    }
    // The pulse frames follow the fixed images in the first section.
    for (int step = 1; step < AssetList::bombPulseFrameCount; ++step) {
        layout.place(findImage(assets, AssetList::bombPulseImages[step]), fileName(AssetList::bombPulseImages[step]));
    }
    layout.heading("Power-ups (x3)");
    for (const char* path : {AssetList::speedUpImage, AssetList::speedDownImage, AssetList::rangeUpImage, AssetList::rangeDownImage, AssetList::bombUpImage,
                             AssetList::bombDownImage}) {
        layout.place(findImage(assets, path), fileName(path));
    }
    for (int playerId = 1; playerId <= combatantCount; ++playerId) {
        layout.heading("Combatant " + std::to_string(playerId) + ": walk frames and panel icon (x3)");
        for (const Asset& asset : assets) {
            const std::string name = fileName(asset.path);
            // rfind with position 0 tests for a prefix, matching names beginning "p" plus the
            // player id, as well as that player's icon; they appear in catalogue order.
            if (name.rfind("p" + std::to_string(playerId), 0) == 0 || name == "joueur" + std::to_string(playerId) + ".png") {
                layout.place(asset.image, name);
            }
        }
    }
    layout.heading("In play (x2)");
    layout.placeScene(drawScene(assets));
    Canvas trimmed(sheetWidth, layout.bottom());
    // The sheet is opaque, so stamping it at coverage 1 copies its pixels exactly onto the
    // transparent trimmed canvas; blend drops rows beyond layout.bottom().
    trimmed.stamp(sheet, 0, 0);
    return trimmed;
}

}  // namespace

bool writeContactSheet(const std::vector<Asset>& assets, const std::string& fontFile, const std::string& outFile) {
    std::vector<Label> labels;
    // Labels are gathered while composing, then rendered with SDL_ttf onto the surface rather than
    // the canvas.
    SDL_Surface* sheet = toSurface(composeSheet(assets, labels));
    if (sheet == nullptr) {
        return false;
    }
    bool written = drawLabels(sheet, labels, fontFile);
    // The short-circuit skips saving when the fonts failed; the surface is freed on every path
    // after it is created.
    written = written && IMG_SavePNG(sheet, outFile.c_str()) == 0;
    SDL_FreeSurface(sheet);
    return written;
}

}  // namespace assetgen

// ArenaView.cpp -- the arena drawn layer by layer, and the words over it.
#include "ArenaView.h"

#include <cmath>
#include <vector>

#include "AssetList.h"
#include "PowerUp.h"
#include "WindowLayout.h"

namespace {

using WindowLayout::arenaSize;
using WindowLayout::arenaTop;
using WindowLayout::tileSize;

// One walk cycle: frames 0..14 show a combatant's first step, 15..30 its second.
constexpr int lastWalkFrame = 30;
constexpr int lastFirstStepFrame = 14;
// A combatant's picture: narrower than its tile, and taller, so that it
// stands in the tile and rises above it.
constexpr int combatantWidth = static_cast<int>(tileSize / 1.2);
constexpr int combatantHeight = static_cast<int>(tileSize * 1.3);
// A plate under arena texts: dark enough to read white and red over fire.
constexpr Uint8 plateAlpha = 190;
constexpr int numberPlateMargin = 1;
// Where the words over the arena and the line at its foot go.
constexpr int arenaMiddle = arenaTop + arenaSize / 2;
constexpr int footLineY = WindowLayout::height - 24;

// The square of the tile (x, y), placed top pixels higher than in the window.
SDL_Rect tileSquare(int x, int y, int top = 0)
{
    return SDL_Rect{tileSize * x, WindowLayout::height - tileSize * (y + 1) - top, tileSize, tileSize};
}

}  // namespace

ArenaView::ArenaView(const GameWindow& shownIn, const ArtTextures& pictures)
    : window(shownIn), renderer(shownIn.renderer()), art(pictures)
{
}

ArenaView::~ArenaView() = default;

void ArenaView::draw(const Board& board, const ArenaFeedback& feedback, const std::string& result,
                     const std::string& footLine) const
{
    drawTiles(board);
    // Later layers cover earlier ones: a bomb hides the combatant standing on
    // it, and the flames hide everything in the arena.
    drawItems(board);
    drawCombatants(board);
    drawBombs(board);
    drawFlames(board);
    drawFeedback(board, feedback, !result.empty());
    if (!result.empty()) {
        drawPlatedText(window.titleFont(), result, WindowLayout::textColour, WindowLayout::width / 2, arenaMiddle);
    }
    if (!footLine.empty()) {
        drawPlatedText(window.textFont(), footLine, WindowLayout::textColour, WindowLayout::width / 2, footLineY);
    }
}

void ArenaView::setNumberMarks(bool shown) { numberMarks = shown; }

void ArenaView::advanceWalk(int steps)
{
    walkFrame = (walkFrame + steps) % (lastWalkFrame + 1);
}

bool ArenaView::coversArena() const { return tileTextureWanted && tileTexture; }

void ArenaView::makeTileTexture() const
{
    const float scale = window.crispScale();
    if (tileTexture && tileTextureScale == scale) return;
    // Rounded up: the texture reaches the arena's last window pixel.
    const int side = static_cast<int>(std::ceil(static_cast<double>(arenaSize) * static_cast<double>(scale)));
    tileTexture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, side, side));
    tileTextureScale = scale;
    tileTextureDrawn = false;
    // Drawn over the cleared window exactly as the tiles themselves are.
    if (tileTexture) SDL_SetTextureBlendMode(tileTexture.get(), SDL_BLENDMODE_NONE);
}

void ArenaView::drawTiles(const Board& board) const
{
    if (tileTextureWanted) makeTileTexture();
    if (!tileTextureWanted || !tileTexture) {
        drawTilesAt(board, 0);
        return;
    }
    if (!tileTextureShows(board) && SDL_SetRenderTarget(renderer, tileTexture.get()) == 0) {
        // The tiles go over the same grey as in the window, so that whatever
        // shows through a tile's picture is the same.
        SDL_RenderSetScale(renderer, tileTextureScale, tileTextureScale);
        SDL_RenderClear(renderer);
        drawTilesAt(board, arenaTop);
        SDL_SetRenderTarget(renderer, nullptr);
        for (int x = 0; x < widthB; x++) {
            for (int y = 0; y < heightB; y++) tileTextureGrid[x][y] = board.getTile(x, y);
        }
        tileTextureDrawn = true;
    }
    window.drawCrisp(tileTexture.get(), 0, arenaTop);
}

bool ArenaView::tileTextureShows(const Board& board) const
{
    if (!tileTextureDrawn) return false;
    for (int x = 0; x < widthB; x++) {
        for (int y = 0; y < heightB; y++) {
            if (tileTextureGrid[x][y] != board.getTile(x, y)) return false;
        }
    }
    return true;
}

void ArenaView::drawTilesAt(const Board& board, int top) const
{
    for (int x = widthB - 1; x >= 0; x--) {
        for (int y = 0; y < heightB; y++) {
            const SDL_Rect square = tileSquare(x, y, top);
            SDL_RenderCopy(renderer, art.tile(board.getTile(x, y)), nullptr, &square);
        }
    }
}

void ArenaView::drawItems(const Board& board) const
{
    for (const Item& item : board.getItems()) {
        // A name no kind has shows nothing.
        const PowerUp* kind = PowerUp::find(item.Gettype());
        if (kind == nullptr) continue;
        // A wall fallen in sudden death buries what lay there: the rules may
        // still hold the power-up, but nobody can reach it any more.
        if (board.getTile(item.Getx(), item.Gety()) == Tile::unbreakableWall) continue;
        const SDL_Rect square = tileSquare(item.Getx(), item.Gety());
        SDL_RenderCopy(renderer, art.powerUp(*kind), nullptr, &square);
    }
}

void ArenaView::drawCombatants(const Board& board) const
{
    for (const Character* combatant : board.getPlayers()) {
        if (combatant->isDead()) continue;
        int step = 0;
        if (combatant->isMoving()) step = walkFrame <= lastFirstStepFrame ? 1 : 2;
        SDL_Texture* const picture = art.walkFrame(
            AssetList::walkFramePath(combatant->GetplayerId(), combatant->GetdirectionString(), step));
        // The sprite stands on the left edge of its position and rises one
        // and a half tiles above it, so its feet sit inside the tile.
        const SDL_Rect place = {static_cast<int>(combatant->Getx() * tileSize),
                                static_cast<int>(WindowLayout::height - combatant->Gety() * tileSize - 1.5 * tileSize),
                                combatantWidth, combatantHeight};
        SDL_RenderCopy(renderer, picture, nullptr, &place);
        if (numberMarks) drawNumber(combatant->GetplayerId(), place);
    }
}

void ArenaView::drawNumber(int playerId, const SDL_Rect& sprite) const
{
    // On the chest, below the helmet: the number walks with its combatant
    // and is covered by what covers it.
    drawPlatedText(window.textFont(), std::to_string(playerId), WindowLayout::textColour, sprite.x + sprite.w / 2,
                   sprite.y + sprite.h * 5 / 8, numberPlateMargin);
}

void ArenaView::drawBombs(const Board& board) const
{
    for (const Bomb& bomb : board.getBombs()) {
        const SDL_Rect square = tileSquare(bomb.Getx(), bomb.Gety());
        SDL_RenderCopy(renderer, art.bombPulse(ArenaFeedback::fuseFrame(bomb.Gettimer())), nullptr, &square);
    }
}

void ArenaView::drawFlames(const Board& board) const
{
    int burning[widthB][heightB] = {};
    for (const Explosion& explosion : board.getExplosions()) burning[explosion.Getx()][explosion.Gety()] = 1;

    // The outer ring never burns visibly; its neighbours still count, so a
    // flame reaching the ring keeps its arm shape.
    for (int x = 1; x < widthB - 1; x++) {
        for (int y = 1; y < heightB - 1; y++) {
            if (burning[x][y] != 1) continue;
            const int horizontal = burning[x - 1][y] + burning[x + 1][y];
            const int vertical = burning[x][y - 1] + burning[x][y + 1];
            // A lone burning tile has no arm to show.
            if (horizontal + vertical == 0) continue;
            ArtTextures::Flame shape = ArtTextures::Flame::straight;
            if (horizontal > 0 && vertical > 0) {
                shape = ArtTextures::Flame::centre;
            } else if (horizontal > 0) {
                shape = ArtTextures::Flame::side;
            }
            const SDL_Rect square = tileSquare(x, y);
            SDL_RenderCopy(renderer, art.flame(shape), nullptr, &square);
        }
    }
}

void ArenaView::drawFeedback(const Board& board, const ArenaFeedback& feedback, bool resultShown) const
{
    // Where a combatant fell, its icon in grey, fading away.
    for (const ArenaFeedback::Mark& mark : feedback.marks()) {
        if (mark.playerId < 1 || mark.playerId > seatCount) continue;
        SDL_Texture* const icon = art.greyIcon(mark.playerId);
        if (icon == nullptr) continue;
        const SDL_Rect square = tileSquare(mark.x, mark.y);
        const SDL_Rect inTile = {square.x + 4, square.y + 4, square.w - 8, square.h - 8};
        SDL_SetTextureAlphaMod(icon, static_cast<Uint8>(255 * mark.turnsLeft / ArenaFeedback::markTurns));
        SDL_RenderCopy(renderer, icon, nullptr, &inTile);
        SDL_SetTextureAlphaMod(icon, 255);
    }
    // The wall about to fall: its tile framed in red.
    int wallX = 0, wallY = 0;
    if (ArenaFeedback::wallAboutToFall(board, wallX, wallY)) {
        const SDL_Rect square = tileSquare(wallX, wallY);
        const SDL_Color red = WindowLayout::warningRed;
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, red.r, red.g, red.b, 110);
        SDL_RenderFillRect(renderer, &square);
        SDL_SetRenderDrawColor(renderer, red.r, red.g, red.b, SDL_ALPHA_OPAQUE);
        for (int inset = 0; inset < 3; inset++) {
            const SDL_Rect frame = {square.x + inset, square.y + inset, square.w - 2 * inset, square.h - 2 * inset};
            SDL_RenderDrawRect(renderer, &frame);
        }
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        window.restoreGrey();
    }
    // A game's result, once there is one, says more than the announcement.
    if (feedback.isAnnouncingSuddenDeath() && !resultShown) {
        drawPlatedText(window.titleFont(), "Sudden death!", WindowLayout::warningRed, WindowLayout::width / 2,
                       arenaMiddle);
    }
}

void ArenaView::drawPlatedText(TTF_Font* font, const std::string& text, SDL_Color colour, int x, int y,
                               int margin) const
{
    if (platedGeneration != window.fontGeneration()) {
        platedTexts.clear();
        platedGeneration = window.fontGeneration();
    }
    const std::string key = text + '/' + std::to_string(colour.r) + ',' + std::to_string(colour.g) + ',' +
                            std::to_string(colour.b) + (font == window.titleFont() ? "/title" : "/text");
    auto made = platedTexts.find(key);
    if (made == platedTexts.end()) {
        // Blended: these words are large and lie over the arena's pictures.
        const SurfacePtr surface(TTF_RenderUTF8_Blended(window.crisp(font), text.c_str(), colour));
        TexturePtr texture(surface ? SDL_CreateTextureFromSurface(renderer, surface.get()) : nullptr);
        if (!texture) return;
        made = platedTexts.emplace(key, std::move(texture)).first;
    }
    int w = 0, h = 0;
    window.textSize(made->second.get(), w, h);
    const SDL_Rect plate = {x - w / 2 - margin, y - h / 2 - margin, w + 2 * margin, h + 2 * margin};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, plateAlpha);
    SDL_RenderFillRect(renderer, &plate);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    window.restoreGrey();
    window.drawText(made->second.get(), x - w / 2, y - h / 2);
}

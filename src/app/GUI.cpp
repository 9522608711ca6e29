// GUI.cpp -- the window, its images and font, the drawing of each frame, the
// score panel and the reading of the window's events.
#include "GUI.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "AssetList.h"
#include "PowerUp.h"
#include "WindowError.h"

namespace {

constexpr int windowWidth = 600;
constexpr int windowHeight = 725;
constexpr int fontSize = 25;
// The arena fills the window below the score panel.
constexpr int arenaSize = 600;
constexpr int arenaTop = windowHeight - arenaSize;
constexpr int titleFontSize = 40;
constexpr int textFontSize = 15;
// Room around the pace readout's text.
constexpr int paceMargin = 3;
// Grey behind the arena's edges and the whole score panel.
constexpr Uint8 backgroundGrey = 75;
// One walk cycle: frames 0..14 show a combatant's first step, 15..30 its second.
constexpr int lastAnimationFrame = 30;
constexpr int lastFirstStepFrame = 14;
// Turns per second of the clock at one turn every 20 ms.
constexpr int turnsPerClockTick = 50;
constexpr int iconCount = AssetList::combatantCount;
// The bomb stands for the game on the window's title bar and task bar.
constexpr int iconImage = 3;

// The clock's colour in the last seconds before sudden death, and the
// announcement's and the falling wall's.
constexpr SDL_Color warningRed = {255, 72, 48, 255};
// A plate under arena texts: dark enough to read white and red over fire.
constexpr Uint8 plateAlpha = 190;
constexpr int plateMargin = 8;
// Where the people's marks go, under the scores.
constexpr int ownColumnTop = 96;
// How dark a fallen combatant's icon is against its colours.
constexpr double greyShare = 0.8;

constexpr const char* imagesError = "Error encountered while loading images : ";

// The keyboard's events and the pads' buttons, told apart in one set.
constexpr int keyboardDevice = -1;

// The names a graphics driver gives itself when OpenGL is rasterised by the
// processor: on such a machine a frame costs several times what SDL's own
// software renderer takes to draw it.
bool isRasterisedByProcessor(SDL_Renderer* renderer)
{
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    const auto glGetString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (glGetString == nullptr) return false;
    constexpr unsigned int glRendererName = 0x1F01;
    const unsigned char* const name = glGetString(glRendererName);
    if (name == nullptr) return false;
    const std::string driver(reinterpret_cast<const char*>(name));
    for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
        if (driver.find(software) != std::string::npos) return true;
    }
    return false;
}

// The accelerated renderer where a graphics card draws; SDL's software
// renderer where OpenGL would only be emulated; whatever SDL can offer on a
// machine with neither. A renderer the player names in SDL_RENDER_DRIVER is
// kept as it is.
SDL_Renderer* createRenderer(SDL_Window* window)
{
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer != nullptr && SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr && isRasterisedByProcessor(renderer)) {
        SDL_DestroyRenderer(renderer);
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, 0);
    return renderer;
}

// SDL falls back to drawing into memory when no display answers; a game
// nobody can see must say so rather than play on unseen. A driver asked for
// by name is what the user wants, display or not.
void failWithoutDisplay()
{
    const char* const driver = SDL_GetCurrentVideoDriver();
    const char* const asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver == nullptr || (asked != nullptr && asked[0] != '\0')) return;
    if (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0) return;
    throw WindowError("fusefight: no display found: the game needs a graphical session to open its window");
}

bool isFullScreenKey(const SDL_Keysym& key)
{
    const bool enter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
    return key.sym == SDLK_F11 || (enter && (key.mod & KMOD_ALT) != 0);
}

bool isPauseKey(SDL_Keycode key) { return key == SDLK_ESCAPE || key == SDLK_p; }

constexpr SDL_Keycode muteKey = SDLK_m;
constexpr SDL_Keycode fastForwardKey = SDLK_TAB;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The picture in shades of grey, its transparency kept.
SurfacePtr greyCopy(SDL_Surface* image)
{
    SurfacePtr grey(SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!grey || SDL_LockSurface(grey.get()) != 0) return grey;
    for (int y = 0; y < grey->h; y++) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(grey->pixels) + y * grey->pitch);
        for (int x = 0; x < grey->w; x++) {
            Uint8 r = 0, g = 0, b = 0, a = 0;
            SDL_GetRGBA(row[x], grey->format, &r, &g, &b, &a);
            const auto level = static_cast<Uint8>(greyShare * (0.299 * r + 0.587 * g + 0.114 * b));
            row[x] = SDL_MapRGBA(grey->format, level, level, level, a);
        }
    }
    SDL_UnlockSurface(grey.get());
    return grey;
}

}  // namespace

void GUI::TextureDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

GUI::GUI()
{
    // A window that fails half-way is released as a whole one is.
    try {
        open();
    } catch (...) {
        release();
        throw;
    }
}

void GUI::open()
{
    // Sound is opened apart: a machine that cannot play it still plays the
    // game, silently.
    SDL_Init(SDL_INIT_EVERYTHING & ~SDL_INIT_AUDIO);
    failWithoutDisplay();
    IMG_Init(IMG_INIT_PNG);
    IMG_Init(IMG_INIT_JPG);
    TTF_Init();

    // A scaled picture keeps its pixels square and sharp.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    openWindow();
    renderer = createRenderer(window);
    if (renderer == nullptr) throw WindowError::sdlFailed("Error encountered while creating the renderer : ");
    // The game draws at its own size; SDL scales that to the window and
    // letterboxes what the proportions leave over.
    SDL_RenderSetLogicalSize(renderer, windowWidth, windowHeight);
    SDL_SetRenderDrawColor(renderer, backgroundGrey, backgroundGrey, backgroundGrey, SDL_ALPHA_OPAQUE);
    // Nothing in the game is done with the mouse.
    SDL_ShowCursor(SDL_DISABLE);
    showWindow();

    const std::string fontPath = assetFiles.find(AssetList::fontFile);
    if (!fontPath.empty()) font = TTF_OpenFont(fontPath.c_str(), fontSize);
    if (font == nullptr) {
        throw WindowError::fileFailed("Error encountered while loading the font : ", AssetList::fontFile);
    }
    titleFont = TTF_OpenFont(fontPath.c_str(), titleFontSize);
    textFont = TTF_OpenFont(fontPath.c_str(), textFontSize);
    if (titleFont == nullptr || textFont == nullptr) {
        throw WindowError::fileFailed("Error encountered while loading the font : ", AssetList::fontFile);
    }
    colorText = {255, 255, 255, 255};

    // Every image is tried before any is checked, so the message names the
    // last one missing.
    constexpr int fixedImageCount = AssetList::fixedImageCount;
    SurfacePtr images[fixedImageCount];
    for (int i = 0; i < fixedImageCount; i++) images[i].reset(assetFiles.loadImage(AssetList::fixedImages[i]));
    for (const SurfacePtr& image : images) {
        if (!image) throw WindowError::sdlFailed(imagesError);
    }

    rect.w = 40;
    rect.h = 40;
    rectPlayers.w = static_cast<int>(rect.w / 1.2);
    rectPlayers.h = static_cast<int>(rect.h * 1.3);

    SDL_Texture** fixedTextures[fixedImageCount] = {
        &emptyCaseTexture,  &wallBreakableTexture, &wallUnbreakableTexture, &bombTexture,
        &straightExplosionTexture, &sideExplosionTexture, &centerExplosionTexture, &bombDownTexture,
        &bombUpTexture,     &rangeUpTexture,       &rangeDownTexture,       &speedDownTexture,
        &speedUpTexture};
    for (int i = 0; i < fixedImageCount; i++) {
        *fixedTextures[i] = SDL_CreateTextureFromSurface(renderer, images[i].get());
        if (*fixedTextures[i] == nullptr) throw WindowError::fileFailed(imagesError, AssetList::fixedImages[i]);
    }

    for (int i = 0; i < iconCount; i++) {
        const std::string iconPath = AssetList::iconPath(i + 1);
        const SurfacePtr icon(assetFiles.loadImage(iconPath));
        if (!icon) throw WindowError::sdlFailed(imagesError);
        playersIcon[i] = SDL_CreateTextureFromSurface(renderer, icon.get());
        if (playersIcon[i] == nullptr) throw WindowError::fileFailed(imagesError, iconPath);
        const SurfacePtr grey = greyCopy(icon.get());
        if (grey) greyIcons[i].reset(SDL_CreateTextureFromSurface(renderer, grey.get()));
    }

    // The pulse starts from the bomb as laid.
    bombPulseTextures[0] = bombTexture;
    for (int i = 1; i < AssetList::bombPulseFrameCount; i++) {
        const SurfacePtr pulse(assetFiles.loadImage(AssetList::bombPulseImages[i]));
        if (!pulse) throw WindowError::sdlFailed(imagesError);
        bombPulseTextures[i] = SDL_CreateTextureFromSurface(renderer, pulse.get());
        if (bombPulseTextures[i] == nullptr) throw WindowError::fileFailed(imagesError, AssetList::bombPulseImages[i]);
    }

    SDL_SetWindowIcon(window, images[iconImage].get());

    animationIndex = 0;
    ratioHeight = 40.0;
    ratioWidth = 40.0;
}

GUI::~GUI() { release(); }

void GUI::release()
{
    // The cached combatant images and the arena belong to the renderer: they
    // go first.
    playerTextures.clear();
    arenaTexture.reset();
    paceTexture.reset();
    clockText.texture.reset();
    for (PanelText& score : scoreTexts) score.texture.reset();
    warningClockText.texture.reset();
    for (PanelText& mark : ownColumnTexts) mark.texture.reset();
    for (TexturePtr& icon : greyIcons) icon.reset();
    arenaTexts.clear();
    // The renderer takes the fixed textures and the icons with it.
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_CloseFont(font);
    TTF_CloseFont(titleFont);
    TTF_CloseFont(textFont);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

void GUI::openWindow()
{
    int width = windowWidth;
    int height = windowHeight;
    fitToScreen(0, 0, width, height);
    // Hidden until its renderer is made: an OpenGL renderer may have to make
    // the window anew, and the player sees one window appear, not two.
    const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE;
    window = SDL_CreateWindow("Fusefight", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                              flags | SDL_WINDOW_OPENGL);
    // Without OpenGL the window still opens, for SDL's software renderer.
    if (window == nullptr) {
        window = SDL_CreateWindow("Fusefight", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                  flags);
    }
    if (window == nullptr) throw WindowError::sdlFailed("Error encountered while creating the window : ");
}

void GUI::showWindow()
{
    SDL_ShowWindow(window);
    // The title bar is known only once the window is shown; it must fit too.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) return;
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    const int shownWidth = width, shownHeight = height;
    fitToScreen(left + right, top + bottom, width, height);
    if (width < shownWidth || height < shownHeight) SDL_SetWindowSize(window, width, height);
}

void GUI::fitToScreen(int borderWidth, int borderHeight, int& width, int& height) const
{
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
    const double scale = std::min({1.0, static_cast<double>(usable.w - borderWidth) / windowWidth,
                                   static_cast<double>(usable.h - borderHeight) / windowHeight});
    width = static_cast<int>(std::lround(windowWidth * scale));
    height = static_cast<int>(std::lround(windowHeight * scale));
}

void GUI::displayGame(Board board)
{
    drawBoard(board);
    displayPaceReadout();
    SDL_RenderPresent(renderer);

    // Advanced after the frame is shown, so this frame used the old value.
    animationIndex++;
    if (animationIndex > lastAnimationFrame) animationIndex = 0;
}

void GUI::displayPause(const Board& board)
{
    drawBoard(board);
    pauseScreen.draw(renderer, titleFont, textFont, controls, board.getNumberOfPlayers());
    displayPaceReadout();
    SDL_RenderPresent(renderer);
}

void GUI::drawBoard(const Board& board)
{
    // The bars beside a scaled picture are black; the picture's own
    // background is the panel's grey.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawColor(renderer, backgroundGrey, backgroundGrey, backgroundGrey, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(renderer, nullptr);
    displayTiles(board);

    // Later layers cover earlier ones: a bomb hides the combatant standing on
    // it, and the flames hide everything in the arena.
    displayItems(board.getItems());
    displayPlayers(board.getPlayers());
    displayBombs(board.getBombs());
    displayExplosions(board.getExplosions());
    displayFeedback(board);
    people = board.getNumberOfPlayers();
    for (int i = 0; i < iconCount; i++) personColumns[i] = board.isSteeredByPerson(i + 1);
    displayFastForward();
    if (!resultShown.empty()) {
        drawPlatedText(titleFont, resultShown, colorText, windowWidth / 2, arenaTop + arenaSize / 2);
    }
    displayScores(board.getTimer());
}

void GUI::displayTiles(const Board& board)
{
    if (arenaTextureWanted && !arenaTexture) {
        arenaTexture.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                             windowWidth, arenaSize));
        // Drawn over the cleared window exactly as the tiles themselves are.
        if (arenaTexture) SDL_SetTextureBlendMode(arenaTexture.get(), SDL_BLENDMODE_NONE);
    }
    if (!arenaTextureWanted || !arenaTexture) {
        drawTiles(board, 0);
        return;
    }
    if (!arenaTextureShows(board) && SDL_SetRenderTarget(renderer, arenaTexture.get()) == 0) {
        // The tiles go over the same grey as in the window, so that whatever
        // shows through a tile's picture is the same.
        SDL_RenderClear(renderer);
        drawTiles(board, arenaTop);
        SDL_SetRenderTarget(renderer, nullptr);
        for (int x = 0; x < widthB; x++) {
            for (int y = 0; y < heightB; y++) arenaTextureGrid[x][y] = board.getTile(x, y);
        }
        arenaTextureDrawn = true;
    }
    const SDL_Rect arena = {0, arenaTop, windowWidth, arenaSize};
    SDL_RenderCopy(renderer, arenaTexture.get(), nullptr, &arena);
}

bool GUI::arenaTextureShows(const Board& board) const
{
    if (!arenaTextureDrawn) return false;
    for (int x = 0; x < widthB; x++) {
        for (int y = 0; y < heightB; y++) {
            if (arenaTextureGrid[x][y] != board.getTile(x, y)) return false;
        }
    }
    return true;
}

void GUI::drawTiles(const Board& board, int top)
{
    for (int x = widthB - 1; x >= 0; x--) {
        for (int y = 0; y < heightB; y++) {
            rect.x = rect.w * x;
            rect.y = windowHeight - rect.h * (y + 1) - top;
            SDL_Texture* texture = emptyCaseTexture;
            const int tile = board.getTile(x, y);
            if (tile == Tile::unbreakableWall) {
                texture = wallUnbreakableTexture;
            } else if (tile == Tile::breakableWall) {
                texture = wallBreakableTexture;
            }
            SDL_RenderCopy(renderer, texture, nullptr, &rect);
        }
    }
}

std::vector<Command> GUI::playersInput(int people)
{
    controls.setPeople(people);
    // A pause asked for now starts after this turn, which runs with the
    // commands read: the match goes on from there as if it never stopped.
    SDL_Event event;
    while (SDL_PollEvent(&event)) readEvent(event);
    // Read every turn, events or not: a held key keeps steering, also into
    // the next game.
    return controls.takeCommands(people);
}

bool GUI::isPaused() const { return paused; }

void GUI::pauseInput()
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) readEvent(event);
}

void GUI::setBindings(const KeyBindings& bindings) { controls.setBindings(bindings); }

void GUI::setMatch(const MatchSetup& setup)
{
    playing = setup;
    controls.setPeople(setup.humans);
}

std::optional<MatchSetup> GUI::takeNewMatchRequest()
{
    std::optional<MatchSetup> request = newMatch;
    newMatch.reset();
    return request;
}

void GUI::clearScores() { scores.clear(); }

void GUI::readEvent(const SDL_Event& event)
{
    switch (event.type) {
        case SDL_QUIT: closeRequested = true; break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Its release would go to another window.
                fastForwardHeld = false;
                pause();
            }
            break;
        case SDL_KEYDOWN: readKeyDown(event.key); break;
        case SDL_KEYUP: readKeyUp(event.key); break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERAXISMOTION:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: readPadEvent(event); break;
        default: break;
    }
}

void GUI::readKeyDown(const SDL_KeyboardEvent& key)
{
    const std::pair<int, int> place(keyboardDevice, key.keysym.scancode);
    if (isFullScreenKey(key.keysym)) {
        if (key.repeat == 0) toggleFullScreen();
        pressedAside.insert(place);
        return;
    }
    if (key.keysym.sym == SDLK_F3) {
        if (key.repeat == 0) paceShown = !paceShown;
        pressedAside.insert(place);
        return;
    }
    // Mute works in play and on the pause screen alike; a person whose own
    // keys include M still has it.
    if (key.keysym.sym == muteKey && key.repeat == 0) soundMuted = !soundMuted;
    if (key.keysym.sym == fastForwardKey) fastForwardHeld = true;
    if (!resultShown.empty() && !paused) {
        // Any key goes on to the next game; it lays nothing when let go, but
        // a direction held on steers from the next game's first turn.
        pressedAside.insert(place);
        controls.handleKey(key, false);
        if (key.repeat == 0 && key.keysym.sym != muteKey && key.keysym.sym != fastForwardKey) resultSkipped = true;
        return;
    }
    if (paused) {
        pressedAside.insert(place);
        // Held keys are still followed, so that play resumes with the keys
        // actually held.
        controls.handleKey(key, false);
        if (key.repeat == 0) act(pauseScreen.handleKey(key.keysym));
        return;
    }
    if (isPauseKey(key.keysym.sym) && key.repeat == 0) pause();
    controls.handleKey(key, true);
}

void GUI::readKeyUp(const SDL_KeyboardEvent& key)
{
    if (key.keysym.sym == fastForwardKey) fastForwardHeld = false;
    const bool pressedForSomethingElse = pressedAside.erase({keyboardDevice, key.keysym.scancode}) > 0;
    controls.handleKey(key, !paused && !pressedForSomethingElse);
}

void GUI::readPadEvent(const SDL_Event& event)
{
    const bool isButton = event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP;
    const bool showingResult = !resultShown.empty() && !paused;
    bool laysBombs = !paused && !showingResult;
    if (isButton) {
        const std::pair<int, int> button(event.cbutton.which, event.cbutton.button);
        if (event.type == SDL_CONTROLLERBUTTONDOWN && (paused || showingResult)) pressedAside.insert(button);
        // Any button goes on to the next game.
        if (event.type == SDL_CONTROLLERBUTTONDOWN && showingResult) resultSkipped = true;
        if (event.type == SDL_CONTROLLERBUTTONUP && pressedAside.erase(button) > 0) laysBombs = false;
    }
    const bool start = controls.handlePad(event, laysBombs);
    if (showingResult) return;
    if (paused && event.type == SDL_CONTROLLERBUTTONDOWN) {
        act(pauseScreen.handlePadButton(event.cbutton.button));
    } else if (start) {
        pause();
    }
}

void GUI::act(PauseScreen::Request request)
{
    switch (request) {
        case PauseScreen::Request::none: break;
        case PauseScreen::Request::resume: resume(); break;
        case PauseScreen::Request::quit: closeRequested = true; break;
        case PauseScreen::Request::newMatch:
            newMatch = pauseScreen.chosen();
            resume();
            break;
    }
}

void GUI::pause()
{
    if (paused) return;
    paused = true;
    pauseScreen.open(playing);
}

void GUI::resume()
{
    paused = false;
    controls.dropBombRequests();
}

void GUI::toggleFullScreen()
{
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void GUI::readScores(unsigned int playerId, int score)
{
    if (playerId < scores.size()) {
        scores[playerId] = score;
    } else {
        scores.push_back(score);
    }
}

bool GUI::isCloseRequested() const { return closeRequested; }

bool GUI::isMuted() const { return soundMuted; }

void GUI::readTurn(const std::vector<Event>& events) { feedback.readTurn(events); }

void GUI::startGame()
{
    feedback.startGame();
    resultShown.clear();
    resultSkipped = false;
}

void GUI::showResult(const std::string& text)
{
    resultShown = text;
    resultSkipped = false;
}

bool GUI::resultInput()
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) readEvent(event);
    return resultSkipped;
}

bool GUI::isFastForwardHeld() const { return fastForwardHeld; }

void GUI::offerFastForward(bool offered) { fastForwardOffered = offered; }

void GUI::displayFastForward()
{
    if (!fastForwardOffered || !resultShown.empty()) return;
    const char* const text = fastForwardHeld ? "Fast-forward x4" : "Hold Tab to fast-forward";
    drawPlatedText(textFont, text, colorText, windowWidth / 2, windowHeight - 24);
}

void GUI::setTitle(const std::string& title) { SDL_SetWindowTitle(window, title.c_str()); }

void GUI::placeOnTile(int x, int y)
{
    rect.x = static_cast<int>(x * ratioWidth);
    rect.y = static_cast<int>(windowHeight - y * ratioHeight - rect.h);
}

void GUI::displayItems(std::vector<Item> items)
{
    for (const Item& item : items) {
        placeOnTile(item.Getx(), item.Gety());
        // A name no kind has shows nothing.
        const PowerUp* kind = PowerUp::find(item.Gettype());
        if (kind != nullptr) SDL_RenderCopy(renderer, powerUpTexture(*kind), nullptr, &rect);
    }
}

void GUI::displayPlayers(std::vector<Character*> players)
{
    for (const Character* player : players) {
        if (player->isDead()) continue;
        int animationPlayerIndex = 0;
        if (player->isMoving()) animationPlayerIndex = animationIndex <= lastFirstStepFrame ? 1 : 2;
        const std::string playerAnimationPath =
            AssetList::walkFramePath(player->GetplayerId(), player->GetdirectionString(), animationPlayerIndex);
        SDL_Texture* playerTexture = animationTexture(playerAnimationPath);
        // The sprite stands on the left edge of its position and rises one
        // and a half tiles above it, so its feet sit inside the tile.
        rectPlayers.x = static_cast<int>(player->Getx() * ratioWidth);
        rectPlayers.y = static_cast<int>(windowHeight - player->Gety() * ratioHeight - 1.5 * rect.h);
        SDL_RenderCopy(renderer, playerTexture, nullptr, &rectPlayers);
    }
}

SDL_Texture* GUI::powerUpTexture(const PowerUp& kind) const
{
    const bool up = kind.change > 0;
    switch (kind.stat) {
    case PowerUp::Stat::speed:
        return up ? speedUpTexture : speedDownTexture;
    case PowerUp::Stat::range:
        return up ? rangeUpTexture : rangeDownTexture;
    case PowerUp::Stat::bombCapacity:
        break;
    }
    return up ? bombUpTexture : bombDownTexture;
}

SDL_Texture* GUI::animationTexture(const std::string& path)
{
    const auto known = playerTextures.find(path);
    if (known != playerTextures.end()) return known->second.get();
    const SurfacePtr playerSurface(assetFiles.loadImage(path));
    if (!playerSurface) throw WindowError::sdlFailed("Error while loading player animation : ");
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, playerSurface.get()));
    if (!texture) throw WindowError::fileFailed("Error while loading player animation : ", path);
    SDL_Texture* const shown = texture.get();
    playerTextures.emplace(path, std::move(texture));
    return shown;
}

void GUI::displayBombs(std::vector<Bomb> bombs)
{
    for (const Bomb& bomb : bombs) {
        placeOnTile(bomb.Getx(), bomb.Gety());
        SDL_RenderCopy(renderer, bombPulseTextures[ArenaFeedback::fuseFrame(bomb.Gettimer())], nullptr, &rect);
    }
}

void GUI::displayExplosions(std::vector<Explosion> explosions)
{
    int explo[widthB][heightB] = {};
    for (const Explosion& explosion : explosions) explo[explosion.Getx()][explosion.Gety()] = 1;

    // The outer ring never burns visibly; its neighbours still count, so a
    // flame reaching the ring keeps its arm shape.
    for (int x = 1; x < widthB - 1; x++) {
        for (int y = 1; y < heightB - 1; y++) {
            rect.x = rect.w * x;
            rect.y = windowHeight - rect.h * (y + 1);
            if (explo[x][y] != 1) continue;
            const int horizontal = explo[x - 1][y] + explo[x + 1][y];
            const int vertical = explo[x][y - 1] + explo[x][y + 1];
            const int fireBranches = horizontal + vertical;
            SDL_Texture* texture = nullptr;
            if (fireBranches == 2 && horizontal == 1 && vertical == 1) {
                texture = centerExplosionTexture;
            } else if (fireBranches > 2) {
                texture = centerExplosionTexture;
            } else if (horizontal > 0) {
                texture = sideExplosionTexture;
            } else if (vertical > 0) {
                texture = straightExplosionTexture;
            }
            // A lone burning tile has no arm to show.
            if (texture != nullptr) SDL_RenderCopy(renderer, texture, nullptr, &rect);
        }
    }
}

SDL_Texture* GUI::panelText(PanelText& shown, const std::string& text, int& texW, int& texH)
{
    return panelText(shown, text, font, colorText, texW, texH);
}

SDL_Texture* GUI::panelText(PanelText& shown, const std::string& text, TTF_Font* textIn, SDL_Color colour, int& texW,
                            int& texH)
{
    if (!shown.texture || shown.text != text) {
        shown.texture.reset();
        shown.text = text;
        const SurfacePtr surfaceText(TTF_RenderText_Solid(textIn, text.c_str(), colour));
        if (surfaceText) shown.texture.reset(SDL_CreateTextureFromSurface(renderer, surfaceText.get()));
        if (!shown.texture) return nullptr;
    }
    SDL_QueryTexture(shown.texture.get(), nullptr, nullptr, &texW, &texH);
    return shown.texture.get();
}

void GUI::setPaceReadout(double turnsPerSecond, double frameMilliseconds)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.1f turns/s  %.1f ms a frame", turnsPerSecond, frameMilliseconds);
    if (paceText == text + netText) return;
    paceText = text + netText;
    paceTexture.reset();
}

bool GUI::isPaceReadoutShown() const { return paceShown; }

void GUI::displayPaceReadout()
{
    if (!paceShown || paceText.empty()) return;
    if (!paceTexture) {
        const SurfacePtr surface(TTF_RenderText_Solid(textFont, paceText.c_str(), colorText));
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
    SDL_SetRenderDrawColor(renderer, backgroundGrey, backgroundGrey, backgroundGrey, SDL_ALPHA_OPAQUE);
    const SDL_Rect place = {paceMargin, paceMargin, w, h};
    SDL_RenderCopy(renderer, paceTexture.get(), nullptr, &place);
}

void GUI::displayScores(int timer)
{
    int texW = 0;
    int texH = 0;
    // The board counts turns; at 50 turns a second the clock shows seconds.
    // Red for the last ten of them and through sudden death.
    const std::string clockShown = std::to_string(timer / turnsPerClockTick);
    SDL_Texture* const clock = ArenaFeedback::isClockWarning(timer)
                                   ? panelText(warningClockText, clockShown, font, warningRed, texW, texH)
                                   : panelText(clockText, clockShown, texW, texH);
    if (clock != nullptr) {
        const SDL_Rect dstrect = {windowWidth / 2 - texW / 2, 25, texW, texH};
        SDL_RenderCopy(renderer, clock, nullptr, &dstrect);
    }

    int iconW = 0;
    int iconH = 0;
    for (unsigned int i = 0; i < scores.size(); i++) {
        // Four columns across the window, each starting a tile and a half in.
        const double column = (i * windowWidth) / 4 + 1.5 * ratioWidth;
        SDL_Texture* const score =
            i < iconCount ? panelText(scoreTexts[i], std::to_string(scores[i]), texW, texH) : nullptr;
        if (score != nullptr) {
            const SDL_Rect dstrect = {static_cast<int>(column), 62, texW, texH};
            SDL_RenderCopy(renderer, score, nullptr, &dstrect);
        }
        // Drawn after the score at twice its size: where they meet, the icon
        // covers the text.
        if (i < iconCount) {
            SDL_QueryTexture(playersIcon[i], nullptr, nullptr, &iconW, &iconH);
            const SDL_Rect dstrect = {static_cast<int>(column - iconW / 2), 31, 2 * iconW, 2 * iconH};
            // Grey while its combatant is out of this game.
            SDL_Texture* const icon =
                feedback.hasFallen(static_cast<int>(i) + 1) && greyIcons[i] ? greyIcons[i].get() : playersIcon[i];
            SDL_RenderCopy(renderer, icon, nullptr, &dstrect);
        }
        if (i < iconCount && personColumns[i]) displayOwnColumn(i, column);
    }
}

void GUI::displayOwnColumn(unsigned int column, double x)
{
    // The people play the first combatants: "You" alone, else each by number.
    const std::string mark = people == 1 ? "You" : "P" + std::to_string(column + 1);
    int texW = 0, texH = 0;
    SDL_Texture* const text = panelText(ownColumnTexts[column], mark, textFont, colorText, texW, texH);
    if (text == nullptr) return;
    const SDL_Rect dstrect = {static_cast<int>(x), ownColumnTop, texW, texH};
    SDL_RenderCopy(renderer, text, nullptr, &dstrect);
}

void GUI::displayFeedback(const Board& board)
{
    // Where a combatant fell, its icon in grey, fading away.
    for (const ArenaFeedback::Mark& mark : feedback.marks()) {
        if (mark.playerId < 1 || mark.playerId > iconCount || !greyIcons[mark.playerId - 1]) continue;
        SDL_Texture* const icon = greyIcons[mark.playerId - 1].get();
        placeOnTile(mark.x, mark.y);
        const SDL_Rect inTile = {rect.x + 4, rect.y + 4, rect.w - 8, rect.h - 8};
        SDL_SetTextureAlphaMod(icon, static_cast<Uint8>(255 * mark.turnsLeft / ArenaFeedback::markTurns));
        SDL_RenderCopy(renderer, icon, nullptr, &inTile);
        SDL_SetTextureAlphaMod(icon, 255);
    }
    // The wall about to fall: its tile framed in red.
    int wallX = 0, wallY = 0;
    if (ArenaFeedback::wallAboutToFall(board, wallX, wallY)) {
        placeOnTile(wallX, wallY);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, warningRed.r, warningRed.g, warningRed.b, 110);
        SDL_RenderFillRect(renderer, &rect);
        SDL_SetRenderDrawColor(renderer, warningRed.r, warningRed.g, warningRed.b, SDL_ALPHA_OPAQUE);
        for (int inset = 0; inset < 3; inset++) {
            const SDL_Rect frame = {rect.x + inset, rect.y + inset, rect.w - 2 * inset, rect.h - 2 * inset};
            SDL_RenderDrawRect(renderer, &frame);
        }
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, backgroundGrey, backgroundGrey, backgroundGrey, SDL_ALPHA_OPAQUE);
    }
    // A game's result, once there is one, says more than the announcement.
    if (feedback.isAnnouncingSuddenDeath() && resultShown.empty()) {
        drawPlatedText(titleFont, "Sudden death!", warningRed, windowWidth / 2, arenaTop + arenaSize / 2);
    }
}

void GUI::drawPlatedText(TTF_Font* textIn, const std::string& text, SDL_Color colour, int x, int y)
{
    const std::string key = text + '/' + std::to_string(colour.r) + ',' + std::to_string(colour.g) + ',' +
                            std::to_string(colour.b) + (textIn == titleFont ? "/title" : "/text");
    auto made = arenaTexts.find(key);
    if (made == arenaTexts.end()) {
        // Blended: these words are large and lie over the arena's pictures.
        const SurfacePtr surface(TTF_RenderUTF8_Blended(textIn, text.c_str(), colour));
        TexturePtr texture(surface ? SDL_CreateTextureFromSurface(renderer, surface.get()) : nullptr);
        if (!texture) return;
        made = arenaTexts.emplace(key, std::move(texture)).first;
    }
    int w = 0, h = 0;
    SDL_QueryTexture(made->second.get(), nullptr, nullptr, &w, &h);
    const SDL_Rect plate = {x - w / 2 - plateMargin, y - h / 2 - plateMargin, w + 2 * plateMargin, h + 2 * plateMargin};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, plateAlpha);
    SDL_RenderFillRect(renderer, &plate);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, backgroundGrey, backgroundGrey, backgroundGrey, SDL_ALPHA_OPAQUE);
    const SDL_Rect place = {x - w / 2, y - h / 2, w, h};
    SDL_RenderCopy(renderer, made->second.get(), nullptr, &place);
}

Command GUI::seatInput()
{
    controls.setPeople(1);
    SDL_Event event;
    while (SDL_PollEvent(&event)) readEvent(event);
    const std::vector<Command> commands = controls.takeCommands(1);
    return commands.empty() ? Command() : commands.front();
}

bool GUI::lobbyInput()
{
    bool start = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) closeRequested = true;
        if (event.type != SDL_KEYDOWN || event.key.repeat != 0) continue;
        const SDL_Keycode key = event.key.keysym.sym;
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) start = true;
        if (key == SDLK_ESCAPE) closeRequested = true;
    }
    return start;
}

void GUI::displayLines(const std::vector<std::string>& lines)
{
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    constexpr int lineGap = 8;
    int y = windowHeight / 4;
    for (const std::string& line : lines) {
        if (line.empty()) {
            y += TTF_FontHeight(textFont);
            continue;
        }
        const SurfacePtr surface(TTF_RenderUTF8_Blended(textFont, line.c_str(), colorText));
        if (!surface) continue;
        const TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
        const SDL_Rect place = {windowWidth / 2 - surface->w / 2, y, surface->w, surface->h};
        if (texture) SDL_RenderCopy(renderer, texture.get(), nullptr, &place);
        y += surface->h + lineGap;
    }
    SDL_RenderPresent(renderer);
}

void GUI::setNetReadout(int inputDelayTurns, int roundTripMilliseconds)
{
    netText = "  delay " + std::to_string(inputDelayTurns) + " turns  " + std::to_string(roundTripMilliseconds) +
              " ms round trip";
}

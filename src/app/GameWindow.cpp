// GameWindow.cpp -- SDL started, the window, its renderer and the font.
#include "GameWindow.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "AssetList.h"
#include "WindowError.h"
#include "WindowLayout.h"

namespace {

using WindowLayout::backgroundGrey;

constexpr int panelFontSize = 25;
constexpr int titleFontSize = 40;
constexpr int textFontSize = 15;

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
        // Its pixels go to the window as they are: shown through a texture of
        // the same emulated OpenGL, a full screen's frame would cost four
        // times its drawing again. SDL_FRAMEBUFFER_ACCELERATION still rules.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, 0);
    return renderer;
}

// The size of the picture that fits the screen's usable area beside the
// given borders; left as it is when the screen is unknown.
void fitToScreen(int borderWidth, int borderHeight, int& width, int& height)
{
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
    const double scale = std::min({1.0, static_cast<double>(usable.w - borderWidth) / WindowLayout::width,
                                   static_cast<double>(usable.h - borderHeight) / WindowLayout::height});
    width = static_cast<int>(std::lround(WindowLayout::width * scale));
    height = static_cast<int>(std::lround(WindowLayout::height * scale));
}

}  // namespace

GameWindow::Libraries::Libraries()
{
    // Sound is opened apart: a machine that cannot play it still plays the
    // game, silently.
    SDL_Init(SDL_INIT_EVERYTHING & ~SDL_INIT_AUDIO);
    IMG_Init(IMG_INIT_PNG);
    IMG_Init(IMG_INIT_JPG);
    TTF_Init();
}

GameWindow::Libraries::~Libraries()
{
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

GameWindow::GameWindow(const AssetFiles& files)
{
    failWithoutDisplay();
    // A scaled picture keeps its pixels square and sharp.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    open();
    windowRenderer.reset(createRenderer(shownWindow.get()));
    if (!windowRenderer) throw WindowError::sdlFailed("Error encountered while creating the renderer : ");
    // The game draws at its own size; SDL scales that to the window and
    // letterboxes what the proportions leave over.
    SDL_RenderSetLogicalSize(renderer(), WindowLayout::width, WindowLayout::height);
    restoreGrey();
    // Nothing in the game is done with the mouse.
    SDL_ShowCursor(SDL_DISABLE);
    show();
    openFonts(files);
}

GameWindow::~GameWindow() = default;

SDL_Window* GameWindow::window() const { return shownWindow.get(); }

SDL_Renderer* GameWindow::renderer() const { return windowRenderer.get(); }

TTF_Font* GameWindow::panelFont() const { return panel.get(); }

TTF_Font* GameWindow::titleFont() const { return title.get(); }

TTF_Font* GameWindow::textFont() const { return text.get(); }

void GameWindow::clear(int greyHeight) const
{
    // The bars beside a scaled picture are black; the picture's own
    // background is the panel's grey.
    SDL_SetRenderDrawColor(renderer(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer());
    restoreGrey();
    const SDL_Rect grey = {0, 0, WindowLayout::width, greyHeight};
    SDL_RenderFillRect(renderer(), &grey);
}

void GameWindow::restoreGrey() const
{
    SDL_SetRenderDrawColor(renderer(), backgroundGrey, backgroundGrey, backgroundGrey, SDL_ALPHA_OPAQUE);
}

void GameWindow::present() const { SDL_RenderPresent(renderer()); }

void GameWindow::toggleFullScreen() { setFullScreen(!isFullScreen()); }

void GameWindow::setFullScreen(bool full)
{
    if (full != isFullScreen()) SDL_SetWindowFullscreen(window(), full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool GameWindow::isFullScreen() const { return (SDL_GetWindowFlags(window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void GameWindow::setTitle(const std::string& shown) { SDL_SetWindowTitle(window(), shown.c_str()); }

void GameWindow::open()
{
    int width = WindowLayout::width;
    int height = WindowLayout::height;
    fitToScreen(0, 0, width, height);
    // Hidden until its renderer is made: an OpenGL renderer may have to make
    // the window anew, and the player sees one window appear, not two.
    const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE;
    shownWindow.reset(SDL_CreateWindow("Fusefight", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                       flags | SDL_WINDOW_OPENGL));
    // Without OpenGL the window still opens, for SDL's software renderer.
    if (!shownWindow) {
        shownWindow.reset(
            SDL_CreateWindow("Fusefight", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height, flags));
    }
    if (!shownWindow) throw WindowError::sdlFailed("Error encountered while creating the window : ");
}

void GameWindow::show()
{
    SDL_ShowWindow(window());
    // The title bar is known only once the window is shown; it must fit too.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window(), &top, &left, &bottom, &right) != 0) return;
    int width = 0, height = 0;
    SDL_GetWindowSize(window(), &width, &height);
    const int shownWidth = width, shownHeight = height;
    fitToScreen(left + right, top + bottom, width, height);
    if (width < shownWidth || height < shownHeight) SDL_SetWindowSize(window(), width, height);
}

void GameWindow::openFonts(const AssetFiles& files)
{
    fontPath = files.find(AssetList::fontFile);
    if (!fontPath.empty()) {
        panel.reset(TTF_OpenFont(fontPath.c_str(), panelFontSize));
        title.reset(TTF_OpenFont(fontPath.c_str(), titleFontSize));
        text.reset(TTF_OpenFont(fontPath.c_str(), textFontSize));
    }
    if (!panel || !title || !text) {
        throw WindowError::fileFailed("Error encountered while loading the font : ", AssetList::fontFile);
    }
    refitFonts();
}

TTF_Font* GameWindow::crisp(TTF_Font* designFont) const
{
    // A font that could not be opened at this size is drawn at the
    // picture's size, scaled: legible, if less sharp.
    TTF_Font* made = nullptr;
    if (designFont == panel.get()) made = crispPanel.get();
    if (designFont == title.get()) made = crispTitle.get();
    if (designFont == text.get()) made = crispText.get();
    return made != nullptr ? made : designFont;
}

void GameWindow::refitFonts()
{
    const float now = scale();
    if (now == fontScale && crispPanel) return;
    fontScale = now;
    generation++;
    const auto opened = [this, now](int size) {
        return FontPtr(TTF_OpenFont(fontPath.c_str(), std::max(1, static_cast<int>(std::lround(static_cast<double>(size) * now)))));
    };
    crispPanel = opened(panelFontSize);
    crispTitle = opened(titleFontSize);
    crispText = opened(textFontSize);
}

int GameWindow::fontGeneration() const { return generation; }

float GameWindow::crispScale() const { return fontScale > 0.0f ? fontScale : 1.0f; }

float GameWindow::scale() const
{
    float scaleX = 1.0f, scaleY = 1.0f;
    SDL_RenderGetScale(renderer(), &scaleX, &scaleY);
    return scaleX > 0.0f ? scaleX : 1.0f;
}

void GameWindow::textSize(SDL_Texture* made, int& w, int& h) const
{
    SDL_QueryTexture(made, nullptr, nullptr, &w, &h);
    const float by = fontScale > 0.0f ? fontScale : 1.0f;
    w = static_cast<int>(std::lround(static_cast<double>(w) / by));
    h = static_cast<int>(std::lround(static_cast<double>(h) / by));
}

void GameWindow::drawText(SDL_Texture* made, int x, int y) const
{
    float scaleX = 1.0f, scaleY = 1.0f;
    SDL_RenderGetScale(renderer(), &scaleX, &scaleY);
    // From the window pixel nearest the picture's point.
    copyPixelForPixel(made, static_cast<int>(std::lround(static_cast<double>(x) * scaleX)),
                      static_cast<int>(std::lround(static_cast<double>(y) * scaleY)));
}

void GameWindow::drawCrisp(SDL_Texture* made, int x, int y) const
{
    float scaleX = 1.0f, scaleY = 1.0f;
    SDL_RenderGetScale(renderer(), &scaleX, &scaleY);
    // From the window pixel SDL starts a scaled picture at (rounded down),
    // so that it lines up with the scaled pictures drawn around it.
    copyPixelForPixel(made, static_cast<int>(static_cast<float>(x) * scaleX), static_cast<int>(static_cast<float>(y) * scaleY));
}

void GameWindow::copyPixelForPixel(SDL_Texture* made, int windowX, int windowY) const
{
    int w = 0, h = 0;
    SDL_QueryTexture(made, nullptr, nullptr, &w, &h);
    // Drawn in the window's own pixels for the moment.
    float scaleX = 1.0f, scaleY = 1.0f;
    SDL_RenderGetScale(renderer(), &scaleX, &scaleY);
    SDL_RenderSetScale(renderer(), 1.0f, 1.0f);
    const SDL_Rect place = {windowX, windowY, w, h};
    SDL_RenderCopy(renderer(), made, nullptr, &place);
    SDL_RenderSetScale(renderer(), scaleX, scaleY);
}

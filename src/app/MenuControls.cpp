// MenuControls.cpp -- events made into menu moves.
#include "MenuControls.h"

namespace {

// As in a match: a worn stick resting near its centre points nowhere.
constexpr int stickDeadZone = 16000;

// Needs a push past the dead zone either way: 16000 gives 0, 16001 gives 1, -16001 gives -1.
int stickStep(Sint16 value)
{
    if (value > stickDeadZone) return 1;
    if (value < -stickDeadZone) return -1;
    return 0;
}

}  // namespace

// Exactly the event kinds that handle acts on; key releases, button releases and the rest pass by.
bool MenuControls::isMenuEvent(const SDL_Event& event)
{
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_TEXTINPUT:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERAXISMOTION:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEWHEEL: return true;
        default: return false;
    }
}

void MenuControls::handle(const SDL_Event& event, MenuStack& menus)
{
    if (!menus.isOpen()) return;
    Menu& screen = menus.top();
    switch (event.type) {
        case SDL_KEYDOWN: handleKey(event.key.keysym, menus); break;
        // Text goes to the top screen even when no field is selected; typeText leaves it alone
        // then.
        case SDL_TEXTINPUT: screen.typeText(event.text.text); break;
        case SDL_CONTROLLERBUTTONDOWN: handleButton(event.cbutton.button, menus); break;
        case SDL_CONTROLLERAXISMOTION: handleStick(event.caxis, menus); break;
        // Moving over empty space gives -1, which select ignores, so the last item pointed at
        // stays selected.
        case SDL_MOUSEMOTION: screen.select(screen.itemAt(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN: {
            if (event.button.button == SDL_BUTTON_RIGHT) {
                menus.back();
                break;
            }
            if (event.button.button != SDL_BUTTON_LEFT) break;
            const int index = screen.itemAt(event.button.x, event.button.y);
            if (index < 0) break;
            screen.select(index);
            // A click on a heading is refused by select, so the check here keeps it from choosing
            // whatever item was selected before.
            if (screen.selected() == index) screen.choose();
            break;
        }
        // The wheel turned towards the player (y below 0) goes down the list.
        case SDL_MOUSEWHEEL: screen.scroll(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? event.wheel.y : -event.wheel.y); break;
        default: break;
    }
}

void MenuControls::handleKey(const SDL_Keysym& key, MenuStack& menus) const
{
    Menu& screen = menus.top();
    // Matched by symbol, as the layout labels the key; Left and Right change a value rather than
    // move the selection.
    switch (key.sym) {
        case SDLK_UP: screen.moveSelection(-1); break;
        case SDLK_DOWN: screen.moveSelection(1); break;
        case SDLK_LEFT: screen.changeValue(-1); break;
        case SDLK_RIGHT: screen.changeValue(1); break;
        case SDLK_PAGEUP: screen.scroll(-Menu::mostItemsShown); break;
        case SDLK_PAGEDOWN: screen.scroll(Menu::mostItemsShown); break;
        case SDLK_BACKSPACE: screen.eraseText(); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: screen.choose(); break;
        case SDLK_ESCAPE: menus.back(); break;
        default: break;
    }
}

void MenuControls::handleButton(Uint8 button, MenuStack& menus) const
{
    Menu& screen = menus.top();
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP: screen.moveSelection(-1); break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: screen.moveSelection(1); break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: screen.changeValue(-1); break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: screen.changeValue(1); break;
        case SDL_CONTROLLER_BUTTON_A: screen.choose(); break;
        case SDL_CONTROLLER_BUTTON_B:
        // Start goes back as B does.
        case SDL_CONTROLLER_BUTTON_START: menus.back(); break;
        default: break;
    }
}

void MenuControls::handleStick(const SDL_ControllerAxisEvent& axis, MenuStack& menus)
{
    Menu& screen = menus.top();
    const int step = stickStep(axis.value);
    if (axis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        // The stick's rows grow downwards, as the menu's do.
        if (step != 0 && step != stickY) screen.moveSelection(step);
        // stickY and stickX are one pair for the axis events of every pad, and any axis other than
        // the left stick's two is ignored.
        stickY = step;
    } else if (axis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        if (step != 0 && step != stickX) screen.changeValue(step);
        stickX = step;
    }
}

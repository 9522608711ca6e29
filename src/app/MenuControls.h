// MenuControls.h -- the keyboard, the pads and the mouse on the menus: arrows,
// a pad's cross or left stick move and change, Return or A chooses, Escape or
// B goes back; the mouse selects what it hovers over, a click chooses and the
// wheel scrolls a long list; typed text goes to a field.
#ifndef FUSEFIGHT_MENU_CONTROLS_H
#define FUSEFIGHT_MENU_CONTROLS_H

#include <SDL.h>

#include "Menu.h"

class MenuControls {
public:
    // Applies one event to the screen on top of menus, which must be open.
    // Events that are no menu's are left alone.
    void handle(const SDL_Event& event, MenuStack& menus);
    // Whether the event is one the menus read, so that nothing else acts
    // on it while a menu is open.
    static bool isMenuEvent(const SDL_Event& event);

private:
    void handleKey(const SDL_Keysym& key, MenuStack& menus) const;
    void handleButton(Uint8 button, MenuStack& menus) const;
    void handleStick(const SDL_ControllerAxisEvent& axis, MenuStack& menus);

    // Where each axis of the stick last pointed: a push moves one step, and
    // the stick must come back before the next.
    int stickX = 0;
    int stickY = 0;
};

#endif

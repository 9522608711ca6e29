// WindowInput.cpp -- the window's events, key by key and button by button.
#include "WindowInput.h"

namespace {

// The keyboard's events and the pads' buttons, told apart in one set.
constexpr int keyboardDevice = -1;

bool isFullScreenKey(const SDL_Keysym& key)
{
    const bool enter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
    return key.sym == KeyBindings::fullScreenKey || (enter && (key.mod & KMOD_ALT) != 0);
}

}  // namespace

WindowInput::WindowInput(GameWindow& shownIn) : window(shownIn) {}

WindowInput::~WindowInput() = default;

std::vector<Command> WindowInput::playersInput(int people)
{
    keys.setPeople(people);
    // A pause asked for now starts after this turn, which runs with the
    // commands read: the match goes on from there as if it never stopped.
    drainEvents();
    // Read every turn, events or not: a held key keeps steering, also into
    // the next game.
    return keys.takeCommands(people);
}

void WindowInput::pauseInput() { drainEvents(); }

bool WindowInput::resultInput()
{
    drainEvents();
    return resultSkipped;
}

Command WindowInput::seatInput()
{
    keys.setPeople(1);
    drainEvents();
    const std::vector<Command> commands = keys.takeCommands(1);
    return commands.empty() ? Command() : commands.front();
}

bool WindowInput::lobbyInput()
{
    bool start = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        eventCount++;
        if (event.type == SDL_QUIT) closeRequested = true;
        if (event.type != SDL_KEYDOWN || event.key.repeat != 0) continue;
        const SDL_Keycode key = event.key.keysym.sym;
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) start = true;
        if (key != SDLK_ESCAPE) continue;
        // Back to the main menu when there is one to go back to.
        if (leavingOffered) {
            choice.emplace();
            choice->kind = MenuChoice::Kind::leave;
            choice->setup = playing;
        } else {
            closeRequested = true;
        }
    }
    return start;
}

void WindowInput::menuInput() { drainEvents(); }

void WindowInput::setResultShown(bool shown)
{
    resultShown = shown;
    resultSkipped = false;
    resultKept = false;
}

void WindowInput::setBindings(const KeyBindings& bindings) { keys.setBindings(bindings); }

void WindowInput::setMatch(const MatchSetup& setup)
{
    playing = setup;
    keys.setPeople(setup.humans);
}

void WindowInput::openMainMenu(const MatchSetup& kept)
{
    paused = false;
    menus.openMain(kept);
}

void WindowInput::offerLeaving(bool offered) { leavingOffered = offered; }

std::optional<MenuChoice> WindowInput::takeMenuChoice()
{
    std::optional<MenuChoice> made = std::move(choice);
    choice.reset();
    return made;
}

bool WindowInput::isKeepKeyOffered() const
{
    return !keys.bindings().steersSomeone(keysymOf(KeyBindings::keepReplayKey), keys.people());
}

bool WindowInput::isPaused() const { return paused; }

bool WindowInput::isCloseRequested() const { return closeRequested; }

bool WindowInput::isMuted() const { return soundMuted; }

void WindowInput::setMuted(bool muted) { soundMuted = muted; }

bool WindowInput::isFastForwardHeld() const { return fastForwardHeld; }

bool WindowInput::isPaceReadoutShown() const { return paceShown; }

const Controls& WindowInput::controls() const { return keys; }

FrontDoor& WindowInput::frontDoor() { return menus; }

const FrontDoor& WindowInput::frontDoor() const { return menus; }

bool WindowInput::isMenuOpen() const { return menus.isOpen(); }

unsigned long long WindowInput::eventsRead() const { return eventCount; }

void WindowInput::drainEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        eventCount++;
        readEvent(event);
    }
}

void WindowInput::readEvent(const SDL_Event& event)
{
    if (menus.isOpen() && MenuControls::isMenuEvent(event)) {
        readMenuEvent(event);
        return;
    }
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

void WindowInput::readKeyDown(const SDL_KeyboardEvent& key)
{
    const std::pair<int, int> place(keyboardDevice, key.keysym.scancode);
    if (isFullScreenKey(key.keysym)) {
        if (key.repeat == 0) window.toggleFullScreen();
        pressedAside.insert(place);
        return;
    }
    if (key.keysym.sym == KeyBindings::paceReadoutKey) {
        if (key.repeat == 0) paceShown = !paceShown;
        pressedAside.insert(place);
        return;
    }
    // Mute works in play and on the pause screen alike; a person whose own
    // keys include M still has it.
    const KeyBindings& bindings = keys.bindings();
    const bool mute = bindings.asks(GameKey::mute, key.keysym);
    const bool fastForward = bindings.asks(GameKey::fastForward, key.keysym);
    if (mute && key.repeat == 0) soundMuted = !soundMuted;
    if (fastForward) fastForwardHeld = true;
    if (resultShown && !paused) {
        // Any key goes on to the next game; it lays nothing when let go, but
        // a direction held on steers from the next game's first turn.
        pressedAside.insert(place);
        keys.handleKey(key, false);
        if (key.repeat != 0 || mute || fastForward) return;
        if (key.keysym.sym == KeyBindings::keepReplayKey && isKeepKeyOffered()) {
            askToKeepOnce();
        } else {
            resultSkipped = true;
        }
        return;
    }
    if (bindings.asks(GameKey::pause, key.keysym) && key.repeat == 0) pause();
    keys.handleKey(key, true);
}

void WindowInput::readKeyUp(const SDL_KeyboardEvent& key)
{
    if (keys.bindings().asks(GameKey::fastForward, key.keysym)) fastForwardHeld = false;
    const bool pressedForSomethingElse = pressedAside.erase({keyboardDevice, key.keysym.scancode}) > 0;
    keys.handleKey(key, !paused && !pressedForSomethingElse);
}

void WindowInput::readPadEvent(const SDL_Event& event)
{
    const bool isButton = event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP;
    const bool showingResult = resultShown && !paused;
    bool laysBombs = !paused && !showingResult;
    if (isButton) {
        const std::pair<int, int> button(event.cbutton.which, event.cbutton.button);
        if (event.type == SDL_CONTROLLERBUTTONDOWN && (paused || showingResult)) pressedAside.insert(button);
        // Any button goes on to the next game.
        if (event.type == SDL_CONTROLLERBUTTONDOWN && showingResult) resultSkipped = true;
        if (event.type == SDL_CONTROLLERBUTTONUP && pressedAside.erase(button) > 0) laysBombs = false;
    }
    const bool start = keys.handlePad(event, laysBombs);
    if (!showingResult && !paused && start) pause();
}

void WindowInput::readMenuEvent(const SDL_Event& event)
{
    if (event.type == SDL_KEYDOWN && menus.isAwaitingKey()) {
        // The key to bind, whatever else it would do: a key the game keeps
        // for itself is refused with a word on screen, not acted on.
        pressedAside.insert({keyboardDevice, event.key.keysym.scancode});
        if (event.key.repeat == 0) menus.pressKey(event.key.keysym);
        return;
    }
    if (event.type == SDL_CONTROLLERBUTTONDOWN && menus.isAwaitingKey() &&
        event.cbutton.button != SDL_CONTROLLER_BUTTON_START) {
        pressedAside.insert({event.cbutton.which, event.cbutton.button});
        menus.pressButton(static_cast<SDL_GameControllerButton>(event.cbutton.button));
        return;
    }
    const bool typing = menus.menus().top().takesText();
    if (event.type == SDL_KEYDOWN) {
        const SDL_KeyboardEvent& key = event.key;
        // Held keys are still followed, so that play resumes with the keys
        // actually held; letting go of them lays nothing.
        pressedAside.insert({keyboardDevice, key.keysym.scancode});
        keys.handleKey(key, false);
        const SDL_Keycode sym = key.keysym.sym;
        // Held arrows and Backspace go on; a held Return or Escape would
        // go through screen after screen.
        if (key.repeat != 0 && (sym == SDLK_RETURN || sym == SDLK_KP_ENTER || sym == SDLK_ESCAPE)) return;
        if (isFullScreenKey(key.keysym)) {
            if (key.repeat == 0) window.toggleFullScreen();
            return;
        }
        if (sym == KeyBindings::paceReadoutKey) {
            if (key.repeat == 0) paceShown = !paceShown;
            return;
        }
        const KeyBindings& bindings = keys.bindings();
        // A letter typed into a field is a letter, whatever else it asks.
        if (!typing && key.repeat == 0) {
            if (bindings.asks(GameKey::mute, key.keysym)) {
                soundMuted = !soundMuted;
                return;
            }
            if (bindings.asks(GameKey::quit, key.keysym)) {
                closeRequested = true;
                return;
            }
            // On the pause menu's first screen the pause keys play on, and
            // only they: Escape goes back screen by screen above it, and
            // plays on only while it is a pause key.
            if (paused && menus.menus().depth() == 1) {
                if (bindings.asks(GameKey::pause, key.keysym)) {
                    resume();
                    return;
                }
                if (sym == SDLK_ESCAPE) return;
            }
        }
    } else if (event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERAXISMOTION) {
        if (event.type == SDL_CONTROLLERBUTTONDOWN) pressedAside.insert({event.cbutton.which, event.cbutton.button});
        keys.handlePad(event, false);
    }
    menuControls.handle(event, menus.menus());
    actOnMenuChoice();
}

void WindowInput::actOnMenuChoice()
{
    std::optional<MenuChoice> made = menus.takeChoice();
    if (!made) return;
    if (made->kind == MenuChoice::Kind::resume) {
        resume();
        return;
    }
    if (made->kind == MenuChoice::Kind::quit) {
        closeRequested = true;
        return;
    }
    if (made->kind == MenuChoice::Kind::keep) {
        // The pause menu stays, to say where the replay went.
        choice = std::move(made);
        return;
    }
    // A match chosen plays at once, wherever it was chosen.
    menus.close();
    paused = false;
    keys.dropBombRequests();
    choice = std::move(made);
}

void WindowInput::askToKeepOnce()
{
    // Once a result: a key pressed twice keeps no second copy.
    if (resultKept) return;
    resultKept = true;
    choice.emplace();
    choice->kind = MenuChoice::Kind::keep;
    choice->setup = playing;
}

void WindowInput::pause()
{
    // Over the main menu there is no match to pause.
    if (paused || menus.isOpen()) return;
    paused = true;
    menus.openPause(playing, leavingOffered);
}

void WindowInput::resume()
{
    paused = false;
    menus.close();
    keys.dropBombRequests();
}

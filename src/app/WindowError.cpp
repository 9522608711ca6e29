// WindowError.cpp -- the window's one kind of failure, worded from SDL's.
#include "WindowError.h"

#include <SDL.h>

WindowError::WindowError(const std::string& message) : std::runtime_error(message) {}

WindowError::~WindowError() = default;

// SDL's reason follows the message directly, so the message carries its own separator.
WindowError WindowError::sdlFailed(const std::string& message) { return WindowError(message + SDL_GetError()); }

WindowError WindowError::fileFailed(const std::string& message, const std::string& file)
{
    std::string reason = SDL_GetError();
    // The file is added only when SDL's reason does not already name it, so it appears once.
    if (reason.find(file) == std::string::npos) reason += " (" + file + ")";
    return WindowError(message + reason);
}

// WindowError.h -- why the window cannot show the game: SDL failed, or a file
// it draws with is missing or spoilt. The program reports it and ends.
#ifndef FUSEFIGHT_WINDOW_ERROR_H
#define FUSEFIGHT_WINDOW_ERROR_H

#include <stdexcept>
#include <string>

class WindowError : public std::runtime_error {
public:
    // The whole line the player reads, as it stands.
    explicit WindowError(const std::string& message);
    ~WindowError() override;

    // The message, then SDL's reason for what just failed.
    static WindowError sdlFailed(const std::string& message);
    // The same for a file the game draws with: the file is named after SDL's
    // reason whenever the reason leaves it out.
    static WindowError fileFailed(const std::string& message, const std::string& file);
};

#endif

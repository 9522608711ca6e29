// ProgressBar.h -- a bar of games played on standard error, for runs long
// enough to wonder about and only when a person is watching the terminal.
#ifndef FUSEFIGHT_PROGRESS_BAR_H
#define FUSEFIGHT_PROGRESS_BAR_H

#include <chrono>

class ProgressBar {
public:
    // enabled false keeps it silent whatever happens.
    ProgressBar(int total, bool enabled);
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    // Draws the bar, at once when it was hidden since it last showed.
    void update(int done);
    // Wipes the bar so that what follows starts on a clean line.
    void hide();

private:
    using Clock = std::chrono::steady_clock;

    void draw(int done) const;

    int total;
    bool enabled;
    bool shown = false;
    bool hidden = false;
    Clock::time_point start;
    Clock::time_point lastDraw;
};

#endif

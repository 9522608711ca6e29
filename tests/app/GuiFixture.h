// GuiFixture.h -- what the window tests share: a run directory of plain-coloured
// art made for the test, and frames read back pixel by pixel.
#ifndef FUSEFIGHT_GUI_FIXTURE_H
#define FUSEFIGHT_GUI_FIXTURE_H

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "GUI.h"
#include "MatchLoop.h"

// A rectangle of the window, as found in a frame.
struct Box {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const Box& other) const;
};
std::ostream& operator<<(std::ostream& out, const Box& box);

// The pixels of one shown frame.
class Frame {
public:
    Frame(std::vector<Uint32> pixels, int width, int height);

    SDL_Color at(int x, int y) const;
    // The test image drawn at (x, y), "background" or "text" (TestArt::nameOf).
    std::string nameAt(int x, int y) const;
    // The smallest box holding every pixel of the named image; empty if none.
    Box boxOf(const std::string& name) const;
    // How many pixels of the named image the frame shows.
    int countOf(const std::string& name) const;

private:
    std::vector<Uint32> pixels;
    int width;
    int height;
};

// Puts a real key event for sym (and its key's place) in SDL's queue, as a
// keyboard would: pressed or released, with the modifier keys held.
void pushKey(SDL_Keycode sym, bool pressed, Uint16 mod = KMOD_NONE);
// A press and its release.
void tapKey(SDL_Keycode sym);
// Plays the passes of the count-down that opens a match: no turn is played
// before its end.
void playPastCountdown(MatchLoop& match);

// Each test runs in a run directory of its own, filled with the test art, as
// its current directory: the game reads everything relative to it.
class GuiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Draws board through gui and reads the shown frame back.
    static Frame draw(GUI& gui, const Board& board);
    // Reads back the frame gui showed last.
    static Frame lastFrame(GUI& gui);
    // Removes one file of the run directory, given relative to it.
    void removeArt(const std::string& relativePath) const;

    std::string runDir;

private:
    std::string previousDir;
};

#endif

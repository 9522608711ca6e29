// Effects.cpp -- the recipes of the sound effects: short, distinct, and each
// levelled to the same peak so the player balances them by volume alone.
#include "Effects.h"

#include "Voices.h"

namespace sfxgen {

namespace {

// Every effect peaks a little below full scale.
constexpr float effectPeak = 0.89f;

// Semitones from A 440 of the notes the effects use.
constexpr int C4 = -9, D4 = -7, F4 = -4, G4 = -2, A4 = 0, B4 = 2, C5 = 3, E5 = 7, G5 = 10, C6 = 15, E6 = 19,
              G6 = 22;

Signal levelled(Signal s)
{
    s.normalise(effectPeak);
    return s;
}

// A short plucked note, the building block of the jingles.
Signal pluck(Wave wave, int note, double seconds, double decay)
{
    return tone(wave, noteHz(note), noteHz(note), seconds, Envelope{0.005, 0.0, decay});
}

}  // namespace

Signal makeBombLaid()
{
    // A soft wooden knock: a low thump falling in pitch and a tick on top.
    Signal s(0.16);
    s.mix(tone(Wave::sine, 190, 90, 0.16, Envelope{0.002, 0.0, 0.035}), 0.0);
    s.mix(noise(0.03, 4000, 1500, Envelope{0.001, 0.0, 0.006}, 11), 0.0, 0.5);
    return levelled(s);
}

Signal makeBlast(bool chain)
{
    // A rush of noise that darkens as it dies, over a deep falling boom.
    const double length = chain ? 1.1 : 0.75;
    Signal s(length);
    s.mix(noise(length, 3500, 250, Envelope{0.003, 0.02, 0.16}, 23), 0.0);
    s.mix(tone(Wave::sine, 80, 38, length, Envelope{0.004, 0.03, 0.22}), 0.0, 0.9);
    if (chain) {
        // The fuller blast: a second, later rush and a longer rumble.
        s.mix(noise(length - 0.09, 2500, 180, Envelope{0.003, 0.03, 0.22}, 37), 0.09, 0.8);
        s.mix(tone(Wave::sine, 62, 30, length - 0.05, Envelope{0.01, 0.05, 0.35}), 0.05, 0.8);
    }
    return levelled(s);
}

Signal makePowerUp(bool good)
{
    Signal s;
    if (good) {
        // A quick rising chime.
        const int notes[] = {C6, E6, G6};
        for (int i = 0; i < 3; i++) s.mix(pluck(Wave::triangle, notes[i], 0.22, 0.07), 0.065 * i);
    } else {
        // Three dull notes going down.
        const int notes[] = {G4, F4, D4};
        for (int i = 0; i < 3; i++) s.mix(pluck(Wave::softSquare, notes[i], 0.2, 0.06), 0.09 * i, 0.6);
    }
    return levelled(s);
}

Signal makeCombatantDown()
{
    // A long fall in pitch with a wobble, like something spinning away.
    Signal s = wobblingTone(Wave::triangle, 700, 110, 0.7, Envelope{0.005, 0.15, 0.2}, 9.0, 0.04);
    return levelled(s);
}

Signal makeGameWon()
{
    // A bright rising fanfare whose last note rings.
    Signal s;
    const int notes[] = {C5, E5, G5};
    for (int i = 0; i < 3; i++) s.mix(pluck(Wave::triangle, notes[i], 0.3, 0.12), 0.12 * i);
    s.mix(tone(Wave::triangle, noteHz(C6), noteHz(C6), 0.95, Envelope{0.01, 0.25, 0.22}), 0.36);
    s.mix(tone(Wave::sine, noteHz(C5), noteHz(C5), 0.95, Envelope{0.01, 0.25, 0.22}), 0.36, 0.5);
    return levelled(s);
}

Signal makeNoWinner()
{
    // Three slow notes sinking into a low, unresolved one.
    Signal s;
    const int notes[] = {A4, F4, D4};
    for (int i = 0; i < 3; i++) s.mix(pluck(Wave::triangle, notes[i], 0.4, 0.14), 0.2 * i);
    s.mix(tone(Wave::sine, noteHz(C4 - 1), noteHz(C4 - 2), 0.6, Envelope{0.02, 0.15, 0.15}), 0.6, 0.9);
    return levelled(s);
}

Signal makeSuddenDeath()
{
    // A two-tone alarm, four times, then a low gong.
    Signal s;
    for (int i = 0; i < 4; i++) {
        const double hz = i % 2 == 0 ? noteHz(E5 + 12) : noteHz(B4 + 12);
        s.mix(tone(Wave::softSquare, hz, hz, 0.14, Envelope{0.005, 0.1, 0.03}), 0.16 * i, 0.45);
    }
    s.mix(tone(Wave::sine, 98, 92, 0.75, Envelope{0.005, 0.05, 0.25}), 0.64);
    s.mix(tone(Wave::sine, 196 * 1.5, 184 * 1.5, 0.75, Envelope{0.005, 0.0, 0.15}), 0.64, 0.3);
    return levelled(s);
}

Signal makeWallFall()
{
    // A heavy block landing: a very low thud and a dull crunch of grit.
    Signal s(0.45);
    s.mix(tone(Wave::sine, 120, 42, 0.45, Envelope{0.002, 0.01, 0.09}), 0.0);
    s.mix(noise(0.3, 1200, 200, Envelope{0.002, 0.0, 0.05}, 53), 0.0, 0.8);
    return levelled(s);
}

}  // namespace sfxgen

// Audio.h -- the game's sound: the effects each turn's events call for, the
// quiet looping tune under the match, and muting.
#ifndef FUSEFIGHT_AUDIO_H
#define FUSEFIGHT_AUDIO_H

#include <SDL_mixer.h>

#include <memory>
#include <ostream>
#include <vector>

#include "AssetFiles.h"
#include "Event.h"
#include "Settings.h"
#include "SoundCue.h"

class Audio {
public:
    // Opens the audio device and loads every sound from the first of the
    // folders that holds it. Without a device the game plays silently; a
    // missing or broken file leaves that one sound silent. Each is said once
    // on `warnings`.
    Audio(const AssetFiles& files, std::ostream& warnings);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Plays what the turn's events call for. Reads them only.
    void playTurn(const std::vector<Event>& events);
    // Starts the tune, looping, as soon as it is neither muted nor paused.
    void startTune();
    // Silences everything, or brings the tune back; effects already over
    // stay unheard.
    void setMuted(bool mute);
    // The tune holds while the match stands still.
    void setPaused(bool pause);
    // How loud the effects and the tune play, in per cent of the game's own
    // mix: from the next sound on for effects, at once for the tune.
    void setVolumes(int effectsPercent, int musicPercent);
    bool isMuted() const;
    // False when no audio device could be opened.
    bool hasDevice() const;
    // Whether the effect's sound could be loaded.
    bool hasSound(SoundCue::Effect effect) const;
    bool hasTune() const;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct MusicDeleter {
        void operator()(Mix_Music* music) const;
    };

    // Opens the mixer; false, having said why, when there is nothing to hear
    // the game on.
    bool openDevice();
    void loadSounds(const AssetFiles& files);
    void play(SoundCue::Effect effect);
    // The tune plays exactly while it is wanted, not muted and not paused.
    void updateTune();
    // The player's volumes, on the voices and the tune.
    void applyVolumes() const;

    std::ostream& warnings;
    bool device = false;
    bool muted = false;
    bool paused = false;
    bool tuneStarted = false;
    // The player's volumes, in per cent.
    int effectsPercent = Settings::fullVolume;
    int musicPercent = Settings::fullVolume;
    std::unique_ptr<Mix_Chunk, ChunkDeleter> effects[SoundCue::effectCount];
    std::unique_ptr<Mix_Music, MusicDeleter> tune;
};

#endif

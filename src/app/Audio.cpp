// Audio.cpp -- opening the mixer, loading the sounds, and playing them at
// volumes that never add up past full scale.
#include "Audio.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr int mixRate = 44100;
constexpr int mixChannels = 2;
constexpr int mixChunkSize = 1024;
// Voices for effects; when all are busy, the oldest gives way.
constexpr int voices = 4;
// Volumes out of MIX_MAX_VOLUME (128), set by ear and by measure: a match in
// play averages about -20 dBFS over a minute, effects and tune about alike,
// and its loudest moments stay below -1 dBFS without clipping (the sound
// level tool in bench/ measures it; docs/performance.md has the figures).
constexpr int fullEffectVolume = 43;
constexpr int tuneVolume = 51;
// The volumes the player sets are per cent of the mix above.
constexpr int fullPercent = Settings::fullVolume;
// The loudest effect over the tune never reaches full scale; several effects
// at once seldom meet at their peaks, which the measurement shows.
static_assert(fullEffectVolume + tuneVolume <= MIX_MAX_VOLUME, "an effect over the tune would clip");

// Each effect's share of the full effect volume: blasts loudest, the small
// knock of a laid bomb softest, so the arena stays readable by ear.
double shareOf(SoundCue::Effect effect)
{
    switch (effect) {
    case SoundCue::Effect::bombLaid:
        return 0.5;
    case SoundCue::Effect::powerUpGood:
    case SoundCue::Effect::powerUpBad:
        return 0.7;
    case SoundCue::Effect::wallFall:
        return 0.8;
    case SoundCue::Effect::combatantDown:
    case SoundCue::Effect::gameWon:
    case SoundCue::Effect::noWinner:
    case SoundCue::Effect::suddenDeath:
        return 0.9;
    case SoundCue::Effect::blast:
    case SoundCue::Effect::chainBlast:
        break;
    }
    return 1.0;
}

}  // namespace

void Audio::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
void Audio::MusicDeleter::operator()(Mix_Music* music) const { Mix_FreeMusic(music); }

Audio::Audio(const AssetFiles& files, std::ostream& out) : warnings(out)
{
    device = openDevice();
    if (device) loadSounds(files);
}

Audio::~Audio()
{
    if (!device) return;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    // The sounds go before the mixer that plays them.
    tune.reset();
    for (auto& effect : effects) effect.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::openDevice()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        warnings << "fusefight: no sound: " << SDL_GetError() << "; playing silently" << std::endl;
        return false;
    }
    // SDL's dummy driver opens and plays into nothing: as good as no device.
    const char* const driver = SDL_GetCurrentAudioDriver();
    if (driver != nullptr && std::strcmp(driver, "dummy") == 0) {
        warnings << "fusefight: no sound: the audio driver is the dummy one; playing silently" << std::endl;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    if (Mix_OpenAudio(mixRate, MIX_DEFAULT_FORMAT, mixChannels, mixChunkSize) != 0) {
        warnings << "fusefight: no sound: " << Mix_GetError() << "; playing silently" << std::endl;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(voices);
    applyVolumes();
    return true;
}

void Audio::loadSounds(const AssetFiles& files)
{
    for (int i = 0; i < SoundCue::effectCount; i++) {
        const auto effect = static_cast<SoundCue::Effect>(i);
        const std::string path = files.find(SoundCue::fileOf(effect));
        if (!path.empty()) effects[i].reset(Mix_LoadWAV(path.c_str()));
        if (!effects[i]) {
            warnings << "fusefight: the sound " << SoundCue::fileOf(effect) << " stays silent: "
                     << (path.empty() ? SDL_GetError() : Mix_GetError()) << std::endl;
            continue;
        }
        Mix_VolumeChunk(effects[i].get(), static_cast<int>(fullEffectVolume * shareOf(effect) + 0.5));
    }
    const std::string path = files.find(SoundCue::tuneFile());
    if (!path.empty()) tune.reset(Mix_LoadMUS(path.c_str()));
    if (!tune) {
        warnings << "fusefight: the tune " << SoundCue::tuneFile() << " stays silent: "
                 << (path.empty() ? SDL_GetError() : Mix_GetError()) << std::endl;
    }
}

void Audio::playTurn(const std::vector<Event>& events)
{
    if (!device || muted) return;
    for (const SoundCue::Effect effect : SoundCue::effectsFor(events)) play(effect);
}

void Audio::play(SoundCue::Effect effect)
{
    Mix_Chunk* chunk = effects[static_cast<int>(effect)].get();
    if (chunk == nullptr) return;
    int voice = Mix_GroupAvailable(-1);
    if (voice == -1) voice = Mix_GroupOldest(-1);
    Mix_PlayChannel(voice, chunk, 0);
}

void Audio::startTune()
{
    tuneStarted = true;
    updateTune();
}

void Audio::setMuted(bool mute)
{
    if (mute == muted) return;
    muted = mute;
    if (device && muted) Mix_HaltChannel(-1);
    updateTune();
}

void Audio::setPaused(bool pause)
{
    if (pause == paused) return;
    paused = pause;
    updateTune();
}

void Audio::setVolumes(int effects, int music)
{
    effectsPercent = std::clamp(effects, 0, fullPercent);
    musicPercent = std::clamp(music, 0, fullPercent);
    if (device) applyVolumes();
}

void Audio::applyVolumes() const
{
    // Each effect keeps its own share, set on its sound; the voices scale
    // them all alike.
    Mix_Volume(-1, (MIX_MAX_VOLUME * effectsPercent + fullPercent / 2) / fullPercent);
    Mix_VolumeMusic((tuneVolume * musicPercent + fullPercent / 2) / fullPercent);
}

void Audio::updateTune()
{
    if (!device || !tune || !tuneStarted) return;
    if (muted || paused) {
        Mix_PauseMusic();
    } else if (Mix_PlayingMusic() == 0) {
        // Started only once it is to be heard: a game muted from the start
        // plays not a moment of it.
        Mix_PlayMusic(tune.get(), -1);
    } else {
        Mix_ResumeMusic();
    }
}

bool Audio::isMuted() const { return muted; }
bool Audio::hasDevice() const { return device; }
bool Audio::hasSound(SoundCue::Effect effect) const { return effects[static_cast<int>(effect)] != nullptr; }
bool Audio::hasTune() const { return tune != nullptr; }

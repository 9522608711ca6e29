// main.cpp -- fusefight-sounds: makes the game's sound effects and tune into a run directory.
#include <cstdio>
#include <string>

#include "Catalogue.h"
#include "WavFile.h"

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fusefight-sounds RUN_DIR\n");
        return 2;
    }
    const std::string runDir = argv[1];
    for (const sfxgen::Sound& sound : sfxgen::makeAllSounds()) {
        const std::string path = runDir + "/" + sound.path;
        if (!sfxgen::writeWav(sound.signal, path)) {
            std::fprintf(stderr, "fusefight-sounds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}

// Catalogue.h -- every sound the game plays, named after the file it reads.
#ifndef FUSEFIGHT_SFXGEN_CATALOGUE_H
#define FUSEFIGHT_SFXGEN_CATALOGUE_H

#include <string>
#include <vector>

#include "Signal.h"

namespace sfxgen {

struct Sound {
    std::string path;  // relative to the run directory
    Signal signal;
};

std::vector<Sound> makeAllSounds();

}  // namespace sfxgen

#endif

// Tune.h -- the short tune that loops under the match.
#ifndef FUSEFIGHT_SFXGEN_TUNE_H
#define FUSEFIGHT_SFXGEN_TUNE_H

#include "Signal.h"

namespace sfxgen {

// Eight bars that join end to start without a seam.
Signal makeTune();

}  // namespace sfxgen

#endif

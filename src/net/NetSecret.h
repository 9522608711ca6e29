// NetSecret.h -- the secret a host gives each peer it welcomes, which every
// later message between them carries: drawn from the system's cryptographic
// source, so that nobody who cannot read the traffic can guess it.
#ifndef FUSEFIGHT_NET_SECRET_H
#define FUSEFIGHT_NET_SECRET_H

#include <cstdint>

// Throws std::runtime_error when the system gives no random bytes.
std::uint64_t drawNetSecret();

#endif

// NetSecret.cpp -- 64 random bits from the system, never from the match's seed.
#include "NetSecret.h"

#include <sys/random.h>

#include <cerrno>
#include <stdexcept>

// Fills all eight bytes of the secret from getrandom, calling again for any part a call left
// unfilled.
std::uint64_t drawNetSecret()
{
    std::uint64_t secret = 0;
    auto* into = reinterpret_cast<unsigned char*>(&secret);
    std::size_t got = 0;
    while (got < sizeof secret) {
        const ssize_t read = getrandom(into + got, sizeof secret - got, 0);
        // A call cut short by a signal is retried; any other failure, or a call that yields
        // nothing, throws instead of returning a secret with unfilled bytes.
        if (read < 0 && errno == EINTR) continue;
        if (read <= 0) throw std::runtime_error("the system gave no random bytes for the match's secrets");
        got += static_cast<std::size_t>(read);
    }
    return secret;
}

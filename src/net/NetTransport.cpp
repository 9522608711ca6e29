// NetTransport.cpp -- the machine's steady clock, as the lockstep reads it.
#include "NetTransport.h"

namespace {

class SteadyNetClock : public NetClock {
public:
    time_point now() const override { return std::chrono::steady_clock::now(); }
};

}  // namespace

NetLinkEvents::~NetLinkEvents() = default;
NetTransport::~NetTransport() = default;
NetClock::~NetClock() = default;

const NetClock& steadyNetClock()
{
    static const SteadyNetClock clock;
    return clock;
}

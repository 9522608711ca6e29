// NetPlayOptions.cpp -- reading the command line of a headless network seat.
#include "NetPlayOptions.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

namespace {

bool readNumber(const std::string& text, long long low, long long high, long long& value)
{
    if (text.empty() || text[0] == '-' || text[0] == '+') return false;
    errno = 0;
    char* end = nullptr;
    const long long parsed = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || parsed < low || parsed > high) return false;
    value = parsed;
    return true;
}

std::string numberProblem(const std::string& name, const std::string& value, long long low, long long high)
{
    return name + " wants a whole number from " + std::to_string(low) + " to " + std::to_string(high) + ", not '" +
           value + "'";
}

}  // namespace

bool asksForNetPlay(const std::vector<std::string>& args)
{
    for (const std::string& arg : args) {
        if (arg == "--host" || arg == "--join") return true;
    }
    return false;
}

ParsedNetPlayOptions parseNetPlayOptions(const std::vector<std::string>& args)
{
    ParsedNetPlayOptions parsed;
    NetPlayOptions& o = parsed.options;
    bool joining = false;
    bool setupGiven = false;
    for (std::size_t i = 0; i < args.size() && parsed.error.empty(); i++) {
        const std::string& name = args[i];
        const bool hasNext = i + 1 < args.size();
        const std::string next = hasNext ? args[i + 1] : std::string();
        long long number = 0;
        if (name == "--host") {
            o.host = true;
            o.address.port = NetAddress::defaultPort;
            // The port is optional; 0 asks for any free one.
            if (hasNext && next.rfind("--", 0) != 0) {
                i++;
                if (next == "0") {
                    o.address.port = 0;
                } else if (!parseNetPort(next, o.address.port)) {
                    parsed.error = "--host: the port must be a number from 1 to 65535, or 0 for any, not '" + next + "'";
                }
            }
            continue;
        }
        if (name == "--script") {
            if (!hasNext || (next != "busy" && next != "idle")) {
                parsed.error = "--script wants busy or idle";
            } else {
                o.busy = next == "busy";
                i++;
            }
            continue;
        }
        if (name != "--join" && name != "--humans" && name != "--ais" && name != "--level" && name != "--seed" &&
            name != "--turns" && name != "--leave-after" && name != "--start-after" && name != "--pace" &&
            name != "--record") {
            parsed.error = "unknown option '" + name + "'";
            break;
        }
        if (!hasNext) {
            parsed.error = name + " needs a value";
            break;
        }
        i++;
        if (name == "--join") {
            joining = true;
            const ParsedNetAddress address = parseNetAddress(next);
            parsed.error = address.error.empty() ? std::string() : "--join: " + address.error;
            o.address = address.address;
        } else if (name == "--humans" || name == "--ais") {
            setupGiven = true;
            if (!readNumber(next, 0, 4, number)) {
                parsed.error = numberProblem(name, next, 0, 4);
            } else {
                (name == "--humans" ? o.setup.humans : o.setup.ais) = static_cast<int>(number);
            }
        } else if (name == "--level") {
            setupGiven = true;
            if (!findComputerLevel(next, o.setup.level)) {
                parsed.error = "--level: no computer level is called '" + next + "'";
            }
        } else if (name == "--seed") {
            setupGiven = true;
            if (!readNumber(next, 1, std::numeric_limits<unsigned int>::max(), number)) {
                parsed.error = numberProblem(name, next, 1, std::numeric_limits<unsigned int>::max());
            }
            o.seed = static_cast<unsigned int>(number);
        } else if (name == "--turns" || name == "--leave-after") {
            if (!readNumber(next, 1, 1000000000, number)) {
                parsed.error = numberProblem(name, next, 1, 1000000000);
            } else {
                (name == "--turns" ? o.turns : o.leaveAfter) = number;
            }
        } else if (name == "--start-after" || name == "--pace") {
            if (!readNumber(next, 1, 600000, number)) {
                parsed.error = numberProblem(name, next, 1, 600000);
            } else {
                (name == "--pace" ? o.pace : o.startAfter) = static_cast<int>(number);
            }
        } else {
            o.recordPath = next;
        }
    }
    if (!parsed.error.empty()) return parsed;
    if (o.host == joining) {
        parsed.error = "give either --host [PORT] or --join HOST[:PORT]";
    } else if (joining && setupGiven) {
        parsed.error = "--join plays the host's match: --humans, --ais, --level and --seed go with --host";
    } else if (o.setup.humans < 1) {
        parsed.error = "--humans: the host takes a seat, so at least 1";
    } else if (!o.setup.problem().empty()) {
        parsed.error = o.setup.problem();
    }
    return parsed;
}

std::string netPlayUsage(const std::string& program)
{
    return "       " + program +
           " --host [PORT] [--humans N] [--ais M] [--level L] [--seed S] [SEAT OPTIONS]\n"
           "       " + program + " --join HOST[:PORT] [SEAT OPTIONS]\n"
           "Hosts or joins a match across machines with one seat played by a script, and prints\n"
           "its last board. --host 0 opens any free port and says which on the first line.\n"
           "  SEAT OPTIONS: --turns T (default 3000) --script busy|idle --leave-after T\n"
           "                --start-after MS (host: start with the seats taken by then)\n"
           "                --pace MS (at most one turn per MS) --record FILE\n";
}

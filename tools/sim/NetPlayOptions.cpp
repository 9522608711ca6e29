// NetPlayOptions.cpp -- reading the command line of a headless network seat.
#include "NetPlayOptions.h"

#include <limits>

#include "OptionValues.h"

// The whole argument list is scanned, so --host or --join anywhere on the line picks the network
// seat. An option's value that is literally "--host" or "--join" counts as well.
bool asksForNetPlay(const std::vector<std::string>& args)
{
    for (const std::string& arg : args) {
        if (arg == "--host" || arg == "--join") return true;
    }
    return false;
}

// Options are read left to right, and a value-taking option moves the index onto its value. After
// the loop, checks that span several options run in a fixed order, and only the first problem
// found is reported. The returned options may be partly filled when error is set.
ParsedNetPlayOptions parseNetPlayOptions(const std::vector<std::string>& args)
{
    ParsedNetPlayOptions parsed;
    NetPlayOptions& o = parsed.options;
    bool joining = false;
    bool setupGiven = false;
    // The loop stops as soon as any option sets an error, so later arguments are never looked at.
    for (std::size_t i = 0; i < args.size() && parsed.error.empty(); i++) {
        const std::string& name = args[i];
        const bool hasNext = i + 1 < args.size();
        const std::string next = hasNext ? args[i + 1] : std::string();
        long long number = 0;
        if (name == "--host") {
            o.host = true;
            // The port is reset to the default first, so a bare --host keeps it. readHostPort
            // receives the list and the index so it can look for an optional PORT after --host.
            o.address.port = NetAddress::defaultPort;
            parsed.error = readHostPort(args, i, o.address.port);
            continue;
        }
        if (name == "--script") {
            // Only the exact words busy and idle are accepted. The index moves past the value only
            // when it is accepted.
            if (!hasNext || (next != "busy" && next != "idle")) {
                parsed.error = "--script wants busy or idle";
            } else {
                o.busy = next == "busy";
                i++;
            }
            continue;
        }
        // Everything not on this list of value-taking options is unknown, including any flag form
        // such as --help.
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
        // This skips the value, so the next pass of the loop starts at the following option.
        i++;
        if (name == "--join") {
            joining = true;
            const ParsedNetAddress address = parseNetAddress(next);
            // The address is stored even when parsing failed. The error still ends the loop and
            // makes the function return early.
            parsed.error = address.error.empty() ? std::string() : "--join: " + address.error;
            o.address = address.address;
        } else if (name == "--humans" || name == "--ais") {
            setupGiven = true;
            parsed.error = readNumberOption(name, next, 0, MatchSetup::maxCombatants, number);
            // The conditional expression selects which field receives the number, so one
            // readNumberOption call serves both --humans and --ais.
            if (parsed.error.empty()) (name == "--humans" ? o.setup.humans : o.setup.ais) = static_cast<int>(number);
        } else if (name == "--level") {
            setupGiven = true;
            if (!findComputerLevel(next, o.setup.level)) {
                parsed.error = "--level: no computer level is called '" + next + "'";
            }
        } else if (name == "--seed") {
            setupGiven = true;
            // The seed is stored before the error is checked. If the error is set, the parse
            // result is never used as valid.
            parsed.error = readNumberOption(name, next, 1, std::numeric_limits<unsigned int>::max(), number);
            o.seed = static_cast<unsigned int>(number);
        } else if (name == "--turns" || name == "--leave-after") {
            parsed.error = readNumberOption(name, next, 1, 1000000000, number);
            if (parsed.error.empty()) (name == "--turns" ? o.turns : o.leaveAfter) = number;
        } else if (name == "--start-after" || name == "--pace") {
            parsed.error = readNumberOption(name, next, 1, 600000, number);
            // Note the order here: --pace sets pace, and --start-after sets startAfter.
            if (parsed.error.empty()) (name == "--pace" ? o.pace : o.startAfter) = static_cast<int>(number);
        } else {
            // --record is the only name left at this point.
            o.recordPath = next;
        }
    }
    if (!parsed.error.empty()) return parsed;
    // Both cases are caught here: when neither --host nor --join is given, both flags are false,
    // and when both are given, both are true.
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

// Both command forms are listed, each line indented to line up beneath a usage line.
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

// SimOptions.cpp -- reading the simulator's command line.
#include "SimOptions.h"

#include <limits>

#include "MatchLength.h"
#include "OptionValues.h"

namespace {

constexpr int minAis = 2;
constexpr int maxAis = 4;
constexpr int minSeats = 2;
constexpr int maxSeats = 4;
const std::string idleSeatName = "idle";
// This matches the upper limit of --games in the usage text.
constexpr long maxGames = 100000000;

// "classic,sharp,..." into seats, or the reason it cannot be.
std::string readSeats(const std::string& value, std::vector<SimSeat>& seats)
{
    // The value is split on commas into seat names, each either idle or a computer level. Idle
    // seats must come before any computer seat, and there must be 2 to 4 seats. For example,
    // "idle,classic,sharp" is accepted, while "classic,idle" is refused.
    std::vector<SimSeat> read;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = value.find(',', from);
        // When no comma is left, the last piece runs to the end of the value. An empty value
        // therefore yields one empty name, which is reported as unknown.
        const std::string name = value.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        SimSeat seat;
        if (name == idleSeatName) {
            seat.idle = true;
        } else if (!findComputerLevel(name, seat.level)) {
            std::string known;
            // The error names every known level and then idle, so the message stays correct
            // whatever levels exist.
            for (ComputerLevel l : computerLevels()) known += computerLevelName(l) + ", ";
            return "--seats: no seat is called '" + name + "' (" + known + "or " + idleSeatName + ")";
        }
        // Only a transition from a computer seat to an idle seat is refused; any number of idle
        // seats may lead.
        if (!read.empty() && seat.idle && !read.back().idle) {
            return "--seats: idle seats come first, as keyboard combatants do in the game";
        }
        read.push_back(seat);
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    if (read.size() < static_cast<std::size_t>(minSeats) || read.size() > static_cast<std::size_t>(maxSeats)) {
        return "--seats wants " + std::to_string(minSeats) + " to " + std::to_string(maxSeats) +
               " seats separated by commas, not '" + value + "'";
    }
    // seats is overwritten only when every name and the count are valid; on an error it is left as
    // it was.
    seats = read;
    return {};
}

}  // namespace

std::string SimSeat::name() const { return idle ? idleSeatName : computerLevelName(level); }

bool SimSeat::operator==(const SimSeat& other) const
{
    // Two idle seats compare equal whatever their level fields hold; computer seats must also
    // share a level.
    return idle == other.idle && (idle || level == other.level);
}

// An option's value can be written inline, as --name=value (via splitInlineValue), or as the next
// argument. Single options are read first, then two cross-checks run: --ladder is tested before
// --replay, so a line with both reports the ladder conflict.
ParsedOptions parseSimOptions(const std::vector<std::string>& args)
{
    ParsedOptions parsed;
    SimOptions& o = parsed.options;
    bool seededRunAsked = false;
    bool seatsGiven = false;
    for (std::size_t i = 0; i < args.size() && parsed.error.empty(); i++) {
        const InlineOption option = splitInlineValue(args[i]);
        const std::string& name = option.name;
        std::string value = option.value;
        const bool hasValue = option.hasValue;
        const bool takesValue =
            name == "--games" || name == "--seed" || name == "--ais" || name == "--seats" || name == "--replay" ||
            name == "--first-to";
        if (takesValue && !hasValue) {
            if (i + 1 >= args.size()) {
                parsed.error = name + " needs a value";
                break;
            }
            // The next argument becomes the value even if it starts with "--"; for example,
            // "--games --json" fails as a number.
            value = args[++i];
        } else if (!takesValue && hasValue) {
            // A flag that takes no value but was given one inline, such as --json=1, is refused
            // with the whole argument quoted.
            parsed.error = "unknown option '" + args[i] + "'";
            break;
        }
        long long number = 0;
        // These options describe a seeded run, and the flag is used later to refuse them alongside
        // --replay.
        if (name == "--games" || name == "--seed" || name == "--ais" || name == "--seats" || name == "--first-to") {
            seededRunAsked = true;
        }
        if (name == "--games") {
            parsed.error = readNumberOption(name, value, 1, maxGames, number);
            // The fields are stored even on error; the error stops the loop, so they are never
            // read as valid.
            o.games = static_cast<int>(number);
            o.gamesGiven = true;
        } else if (name == "--first-to") {
            parsed.error = readNumberOption(name, value, 1, MatchLength::mostGames, number);
            o.firstTo = static_cast<int>(number);
        } else if (name == "--seed") {
            // "0" gets its own message before the general range check, which would also refuse it
            // with a lower bound of 1.
            if (value == "0") {
                parsed.error = "--seed 0 would play the same games as --seed 1 (the C library seeds 0 as 1): "
                               "start from 1";
            } else {
                parsed.error =
                    readNumberOption(name, value, 1, std::numeric_limits<unsigned int>::max(), number);
            }
            o.seed = static_cast<unsigned int>(number);
        } else if (name == "--ais" || name == "--seats") {
            // One flag covers both --ais and --seats, so giving either one twice is refused as
            // well.
            if (seatsGiven) {
                parsed.error = "--ais and --seats both say who plays: give one of them, once";
            } else if (name == "--ais") {
                parsed.error = readNumberOption(name, value, minAis, maxAis, number);
                // --ais N fills the list with N default-constructed seats.
                o.seats.assign(static_cast<std::size_t>(number), SimSeat());
            } else {
                parsed.error = readSeats(value, o.seats);
            }
            seatsGiven = true;
        } else if (name == "--replay") {
            // An empty path, as in "--replay=", is refused.
            if (value.empty()) parsed.error = "--replay needs the path of a replay";
            o.replay = value;
        } else if (name == "--ladder") {
            o.ladder = true;
        } else if (name == "--json") {
            o.json = true;
        } else if (name == "--quiet") {
            o.quiet = true;
        } else if (name == "--no-timing") {
            o.timing = false;
        } else if (name == "--help" || name == "-h") {
            o.help = true;
        } else {
            parsed.error = "unknown option '" + args[i] + "'";
        }
    }
    // --games and --seed stay allowed with --ladder; every option that chooses the seats, the
    // output or a match length is refused.
    if (parsed.error.empty() && o.ladder && (seatsGiven || !o.replay.empty() || o.json || o.firstTo > 0)) {
        parsed.error = "--ladder plays every level against every other: --ais, --seats, --first-to, --replay and "
                       "--json do not go with it";
    }
    // --ladder with --replay never reaches this check, because the ladder check above reports it
    // first.
    if (parsed.error.empty() && !o.replay.empty() && seededRunAsked) {
        parsed.error =
            "--replay plays the recorded match: --games, --seed, --ais, --seats and --first-to do not go with it";
    }
    return parsed;
}

// The default ladder game count is inserted from defaultLadderGames, so the help text follows that
// constant.
std::string simUsage(const std::string& program)
{
    return "usage: " + program +
           " [--games N] [--seed S] [--ais A | --seats LIST] [--first-to W] [--json] [--quiet]\n"
           "       [--no-timing]\n"
           "       " + program + " --replay FILE [--json] [--quiet] [--no-timing]\n"
           "       " + program + " --ladder [--games N] [--seed S]\n"
           "Plays matches of computer combatants with no window, as fast as the machine allows,\n"
           "or plays back a recorded match the same way.\n"
           "  --games N    games to play, 1 to 100000000 (default 100)\n"
           "  --seed S     seed of the first game, 1 to 4294967295 (default 1); game k (counted\n"
           "               from 0) uses S + k, wrapping from 4294967295 to 1, so that any game can\n"
           "               be played again alone with --seed <its seed> --games 1. There is no\n"
           "               seed 0: the C library plays it as seed 1\n"
           "  --ais A      A classic computer combatants per game, 2 to 4 (default 4)\n"
           "  --seats LIST who plays in each seat, 2 to 4 names separated by commas, from\n"
           "               playerId 1 on: classic or sharp (computer combatants of that level)\n"
           "               or idle (a keyboard combatant nobody steers: it never moves nor\n"
           "               lays a bomb; idle seats come first), e.g. classic,classic,classic,sharp\n"
           "  --first-to W play one match that ends once a seat has won W games, 1 to 99 (within\n"
           "               --games at most), and say who won it\n"
           "  --json       one JSON object per line: each game, then the summary\n"
           "  --quiet      the summary only, and no progress bar\n"
           "  --replay F   play back the match recorded in the replay file F and check that it comes\n"
           "               out as recorded; status 2 if F is no replay this build can play, 3 if the\n"
           "               playback parts from the recording\n"
           "  --ladder     play every level against every other, two seats each in four-seat\n"
           "               games in every arrangement, and rate the levels in Elo (classic =\n"
           "               1000); a pair stops once a sequential test decides whether the stronger\n"
           "               level is at least 100 above the weaker, or after N games (default " +
           std::to_string(defaultLadderGames) + ")\n"
           "  --no-timing  leave out the turns per second, the one figure that changes from run to run\n"
           "  --help       this text\n";
}

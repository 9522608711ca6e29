// GameOptions.cpp -- reading the game's command line.
#include "GameOptions.h"

#include <algorithm>

#include "OptionValues.h"

namespace {

// Every option, for the line that refuses an unknown one.
const char* const optionNames =
    "--humans, --ais, --level, --first-to, --games, --record, --replay, --host, --join, --pace-report, --help, "
    "--version";

// The options that end a match.
bool isLengthOption(const std::string& name) { return name == "--first-to" || name == "--games"; }

// Options that read a value, either inline after "=" or from the next word. --host is not here:
// its port is optional, so parseGameOptions hands it to readHostPort before this check.
bool takesValue(const std::string& name)
{
    return name == "--humans" || name == "--ais" || name == "--level" || name == "--record" || name == "--replay" ||
           name == "--join" || isLengthOption(name);
}

// The two options whose value is a file path; an empty path is refused where they are read.
bool takesPath(const std::string& name) { return name == "--record" || name == "--replay"; }

// The range readCount accepts for --humans and --ais, as worded in an error line.
std::string countRange() { return "a whole number from 0 to " + std::to_string(MatchSetup::maxCombatants); }

// What the option with a value accepts, as said in an error line.
std::string allowedValues(const std::string& name)
{
    if (takesPath(name)) return "the path of a replay file";
    if (name == "--join") return "HOST or HOST:PORT";
    if (isLengthOption(name)) return "a whole number from 1 to " + std::to_string(MatchLength::mostGames);
    // Anything left over is --humans or --ais, the only other options that take a value.
    return name == "--level" ? "one of " + computerLevelList() : countRange();
}

// Reads a count from 0 to MatchSetup::maxCombatants into out, and leaves out as it was when the
// value is refused. Returns the problem, or empty when the value was read.
std::string readCount(const std::string& name, const std::string& value, int& out)
{
    long long count = 0;
    const std::string problem = readNumberOption(name, value, 0, MatchSetup::maxCombatants, count);
    if (problem.empty()) out = static_cast<int>(count);
    return problem;
}

}  // namespace

// Starts from the kept choice and overwrites only what the command line named. Humans and ais are
// replaced together, so "--ais 2" also takes humans from the command line's setup and never mixes
// it with the kept count.
MatchSetup GameOptions::over(const MatchSetup& kept) const
{
    MatchSetup chosen = kept;
    if (countsGiven) {
        chosen.humans = setup.humans;
        chosen.ais = setup.ais;
    }
    if (levelGiven) chosen.level = setup.level;
    if (lengthGiven) chosen.length = setup.length;
    return chosen;
}

ParsedGameOptions parseGameOptions(const std::vector<std::string>& args)
{
    ParsedGameOptions parsed;
    GameOptions& o = parsed.options;
    bool humansGiven = false;
    bool aisGiven = false;
    // Stops at the first error, so the line shows only the first fault, and the checks after the
    // loop are not run.
    for (std::size_t i = 0; i < args.size() && parsed.error.empty(); i++) {
        const InlineOption option = splitInlineValue(args[i]);
        const std::string& name = option.name;
        std::string value = option.value;
        const bool hasValue = option.hasValue;
        // Tested before the value checks below: readHostPort may or may not take the next word as
        // a port, and it moves i past a word it takes.
        if (name == "--host") {
            o.host = true;
            parsed.error = readHostPort(args, i, o.hostPort);
            continue;
        }
        if (takesValue(name) && !hasValue) {
            if (i + 1 >= args.size()) {
                parsed.error = name + " needs a value: " + allowedValues(name);
                break;
            }
            // The next word is taken whatever it is, so "--record --help" records to a file named
            // "--help".
            value = args[++i];
        } else if (!takesValue(name) && hasValue) {
            parsed.error = name + " takes no value, not '" + value + "'";
            break;
        }
        if (name == "--humans") {
            parsed.error = readCount(name, value, o.setup.humans);
            humansGiven = true;
        } else if (name == "--ais") {
            parsed.error = readCount(name, value, o.setup.ais);
            aisGiven = true;
        } else if (name == "--level") {
            if (findComputerLevel(value, o.setup.level)) {
                o.levelGiven = true;
            } else {
                parsed.error = "--level wants " + allowedValues(name) + ", not '" + value + "'";
            }
        } else if (isLengthOption(name)) {
            // A second length option is refused even when it says the same thing, e.g. "--games 3
            // --games 3". The same refusal covers one --first-to and one --games.
            long long count = 0;
            parsed.error = o.lengthGiven ? "--first-to and --games both say when the match ends: give one of them, once"
                                         : readNumberOption(name, value, 1, MatchLength::mostGames, count);
            const int games = static_cast<int>(count);
            o.setup.length = name == "--first-to" ? MatchLength::firstTo(games) : MatchLength::games(games);
            o.lengthGiven = true;
        } else if (takesPath(name)) {
            // Refuses an empty inline path such as "--record=".
            if (value.empty()) parsed.error = name + " needs a value: " + allowedValues(name);
            (name == "--record" ? o.recordPath : o.replayPath) = value;
        } else if (name == "--join") {
            // Only --join reads an address; its error keeps the option's name in front.
            const ParsedNetAddress address = parseNetAddress(value);
            parsed.error = address.error.empty() ? std::string() : "--join: " + address.error;
            o.join = address.address;
        } else if (name == "--help" || name == "-h") {
            o.help = true;
        } else if (name == "--version") {
            o.version = true;
        } else if (name == "--pace-report") {
            o.paceReport = true;
        } else {
            // Shows the whole argument, "=value" included. "-h=x" also ends up here, because
            // splitInlineValue splits only arguments that begin with "--".
            parsed.error = "unknown option '" + args[i] + "'; the options are " + optionNames;
        }
    }
    // The checks below only compare options that have each been read without fault; the first pair
    // that does not go together is reported.
    if (!parsed.error.empty()) return parsed;
    // A replay brings its own seats, levels and commands.
    if (!o.replayPath.empty() && (humansGiven || aisGiven || o.levelGiven || o.lengthGiven || !o.recordPath.empty())) {
        parsed.error = "--replay plays the match as it was recorded: --humans, --ais, --level, --first-to, --games "
                       "and --record do not go with it";
        return parsed;
    }
    // An empty join host means --join was not given.
    const bool joining = !o.join.host.empty();
    if (o.host && joining) {
        parsed.error = "--host opens a match and --join joins one: give one of them";
        return parsed;
    }
    if ((o.host || joining) && !o.replayPath.empty()) {
        parsed.error = "--replay watches a recorded match: --host and --join do not go with it";
        return parsed;
    }
    // Machines that play one match do not yet agree on its end: a match
    // across machines goes on until its people leave.
    if ((o.host || joining) && o.lengthGiven) {
        parsed.error = "--first-to and --games end a match at this machine; a match across machines is endless";
        return parsed;
    }
    // The host chooses the match; the one joining plays it.
    if (joining && (humansGiven || aisGiven || o.levelGiven)) {
        parsed.error = "--join plays the match the host chose: --humans, --ais and --level go with --host";
        return parsed;
    }
    // A zero given with --host is refused. When --humans is absent, the host's count comes from
    // setup's default instead.
    if (o.host && humansGiven && o.setup.humans == 0) {
        parsed.error = "--host: the host plays seat 1, so --humans is 1 to 4";
        return parsed;
    }
    // People named alone leave the room the arena has to the computer, three
    // at most as in a plain start: "--humans 2" is two against two.
    if (humansGiven && !aisGiven) {
        // With "--humans 4" this gives min(defaultAis, 0), so no computer combatants. When --ais
        // is given as well, both counts stay as written.
        o.setup.ais = std::min(MatchSetup::defaultAis, MatchSetup::maxCombatants - o.setup.humans);
    }
    // Set when either count was named, so that over() takes both counts from the command line.
    o.countsGiven = humansGiven || aisGiven;
    // The setup's own final check, e.g. of the number of combatants in all. An empty result leaves
    // the options accepted.
    parsed.error = o.setup.problem();
    return parsed;
}

// The level list, the default level and the default port are built from the code. The ranges "0 to
// 4" and "1 to 99" are literal text and do not follow MatchSetup::maxCombatants or
// MatchLength::mostGames.
std::string gameUsage(const std::string& program)
{
    return "usage: " + program +
           " [--humans N] [--ais M] [--level L] [--first-to N | --games N] [--record FILE] [--pace-report]\n"
           "       [--help] [--version]\n"
           "       " + program + " --replay FILE\n"
           "       " + program + " --host [PORT] [--humans N] [--ais M] [--level L] [--record FILE]\n"
           "       " + program + " --join HOST[:PORT] [--record FILE]\n"
           "An arena match of timed bombs, people against computer combatants.\n"
           "  --humans N   people at the controls, 0 to 4 (default 1; 0 gives a match to watch)\n"
           "  --ais M      computer combatants, 0 to 4 (default 3, or what the arena's four corners leave\n"
           "               after the people); 2 to 4 combatants in all\n"
           "  --level L    how the computer combatants play: " +
           computerLevelList() +
           " (default " + computerLevelName(computerLevels().front()) +
           ")\n"
           "  --first-to N end the match once a combatant has won N games, 1 to 99\n"
           "  --games N    end the match after N games, 1 to 99 (without either, the match goes on\n"
           "               until you leave it, keeping the scores)\n"
           "  --record F   write the match's replay to the file F when the match ends (without it,\n"
           "               the last match is kept as last-match.replay in the game's data folder)\n"
           "  --replay F   watch the match recorded in the replay file F at its own pace; P or Escape\n"
           "               pauses, F plays four times as fast, Q or closing the window stops\n"
           "  --host [PORT]\n"
           "               open the match to people on other machines, on PORT (default " +
           std::to_string(NetAddress::defaultPort) +
           ", UDP);\n"
           "               you take seat 1; it starts once every seat of --humans is taken, or at Enter\n"
           "               with computer combatants in the empty seats\n"
           "  --join HOST[:PORT]\n"
           "               take the next free seat of the match hosted at HOST (an IPv4 address or a name)\n"
           "  --pace-report\n"
           "               when the match ends, tell its turns per second, the time each frame's work\n"
           "               took and the processor time used, on standard error\n"
           "  --help       this text\n"
           "  --version    the game's version\n"
           "Without --humans, --ais, --level, --first-to, --games, --host, --join or --replay the game\n"
           "opens on its main menu, where Play starts the match last chosen; options that name part of\n"
           "a match take the rest from it.\n";
}

// Printed after a refused command line; the program name is passed in, so the line names the
// command as it was run.
std::string tryHelp(const std::string& program) { return "Try '" + program + " --help'.\n"; }

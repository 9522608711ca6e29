// GameOptionsTest.cpp -- the game's command line: the match each accepted line
// asks for, the one line of refusal for each wrong one, and how the command
// line and the player's kept choice combine.
#include <gtest/gtest.h>

#include "GameOptions.h"

// Naming one count fills in the other: humans alone make four combatants with the computer capped
// at three, so 0 gives 0 and 3, 2 gives 2 and 2, 4 gives 4 and 0; ais alone keeps the one person,
// so --ais 1 gives 1 and 1. A repeated option takes its last value.
TEST(GameOptionsTest, AcceptedLinesGiveTheirMatch)
{
    const struct {
        std::vector<std::string> args;
        int humans, ais;
        bool countsGiven;
    } cases[] = {
        {{}, 1, 3, false},
        {{"--humans", "2", "--ais", "2"}, 2, 2, true},
        {{"--humans=0", "--ais=4"}, 0, 4, true},
        // People alone: the computer takes the corners left, three at most.
        {{"--humans", "0"}, 0, 3, true},
        {{"--humans", "2"}, 2, 2, true},
        {{"--humans", "4"}, 4, 0, true},
        {{"--ais", "1"}, 1, 1, true},
        {{"--humans", "1", "--ais", "1"}, 1, 1, true},
        {{"--humans", "3", "--humans", "2"}, 2, 2, true},
    };
    // The level is never named here, so every case must leave it classic and ask for neither help
    // nor version.
    for (const auto& c : cases) {
        const ParsedGameOptions parsed = parseGameOptions(c.args);
        std::string line;
        // The joined arguments serve only to label a failure.
        for (const std::string& arg : c.args) line += arg + " ";
        // ASSERT leaves the test at the first refused line, before it reads options from a failed
        // parse.
        ASSERT_EQ(parsed.error, "") << line;
        EXPECT_EQ(parsed.options.setup.humans, c.humans) << line;
        EXPECT_EQ(parsed.options.setup.ais, c.ais) << line;
        EXPECT_EQ(parsed.options.countsGiven, c.countsGiven) << line;
        EXPECT_EQ(parsed.options.setup.level, ComputerLevel::classic) << line;
        EXPECT_FALSE(parsed.options.help || parsed.options.version) << line;
    }
}

// Flags take no value; --level alone sets levelGiven but leaves countsGiven false, so naming a
// level does not count as describing the line-up.
TEST(GameOptionsTest, HelpVersionAndLevelAreRead)
{
    EXPECT_TRUE(parseGameOptions({"--help"}).options.help);
    EXPECT_TRUE(parseGameOptions({"-h"}).options.help);
    EXPECT_TRUE(parseGameOptions({"--version"}).options.version);
    EXPECT_TRUE(parseGameOptions({"--pace-report"}).options.paceReport);
    EXPECT_FALSE(parseGameOptions({}).options.paceReport);
    const ParsedGameOptions level = parseGameOptions({"--level", "classic"});
    EXPECT_EQ(level.error, "");
    EXPECT_TRUE(level.options.levelGiven);
    EXPECT_FALSE(level.options.countsGiven);
}

// The whole refusal text is compared, so any change to a message's wording must change it here
// too.
TEST(GameOptionsTest, WrongLinesAreRefusedWithOneLineNamingTheFault)
{
    const struct {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"--humans"}, "--humans needs a value: a whole number from 0 to 4"},
        {{"--humans", "two"}, "--humans wants a whole number from 0 to 4, not 'two'"},
        {{"--humans", "5"}, "--humans wants a whole number from 0 to 4, not '5'"},
        {{"--humans", "-1"}, "--humans wants a whole number from 0 to 4, not '-1'"},
        {{"--humans", "1.5"}, "--humans wants a whole number from 0 to 4, not '1.5'"},
        {{"--ais="}, "--ais wants a whole number from 0 to 4, not ''"},
        {{"--ais", "99999999999999999999"}, "--ais wants a whole number from 0 to 4, not '99999999999999999999'"},
        {{"--ais", "4"}, "1 person and 4 computer combatants make 5 combatants; a match has 2 to 4"},
        {{"--humans", "1", "--ais", "0"}, "1 person and 0 computer combatants make 1 combatant; a match has 2 to 4"},
        {{"--humans", "0", "--ais", "1"}, "0 people and 1 computer combatant make 1 combatant; a match has 2 to 4"},
        {{"--humans", "3", "--ais", "3"}, "3 people and 3 computer combatants make 6 combatants; a match has 2 to 4"},
        {{"--level", "blind"}, "--level wants one of classic, sharp, not 'blind'"},
        {{"--record"}, "--record needs a value: the path of a replay file"},
        {{"--replay="}, "--replay needs a value: the path of a replay file"},
        {{"--replay", "a.replay", "--humans", "2"},
         "--replay plays the match as it was recorded: --humans, --ais, --level, --first-to, --games and --record do not go with it"},
        {{"--level", "classic", "--replay", "a.replay"},
         "--replay plays the match as it was recorded: --humans, --ais, --level, --first-to, --games and --record do not go with it"},
        {{"--replay", "a.replay", "--record", "b.replay"},
         "--replay plays the match as it was recorded: --humans, --ais, --level, --first-to, --games and --record do not go with it"},
        {{"--help=please"}, "--help takes no value, not 'please'"},
        {{"--players", "2"}, "unknown option '--players'; the options are --humans, --ais, --level, --first-to, --games, --record, --replay, --host, --join, --pace-report, --help, --version"},
        {{"2"}, "unknown option '2'; the options are --humans, --ais, --level, --first-to, --games, --record, --replay, --host, --join, --pace-report, --help, --version"},
        {{"--host", "65536"}, "--host wants a port from 1 to 65535 (or 0 for any free one), not '65536'"},
        {{"--host=07315"}, "--host wants a port from 1 to 65535 (or 0 for any free one), not '07315'"},
        {{"--host", "-1"}, "--host wants a port from 1 to 65535 (or 0 for any free one), not '-1'"},
        {{"--join"}, "--join needs a value: HOST or HOST:PORT"},
        {{"--join", ":7315"}, "--join: ':7315' names no host: give HOST or HOST:PORT"},
        {{"--join", "example.org:x"}, "--join: 'example.org:x': the port must be a number from 1 to 65535"},
        {{"--join", "[::1]:7315"},
         "--join: '[::1]:7315' is an IPv6 address; matches are played over IPv4: give an IPv4 address or a name"},
        {{"--join", "fe80::1"},
         "--join: 'fe80::1' is an IPv6 address; matches are played over IPv4: give an IPv4 address or a name"},
        {{"--host", "--join", "a"}, "--host opens a match and --join joins one: give one of them"},
        {{"--join", "a", "--humans", "2"},
         "--join plays the match the host chose: --humans, --ais and --level go with --host"},
        {{"--host", "--replay", "a.replay"}, "--replay watches a recorded match: --host and --join do not go with it"},
        {{"--host", "--humans", "0"}, "--host: the host plays seat 1, so --humans is 1 to 4"},
        {{"--first-to", "0"}, "--first-to wants a whole number from 1 to 99, not '0'"},
        {{"--games", "100"}, "--games wants a whole number from 1 to 99, not '100'"},
        {{"--games"}, "--games needs a value: a whole number from 1 to 99"},
        {{"--first-to", "3", "--games", "5"}, "--first-to and --games both say when the match ends: give one of them, once"},
        {{"--replay", "a.replay", "--first-to", "3"},
         "--replay plays the match as it was recorded: --humans, --ais, --level, --first-to, --games and --record do not go with it"},
        {{"--host", "--first-to", "3"},
         "--first-to and --games end a match at this machine; a match across machines is endless"},
        // The first fault is the one reported.
        {{"--bad", "--humans", "9"}, "unknown option '--bad'; the options are --humans, --ais, --level, --first-to, --games, --record, --replay, --host, --join, --pace-report, --help, --version"},
    };
    // EXPECT keeps checking the remaining cases after a mismatch; gtest prints both strings, which
    // names the case.
    for (const auto& c : cases) {
        EXPECT_EQ(parseGameOptions(c.args).error, c.error);
    }
}

// Paths are kept verbatim, spaces included, since the whole --replay=... argument is one string.
TEST(GameOptionsTest, ReplayFilesAreNamedForRecordingOrWatching)
{
    // Recording and watching are exclusive: naming a record path leaves the replay path empty.
    const ParsedGameOptions record = parseGameOptions({"--humans", "2", "--record", "duel.replay"});
    ASSERT_EQ(record.error, "");
    EXPECT_EQ(record.options.recordPath, "duel.replay");
    EXPECT_EQ(record.options.replayPath, "");
    const ParsedGameOptions watch = parseGameOptions({"--replay=shared match.replay"});
    ASSERT_EQ(watch.error, "");
    EXPECT_EQ(watch.options.replayPath, "shared match.replay");
    EXPECT_EQ(parseGameOptions({}).options.recordPath, "") << "the last match is kept unless a file is named";
}

// After --host a number is taken as the port, but another option or nothing leaves the default;
// --host=0 asks for any free port. A join address without a port gets the default port, and the
// fields of the mode not chosen keep their defaults.
TEST(GameOptionsTest, HostingTakesAnOptionalPortAndJoiningAnAddress)
{
    const struct {
        std::vector<std::string> args;
        bool host;
        int hostPort;
        std::string joinHost;
        int joinPort;
    } cases[] = {
        {{"--host"}, true, NetAddress::defaultPort, "", NetAddress::defaultPort},
        {{"--host", "--humans", "2"}, true, NetAddress::defaultPort, "", NetAddress::defaultPort},
        {{"--host", "7000", "--humans", "2"}, true, 7000, "", NetAddress::defaultPort},
        {{"--host=0"}, true, 0, "", NetAddress::defaultPort},
        {{"--join", "192.0.2.7"}, false, NetAddress::defaultPort, "192.0.2.7", NetAddress::defaultPort},
        {{"--join=arena.example:65535"}, false, NetAddress::defaultPort, "arena.example", 65535},
        {{}, false, NetAddress::defaultPort, "", NetAddress::defaultPort},
    };
    for (const auto& c : cases) {
        const ParsedGameOptions parsed = parseGameOptions(c.args);
        // PrintToString shows the argument vector itself in a failure message.
        const std::string line = testing::PrintToString(c.args);
        ASSERT_EQ(parsed.error, "") << line;
        EXPECT_EQ(parsed.options.host, c.host) << line;
        EXPECT_EQ(parsed.options.hostPort, c.hostPort) << line;
        EXPECT_EQ(parsed.options.join.host, c.joinHost) << line;
        EXPECT_EQ(parsed.options.join.port, c.joinPort) << line;
    }
}

// over(kept) merges the parsed line with the player's kept setup; the kept one here is 2 people
// and 1 computer.
TEST(GameOptionsTest, TheCommandLineWinsOverTheKeptChoice)
{
    MatchSetup kept;
    kept.humans = 2;
    kept.ais = 1;
    const struct {
        std::vector<std::string> args;
        int humans, ais;
    } cases[] = {
        {{}, 2, 1},
        // Naming either number describes the whole line-up.
        {{"--ais", "2"}, 1, 2},
        {{"--humans", "0"}, 0, 3},
        {{"--level", "classic"}, 2, 1},
    };
    for (const auto& c : cases) {
        // Only the first argument labels a failure, which is enough to tell these cases apart.
        const MatchSetup chosen = parseGameOptions(c.args).options.over(kept);
        EXPECT_EQ(chosen.humans, c.humans) << (c.args.empty() ? "no options" : c.args[0]);
        EXPECT_EQ(chosen.ais, c.ais) << (c.args.empty() ? "no options" : c.args[0]);
    }
    // The match's end likewise: named, it wins; unnamed, the kept one stays.
    kept.length = MatchLength::games(5);
    EXPECT_EQ(parseGameOptions({"--first-to", "3"}).options.over(kept).length, MatchLength::firstTo(3));
    EXPECT_EQ(parseGameOptions({"--humans", "2"}).options.over(kept).length, MatchLength::games(5));
}

TEST(GameOptionsTest, UsageNamesEveryOption)
{
    const std::string usage = gameUsage("fusefight");
    // rfind from position 0 matches only at the start, so this checks that the usage text begins
    // with the program name given.
    EXPECT_EQ(usage.rfind("usage: fusefight ", 0), 0u);
    // The same twelve options the unknown-option refusal lists, so a new option should be added to
    // both.
    for (const char* option : {"--humans", "--ais", "--level", "--first-to", "--games", "--record", "--replay", "--host", "--join", "--pace-report", "--help", "--version"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

// toText and fromText must round-trip every offered setup.
TEST(GameOptionsTest, TheKeptChoiceReadsBackWhatWasWritten)
{
    MatchSetup chosen;
    chosen.humans = 2;
    chosen.ais = 2;
    // Starting with a non-empty problem proves that fromText clears it on success rather than
    // leaving it untouched.
    std::string problem = "stale";
    EXPECT_EQ(MatchSetup::fromText(chosen.toText(), problem), chosen);
    EXPECT_EQ(problem, "");
    EXPECT_EQ(chosen.toText().find("length"), std::string::npos) << "an endless match is kept as before";
    // Each offered length is written and read back through the same setup, so every form of length
    // entry round-trips.
    for (const MatchLength& length : MatchLength::offered()) {
        chosen.length = length;
        EXPECT_EQ(MatchSetup::fromText(chosen.toText(), problem), chosen) << chosen.toText();
        EXPECT_EQ(problem, "");
    }
    // Blank lines and a missing entry: the rest is the standard match.
    EXPECT_EQ(MatchSetup::fromText("\nais 1\n\n", problem).humans, 1);
    EXPECT_EQ(problem, "");
}

// Parse faults name the numbered text line and the words at fault, while a line-up that cannot be
// played is refused with the same sentence the command line gives, with no line number.
TEST(GameOptionsTest, AKeptChoiceThatCannotBePlayedIsRefused)
{
    const struct {
        const char* text;
        std::string problem;
    } cases[] = {
        {"humans 2\nais three\n", "line 2 is not understood: 'ais three'"},
        {"humans 2 3\n", "line 1 is not understood: 'humans 2 3'"},
        {"humans\n", "line 1 is not understood: 'humans'"},
        {"players 2\n", "line 1 is not understood: 'players 2'"},
        {"humans 3\nais 3\n", "3 people and 3 computer combatants make 6 combatants; a match has 2 to 4"},
        {"level blind\n", "no computer level is called 'blind'"},
        {"humans -9\n", "a match has 0 to 4 people, not -9"},
        {"length first-to 0\n", "line 1: a match's length counts 1 to 99 games, not '0'"},
        {"length games 5 more\n", "line 1: too many words"},
        {"humans 2\nlength twice 2\n", "line 2: a match's length is endless, first-to N or games N, not 'twice'"},
    };
    // Only the problem text is checked; the returned setup is ignored.
    for (const auto& c : cases) {
        // A fresh, empty problem for each case, so no earlier case's message can carry over.
        std::string problem;
        MatchSetup::fromText(c.text, problem);
        EXPECT_EQ(problem, c.problem) << c.text;
    }
}

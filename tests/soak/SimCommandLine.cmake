# SimCommandLine.cmake -- runs the simulator as a user would: the same command
# twice gives the same output, any game replays alone from its printed seed,
# and a bad command line is refused with the usage and status 2.
# Usage: cmake -DSIM=<path to fusefight-sim> -P SimCommandLine.cmake

function(run_sim out_var)
  execute_process(COMMAND ${SIM} ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "fusefight-sim ${ARGN} ended with ${status}: ${err}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

# Determinism: two runs, with timing stripped from one, must agree to the byte.
run_sim(first --games 20 --seed 5 --no-timing)
run_sim(second --games 20 --seed 5)
string(REGEX REPLACE "turns per second: [0-9]+\n" "" second_untimed "${second}")
if(second_untimed STREQUAL second)
  message(FATAL_ERROR "the timed run printed no turns-per-second line:\n${second}")
endif()
if(NOT first STREQUAL second_untimed)
  message(FATAL_ERROR "two runs of the same command differ:\n--- first\n${first}\n--- second\n${second_untimed}")
endif()
string(REGEX MATCHALL "\n +[0-9]+ +[0-9]+ +([0-9]+|none) +[0-9]+ +(yes|no)[^\n]*" game_lines "${first}")
list(LENGTH game_lines game_count)
if(NOT game_count EQUAL 20)
  message(FATAL_ERROR "expected 20 game lines, found ${game_count}:\n${first}")
endif()
if(NOT first MATCHES "summary: 20 games from seed 5, seats classic,classic,classic,classic")
  message(FATAL_ERROR "no summary:\n${first}")
endif()

# Replay: game 8 of that run, played alone from the seed its line printed,
# comes out the same, every seat's figures included.
list(GET game_lines 7 line8)
string(REGEX MATCH "^\n +8 +([0-9]+) +(.*)$" _ "${line8}")
set(seed8 "${CMAKE_MATCH_1}")
set(result8 "${CMAKE_MATCH_2}")
run_sim(alone --games 1 --seed ${seed8} --no-timing)
if(NOT alone MATCHES "\n +1 +${seed8} +${result8}\n")
  message(FATAL_ERROR "game 8 (seed ${seed8}: ${result8}) came out otherwise alone:\n${alone}")
endif()

# JSON: one object per game, then the summary, then the timing.
run_sim(json --games 3 --seed 5 --json)
string(REGEX MATCHALL "{\"type\":\"game\"[^\n]*}\n" json_games "${json}")
list(LENGTH json_games json_game_count)
if(NOT json_game_count EQUAL 3 OR NOT json MATCHES "\n{\"type\":\"summary\",\"games\":3,[^\n]*}\n{\"type\":\"timing\"")
  message(FATAL_ERROR "unexpected JSON output:\n${json}")
endif()

# A match to two wins stops at the game that gives a seat its second win,
# and names that seat, which the game lines show winning twice.
run_sim(match --first-to 2 --seed 5 --no-timing)
if(NOT match MATCHES "match winner: seat ([1-4]) \\(classic\\), first to 2 wins, in ([0-9]+) games\n$")
  message(FATAL_ERROR "no match winner line:\n${match}")
endif()
set(match_winner "${CMAKE_MATCH_1}")
set(match_games "${CMAKE_MATCH_2}")
string(REGEX MATCHALL "\n +[0-9]+ +[0-9]+ +${match_winner} +[0-9]+ +(yes|no)" winner_lines "${match}")
string(REGEX MATCHALL "\n +[0-9]+ +[0-9]+ +([0-9]+|none) +[0-9]+ +(yes|no)" match_lines "${match}")
list(LENGTH winner_lines winner_wins)
list(LENGTH match_lines match_game_count)
if(NOT winner_wins EQUAL 2 OR NOT match_game_count EQUAL match_games)
  message(FATAL_ERROR "seat ${match_winner} won ${winner_wins} of ${match_game_count} games:\n${match}")
endif()
run_sim(undecided --first-to 99 --games 3 --seed 5 --quiet --no-timing)
if(NOT undecided MATCHES "match undecided: no seat won 99 games in 3 games\n$")
  message(FATAL_ERROR "a match cut short is undecided:\n${undecided}")
endif()

# Refusals.
foreach(bad "--first-to;0" "--first-to;3;--ladder" "--ais;5" "--games;0" "--games" "--seed;-1" "--seed;0" "--games;3x" "--bogus" "extra" "--seats;sharp,idle")
  execute_process(COMMAND ${SIM} ${bad} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 2 OR NOT err MATCHES "usage: " OR NOT out STREQUAL "")
    message(FATAL_ERROR "'${bad}' gave status ${status}, stdout '${out}', stderr '${err}'")
  endif()
endforeach()

# Seats: every level and an idle keyboard seat, named in the summary.
run_sim(seated --games 2 --seed 3 --seats idle,classic,sharp --no-timing)
if(NOT seated MATCHES "summary: 2 games from seed 3, seats idle,classic,sharp\n")
  message(FATAL_ERROR "seats not shown as given:\n${seated}")
endif()

# A ladder capped at two rounds of arrangements: the pair's line and the
# ratings, the anchor last since the sharp level is far above it; the same
# command gives the same figures.
run_sim(ladder --ladder --games 12 --seed 2)
if(NOT ladder MATCHES "^ladder: classic, sharp; [^\n]*at most 12 games a pair, seeds from 2\n"
   OR NOT ladder MATCHES "\nclassic against sharp: 12 games, sharp won [0-9]+, lost [0-9]+, [0-9]+ with nobody standing; [^\n]*: undecided when the games ran out\n"
   OR NOT ladder MATCHES "\nratings \\(Elo, classic = 1000, 95 % intervals\\)\n  sharp +[0-9]+  \\([0-9]+ to [0-9]+\\)\n  classic +1000  \\(the anchor\\)\n$")
  message(FATAL_ERROR "unexpected ladder:\n${ladder}")
endif()
run_sim(ladder_again --ladder --games 12 --seed 2)
if(NOT ladder_again STREQUAL ladder)
  message(FATAL_ERROR "two ladders of the same command differ:\n${ladder}\n---\n${ladder_again}")
endif()

# A write that fails is said and ends with status 1.
if(EXISTS /dev/full)
  execute_process(COMMAND ${SIM} --games 3 --seed 5 OUTPUT_FILE /dev/full RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 1 OR NOT err MATCHES "cannot write")
    message(FATAL_ERROR "writing to a full device gave status ${status}, stderr '${err}'")
  endif()
endif()

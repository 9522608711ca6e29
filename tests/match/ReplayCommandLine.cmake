# ReplayCommandLine.cmake -- fusefight-sim --replay run as a user runs it: the
# kept replays play back as recorded; a damaged one is refused in one line
# with status 2 and nothing played; one that plays otherwise than recorded
# says at which turn, with status 3, and one with a command edited at the
# first board line after it.
# Usage: cmake -DSIM=<fusefight-sim> -DREPLAY=<a sound replay> -DBOARD_LINES_REPLAY=<a sound replay with board
#        lines> -DWORK=<scratch folder> -P ReplayCommandLine.cmake

function(run_replay file)
  execute_process(COMMAND ${SIM} --replay ${file} ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(status "${status}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(READ ${REPLAY} sound)
string(REGEX MATCH "check turns ([0-9]+) scores ([0-9 ]+) board ([0-9a-f]+)\n$" check "${sound}")
set(turns "${CMAKE_MATCH_1}")
set(scores "${CMAKE_MATCH_2}")
set(digest "${CMAKE_MATCH_3}")

run_replay(${REPLAY} --no-timing)
if(NOT status EQUAL 0 OR NOT err STREQUAL "")
  message(FATAL_ERROR "the sound replay gave status ${status}: ${err}")
endif()
if(NOT out MATCHES "summary: ${turns} turns, [0-9]+ games over, played back as recorded\n"
   OR NOT out MATCHES "check line: ${turns} turns, scores ${scores}, board ${digest}\n")
  message(FATAL_ERROR "no summary agreeing with the check line (${turns} turns, scores ${scores}):\n${out}")
endif()
string(REGEX MATCHALL "game [0-9]+ winner [0-9a-z]+\n" recorded_games "${sound}")
string(REGEX MATCHALL "\n +[0-9]+ +([0-9]+|none) +[0-9]+ +(yes|no)" shown_games "${out}")
list(LENGTH recorded_games recorded_count)
list(LENGTH shown_games shown_count)
if(NOT recorded_count EQUAL shown_count)
  message(FATAL_ERROR "${recorded_count} games recorded, ${shown_count} shown:\n${out}")
endif()

run_replay(${REPLAY} --json --no-timing)
string(REPLACE " " "," json_scores "${scores}")
if(NOT status EQUAL 0 OR NOT out MATCHES "{\"type\":\"replay\",[^\n]*\"turns\":${turns},[^\n]*\"scores\":\\[${json_scores}\\]}\n$")
  message(FATAL_ERROR "unexpected JSON (status ${status}):\n${out}")
endif()

# Damaged: cut short, another format version, random bytes, a folder, a gigabyte.
string(LENGTH "${sound}" length)
math(EXPR half "${length} / 2")
string(SUBSTRING "${sound}" 0 ${half} cut)
file(WRITE ${WORK}/cut.replay "${cut}")
string(REPLACE "fusefight-replay 1\n" "fusefight-replay 9\n" newer "${sound}")
file(WRITE ${WORK}/newer.replay "${newer}")
string(RANDOM LENGTH 3000 RANDOM_SEED 7 noise)
file(WRITE ${WORK}/noise.replay "${noise}")
execute_process(COMMAND truncate -s 1G ${WORK}/huge.replay RESULT_VARIABLE truncated)
foreach(bad "cut.replay:[0-9]+: the last line is cut short"
            "newer.replay:1: replay format version 9, this build reads versions 1 to 4 only"
            "noise.replay:1: not a replay"
            "huge.replay: 1073741824 bytes, more than a replay can hold"
            "missing.replay: cannot be opened")
  string(REGEX MATCH "^[a-z]+\\.replay" name "${bad}")
  run_replay(${WORK}/${name})
  if(NOT status EQUAL 2 OR NOT out STREQUAL "" OR NOT err MATCHES "^${WORK}/${bad}[^\n]*\n$")
    message(FATAL_ERROR "${name}: status ${status}, stdout '${out}', stderr '${err}'")
  endif()
endforeach()

# Sound as a file, but another seed: another match, which must not pass for it.
string(REGEX REPLACE "\nseed ([0-9]+)\n" "\nseed 12345\n" reseeded "${sound}")
file(WRITE ${WORK}/reseeded.replay "${reseeded}")
run_replay(${WORK}/reseeded.replay)
if(NOT status EQUAL 3 OR NOT err MATCHES "^${WORK}/reseeded.replay: the playback parts from the recording at turn [0-9]+: [^\n]+\n$"
   OR out MATCHES "summary")
  message(FATAL_ERROR "reseeded: status ${status}, stdout '${out}', stderr '${err}'")
endif()

# A replay with board lines, with one command edited: a run in which the
# person walked south made a run of standing still. The games end as
# recorded, the board does not stay the same: the playback stops at the
# first board line after the run, naming it and the turns before it.
run_replay(${BOARD_LINES_REPLAY} --quiet --no-timing)
if(NOT status EQUAL 0 OR NOT out MATCHES "played back as recorded")
  message(FATAL_ERROR "the sound replay with board lines gave status ${status}: ${out}${err}")
endif()
file(STRINGS ${BOARD_LINES_REPLAY} lines)
set(turns 0)
set(edited_from 0)
set(edited "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([0-9]+) s$" AND edited_from EQUAL 0)
    if(CMAKE_MATCH_1 GREATER 9)
      math(EXPR edited_from "${turns} + 1")
      set(line "${CMAKE_MATCH_1} -")
    endif()
  endif()
  if(line MATCHES "^([0-9]+)( |$)")
    math(EXPR turns "${turns} + ${CMAKE_MATCH_1}")
  endif()
  string(APPEND edited "${line}\n")
endforeach()
if(edited_from EQUAL 0)
  message(FATAL_ERROR "no run of ten turns or more walking south in ${BOARD_LINES_REPLAY}")
endif()
# The first board line's turn is the interval between two.
file(READ ${BOARD_LINES_REPLAY} checked)
string(REGEX MATCH "\nboard ([0-9]+) " first_board_line "${checked}")
set(every "${CMAKE_MATCH_1}")
math(EXPR board_line "(${edited_from} + ${every} - 1) / ${every} * ${every}")
math(EXPR parted_from "${board_line} - ${every} + 1")
file(WRITE ${WORK}/edited.replay "${edited}")
run_replay(${WORK}/edited.replay)
set(expected "^${WORK}/edited.replay: the playback parts from the recording at turn ${board_line}: the board differs from the recording's \\(digest [0-9a-f]+, the recording has [0-9a-f]+\\): the two part somewhere in turns ${parted_from} to ${board_line}\n$")
if(NOT status EQUAL 3 OR NOT err MATCHES "${expected}" OR out MATCHES "summary")
  message(FATAL_ERROR "edited from turn ${edited_from}: status ${status}, stdout '${out}', stderr '${err}'")
endif()

#!/usr/bin/env bash
# installed_files.sh -- an install into PREFIX holds both programs, every file
# the game reads, the menu entry, the software-centre description, the icons
# and the manual pages.
# Usage: installed_files.sh PREFIX LIST_GAME_FILES APP_ID
set -u
prefix=$1
list=$2
id=$3
failed=0
fail() { echo "FAIL: $*"; failed=1; }

for program in fusefight fusefight-sim; do
    [ -x "$prefix/bin/$program" ] || fail "bin/$program is missing or cannot be run"
    [ -s "$prefix/share/man/man6/$program.6.gz" ] || fail "the manual page of $program is missing"
    gzip -t "$prefix/share/man/man6/$program.6.gz" 2>/dev/null || fail "the manual page of $program is not gzip"
done

files=$("$list") || { echo "FAIL: cannot list the game's files"; exit 1; }
[ -n "$files" ] || { echo "FAIL: the list of the game's files is empty"; exit 1; }
count=0
while read -r file; do
    # The font is a link to the system's: -r follows it, so a broken link fails.
    [ -r "$prefix/share/fusefight/$file" ] && [ -s "$prefix/share/fusefight/$file" ] ||
        fail "share/fusefight/$file is missing or empty"
    count=$((count + 1))
done <<<"$files"

[ -s "$prefix/share/applications/$id.desktop" ] || fail "the menu entry is missing"
[ -s "$prefix/share/metainfo/$id.metainfo.xml" ] || fail "the metainfo is missing"
icons=0
for icon in "$prefix"/share/icons/hicolor/*/apps/"$id".png; do
    [ -e "$icon" ] || continue
    folder=$(basename "$(dirname "$(dirname "$icon")")")
    size=$(identify -format '%wx%h' "$icon" 2>/dev/null)
    [ "$size" = "$folder" ] || fail "$icon is $size pixels, not $folder"
    icons=$((icons + 1))
done
for usual in 16x16 32x32 48x48 64x64 128x128 256x256; do
    [ -e "$prefix/share/icons/hicolor/$usual/apps/$id.png" ] || fail "no $usual icon"
done

[ $failed -eq 0 ] && echo "ok: $count files the game reads, $icons icons, both programs and their manual pages"
exit $failed

#!/usr/bin/env bash
# stage.sh OUT: turns the sample's text sources into the files that are packed. x.svg becomes x.png, and x.mp4.ffmpeg
# (or .ogg, .mp3), which holds an argument on each line, becomes what ffmpeg makes of those. Links are followed.
set -euo pipefail
here=$(dirname "$0")
out=$1

render() {
    case $1 in
        *.svg) rsvg-convert "$1" --output "${1%.svg}.png" ;;
        *.ffmpeg)
            mapfile -t arguments < <(grep -v -E '^(#|$)' "$1")
            ffmpeg -nostdin -loglevel error "${arguments[@]}" -threads 1 -bitexact "${1%.ffmpeg}"
            ;;
    esac && rm "$1"
}
export -f render

rm -rf "$out"
cp -RL "$here/content" "$out"
find "$out" \( -name '*.svg' -o -name '*.ffmpeg' \) -print0 | xargs -0 -n 1 -P 4 bash -c 'render "$0"'
javac --release 11 -encoding UTF-8 -d "$out/data/java" "$here/sdk/com/qelv/proxy/Manager.java"

#!/usr/bin/env bash
# make.sh OUT: makes the tests' tiny sounds and videos; media.h says what is in them.
set -euo pipefail
mkdir -p "$1"
cd "$1"

make() { ffmpeg -nostdin -y -loglevel error -f lavfi -i "$2" "${@:3}" -threads 1 -bitexact "$1"; }
top() { echo "drawbox=h=16:t=fill:c=$1:enable='gte(n,$2)'"; }

make colors.mp4 "color=white:s=32x32:r=10:d=0.6,$(top red 0),$(top lime 2),$(top blue 4)" \
    -c:v libx264 -pix_fmt yuv420p -movflags +faststart
make wide.mp4 color=yellow:s=50x18:r=10:d=0.3 -c:v mpeg4 -q:v 2
make tone.ogg sine=f=500:r=22050:d=1 -c:a libvorbis
make tone.mp3 sine=f=500:r=44100:d=1 -c:a libmp3lame

#!/usr/bin/env bash
# play.sh BIN SAMPLE [player options]: boots the packed sample in SAMPLE against a server of its own.
set -euo pipefail
bin=$(realpath "$1") sample=$(realpath "$2")
shift 2

# The server ends when its input closes, which happens however this script ends.
coproc server { exec "$bin/kavel-sample-server" "$sample/remote"; }
exec {input}>&"${server[1]}" {server[1]}>&-
read -r url <&"${server[0]}"

# The shipped data, with a loose cfg.txt that names this run's server.
data=$(mktemp -d)
trap 'rm -rf "$data"; exec {input}>&-; wait' EXIT
ln -s "$sample"/data/* "$data"
rm -f "$data/cfg.txt"
echo "{\"platform_url\": \"$url\", \"sub_channel_id\": 601}" >"$data/cfg.txt"

"$bin/kavel" --data "$data" "$@" {input}>&-

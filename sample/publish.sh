#!/usr/bin/env bash
# publish.sh KAVEL_PACK STAGED MODULES OUT: makes OUT/data, which ships with the application, and OUT/remote, which a
# content server serves. The publisher's key pair is made the first time, and stays in OUT/keys.
set -euo pipefail
pack=$1 staged=$2 modules=$3 out=$4
version=27

[[ -f $out/keys/publisher.key ]] || "$pack" keys --private "$out/keys/publisher.key" --public "$out/keys/publisher.pub"

rm -rf "$out/data" "$out/remote" "$out/assembly"
cp -R "$staged/data" "$out/data"
cp "$out/keys/publisher.pub" "$out/data"
"$pack" entry --content "$staged/entry" --out "$out/data/cf042845112f4d48bf4a54dfa10bf385.bundle"
"$pack" package --name inner --version $version --content "$staged/inner" --out "$out/data/packages"

for module in PBStruct Database Hotfix; do
    "$pack" sign --module "$modules/lib$module.so" --key "$out/keys/publisher.key" \
        --out "$out/assembly/Assets/DynamicRes/ReleaseAssembly/${module}_dll.bytes"
done
"$pack" package --name assembly --version $version --content "$out/assembly" --out "$out/remote"
"$pack" package --name main --version $version --content "$staged/main" --out "$out/remote"
"$pack" package --name db --version $version --content "$staged/db" --out "$out/remote"

/*
 * Parses the input as a manifest, then checks that bundle file names hold no slash and that
 * dumping survives a reparse unchanged.
 */
#include "engine/content/format/manifest.h"
#include "fuzz.h"

using namespace Engine;

void Fuzz(std::string_view input) {
    const Manifest manifest = Manifest::Parse(input);
    for (const Manifest::Bundle& bundle : manifest.bundles) Require(bundle.FileName().find('/') == std::string::npos);
    Require(Manifest::Parse(manifest.Dump()).Dump() == manifest.Dump());
}

/*
 * Builds whatever template the input describes under a fresh canvas and moves a pointer over it
 * for five frames. The asset library and the canvas template are made once and shared by the
 * inputs.
 */
#include "engine/base/files.h"
#include "engine/base/scope_exit.h"
#include "engine/content/format/manifest.h"
#include "engine/scene/frame.h"
#include "engine/scene/input.h"
#include "engine/scene/template.h"
#include "fuzz.h"

using namespace Engine;

namespace {

std::optional<Bytes> ReadSampleFile(const std::string& location) {
    if (!IsSafeLocation(location)) return std::nullopt;
    // The packages are tried in this order, and the first that has the file wins.
    for (const char* package : {"data", "inner", "main"}) {
        if (auto file = TryReadFile(Format("{0}/{1}/{2}", ASSETS, package, location))) return file;
    }
    return std::nullopt;
}

void ClearScene() {
    for (const Ref<SceneObject>& root : RootObjects()) DestroyImmediate(root);
    Frame::Step(0);
}

}  // namespace

/// Shows the template on a canvas for a few frames, with a drag across it. It may refer to the sample's assets.
void Fuzz(std::string_view input) {
    if (input.find("GameEntry") != input.npos) return;  // That would start the client.
    static AssetLibrary library(ReadSampleFile);
    static const auto canvas = Import<Template>("canvas.prefab", R"({"name": "Canvas", "rect": {},
        "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}]})");
    // Set up before anything is parsed, so that the scene is also cleared when reading throws.
    const ScopeExit clearing(ClearScene);
    ImportContext context("fuzzed.prefab", library);
    Template::Read(Json::Parse(input), context)->Instantiate(canvas->Instantiate()->GetTransform());
    for (int frame = 0; frame < 5; ++frame) {
        Input::FeedMouseMove(Vector2(360, 640) + Vector2(20 * frame));
        // Up in frame 0, down in 1 and 2, up again from 3: press, drag and release each get a
        // frame.
        Input::FeedMouseButton(MouseButton::Left, frame == 1 || frame == 2);
        Frame::Step(0.1);
    }
}

/*
 * Measures what the outline effect adds to rebuilding a text's mesh. Both sides set up the same
 * canvas and label, mark the text's vertices dirty before each frame and step it; one of them also
 * carries the outline component. The outlined text may take three times as long as the plain one.
 */
#include "engine/scene/frame.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "engine/ui/visuals/text.h"
#include "framework/effects/mesh/text_out_line.h"
#include "measure.h"

namespace {

using namespace Engine;

/// A frame in which the mesh of a text of 1,000 characters is built and batched. Its layout stands.
void Rebuild(benchmark::State& state, bool outlined) {
    const auto canvas = SceneObject::CreateRect("Canvas");
    canvas->AddComponent<CanvasScaler>();
    canvas->AddComponent<Canvas>();
    const auto label = SceneObject::CreateRect("Text", canvas->GetTransform());
    label->GetRectTransform()->SetSizeDelta({700, 1200});
    const auto text = label->AddComponent<Text>();
    std::string words;
    // The phrase has 20 characters, Chinese and Latin mixed, so 50 copies make 1,000.
    for (int i = 0; i < 50; ++i) words += "英雄出战 Heroes attack! ";
    text->SetText(words);
    if (outlined) label->AddComponent<TextOutLine>();
    // Does the first layout outside the timing.
    Frame::Step(1.0 / 60);

    for (auto _ : state) {
        // Without this mark, the frame would find the mesh unchanged and have nothing to rebuild.
        text->MarkVerticesDirty();
        Frame::Step(1.0 / 60);
    }
    // Removes the canvas, so that it adds nothing to the frames of the next run.
    DestroyImmediate(canvas);
}

void Outlined(benchmark::State& state) { Rebuild(state, true); }
void Plain(benchmark::State& state) { Rebuild(state, false); }

KAVEL_SOLO_RATIO("outline", 3, Outlined, Plain)

}  // namespace

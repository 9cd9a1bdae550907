/*
 * Runs one input string through text layout and meshing with several component set-ups side by
 * side. The template is imported once and kept, while each input gets its own instance, which is
 * filled, stepped through a few frames and destroyed.
 */
#include "engine/scene/frame.h"
#include "engine/scene/template.h"
#include "engine/ui/visuals/text.h"
#include "framework/flowcharts/guide/typewriter_effect_for_rich.h"
#include "fuzz.h"

using namespace Engine;

/// Lays the input out, and builds its mesh, as a plain text and under each component that reads a text's characters.
void Fuzz(std::string_view input) {
    static const auto screen = Import<Template>("screen.prefab", R"({"name": "Canvas", "rect": {},
        "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}], "children": [
            {"name": "Rich", "rect": {}, "components": [{"type": "Text"}]},
            {"name": "Plain", "rect": {}, "components": [{"type": "Text", "richText": false, "truncate": true}]},
            {"name": "Columns", "rect": {}, "components": [{"type": "TextPro", "m_Virtical": true}]},
            {"name": "Slanted", "rect": {},
             "components": [{"type": "Text"}, {"type": "ReconsText"}, {"type": "ItalicEffect"}]},
            {"name": "Typed", "rect": {},
             "components": [{"type": "Text"}, {"type": "TypewriterEffect", "CharsPerSecond": 9}]},
            {"name": "Typed rich", "rect": {},
             "components": [{"type": "Text"}, {"type": "TypewriterEffectForRich", "delayOnSpace": 0}]}]})");
    const auto canvas = screen->Instantiate();
    for (const Ref<Text>& text : canvas->GetComponentsInChildren<Text>()) text->SetText(std::string(input));
    const auto typewriter = canvas->GetComponentInChildren<TypewriterEffectForRich>();
    typewriter->WordByWord(std::string(input));
    // Three steps of 1 give the typewriters time to run before QuickShow is called on the rich
    // one.
    for (int frame = 0; frame < 3; ++frame) Frame::Step(1);
    typewriter->QuickShow();
    Destroy(canvas);
    // A last step of no time gives the frame loop its chance to carry out the Destroy before the
    // next input arrives.
    Frame::Step(0);
}

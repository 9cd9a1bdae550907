#include "engine/scene/frame.h"
#include "engine/scene/scene_object.h"
#include "framework/startup/console/debug_tool.h"
#include "measure.h"

using namespace Engine;

namespace {

/// Whole frames with the console open at the end of its list.
void DrawConsole(benchmark::State& state, int entries) {
    const auto object = SceneObject::Create("DebugTool");
    const auto console = object->AddComponent<DebugTool>();
    for (auto* texture : {&console->btnBG, &console->btnBG2, &console->logBG, &console->logBG2, &console->logIcon}) {
        *texture = Texture::Solid({40, 40, 40, 255});
    }
    DebugTool::isDraw = true;
    Frame::Step(1.0 / 60);
    for (int i = 0; i < entries; ++i) console->HandleLog(Format("[{0:000000}-I-NET]# 收到消息", i), "", LogType::Log);
    Frame::Step(1.0 / 60);

    for (auto _ : state) Frame::Step(1.0 / 60);
    DestroyImmediate(object);
}

void LongLog(benchmark::State& state) { DrawConsole(state, 100'000); }
void ShortLog(benchmark::State& state) { DrawConsole(state, 100); }

KAVEL_SOLO_RATIO("console-draw", 1.5, LongLog, ShortLog)

}  // namespace

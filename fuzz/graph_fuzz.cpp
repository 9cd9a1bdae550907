/*
 * Imports the input as a node graph and exercises it according to the type that comes out: a badge
 * graph is marked and reset, a flowchart is run. A graph of neither type is only loaded.
 */
#include "engine/scene/frame.h"
#include "framework/flowcharts/runtime/graph_processor.h"
#include "framework/widgets/badges/reddot_graph.h"
#include "fuzz.h"

using namespace Engine;

/// Runs a flowchart for a few frames, or marks a badge tree.
void Fuzz(std::string_view input) {
    const auto graph = Import<NodeGraph>("fuzzed.asset", input);
    if (const auto badges = std::dynamic_pointer_cast<ReddotGraph>(graph)) {
        badges->Init();
        // Adds the largest 32-bit value at several ids, to reach the limits of the counting.
        for (int id = 1; id <= 4; ++id) badges->Mark(id, INT32_MAX, "tag", false);
        badges->Reset();
    } else if (const auto chart = std::dynamic_pointer_cast<Flowcharts::Graph>(graph)) {
        Flowcharts::GraphProcessor processor(chart);
        processor.Run();
        // Gives nodes that wait two seconds of game time in which to continue.
        for (int frame = 0; frame < 4; ++frame) Frame::Step(0.5);
    }
}

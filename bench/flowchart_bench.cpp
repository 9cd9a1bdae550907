/*
 * Checks that the time to run a flowchart grows no faster than its length. A straight chain of
 * nodes is written as JSON, served to the asset library from memory, loaded, and run to its end.
 * One chain of 10,000 nodes is timed against ten of 1,000, and may take at most 1.3 times as long.
 */
#include "framework/flowcharts/runtime/graph_processor.h"
#include "measure.h"

using namespace Engine;

namespace {

constexpr int kNodesPerIteration = 10'000;

Bytes ChainFile(int length) {
    Json::Array nodes;
    Json::Array edges;
    for (int i = 0; i < length; ++i) {
        const char* type = i == 0 ? "Start" : i == length - 1 ? "End" : "Comparison";
        nodes.push_back(Json::Object{{"id", Format("{0:00000}", i)}, {"type", type}});
        // The first node has nothing before it, so three nodes get two edges: 00000 to 00001 and
        // 00001 to 00002.
        if (i == 0) continue;
        edges.push_back(
            Json::Object{{"from", Format("{0:00000}.executes", i - 1)}, {"to", Format("{0:00000}.executed", i)}});
    }
    return ToBytes(Json(Json::Object{{"type", "Graph"}, {"nodes", nodes}, {"edges", edges}}).Dump());
}

/// Both sides parse, build, run and free the same number of nodes in an iteration.
void LoadAndRun(benchmark::State& state, int length) {
    AssetLibrary library([file = ChainFile(length)](const std::string&) { return file; });
    for (auto _ : state) {
        // A length has to divide 10,000, or the last pass would overshoot and the two sides would
        // no longer handle equally many nodes.
        for (int done = 0; done < kNodesPerIteration; done += length) {
            Flowcharts::GraphProcessor processor(library.Load<Flowcharts::Graph>("chain.asset"));
            processor.Run();
            if (processor.Running()) state.SkipWithError("The chain did not reach its end");
        }
    }
}

void LongChain(benchmark::State& state) { LoadAndRun(state, 10'000); }
void ShortChains(benchmark::State& state) { LoadAndRun(state, 1000); }

KAVEL_SOLO_RATIO("flowchart-scale", 1.3, LongChain, ShortChains)

}  // namespace

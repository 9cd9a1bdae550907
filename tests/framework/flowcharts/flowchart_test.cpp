/*
 * Writes small flowcharts as a JSON asset, runs them through a `GraphProcessor` and compares the
 * order in which nodes report that they finished. `Flow::Load` builds the asset from a node list
 * and a short edge text, then has the nodes record their ids in `finished`. A test picks nodes
 * with `At`, gives them an action with `Bind`, and advances either with the processor's own `Step`
 * or with `Run` and the world's frames. `Load` replaces the processor and clears the record, so
 * node references and bound actions must be obtained again after it.
 */
#include <set>

#include "engine/base/text.h"
#include "engine/scene/resources.h"
#include "framework/flowcharts/nodes/checkers.h"
#include "framework/flowcharts/nodes/guide_ui.h"
#include "framework/flowcharts/nodes/plot_ui.h"
#include "framework/flowcharts/nodes/screen_steps.h"
#include "framework/flowcharts/runtime/graph_processor.h"
#include "support/world.h"

using namespace Flowcharts;
using Engine::Json;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Lets a lambda act as a node's adapter. `Execute` dereferences `node`, so the adapter has to be
// bound before the node runs.
struct Action : NodeAdapter {
    std::function<void(Node&)> action;

    void Execute() override { action(*node); }
};

struct Flow : Testing::World {
    struct Authored {
        std::string id;
        std::string type;
        std::string fields = "{}";
    };

    /// `edges` is such as "a>b c.true>d", in which the ports are "executes" and "executed" unless they are named.
    void Load(const std::vector<Authored>& nodes, const std::string& edges = "") {
        Json file = Json::Object{{"type", "Graph"}};
        Json::Array storedNodes;
        Json::Array storedEdges;
        for (const auto& [id, type, fields] : nodes) {
            storedNodes.push_back(Json::Object{{"id", id}, {"type", type}, {"fields", Json::Parse(fields)}});
        }
        for (const std::string& edge : Engine::Split(edges, ' ')) {
            // An empty edge text and the trailing space of a generated one both give empty pieces,
            // which are not edges.
            if (edge.empty()) continue;
            const auto ends = Engine::Split(edge, '>');
            // An end with a dot already names its port. "c.true>d" is therefore stored as from
            // "c.true" to "d.executed".
            const auto end = [&](int i, const char* port) {
                return Engine::Contains(ends[i], ".") ? ends[i] : ends[i] + port;
            };
            storedEdges.push_back(Json::Object{{"from", end(0, ".executes")}, {"to", end(1, ".executed")}});
        }
        // The old processor goes before the record is cleared, so whatever its nodes report while
        // being destroyed cannot show up in the next graph's results.
        processor.reset();
        finished.clear();
        data.Write("guide.asset", file.Set("nodes", storedNodes).Set("edges", storedEdges).Dump());
        processor = std::make_unique<GraphProcessor>(Engine::Resources::Library().Load<Graph>("guide.asset"));
        for (Node* node : processor->Graph()->NodesOf<Node>()) {
            node->FinishHandler.Subscribe([this](Node& done) { finished.push_back(done.NodeId()); });
        }
    }

    // The id must belong to the loaded graph, because the search result is dereferenced without a
    // check for the end. Asking for a type that the node does not have throws `std::bad_cast`.
    template <class T = Node>
    T& At(std::string_view id) const {
        return dynamic_cast<T&>(**std::ranges::find(processor->Graph()->Nodes(), id, &Engine::GraphNode::NodeId));
    }

    // Links both ways: the adapter learns its node and the node gets the adapter. Binding the same
    // id again replaces the earlier action.
    void Bind(std::string_view id, std::function<void(Node&)> action) const {
        const auto adapter = std::make_shared<Action>();
        adapter->action = std::move(action);
        adapter->Bind(At(id));
        At(id).NodeAdapter = adapter;
    }

    std::unique_ptr<GraphProcessor> processor;
    std::vector<std::string> finished;
};

TEST_F(Flow, EachStepTakesTheLastQueuedFirstAndANodeRunsOnce) {
    Load({{"a", "Start"}, {"b", "Start"}, {"x", "OutputAny"}, {"y", "OutputAny"}, {"alone", "OutputAny"}},
         "a>x a>x b>x b>y x>a");
    processor->Step();
    EXPECT_THAT(finished, ElementsAre("b", "a"));
    // b ran first and queued x and y, then a queued x once more, though its edge is given twice.
    // The next steps take the x at the back and then y; neither the leftover x nor the edge x>a
    // makes a node finish a second time.
    EXPECT_THAT(processor->WaitProcessNodes, ElementsAre(&At("x"), &At("y"), &At("x")));
    processor->Step();
    processor->Step();
    EXPECT_THAT(finished, ElementsAre("b", "a", "x", "y"));

    // With no Start in the graph, the nodes without an incoming edge begin, here p and q. Beside
    // the two Starts above, `alone` did not finish although it has no incoming edge either.
    Load({{"late", "OutputAny"}, {"p", "OutputAny"}, {"q", "OutputAny"}}, "q>late");
    processor->Run();
    EXPECT_THAT(finished, ElementsAre("q", "p", "late"));
}

TEST_F(Flow, AStepWaitsForItsAdapterAndTheEndStopsEverything) {
    Load({{"start", "Start"}, {"step", "WaitEvent"}, {"rival", "OutputAny"}, {"end", "End"}, {"after", "OutputAny"}},
         "start>step step>rival step>end end>after");
    std::vector<std::string> events;
    At("step").TranslationHandler.Subscribe([&](Node& node) { events.push_back(Engine::ToText(node.eTransition)); });
    At("step").FinishHandler.Subscribe([&](Node&) { events.push_back("finished"); });
    // The action does not finish the node, so it stays in EXECUTE until the test calls
    // `SetFinish`.
    Bind("step", [&](Node& node) { events.push_back(node.ToString()); });
    processor->FinishHandler = [&](const std::string& name) { events.push_back(name); };

    // The second pass shows that `Reset` makes the same graph runnable again with its handlers and
    // adapter still in place. `std::exchange` empties the records, so each pass is compared on its
    // own.
    for (int run = 0; run < 2; ++run) {
        processor->Run();
        At("step").SetFinish();
        // After `SetFinish` the queue is not looked at for two frames; the third runs the next
        // node. `end` was queued behind `rival` and so is taken first, which is why `rival` never
        // finishes.
        Step(2, 0.01);
        EXPECT_THAT(finished, ElementsAre("start", "step"));
        Step(1, 0.01);
        EXPECT_THAT(std::exchange(finished, {}), ElementsAre("start", "step", "end"));
        EXPECT_FALSE(processor->Running());
        EXPECT_EQ(At("after").eTransition, ETransition::STOP);
        processor->Reset();
        // The order matters: the node's change to FINISH precedes its finish callback, the nodes
        // are stopped before the processor reports the graph's name, and READY comes from `Reset`.
        EXPECT_THAT(std::exchange(events, {}),
                    ElementsAre("EXECUTE", "Flowcharts.WaitEvent", "FINISH", "finished", "STOP", "guide", "READY"));
    }
}

TEST_F(Flow, RunningAgainAtOnceLeavesOneLoop) {
    Load({{"step", "WaitEvent"}, {"next", "OutputAny"}}, "step>next");
    processor->Run();
    // Two frames bring the first loop to within one frame of its next look at the queue. If it
    // survived the reset, `next` would run one frame after `SetFinish` instead of three.
    Step(2, 0.01);
    processor->Reset();
    processor->Run();
    At("step").SetFinish();
    Step(2, 0.01);
    EXPECT_THAT(finished, ElementsAre("step")) << "The first loop looked at the queue";
    Step(1, 0.01);
    EXPECT_THAT(finished, ElementsAre("step", "next"));
}

TEST_F(Flow, AFailureEndsTheRunAndAResetEndsTheStep) {
    Load({{"second", "OutputAny"}, {"first", "Sound"}});
    // `first` is listed last and therefore runs first. Its exception does not leave `Run`, but it
    // ends the run before `second` gets a turn and is counted once as unhandled.
    Bind("first", [](Node&) { throw Engine::Error("no such sound"); });
    processor->Run();
    EXPECT_FALSE(processor->Running());
    EXPECT_EQ(TakeUnhandled(), 1);

    processor->Reset();
    // The reset comes from inside the step that is being executed, so neither that step nor the
    // one still queued may finish afterwards.
    Bind("first", [&](Node&) { processor->Reset(); });
    processor->Run();
    EXPECT_THAT(finished, IsEmpty());
}

TEST_F(Flow, ADelayIgnoresTheTimeScaleAndTheWaitOfAnEarlierRun) {
    Engine::Time::SetScale(0);
    Load({{"delay", "Delay"}});
    processor->Run();
    Step(3, 0.1);
    processor->Reset();
    processor->Run();
    // The default delay lies above 0.4 and at most 0.5 seconds. Had the 0.3 seconds of the first
    // run counted, the node would have finished by the second of these frames.
    Step(4, 0.1);
    EXPECT_THAT(finished, IsEmpty());
    Step(1, 0.1);
    EXPECT_THAT(finished, ElementsAre("delay"));

    // A delay of 1.9 ms is over after a frame of 1 ms, so the fraction of a millisecond is
    // dropped. The other node is still waiting when `Stop` comes and must not finish later.
    Load({{"delay", "Delay", R"({"delayTime": 0.0019})"}, {"stopped", "Delay"}});
    processor->Run();
    Step(1, 0.001);
    processor->Stop();
    Step(10, 0.1);
    EXPECT_THAT(finished, ElementsAre("delay"));
}

TEST_F(Flow, TheProcessorAndItsGraphMayBeDestroyedInAWaitOrACallback) {
    Load({{"delay", "Delay"}});
    processor->Run();
    processor.reset();
    Step(10, 0.1);
    EXPECT_THAT(finished, IsEmpty());

    Load({{"other", "OutputAny"}, {"end", "End"}});
    // The lambda goes on using `name` and its capture after destroying the processor that called
    // it, so the processor has to keep both alive until the callback returns.
    processor->FinishHandler = [&](const std::string& name) {
        processor.reset();
        finished.push_back(name);
    };
    processor->Run();
    EXPECT_THAT(finished, ElementsAre("end", "guide"));

    Load({{"step", "Jump"}, {"next", "End"}}, "step>next");
    processor->Run();
    // Subscribing after `Run` means that the first change seen is the one made by `SetFinish`. The
    // node still reports its finish, but `next` does not run.
    At("step").TranslationHandler.Subscribe([&](Node&) { processor.reset(); });
    At("step").SetFinish();
    Step(10, 0.1);
    EXPECT_THAT(finished, ElementsAre("step"));
}

TEST_F(Flow, AJoinWaitsForItsLastInput) {
    Load({{"a", "Jump"}, {"b", "Jump"}, {"c", "Jump"}, {"join", "InputAll"}}, "a>join b>join c>join");
    processor->Step();
    At("a").SetFinish();
    // A stopped input counts as settled: once c has finished too, the join runs although b never
    // did. The Jump nodes serve as inputs because they wait until the test settles them.
    At("b").Stop();
    processor->Step();
    EXPECT_EQ(At("join").eTransition, ETransition::READY);
    At("c").SetFinish();
    processor->Step();
    EXPECT_THAT(finished, ElementsAre("a", "c", "join"));
}

TEST_F(Flow, ARandomOutputTakesExactlyOneWay) {
    Load({{"any", "OutputAny"}, {"a", "OutputAny"}, {"b", "OutputAny"}}, "any>a any>b");
    // The set drops repeated runs and sorts the rest, so the expectation can list both outcomes in
    // a fixed order. If both ways are equally likely, 64 runs miss one of them with a chance of 2
    // to the power of -63.
    std::set<std::vector<std::string>> runs;
    for (int i = 0; i < 64; ++i) {
        processor->Run();
        processor->Reset();
        runs.insert(std::exchange(finished, {}));
    }
    EXPECT_THAT(runs, ElementsAre(ElementsAre("any", "a"), ElementsAre("any", "b")));
}

TEST_F(Flow, BranchesFollowThePortThatTheirConditionNames) {
    // Each case holds a node type, its stored fields and the port that must be followed. A missing
    // `condition` can differ from a zero one: WaitBattleEnd then takes "executes", not "false".
    const std::array<std::string, 3> cases[] = {
        {"IfConditional", R"("condition": true)", "true"},
        {"IfConditional", "", "false"},
        {"WaitBattleEnd", "", "executes"},
        {"WaitBattleEnd", R"("condition": 1)", "true"},
        {"WaitBattleEnd", R"("condition": 0)", "false"},
        {"WaitBattleEnd", R"("condition": 2)", "false"},
        {"BattleResult", R"("condition": true)", "true"},
        {"GhoulRoad", "", "false"},
        {"HeroLevel", R"("condition": true)", "true"},
        {"UICheck", "", "false"},
        {"CheckFormation", "", "false"},
        {"CheckFormation", R"("condition": 1)", "skip"},
        {"GeneralCheck", R"("condition": 5, "type": "level")", "true"},
        {"GeneralCheck", R"("condition": -1)", "true"},
        {"PlotUI", R"("overFlag": 1)", "ExecutesForOver"},
        {"PlotUI", R"("overFlag": 0.99)", "executes"},
    };
    for (const auto& [type, fields, port] : cases) {
        // Only the expected port has an edge, so choosing another would give an empty list.
        // Nothing is run; the node is merely asked where its current fields lead.
        Load({{"branch", type, "{" + fields + "}"}, {"taken", "Jump"}}, "branch." + port + ">taken");
        EXPECT_THAT(At("branch").GetOutputExecutedNodes(), ElementsAre(&At("taken"))) << type << fields;
    }
}

TEST_F(Flow, AChosenAnswerIsComparedAndPicksTheBranch) {
    // What each function, by its stored number, says of the answers 1, 2 and 3 against 2.
    const std::string outcomes[] = {"nnn", "nnn", "ynn", "nyn", "yyn", "nny", "yny", "nyy", "yyy"};
    // For function 4 the outcome is "yyn": 1 and 2 go to y, 3 goes to n. Numbers 2 to 8 thus mean
    // less, equal, less or equal, greater, not equal, greater or equal, and always.
    for (int function = 0; function < 9; ++function) {
        Load({{"ask", "PlotUI"},
              {"compare", "Comparison",
               R"({"useConstB": true, "floatBValue": 2, "compareFunction": )" + std::to_string(function) + "}"},
              {"if", "IfConditional"},
              {"y", "End"},
              {"n", "End"}},
             "ask>compare ask.select>compare.inA compare>if compare.compared>if.condition if.true>y if.false>n");
        std::string outcome;
        for (const float answer : {1.F, 2.F, 3.F}) {
            Bind("ask", [&](Node& node) {
                // The answer has to be stored before the node finishes, since finishing lets
                // `compare` run and read it.
                At<PlotUI>("ask").select = answer;
                node.SetFinish();
            });
            processor->Reset();
            processor->Run();
            // `finished` keeps growing over the three answers, so only its last entry, the End
            // that was reached, tells the outcome.
            outcome += finished.back();
        }
        EXPECT_EQ(outcome, outcomes[function]) << function;
    }
}

TEST_F(Flow, AValueOfAnotherTypeLeavesTheStoredOne) {
    Load({{"ask", "PlotUI"}, {"if", "IfConditional", R"({"condition": true})"}}, "ask.select>if.condition");
    // Executing the node directly makes it fetch its inputs. The numeric `select` does not fit
    // `condition`, so the stored true has to survive.
    At("if").Execute();
    EXPECT_TRUE(At<IfConditional>("if").condition);
}

TEST_F(Flow, ALongChainDoesNotGrowTheStack) {
    std::vector<Authored> nodes{{"0", "Start"}};
    std::string edges;
    for (int i = 1; i < 500; ++i) {
        nodes.push_back({std::to_string(i), "OutputAny"});
        edges += Engine::Format("{0}>{1} ", i - 1, i);
    }
    Load(nodes, edges);
    std::vector<const void*> frames;
    // Both actions come from one lambda, so their frame addresses can be compared. Equal addresses
    // mean that nodes 1 and 499 were called at the same depth, by a loop and not by recursion.
    for (const char* id : {"1", "499"}) Bind(id, [&](Node&) { frames.push_back(__builtin_frame_address(0)); });
    processor->Run();
    ASSERT_EQ(frames.size(), 2U);
    EXPECT_EQ(frames[0], frames[1]);
}

TEST_F(Flow, StepsLoadTheirSettingsAndAssets) {
    // The prefab names the skeleton and the graph names the prefab, so both assets must exist
    // before the graph is loaded.
    data.Write("night.skeleton",
               R"({"bones": [{"name": "root"}], "animations": [{"name": "rain"}, {"name": "calm"}]})");
    data.Write("night.prefab", R"({"name": "Night", "rect": {},
        "components": [{"type": "SkeletonGraphic", "skeleton": {"data": "night.skeleton"}}]})");
    Load({{"guide", "GuideUI", R"({"position": [3, 4], "eStyle": "CIRCLE_HEAD"})"},
          {"plot", "PlotUI", R"({"backGroundSpine": "night.prefab", "selectList": ["好", "不"]})"},
          {"plain", "PlotUI", R"({"ActionNameList": ["stale"]})"},
          {"roam", "RoamMainCity", R"({"Curve": [[0, 0], [1, 8]]})"}});
    EXPECT_EQ(At<GuideUI>("guide").uiPosition, Engine::Vector2(3, 4));
    EXPECT_EQ(At<RoamMainCity>("roam").Curve.Evaluate(0.5F), 4);
    EXPECT_EQ(At<PlotUI>("plot").GetActionName(), "rain");
    // The names come from the skeleton's animations in stored order, and the first is the current
    // one. `plain` has no spine, so its stored list yields no current name.
    EXPECT_THAT(At<PlotUI>("plot").GetActionNameList(), ElementsAre("rain", "calm"));
    EXPECT_EQ(At<PlotUI>("plain").GetActionName(), "");
    // The totals are exact, so adding or removing a field of these nodes means changing them here.
    EXPECT_EQ(At("guide").GetNodeFields().size(), 2U + 30);
    EXPECT_EQ(At("plot").GetNodeFields().size(), 2U + 39);
    EXPECT_EQ(At("plot").GetNodeFields().front()->name, "executed");
    EXPECT_EQ(processor->Root()->Name(), "guide");
}

TEST_F(Flow, EveryMenuEntryLoadsAndSaysWhetherItNeedsTheGame) {
    std::set<std::string> inGame;
    int count = 0;
    for (const auto& [path, type] : Engine::NodeMenu::Entries()) {
        if (!path.starts_with("Flowchart/")) continue;
        ++count;
        // The graph holds only a Start and the entry under test, so an answer of no from the
        // processor is put down to that entry.
        Load({{"start", "Start"}, {"node", type->name}});
        EXPECT_TRUE(path.ends_with("/" + At("node").DisplayName())) << path;
        // "Flowchart/" has 10 characters, so what is left is the menu path below it.
        if (!processor->CanRunInEditorMode()) inGame.insert(path.substr(10));
    }
    // A new menu entry changes this count, and one that needs the game also belongs in the list
    // below, which follows the set's sorted order.
    EXPECT_EQ(count, 40);
    EXPECT_THAT(inGame,
                ElementsAre("Active", "BlackMask", "Checker/BattleResult", "Checker/CheckFormation",
                            "Checker/GeneralCheck", "Checker/GhoulRoad", "Checker/HeroLevel", "Checker/UICheck",
                            "GuideDirty", "GuideFormation", "GuideTrigger", "GuideUI", "OpenUI", "PlotUI", "Shake"));
}

}  // namespace

/*
 * Loads node graphs from JSON text and checks the links, the orders and the error messages that
 * result. The fixture wraps lists of nodes and edges into a graph file and loads it through the
 * resource library, so parsing and linking are tested together.
 */
#include "engine/graph/node_graph.h"

#include "engine/scene/resources.h"
#include "support/world.h"

using namespace Engine;

namespace {

// Its field is called type like the key that names a node's class; the two do not clash because
// field values sit under "fields".
struct Relay : GraphNode {
    int type = 0;

    KAVEL_FIELDS(Relay, type)

    Relay() {
        AddInput("in", "In");
        AddOutput("out", "Out");
    }
};

struct Circuit : NodeGraph {};

KAVEL_NODE(Relay, "Test/")
KAVEL_REGISTER(Circuit)

struct NodeGraphs : Testing::World {
    std::shared_ptr<NodeGraph> Load(const std::string& nodes, const std::string& edges) {
        data.Write("c.asset", R"({"type": "Circuit", "nodes": [)" + nodes + R"(], "edges": [)" + edges + "]}");
        return Resources::Library().Load<NodeGraph>("c.asset");
    }
};

TEST_F(NodeGraphs, KeepTheOrderOfEdgesAndOrderNodesByTheirLongestPath) {
    // The id b.1 contains a dot itself, so "b.1.in" has to be split at its last dot.
    const auto graph = Load(R"({"id": "c", "type": "Relay", "fields": {"type": 3}}, {"id": "b.1", "type": "Relay"},
                               {"id": "a", "type": "Relay"}, {"id": "loop", "type": "Relay"})",
                            R"({"from": "a.out", "to": "b.1.in"}, {"from": "a.out", "to": "c.in"},
                               {"from": "b.1.out", "to": "c.in"}, {"from": "loop.out", "to": "loop.in"})");
    const auto nodes = graph->NodesOf<Relay>();
    EXPECT_EQ(nodes[0]->type, 3);
    // Edge order decides: b.1 comes before c here, though c stands first among the nodes.
    EXPECT_THAT(nodes[2]->ConnectedNodes<Relay>(PortDirection::Output, "out"),
                testing::ElementsAre(nodes[1], nodes[0]));
    EXPECT_THAT(nodes[0]->InputNodes(), testing::ElementsAre(nodes[2], nodes[1]));
    std::vector<std::optional<int>> orders;
    for (const Relay* node : nodes) orders.push_back(node->ComputeOrder());
    // Node c is reached from a directly and through b.1; the longer way counts, giving 2. The node
    // linked to itself has no order.
    EXPECT_THAT(orders, testing::ElementsAre(2, 1, 0, std::nullopt));
}

TEST_F(NodeGraphs, AnErrorNamesWhatIsWrongAndWhere) {
    const std::string a = R"({"id": "a", "type": "Relay"})";
    // Each case holds the nodes, the edges and the message expected after the file name; positions
    // in it count from zero.
    const std::array<std::string, 3> cases[] = {
        {R"({"id": "a", "type": "Circuit"})", "", "nodes/0: There is no node type 'Circuit'"},
        {R"({"type": "Relay"})", "", "nodes/0: A node needs an id"},
        {a + "," + a, "", "nodes/1: The id 'a' is taken"},
        {R"({"id": "a", "type": "Relay", "fields": {"tpye": 1}})", "", "nodes/0/fields/tpye: There is no such field"},
        {a, R"({"from": "a.out", "to": "b.in"})", "edges/0: There is no node 'b'"},
        {a, R"({"from": "a.in", "to": "a.in"})", "edges/0: The Relay 'a' has no output port 'in'"},
        {a, R"({"from": "a.out", "to": "a"})", "edges/0: Expected 'node.port' in place of 'a'"},
    };
    for (const auto& bad : cases) EXPECT_EQ(Testing::FailureOf([&] { Load(bad[0], bad[1]); }), "c.asset: " + bad[2]);
}

}  // namespace

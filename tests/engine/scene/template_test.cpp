/*
 * Checks how objects are built from JSON templates and copied, with references between them. A
 * test component holds references to an object, to components and to a text asset, and notes in
 * its create callback what it could already see. The tests spawn or load such files, then check
 * that references land inside the new copy, that errors name their place and undo the work, and
 * that a scene replaces the roots.
 */
#include "engine/scene/template.h"

#include "engine/scene/resources.h"
#include "engine/scene/search.h"
#include "support/world.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using Templates = Testing::World;

class Link : public Component {
public:
    struct Entry {
        Ref<SceneObject> object;
        KAVEL_FIELDS(Entry, object)
    };

    int number = 0;
    Ref<Link> other;
    Ref<Component> any;
    std::vector<Entry> entries;
    std::shared_ptr<TextAsset> text;
    int otherNumberAtCreation = 0;

    // The number noted at creation is left out, as it is a result of the callback and not data
    // from the file.
    KAVEL_FIELDS(Link, number, other, any, entries, text)

private:
    // Reads through the reference at the earliest moment: -1 says it was empty, and any other
    // number shows whether the target's fields were filled in by then.
    void OnCreate() override { otherNumberAtCreation = other ? other->number : -1; }
};
KAVEL_REGISTER(Link)

TEST_F(Templates, ACopyIsWholeBeforeItsFirstCallbackAndRefersToItself) {
    data.Write("note.txt", "hello");
    data.Write("Spark.prefab", R"({"name": "Spark", "components": [{"type": "Link"}]})");
    // References are written as a name, as a path with a component type, as \"/\" for the root, or
    // as another file. From Leaf, \"../..\" climbs over Twig to Root.
    const auto first = Spawn(R"({"name": "Root",
        "components": [{"type": "Link", "other": "Leaf", "any": "./Twig/Leaf:Link", "text": "note.txt",
                        "entries": [{"object": "/"}, {"object": "Spark.prefab"}]}],
        "children": [{"name": "Twig", "active": false, "children": [
            {"name": "Leaf", "components": [{"type": "Link", "number": 7, "other": "../.."}]}]}]})");
    const auto link = Instantiate(first->GetComponent<Link>());
    // With the original gone, a reference that still pointed into it would fail the checks below.
    DestroyImmediate(first);
    Step();

    EXPECT_EQ(link->otherNumberAtCreation, 7);
    EXPECT_EQ(link->other, link->GetTransform().Find("Twig/Leaf")->GetComponent<Link>());
    EXPECT_EQ(link->any, link->other);
    EXPECT_EQ(link->other->other, link);
    EXPECT_EQ(link->entries[0].object, Ref(link->Owner()));
    EXPECT_EQ(link->text->Text(), "hello");
    // Twig is inactive, so Leaf's component is counted only when inactive objects are asked for.
    EXPECT_EQ(link->Owner().GetComponentsInChildren<Link>().size(), 1u);
    EXPECT_EQ(link->Owner().GetComponentsInChildren<Link>(true).size(), 2u);

    const Ref<SceneObject> spark = link->entries[1].object;
    // The reference leads to the template itself, which stays outside the scene: it is inactive
    // and cannot be found by name. Only a copy becomes active.
    EXPECT_FALSE(spark->ActiveInHierarchy() || FindObject("Spark"));
    EXPECT_TRUE(Instantiate(spark)->ActiveInHierarchy());
    DestroyImmediate(link->Owner());
    Step();
    // The copy made from it still lives, but does not keep the template; a Ref does not either.
    EXPECT_FALSE(spark) << "A template goes with its last user";
}

TEST_F(Templates, AnErrorNamesTheFileAndTheFieldAndLeavesNothingBehind) {
    data.Write("Loop.prefab", R"({"name": "L", "components": [{"type": "Link", "other": "Loop.prefab"}]})");
    // Each body is placed in a root named A, so the expected paths start there.
    const std::pair<const char*, const char*> cases[] = {
        {R"("components": [{"type": "Lnk"}])", "test.prefab: A/components: There is no component type 'Lnk'"},
        {R"("components": [{"type": "Link", "numbr": 1}])", "A/Link/numbr: There is no such field"},
        {R"("components": [{"type": "Link", "other": "B"}])", "A/Link/other: 0 objects are named 'B'"},
        {R"("components": [{"type": "Link", "other": ".."}])", "There is no object at '..'"},
        {R"("components": [{"type": "Link", "text": "gone.txt"}])", "A/Link/text: gone.txt: There is no such file"},
        {R"("components": [{"type": "Link", "other": "Loop.prefab"}])", "Loop.prefab: The file refers to itself"},
        {R"("children": [{"name": "B", "rect": {"pivot": [1]}}])", "A/B/rect/pivot: Expected a list of 2 numbers"},
    };
    // Some cases fail after objects were already made; the count shows that these are gone again.
    const std::size_t before = Object::LiveCount();
    for (const auto& [body, message] : cases) {
        EXPECT_THAT(Testing::FailureOf([&] { Spawn(Format(R"({{"name": "A", {0}}})", body)); }), HasSubstr(message));
    }
    Step();
    EXPECT_EQ(Object::LiveCount(), before);
}

TEST_F(Templates, ASceneReplacesAllRootsButThoseThatAreKept) {
    const auto old = SceneObject::Create("Old");
    const auto kept = SceneObject::Create("Kept");
    kept->KeepAcrossScenes();
    data.Write("Next.scene", R"({"name": "Next", "children": [
        {"name": "A", "components": [{"type": "Link", "other": "B"}]},
        {"name": "B", "tag": "Hero", "components": [{"type": "Link", "number": 3}]}]})");
    LoadScene(*Resources::Library().Load<Template>("Next.scene"));
    EXPECT_FALSE(old);
    // The file's top object is only a container: its children become the roots, after the kept
    // one.
    EXPECT_THAT(RootObjects(), testing::ElementsAre(kept, FindObject("A"), FindObjectWithTag("Hero")));
    // A comes before B in the file, yet it already sees B's 3 when it is created.
    EXPECT_EQ(FindComponents<Link>().front()->otherNumberAtCreation, 3);
}

}  // namespace
}  // namespace Engine

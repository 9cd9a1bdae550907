/*
 * Plays small timelines frame by frame and compares what their clips did with an expected list of
 * calls. Load writes clip JSON into a timeline file and spawns a Director on it. The file names
 * NoteAsset, which makes a NoteBehaviour, and that appends its start, its frames and its end to
 * the shared list. Load adds a note when the director stops, so one list shows the order across
 * clips and director.
 */
#include "engine/animation/timeline/director.h"
#include "support/world.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> calls;
std::function<void()> onClipStart;

class NoteBehaviour : public ClipBehaviour {
public:
    explicit NoteBehaviour(std::string label) : label_(std::move(label)) {}

    void OnClipStart(const ClipContext& clip) override {
        const auto bound = clip.Bound<Transform>();
        calls.push_back("+" + label_ + (bound ? " on " + bound->Name() : ""));
        if (onClipStart) onClipStart();
    }
    void ProcessFrame(const ClipContext&, double delta) override {
        // Whole milliseconds hide the rounding of times such as 0.5 - 0.3, so that notes compare
        // as text: that delta becomes 200.
        calls.push_back(Format("{0} {1}", label_, RoundToInt(delta * 1000)));
    }
    void OnClipEnd(const ClipContext&) override { calls.push_back("-" + label_); }

private:
    std::string label_;
};

class NoteAsset : public ClipAsset {
public:
    std::string label;
    ExposedReference place;

    KAVEL_FIELDS(NoteAsset, label, place)

    std::unique_ptr<ClipBehaviour> CreateBehaviour(const Director& director) const override {
        // The place is looked up in the director's references, where Load maps "goal" to "Hero",
        // giving "a@Hero". A clip without a place resolves to null and keeps its bare label.
        const auto at = director.Resolve<Transform>(place);
        return std::make_unique<NoteBehaviour>(at ? label + "@" + at->Name() : label);
    }
};

KAVEL_REGISTER(NoteAsset)

class TimelineTest : public Testing::World {
protected:
    Ref<Director> Load(const std::string& clips) {
        data.Write("show.timeline", R"({"tracks": [{"name": "main", "clips": [)" + clips + "]}]}");
        const auto director = Spawn(R"({"name": "Show", "children": [{"name": "Hero"}], "components": [
            {"type": "Director", "timeline": "show.timeline", "references": {"goal": "Hero"}}]})")
                                  ->GetComponent<Director>();
        director->Stopped().Subscribe([](Director&) { calls.emplace_back("stopped"); });
        return director;
    }

    static std::string Note(const char* label, double start, double duration) {
        // Doubled braces leave Format as single ones, so only {0}, {1} and {2} are filled in.
        return Format(R"({{"start": {1}, "duration": {2}, "asset": {{"type": "NoteAsset", "label": "{0}"}}}})", label,
                      start, duration);
    }
};

TEST_F(TimelineTest, ClipsRunInTimeOrderOnceEachHoweverLongTheFrame) {
    // The file lists the clips against their start order. The first frame reaches 0.5 and so
    // passes all of a, all of b (0.1 to 0.3) and 200 ms of c; the next frame gives c only the 300
    // ms left until 0.8.
    Load(Note("c", 0.3, 0.5) + "," + Note("b", 0.1, 0.2) + "," + Note("a", 0, 0));
    Step(1, 0.5);
    EXPECT_THAT(calls, ElementsAre("+a", "a 0", "-a", "+b", "b 200", "-b", "+c", "c 200"));
    calls.clear();
    Step(3, 0.5);
    EXPECT_THAT(calls, ElementsAre("c 300", "-c", "stopped"));
}

TEST_F(TimelineTest, AManualDirectorMovesOnlyWhenEvaluatedAndResolvesItsReferences) {
    const auto director = Load(R"({"duration": 1, "asset": {"type": "NoteAsset", "label": "a", "place": "goal"}})");
    // Both settings must be in place before the first frame or evaluation, since the clip looks up
    // its bound object when it starts.
    director->manualUpdate = true;
    director->bindings["main"] = director->Owner();
    Step(5, 1);
    director->Evaluate(0.25);
    director->SetEnabled(false);
    EXPECT_THAT(calls, ElementsAre("+a@Hero on Show", "a@Hero 250"));

    calls.clear();
    director->Stop();
    // A second Stop and an Evaluate while stopped must add no notes; Play then begins again from
    // the clip's start.
    director->Stop();
    director->Evaluate(1);
    director->Play();
    director->Evaluate(2);
    EXPECT_THAT(calls, ElementsAre("-a@Hero", "stopped", "+a@Hero on Show", "a@Hero 1000", "-a@Hero", "stopped"));
}

TEST_F(TimelineTest, AClipMayDestroyItsDirector) {
    const auto director = Load(Note("a", 0, 1) + "," + Note("b", 0.1, 1));
    // The owner dies while a is still starting: a gets its end but no frame, and b, due at 0.1 in
    // that same frame, never starts.
    onClipStart = [&] { DestroyImmediate(director->Owner()); };
    Step(2, 0.5);
    EXPECT_THAT(calls, ElementsAre("+a", "-a", "stopped"));
}

TEST_F(TimelineTest, AFaultyFileIsNamedWithThePlace) {
    const std::pair<std::string, const char*> cases[] = {
        {Note("a", 0, -1), "show.timeline: tracks/main/clips/0: A start or a duration"},
        {R"({"start": 1})", "show.timeline: tracks/main/clips/0: The clip has no asset"},
        {R"({"asset": {"type": "Director"}})", "show.timeline: tracks/0/clips/0/asset: There is no ClipAsset"},
        {R"({"asset": {"ty)", "show.timeline: "},
    };
    for (const auto& [clips, error] : cases) EXPECT_THAT(Testing::FailureOf([&] { Load(clips); }), HasSubstr(error));
}

}  // namespace
}  // namespace Engine

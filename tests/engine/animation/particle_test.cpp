/*
 * Emits particles from systems described in JSON and checks how many are alive, where they are and
 * what is drawn after exact amounts of time. Emitter pastes the given fields into the description
 * and can hang the system under a parent, which matters because Play, Pause and Stop also reach
 * the children unless told otherwise. Step sizes are chosen so that births and deaths can be
 * worked out by hand.
 */
#include "engine/animation/particles/particle_renderer.h"
#include "support/world.h"

namespace Engine {
namespace {

class ParticleTest : public Testing::World {
protected:
    static Ref<ParticleSystem> Emitter(const std::string& fields, Ref<Transform> parent = {}) {
        return Spawn(R"({"name": "Sparks", "components": [{"type": "ParticleRenderer"}, {"type": "ParticleSystem", )" +
                         fields + "}]}",
                     parent)
            ->GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticleTest, EmitsByRateAndBurstsWhateverTheFrameRate) {
    // Particles come at multiples of 1 / rate, so with rate 10 the first is at 0.1 s and the
    // twentieth at 2 s. With a lifetime of 0.55 those from 1.5 to 2.0 are alive, six in all. A
    // looping duration of 0.75 fires its burst at 0, 0.75 and 1.5, three times four.
    const struct {
        const char* fields;
        std::size_t afterTwoSeconds;
    } cases[] = {
        {R"("rate": 10, "lifetime": 9)", 20},
        {R"("rate": 10, "lifetime": 0.55)", 6},
        {R"("rate": 10, "lifetime": 9, "startDelay": 0.5)", 15},
        {R"("rate": 10, "lifetime": 9, "simulationSpeed": 0.5)", 10},
        {R"("rate": 10, "lifetime": 9, "looping": false, "duration": 0.75)", 7},
        {R"("rate": 0, "lifetime": 9, "duration": 0.75, "bursts": [{"time": 0, "count": 4}])", 12},
        {R"("rate": 0, "lifetime": 9, "duration": 0, "looping": false, "bursts": [{"count": 4}])", 4},
        {R"("rate": 1e30, "lifetime": 9, "duration": -1, "maxParticles": 50)", 50},
        {R"("rate": 10, "playOnAwake": false)", 0},
    };
    for (const auto& [fields, expected] : cases) {
        for (const int frames : {4, 128}) {
            const auto system = Emitter(fields);
            Step(frames, 2.0 / frames);
            EXPECT_EQ(system->Particles().size(), expected) << fields << " in " << frames;
            DestroyImmediate(system->Owner());
        }
    }
}

TEST_F(ParticleTest, PausesAndStopsWithOrWithoutItsChildren) {
    const auto parent = Emitter(R"("rate": 4, "speed": 2, "acceleration": [8, 0, 0])");
    const auto child = Emitter(R"("rate": 4)", parent->GetTransform());
    Step(3, 0.25);
    parent->Pause(false);
    Step(1, 0.25);
    EXPECT_TRUE(parent->IsPaused() && !parent->IsPlaying() && child->IsPlaying());
    // The oldest particle was born at 0.25 s and the parent paused at 0.75, so its age is 0.5.
    EXPECT_TRUE(NearlyEqual(parent->Particles().front().position, Vector3(1, 1, 0)));  // 8·0.5²/2 and 2·0.5

    parent->Pause();
    EXPECT_TRUE(child->IsPaused());
    parent->Play();
    Step(1, 0.25);
    // Three particles came before the pause and one in this frame; the paused frame added none.
    EXPECT_EQ(parent->Particles().size(), 4);

    parent->Stop();
    Step(2, 0.25);
    EXPECT_FALSE(child->IsPlaying());
    // Stopping ends the emission but lets particles live on: of those the child emitted, the two
    // born at 1 and 1.25 s are left at 1.75.
    EXPECT_EQ(child->Particles().size(), 2);
    child->Owner().SetActive(false);
    child->Owner().SetActive(true);
    EXPECT_TRUE(child->IsPlaying() && child->Particles().empty());
}

TEST_F(ParticleTest, PlayStartsASystemThatWasStoppedAndThenPaused) {
    const auto sparks = Make<ParticleSystem>();
    Step(1, 0.5);
    sparks->Stop();
    sparks->Pause();
    // Play has to undo the stop as well as the pause, or nothing new would be emitted.
    sparks->Play();
    Step(4, 0.5);
    EXPECT_TRUE(sparks->IsPlaying());
    EXPECT_FALSE(sparks->Particles().empty());
}

TEST_F(ParticleTest, AStretchedParticleTrailsByItsLengthScaleAndIsNoLongerDrawnOnceItDies) {
    Spawn(R"({"name": "Camera", "components": [{"type": "Camera"}]})");
    const auto system = Emitter(R"("rate": 0, "bursts": [{"count": 1}], "looping": false, "duration": 0.1,
                                   "direction": 0, "speed": 8, "size": 1)");
    const auto renderer = system->GetComponent<ParticleRenderer>();
    renderer->renderMode = ParticleRenderMode::Stretched;
    // Returns the smallest and the largest x of the first thing drawn; the start values are so far
    // out that the first vertex replaces both.
    const auto drawnSpan = [] {
        Vector2 span(1e9f, -1e9f);
        for (const Vertex& vertex : DrawList::Current().Passes()[0].items.at(0).batch->Geometry().vertices) {
            span = {std::min(span.x, vertex.position.x), std::max(span.y, vertex.position.x)};
        }
        return span;
    };

    renderer->lengthScale = 3;
    Step(1, 0.5);
    // At 8 units a second the particle is at x = 4 after 0.5 s; a length of 3 trails back to 1,
    // and -3 reaches ahead to 7.
    EXPECT_EQ(drawnSpan(), Vector2(1, 4));
    renderer->lengthScale = -3;
    // A step of no time redraws with the new scale and leaves the particle where it is.
    Step(1, 0);
    EXPECT_EQ(drawnSpan(), Vector2(4, 7));
    Step(1, 0.5);
    EXPECT_EQ(DrawList::Current().DrawCount(), 0);
    EXPECT_FALSE(system->IsPlaying());
}

}  // namespace
}  // namespace Engine

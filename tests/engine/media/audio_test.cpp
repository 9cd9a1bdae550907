/*
 * Runs audio sources through the mixer without a sound device and compares the samples that come
 * out. Clips are built from short lists of numbers, and mixing a few frames at a time also moves
 * the sounds along, so each mix in a test goes on where the one before it stopped.
 */
#include "engine/media/audio_source.h"
#include "engine/scene/search.h"
#include "support/world.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class AudioTest : public Testing::World {
protected:
    /// The right channel is the left one negated.
    static std::shared_ptr<AudioClip> Clip(const std::vector<float>& left, int rate = Mixer::kRate) {
        Samples samples{rate};
        for (const float value : left) samples.values.insert(samples.values.end(), {value, -value});
        return std::make_shared<AudioClip>(std::move(samples));
    }

    static std::vector<float> MixLeft(std::size_t frames) {
        // Filled with 9 so that a frame the mixer fails to overwrite shows, even where silence is
        // expected.
        std::vector<float> both(frames * 2, 9);
        Mixer::Mix(both);
        std::vector<float> left;
        for (std::size_t i = 0; i < both.size(); i += 2) {
            EXPECT_EQ(both[i + 1], -both[i]);
            left.push_back(both[i]);
        }
        return left;
    }
};

TEST_F(AudioTest, APitchOfZeroHoldsASoundAndOneResumesIt) {
    const auto source = AudioSource::PlayOneShot(Clip({0.1f, 0.2f, 0.3f, 0.4f}), {});
    EXPECT_THAT(MixLeft(2), ElementsAre(0.1f, 0.2f));
    source->SetPitch(0);
    EXPECT_THAT(MixLeft(3), ElementsAre(0, 0, 0));
    EXPECT_TRUE(source->IsPlaying());
    source->SetPitch(1);
    EXPECT_THAT(MixLeft(3), ElementsAre(0.3f, 0.4f, 0));
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, SoundsAreResampledLoopedScaledAddedAndClipped) {
    const auto slow = Make<AudioSource>();
    slow->clip = Clip({0, 1}, Mixer::kRate / 2);
    slow->loop = true;
    slow->SetVolume(0.5f);
    slow->Play();
    // At half the rate every other frame lies midway between two samples, and the last blends into
    // the first: 0, 0.5, 1, 0.5, 0, halved by the volume.
    EXPECT_THAT(MixLeft(5), ElementsAre(0, 0.25f, 0.5f, 0.25f, 0));

    AudioSource::PlayOneShot(Clip({0.5f, 0.75f}), {});
    AudioSource::PlayOneShot(Clip({}), {});
    // The loop goes on with 0.25, 0.5, 0.25. Adding 0.5 and 0.75 gives 0.75 and 1.25, which is cut
    // to 1; the empty clip adds nothing.
    EXPECT_THAT(MixLeft(3), ElementsAre(0.75f, 1, 0.25f));
    slow->Owner().SetActive(false);
    EXPECT_THAT(MixLeft(2), ElementsAre(0, 0));
}

TEST_F(AudioTest, WithoutADeviceAOneShotObjectStillGoesWhenItsClipHasEnded) {
    // 100 frames at a rate of 100 last one second, or four steps of 0.25.
    const auto source = AudioSource::PlayOneShot(Clip(std::vector<float>(100), 100), {1, 2, 3});
    EXPECT_EQ(FindObject("One shot audio")->GetTransform().Position(), Vector3(1, 2, 3));
    Step(3, 0.25);
    source->SetPitch(0);
    // Two seconds at a pitch of zero use up none of the clip; the one step after them plays its
    // last quarter.
    Step(8, 0.25);
    source->SetPitch(1);
    Step(1, 0.25);
    EXPECT_FALSE(source);
    EXPECT_TRUE(RootObjects().empty());
}

}  // namespace
}  // namespace Engine

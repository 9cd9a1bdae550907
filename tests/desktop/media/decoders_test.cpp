/*
 * Decodes short sound and video files, whole, cut short or damaged, and checks what comes out or
 * how the failure is worded. Sounds go through the resource library into the mixer, or straight to
 * a decoder as bytes; videos are read to their last frame, from memory or from an address. The
 * fixture installs the decoders before a test body runs, because the loads and lookups depend on
 * them. FailureOfDecoding turns either kind into a message that is empty on success.
 */
#include "desktop/media/decoders.h"

#include <algorithm>
#include <random>

#include "desktop/media/sound_device.h"
#include "engine/media/audio_source.h"
#include "engine/scene/resources.h"
#include "support/media/media.h"
#include "support/server/loopback_server.h"
#include "support/world.h"

using namespace Engine;
using namespace Testing;
using testing::HasSubstr;

namespace {

class Decoding : public World {
protected:
    Decoding() { Desktop::InstallDecoders(); }

    std::shared_ptr<AudioClip> Sound(const std::string& name) {
        data.Write(name, MediaBytes(name));
        return Resources::Library().Load<AudioClip>(name);
    }

    /// The number of frames.
    static int ReadVideo(const VideoSource& source) {
        // It stays false, so that reading runs to the last frame.
        const std::atomic<bool> abandoned = false;
        const auto reader = MediaDecoder::For(source.name).OpenVideo(source, abandoned);
        int count = 0;
        for (VideoFrame frame; reader->Read(frame);) ++count;
        return count;
    }

    /// What goes wrong when all of a file is decoded.
    static std::string FailureOfDecoding(const std::string& name, std::string_view file) {
        const ByteView bytes = AsBytes(file);
        return FailureOf([&] {
            // The ending of the name picks the path: a video gets its own shared copy of the
            // bytes, a sound just a view of them.
            if (name.ends_with(".mp4")) {
                ReadVideo({name, std::make_shared<const Bytes>(bytes.begin(), bytes.end())});
            } else {
                MediaDecoder::For(name).DecodeSound(name, bytes);
            }
        });
    }
};
using DecodingThread = Decoding;

TEST_F(Decoding, ASoundReachesTheMixerWithItsLengthPitchAndLoudness) {
    for (const char* name : {"tone.ogg", "tone.mp3"}) {
        const auto clip = Sound(name);
        EXPECT_NEAR(clip->Length(), 1, 0.03) << name;
        const auto source = AudioSource::PlayOneShot(clip, {});
        // The samples alternate left and right, so kRate floats hold kRate / 2 frames, which is
        // half a second.
        std::vector<float> halfSecond(Mixer::kRate);
        Mixer::Mix(halfSecond);
        source->Stop();

        // A rise is a step of the right channel from below 0.05 to 0.05 or more, once a wave: 250
        // in half a second make a tone of 500 Hz.
        int rises = 0;
        for (std::size_t right = 3; right < halfSecond.size(); right += 2) {
            if (halfSecond[right - 2] < 0.05f && halfSecond[right] >= 0.05f) ++rises;
        }
        EXPECT_NEAR(rises, 250, 2) << name;
        EXPECT_NEAR(std::ranges::max(halfSecond), 0.125, 0.02) << name;
    }
}

TEST_F(Decoding, AFileThatIsCutShortIsAnErrorThatNamesIt) {
    for (const std::string name : {"tone.ogg", "tone.mp3", "colors.mp4", "wide.mp4"}) {
        const std::string whole = MediaBytes(name);
        // The whole file has to decode first, or the failures below would not be due to the cut.
        EXPECT_EQ(FailureOfDecoding(name, whole), "");
        for (const std::size_t size : {std::size_t{0}, std::size_t{20}, whole.size() / 2, whole.size() * 4 / 5}) {
            EXPECT_THAT(FailureOfDecoding(name, whole.substr(0, size)), HasSubstr(name + ": ")) << size;
        }
    }
}

TEST_F(Decoding, DamageAnywhereGivesANamedErrorOrSomeMedia) {
    std::mt19937 random(5);
    for (const std::string name : {"tone.ogg", "tone.mp3", "colors.mp4", "wide.mp4"}) {
        int refused = 0;
        for (int round = 0; round < 60; ++round) {
            std::string file = MediaBytes(name);
            // Round 0 overwrites one byte and round 59 up to sixty; the fixed seed repeats the
            // same damage in each run.
            for (int i = 0; i <= round; ++i) file[random() % file.size()] = static_cast<char>(random());
            const std::string failure = FailureOfDecoding(name, file);
            if (failure.empty()) continue;
            ++refused;
            EXPECT_THAT(failure, HasSubstr(name + ": "));
        }
        EXPECT_GT(refused, 0) << name;
    }
}

TEST_F(DecodingThread, NeitherAFileNorAnAddressCanLeadTheDecoderToAnotherFile) {
    LoopbackServer server;
    const std::string video = data.Write("secret.mp4", MediaBytes("colors.mp4"));
    server.ServeFolder(data.Path());
    server.On("/moved.mp4", {.status = 302, .headers = {{"Location", "file://" + video}}});
    const std::string playlist =
        "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n" + server.Url("/secret.mp4") + "\n#EXT-X-ENDLIST\n";
    const std::string script = "ffconcat version 1.0\nfile secret.mp4\n";

    for (const std::string& list : {playlist, script}) {
        for (const char* name : {"list.mp4", "list.mp3"}) EXPECT_THAT(FailureOfDecoding(name, list), HasSubstr(name));
    }
    for (const std::string& address :
         {data.Write("a.m3u8", playlist), data.Write("b.mp4", script), server.Url("/a.m3u8"), server.Url("/b.mp4"),
          server.Url("/moved.mp4"), "concat:" + video}) {
        EXPECT_THAT(FailureOf([&] { ReadVideo({address}); }), HasSubstr(address + ": "));
    }
    // This has to come before the loop below, which fetches that very file from the server.
    EXPECT_THAT(server.Requests("secret.mp4"), testing::IsEmpty());

    // Asked for directly, the same file opens, so the refusals above are not due to a file that is
    // missing or broken.
    for (const std::string& address : {video, "file://" + video, server.Url("/secret.mp4")}) {
        EXPECT_EQ(ReadVideo({address}), 6);
    }
}

TEST_F(DecodingThread, ASoundEndsWithADeviceAndWithoutOne) {
    const auto clip = Sound("tone.ogg");
    for (const std::string driver : {"dummy", "none-such"}) {
        // SDL takes the driver's name from the environment when its audio starts, so it is set
        // before the device is made.
        setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
        const Desktop::SoundDevice device;
        EXPECT_EQ(device.IsOpen(), driver == "dummy");
        const auto source = AudioSource::PlayOneShot(clip, {});
        // Eight times the pitch ends the one-second tone in about an eighth of a second.
        source->SetPitch(8);
        StepUntil([&] { return !source; });
    }
}

}  // namespace

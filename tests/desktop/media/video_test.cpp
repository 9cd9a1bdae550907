/*
 * Plays small videos from files and from a server and tells by the colour of the picture which
 * frame is showing. The fixture's handlers add "end" to `seen` and put failures in `error`, while
 * Watch steps frames and adds colours to the same list, so its order shows how colours and ends
 * followed each other. The last test puts the video on screen beside skeletons and a particle and
 * compares two screenshots.
 */
#include <chrono>

#include "desktop/media/decoders.h"
#include "engine/async/time.h"
#include "engine/base/application.h"
#include "engine/base/text.h"
#include "engine/media/video_player.h"
#include "engine/scene/resources.h"
#include "engine/ui/visuals/raw_image.h"
#include "support/allocations.h"
#include "support/media/media.h"
#include "support/pixels/screen.h"
#include "support/server/loopback_server.h"
#include "support/world.h"

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class VideoThread : public World {
protected:
    VideoThread() {
        Desktop::InstallDecoders();
        data.Write("colors.mp4", MediaBytes("colors.mp4"));
        player->clip = Resources::Library().Load<VideoClip>("colors.mp4");
        player->EndReached().Subscribe([this] { seen.emplace_back("end"); });
        player->ErrorReceived().Subscribe([this](const std::string& message) { error = message; });
    }

    void PlayUrl(std::string url) const {
        player->source = VideoPlayer::Source::Url;
        player->url = std::move(url);
        player->Play();
    }

    /// Notes each new colour in `seen`, until that has `count` entries or the video fails.
    void Watch(std::size_t count) {
        StepUntil([&] {
            if (player->IsPrepared()) {
                const std::string color = TopColor(*player->OutputTexture());
                // `last_` outlives the call, so a colour still showing from an earlier Watch is
                // not noted twice; red after blue, when the video loops, is new again.
                if (std::exchange(last_, color) != color) seen.push_back(color);
            }
            return seen.size() >= count || !error.empty();
        });
    }

    Ref<VideoPlayer> player = Make<VideoPlayer>();
    std::vector<std::string> seen;
    std::string error;

private:
    std::string last_;
};

TEST_F(VideoThread, PicturesComeUprightAndOnTimeAndTheLastOneStays) {
    const auto target = player->targetTexture = std::make_shared<Texture>(32, 32);
    player->Play();
    Watch(2);
    EXPECT_NEAR(player->Time(), 0.21, 0.02);
    // The changing colour sits where TopColor looks and white at pixel 0, 0, so together they tell
    // which way up the picture is.
    EXPECT_EQ(ColorName(target->GetPixel(0, 0)), "white");
    Watch(4);
    Step(60);
    EXPECT_THAT(seen, ElementsAre("red", "green", "blue", "end"));
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(TopColor(*target), "blue");
}

TEST_F(VideoThread, PreparesPausesFollowsItsSpeedAndLoopsWithoutAllocating) {
    player->isLooping = true;
    player->Prepare();
    // Preparing already shows the first picture, but the time stays at 0 until Play.
    Watch(1);
    Step(30);
    EXPECT_EQ(player->Time(), 0);

    player->playbackSpeed = 3;
    player->Play();
    Step();
    player->Pause();
    Step(30);
    // One frame of 1/60 s at three times the speed is 0.05 s; the 30 frames after Pause add
    // nothing.
    EXPECT_NEAR(player->Time(), 0.05, 1e-6);

    player->Play();
    // Red is in the list since the preparation, so eight entries are two whole passes.
    Watch(8);
    EXPECT_THAT(seen, ElementsAre("red", "green", "blue", "end", "red", "green", "blue", "end"));
    // The handler's growing list would count as an allocation.
    player->EndReached().Clear();
    EXPECT_EQ(CountAllocations([&] { Step(200); }), 0);
}

TEST_F(VideoThread, PlaysFromAServerAndNamesAnAddressThatFails) {
    LoopbackServer server;
    server.ServeFolder(MEDIA_FOLDER);
    PlayUrl(server.Url("/wide.mp4"));
    Watch(2);
    ASSERT_THAT(seen, ElementsAre("yellow", "end")) << error;
    EXPECT_EQ(player->OutputTexture()->Size(), Vector2(50, 18));

    const std::string whole = MediaBytes("colors.mp4");
    server.On("/cut.mp4", {.body = whole, .cutAfter = whole.size() - 20});
    for (const char* path : {"/missing.mp4", "/cut.mp4"}) {
        PlayUrl(server.Url(path));
        // The list does not get near 99 entries, so the error ends the wait; taking it out with
        // exchange keeps it from ending the next wait at once.
        Watch(99);
        EXPECT_THAT(std::exchange(error, {}), HasSubstr(server.Url(path)));
        EXPECT_FALSE(player->IsPlaying());
    }
}

TEST_F(VideoThread, StoppingDoesNotWaitForASilentServer) {
    LoopbackServer server;
    server.On("/slow.mp4", {.body = MediaBytes("colors.mp4"), .cutAfter = 10, .stall = true});
    PlayUrl(server.Url("/slow.mp4"));
    // Destroying the player before its request has arrived would not put the wait for data to the
    // test.
    StepUntil([&] { return !server.Requests().empty(); });
    const auto before = std::chrono::steady_clock::now();
    DestroyImmediate(player);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(10));  // Silence fails after 15.
    Step();
    EXPECT_EQ(error, "");
}

using MotionPixels = VideoThread;

TEST_F(MotionPixels, SkeletonsParticlesAndAVideoMoveBetweenTwoScreenshots) {
    Application::Host().screenSize = {400, 400};
    Screen screen;
    // The image is centred 40 pixels along the bone and is 80 wide, so it reaches from the joint
    // to 80 pixels out; the animation turns it from lying to the right to pointing up in 0.2 s.
    data.Write("arm.skeleton", R"({"bones": [{"name": "arm"}],
        "images": [{"bone": "arm", "position": [40, 0], "size": [80, 10]}],
        "animations": [{"name": "raise", "bones": [{"bone": "arm", "rotation": [[0, 0], [0.2, 90]]}]}]})");
    data.Write("cyan.mat", R"({"shader": "Default", "properties": {"_Color": "#00FFFF"}})");
    // The camera shows 100 pixels to a unit, round the middle of the screen.
    const auto stage = Spawn(R"({"name": "Stage", "children": [
        {"name": "Camera", "tag": "MainCamera", "transform": {"localPosition": [0, 0, -10]},
         "components": [{"type": "Camera", "orthographicSize": 2}]},
        {"name": "World", "transform": {"localPosition": [-1.5, 0.5, 0]}, "components": [{"type": "SkeletonAnimation",
         "color": "#FFFF00", "skeleton": {"data": "arm.skeleton", "animation": "raise", "loop": false}}]},
        {"name": "Spark", "transform": {"localPosition": [-1.5, -1.5, 0]}, "components": [{"type": "ParticleRenderer"},
         {"type": "ParticleSystem", "rate": 0, "bursts": [{"time": 0, "count": 1}], "speed": 4, "size": 0.2,
          "colorOverLifetime": "#FF00FF"}]},
        {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
            {"name": "Ui", "rect": {"anchoredPosition": [50, 50]}, "components": [{"type": "SkeletonGraphic",
             "material": "cyan.mat", "skeleton": {"data": "arm.skeleton", "animation": "raise", "loop": false}}]},
            {"name": "Video", "rect": {"anchoredPosition": [100, -100]}, "components": [{"type": "RawImage"}]}]}]})");
    const auto colors = [&] {
        const auto shot = screen.Capture();
        std::vector<std::string> names;
        // Pixels count from the lower left. The world arm hangs on (50, 250), as -1.5 and 0.5
        // units are -150 and 50 pixels from the middle, so it covers (110, 250) lying and (50,
        // 310) raised. The canvas arm does the same round (250, 250). The spark starts at (50, 50)
        // and gets to (50, 150) after 4 · 0.25 = 1 unit; the last point is on the video.
        for (const Vector2Int& at :
             {Vector2Int{110, 250}, {50, 310}, {310, 250}, {250, 310}, {50, 50}, {50, 150}, {300, 130}}) {
            names.push_back(ColorName(shot.At(at.x, at.y)));
        }
        return Join(names, " ");
    };

    Time::SetScale(0);  // The video does not follow it.
    player->Play();
    Watch(1);
    stage->GetComponentInChildren<RawImage>()->SetTexture(player->OutputTexture());
    Time::SetScale(1);
    // A thousandth of a second starts the animations and the burst but hardly moves them: the arms
    // turn by 0.45°.
    Step(1, 0.001);
    EXPECT_EQ(colors(), "yellow black cyan black magenta black red");

    Step(1, 0.25);
    // The arms and the spark stand still again while the video plays on to green.
    Time::SetScale(0);
    Watch(2);
    EXPECT_EQ(colors(), "black yellow black cyan black magenta green");
}

}  // namespace

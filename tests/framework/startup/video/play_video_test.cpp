/*
 * Plays short clips through a PlayVideo component and checks which callbacks it raises, what its
 * image shows and how many package handles stay open. The fixture writes the media files, brings
 * up a simulated default package and spawns a player whose callbacks append to one list of events.
 * A test then steps the world until enough events or a certain top colour have come, so it does
 * not rest on how long a load takes. Taking the events empties the list, so the next expectation
 * covers just what came later.
 */
#include "framework/startup/video/play_video.h"

#include "desktop/media/decoders.h"
#include "engine/content/packages.h"
#include "engine/scene/resources.h"
#include "framework/core/logs/log.h"
#include "support/media/media.h"
#include "support/world.h"

using namespace Engine;
using namespace Testing;
using Framework::PlayVideo;
using testing::ElementsAre;

namespace {

constexpr char kColors[] = "Assets/DynamicRes/colors.mp4";

class PlayVideoThread : public World {
protected:
    // The steps build on one another: the files are written before the package system starts, and
    // the manifest is awaited before the player is spawned, so a test can play by url at once.
    PlayVideoThread() {
        Desktop::InstallDecoders();
        data.Write(kColors, MediaBytes("colors.mp4"));
        data.Write("Assets/DynamicRes/wide.mp4", MediaBytes("wide.mp4"));
        data.Write("Assets/DynamicRes/note.txt", "No video");
        Packages::Initialize(Framework::Log::Startup());
        Packages::SetDefault(Packages::Create("main"));
        const auto package = Packages::Default();
        Await(package->Initialize(SimulateParameters{Packages::SimulateBuild("main")}));
        Await(package->UpdateManifest(Await(package->RequestVersion()).version));

        video = Spawn(R"({"name": "Video", "rect": {}, "components": [{"type": "RawImage"},
            {"type": "PlayVideo", "url": "colors.mp4", "isFreeAlphaZero": true, "rawImage": "."}]})")
                    ->GetComponent<PlayVideo>();
        video->OnCompleted = Note("completed");
        video->OnLoadError = Note("load error");
        video->OnStartPlay = Note("start");
        video->OnPausePlay = Note("pause");
        video->OnStopPlay = Note("stop");
        video->OnPlayOver = Note("over");
        video->OnPlayError = Note("play error");
    }
    // The packages are reached through static calls, so they are taken down here. This runs before
    // the World base is destroyed.
    ~PlayVideoThread() override { Packages::Destroy(); }

    PlayVideo::Callback Note(std::string event) {
        return [this, event] { events.push_back(event); };
    }
    /// Waits for `count` events, and takes all that there are.
    std::vector<std::string> Next(std::size_t count) {
        // Events that arrive in the same step as the awaited one are returned too, so an
        // unexpected extra makes ElementsAre fail.
        StepUntil([&] { return events.size() >= count; });
        return std::exchange(events, {});
    }

    static std::shared_ptr<VideoClip> Clip(const std::string& name) {
        return Resources::Library().Load<VideoClip>("Assets/DynamicRes/" + name);
    }
    /// What a viewer sees at the top of the image.
    std::string Shown() const {
        // Alpha is tested first: an image with alpha 0 counts as hidden even if it still holds a
        // texture.
        const RawImage& image = *video->rawImage;
        return image.GetColor().a == 0 ? "hidden" : image.GetTexture() ? TopColor(*image.GetTexture()) : "blank";
    }
    void WaitFor(const std::string& color) const {
        StepUntil([&] { return Shown() == color; });
    }
    static int Handles() { return Packages::Default()->HandleCount(kColors); }

    Ref<PlayVideo> video;
    std::vector<std::string> events;
};

TEST_F(PlayVideoThread, APackagesClipPlaysToItsEndAndOnlyAForcedPlayRepeatsIt) {
    // The second unforced Play adds nothing, as a single "completed" and "start" follow.
    // "completed" comes once when the clip is loaded and again after "over".
    video->Play(false, 1);
    video->Play(false, 1);
    EXPECT_EQ(Shown(), "hidden");
    EXPECT_THAT(Next(2), ElementsAre("completed", "start"));
    WaitFor("green");
    EXPECT_THAT(Next(2), ElementsAre("over", "completed"));
    EXPECT_EQ(Shown(), "hidden");
    EXPECT_EQ(video->rawImage->GetTexture(), nullptr);

    // Neither an unforced Play of the clip that has run to its end nor a Stop while nothing plays
    // raises an event. The five steps give a late one time to show.
    video->Play(false, 1);
    video->Stop();
    Step(5);
    EXPECT_THAT(events, ElementsAre());
    video->Play(true, 1);
    EXPECT_THAT(events, ElementsAre("completed", "start"));  // At once, as the clip was kept.
    WaitFor("red");

    video->url = "wide.mp4";
    video->Play(true, 1);
    WaitFor("yellow");
    EXPECT_EQ(video->rawImage->GetTexture()->Size(), Vector2(50, 18));
    // The count is for colors.mp4, whose handle is still held while wide.mp4 plays and goes with
    // the component.
    EXPECT_EQ(Handles(), 1);
    DestroyImmediate(video);
    EXPECT_EQ(Handles(), 0);
}

TEST_F(PlayVideoThread, ALoopGoesOnUntilItIsPausedHeldOrStopped) {
    video->isLoop = true;
    video->Play(Clip("colors.mp4"), 1);
    // Resume on a playing clip is silent, or a second "start" would be in the list. Each round of
    // the loop ends with "over" and no "completed".
    video->Resume();
    EXPECT_THAT(Next(3), ElementsAre("start", "over", "over"));

    WaitFor("green");
    video->Pause();
    video->Pause();
    Step(60);
    EXPECT_EQ(Shown(), "green");
    // At speed 0 Resume still reports "start", but the picture stands until the speed is 1 again.
    video->ChangeGameSpeed(0);
    video->Resume();
    Step(60);
    EXPECT_EQ(Shown(), "green");
    video->ChangeGameSpeed(1);
    WaitFor("blue");
    video->Stop();
    // The second Pause left no event, and without an "over" the step from green to blue lies
    // within one round.
    EXPECT_THAT(events, ElementsAre("pause", "start", "stop", "completed"));
    EXPECT_EQ(Shown(), "hidden");
}

TEST_F(PlayVideoThread, ATemplateSetsTheColoursOfTheImageWhileHiddenAndWhileShown) {
    const Color hidden{0.25f, 0.5f, 0.75f, 0.5f}, shown{1, 0, 0, 1};
    const auto tinted = Spawn(R"({"name": "Tinted", "rect": {}, "components": [{"type": "RawImage"},
        {"type": "PlayVideo", "url": "colors.mp4", "isFreeAlphaZero": true, "rawImage": ".",
         "_hideColor": [0.25, 0.5, 0.75, 0.5], "_showColor": "#FF0000"}]})")
                            ->GetComponent<PlayVideo>();
    // Without the two fields the hidden colour is white with alpha 0 and the shown one opaque
    // white.
    EXPECT_EQ(Make<PlayVideo>()->_hideColor, (Color{1, 1, 1, 0}));
    EXPECT_EQ(Make<PlayVideo>()->_showColor, Color::White());

    tinted->OnStartPlay = Note("start");
    tinted->Play(false, 1);
    EXPECT_EQ(tinted->rawImage->GetColor(), hidden);
    Next(1);
    EXPECT_EQ(tinted->rawImage->GetColor(), shown);
    tinted->Pause();
    EXPECT_EQ(tinted->rawImage->GetColor(), shown);
    tinted->Resume();
    tinted->Stop();
    EXPECT_EQ(tinted->rawImage->GetColor(), hidden);
}

TEST_F(PlayVideoThread, ThePlayOverCallbackMayChainAnotherClipOrDestroyThePlayer) {
    video->OnPlayOver = [this] {
        // This replaces OnPlayOver from inside the running callback, which goes on to use its
        // captured `this`, so the closure being run has to outlive the assignment.
        video->OnPlayOver = [this] { DestroyImmediate(video->Owner()); };
        video->Play(Clip("colors.mp4"), 1);
        events.emplace_back("chained");
    };
    video->Play(Clip("wide.mp4"), 1);
    // Play with a ready clip reports "start" before it returns, hence "start" ahead of "chained".
    EXPECT_THAT(Next(3), ElementsAre("start", "start", "chained"));
    WaitFor("green");
    StepUntil([&] { return !video; });
    EXPECT_THAT(events, ElementsAre());
}

TEST_F(PlayVideoThread, WhatCannotBeLoadedIsReportedAndLeavesThePlayerUsable) {
    for (const char* url : {"missing.mp4", "note.txt"}) {
        video->url = url;
        video->Play(false, 1);
        EXPECT_THAT(Next(1), ElementsAre("load error"));
    }
    EXPECT_THAT(log.Errors(),
                ElementsAre("LoadAssetAsync Fail, File Not Exists, Path: Assets/DynamicRes/missing.mp4",
                            "LoadAssetAsync Fail, asset.asset Not Is VideoClip, Path: Assets/DynamicRes/note.txt"));

    video->isStreamingAsset = true;
    video->url = data.Path("gone.mp4");
    video->Play(false, 1);
    EXPECT_THAT(Next(2), ElementsAre("play error", "load error"));
    EXPECT_TRUE(log.Has("gone.mp4"));

    const std::string whole = MediaBytes("colors.mp4");
    // Five bytes short, the file still opens and starts, and the error comes during play, followed
    // by "stop" and "completed".
    video->url = data.Write("cut.mp4", whole.substr(0, whole.size() - 5));
    video->Play(false, 1);
    EXPECT_THAT(Next(5), ElementsAre("completed", "start", "play error", "stop", "completed"));

    video->url = data.Path(kColors);
    video->Play(false, 1);
    WaitFor("green");
}

TEST_F(PlayVideoThread, NoHandleOutlivesTheComponentAndNoneIsHeldTwice) {
    const auto doomed = Make<PlayVideo>();
    doomed->url = "colors.mp4";
    doomed->Play(false, 1);
    DestroyImmediate(doomed->Owner());
    video->Play(true, 1);
    video->Play(true, 1);
    // One handle belongs to the load of the destroyed player, which is still open, and one to each
    // forced Play. Once the clip shows, a single handle is left.
    EXPECT_EQ(Handles(), 3);
    WaitFor("green");
    EXPECT_EQ(Handles(), 1);
}

}  // namespace

// What the start-up leaves to the game logic.

#include "boot_fixture.h"
#include "engine/scene/template.h"
#include "framework/startup/assets/auto_release_binder.h"
#include "framework/startup/bindings/comp_ref_scriptable.h"
#include "framework/startup/bindings/lazy_async_load.h"
#include "framework/startup/bindings/proxy.h"
#include "framework/startup/boot/asset_package_helper.h"
#include "framework/startup/boot/bootstrap.h"
#include "framework/startup/modules/global_script.h"
#include "framework/startup/modules/module_loading.h"
#include "framework/startup/screens/loading.h"

namespace {

using namespace Engine;
using namespace Framework;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kStar[] = "Assets/DynamicRes/UI/star.png";

// Starts from a finished boot with the splash gone and an empty log, so a test sees only the lines
// it causes itself.
class Services : public BootFixture {
protected:
    Services() {
        Boot();
        StepUntil([] { return !FindObject("SplashScreen"); });
        // Puts a sprite in place for the placeholder that the lazy load test names.
        data.Write("default_placeholder.png", data.Read("Resources/DebugTool/log.png"));
        Await(AssetPackageHelper::LoadAssetAsync<Sprite>(kStar)).Release();  // From now on a load takes one frame.
        log.Clear();
    }

    // The number of open handles on the star; the tests use it to show that a load was released,
    // or not made at all.
    static int StarHandles() { return AssetPackageHelper::MainPackage()->HandleCount(kStar); }

    static std::string SpriteName(Ref<SceneObject> object) {
        const auto sprite = object->GetComponent<Image>()->GetSprite();
        return sprite ? sprite->Name() : "none";
    }
};

TEST_F(Services, CallsByNameLogTheirFailuresAndGiveNone) {
    using namespace GlobalScript;
    const Value manager = CallHotFixStaticMethod("Manager", "Instance");
    EXPECT_EQ(CallHotFixMethod("Manager", "Twice", manager, {21}).As<int>(), 42);
    // In turn: a name in the wrong case, an instance method called as a static one, an overloaded
    // name, and an argument of the wrong type. Each logs one error and gives an empty value
    // instead of throwing.
    EXPECT_FALSE(CallHotFixStaticMethod("manager", "Instance"));
    EXPECT_FALSE(CallHotFixStaticMethod("Manager", "Twice", {1}));
    EXPECT_FALSE(CallHotFixStaticMethod("Manager", "Overloaded"));
    EXPECT_FALSE(CallHotFixMethod("Manager", "Twice", manager, {"one"}));
    EXPECT_THAT(log.Errors(), ElementsAre("[E-SYSTEM]: Can Not Find type manager",
                                          "[E-SYSTEM]: Can Not Find Method Twice in Type Manager",
                                          HasSubstr("Overloaded"), HasSubstr("Twice")));
    playMusic("tap");
    EXPECT_TRUE(log.Has("effect tap False"));
    EXPECT_EQ(HotFixTypes.size() + 1, PBStructTypes.size());
    // The editor's way of loading must give the very assembly that is already in use, not a second
    // copy.
    EXPECT_EQ(&Bootstrap::Detail::LoadEditorAssembly(), HotFixAssembly);
}

TEST_F(Services, FailedLoadsAreLoggedAndStillGiveTheirHandle) {
    // The inner package does not hold the star. The caller still gets a handle, so it must ask
    // Succeeded and not just whether there is one.
    const AssetHandle failed = Await(AssetPackageHelper::LoadInnerAssetAsync<Sprite>(kStar));
    EXPECT_TRUE(failed && !failed.Succeeded() && log.Has(Format("Load Asset Failed: {0}", kStar)));
    EXPECT_FALSE(Await(GlobalScript::LoadBytes("absent")));
    EXPECT_TRUE(log.Has("Load absent Failed"));
    EXPECT_THAT(std::string(AsText(Await(GlobalScript::LoadBytes("UI/panel.sprite")).value())), HasSubstr("border"));
    AssetPackageHelper::Destroy();
    // With the packages destroyed there is not even a failed handle, only an empty one.
    EXPECT_FALSE(Await(AssetPackageHelper::LoadInnerAssetAsync<Sprite>(kStar)));
}

TEST_F(Services, BoundHandlesGoWithTheirObjectActiveOrNot) {
    // An owner that is inactive must let go of its handles as well.
    for (const bool active : {true, false}) {
        const auto object = SceneObject::Create("Owner");
        object->SetActive(active);
        const AssetHandle a = Await(AssetPackageHelper::LoadAssetAsync<Sprite>(kStar));
        const AssetHandle b = Await(AssetPackageHelper::LoadAssetAsync<Sprite>(kStar));
        AssetPackageHelper::BindAutoRelease(a, object);
        // A transform stands for its object, so both handles end up in one binder. The sprite on
        // the next line belongs to no object and is turned down with a log line, once in each
        // round.
        AssetPackageHelper::BindAutoRelease(b, object->GetTransform());
        AssetPackageHelper::BindAutoRelease(b, a.Asset().get());
        EXPECT_EQ(object->GetComponents<AutoReleaseBinder>().size(), 1u);
        EXPECT_EQ(StarHandles(), 2);
        Destroy(object);
        // Destroy takes effect with the step, and the handles go with the object.
        Step();
        EXPECT_EQ(StarHandles(), 0);
    }
    EXPECT_EQ(log.Count("Owner type Sprite is not supported for auto release."), 2);
}

TEST_F(Services, ALazyLoadThatIsDisabledMeanwhileKeepsThePlaceholderAndTriesAgain) {
    const auto object = Spawn(R"({"name": "Icon", "rect": {}, "components": [
        {"type": "Image", "sprite": "default_placeholder.png"},
        {"type": "LazyAsyncLoad", "targetComponent": ".:Image", "targetPath": "star.png"}]})");
    // Switched off before the load can finish, as a load takes a frame. The picture that arrives
    // is not shown and its handle is released.
    object->SetActive(false);
    Step(3);
    // The sprite's name and the handle count are joined into one text, so "star1" below means the
    // star is shown and one handle is held.
    EXPECT_EQ(SpriteName(object) + ToText(StarHandles()), "default_placeholder0");
    object->SetActive(true);
    Step(3);
    EXPECT_EQ(SpriteName(object) + ToText(StarHandles()), "star1");
    DestroyImmediate(object);
    EXPECT_EQ(StarHandles(), 0);
}

TEST_F(Services, APlaceholderManagerFillsWhatIsFreeAndEveryPassEndsWithIt) {
    const auto spawn = [] {
        return Spawn(R"({"name": "Screen", "components": [{"type": "PlaceholderManager", "mappings": [
            {"targetComponent": "Empty:Image", "resourcePath": "throws"},
            {"targetComponent": "Empty:Image", "resourcePath": "star.png"},
            {"targetComponent": "Taken:Image", "resourcePath": "star.png"}]}],
            "children": [{"name": "Empty", "rect": {}, "components": [{"type": "Image"}]},
                {"name": "Taken", "rect": {}, "components": [{"type": "Image", "sprite": "Resources/DebugTool/log.png"}]}]})");
    };
    const auto first = spawn();
    Step(3);
    EXPECT_EQ(SpriteName(FindObject("Empty")) + SpriteName(FindObject("Taken")) + ToText(StarHandles()), "starlog1");
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("no such atlas")));
    DestroyImmediate(first);

    const auto second = spawn();
    // Switching off and on begins another pass while the first is still loading. Removing the
    // manager then has to end both, with no sprite set and no handle left.
    second->SetActive(false);
    second->SetActive(true);
    DestroyImmediate(second->Components()[1].get());
    Step(3);
    EXPECT_EQ(SpriteName(FindObject("Empty")) + ToText(StarHandles()), "none0");
}

TEST_F(Services, ProxiesAndComponentTablesHandTheirValuesOver) {
    const auto object = Spawn(R"({"name": "Panel", "components": [
        {"type": "Proxy", "autoReflectBuild": true, "parameterItems": [
            {"name": "big", "parameter": {"useFlag": "A", "ulongValue": 18446744073709551615}},
            {"name": "real", "parameter": {"useFlag": "D", "floatValue": 1}}]},
        {"type": "CompRefScriptable", "Paths": [".Part", ".Part"], "ComponentList": [".:Transform", ".:Proxy"]}]})");
    const auto proxy = object->GetComponent<Proxy>();
    // The new name shows that the module's code ran for the proxy, as autoReflectBuild asks.
    EXPECT_EQ(object->Name(), "Built");
    // The largest 64-bit value does not fit a double exactly, so this also shows that the number
    // is not read by way of one.
    EXPECT_EQ(proxy->parameterItems[0].parameter.GetObjectValue().As<std::uint64_t>(), UINT64_MAX);
    EXPECT_FALSE(proxy->parameterItems[1].parameter.GetObjectValue());
    // Both entries use the path ".Part", and the later one wins.
    EXPECT_EQ(object->GetComponent<CompRefScriptable>()->Components()[".Part"], proxy);
}

TEST_F(Services, ADialogEndsItsTipByAButtonOrByTheNextTip) {
    const Task<> shown = Bootstrap::ShowTip("first");
    EXPECT_EQ(AwaitDialog(), "first");
    // The copy has its own tip and its own events, so what happens to it must leave `shown`
    // pending.
    const auto dialog = Instantiate(Dialogs().front(), GameEntry::Instance()->MessageSlot);
    int confirmed = 0;
    dialog->OnConfirmEvent.Subscribe([&] { ++confirmed; });
    const Task<> replaced = dialog->Tip("second");
    const Task<> closed = dialog->Tip("third");
    // A new tip finishes the task of the one it replaces, so nobody waits for a text that is no
    // longer visible.
    EXPECT_TRUE(replaced.IsDone() && !closed.IsDone() && !dialog->CancelButton->Owner().ActiveSelf());
    EXPECT_EQ(dialog->TitleText->GetText(), "提示 Notice");
    Testing::Tap(dialog->CloseButton->Owner());
    // The close button ends the tip without counting as a confirmation.
    EXPECT_TRUE(closed.IsDone() && !shown.IsDone() && confirmed == 0);
    dialog->Tip("fourth").Forget();
    // The first tap reaches the copy, the second the original dialog. Only the copy raises the
    // subscribed event, so the count stays at one.
    ConfirmDialog();
    ConfirmDialog();
    EXPECT_TRUE(shown.IsDone() && confirmed == 1);
}

TEST_F(Services, TheUpdateBarShowsAfterASecondUnlessItIsHidden) {
    const Ref<Loading> loading = Bootstrap::LoadingComponent();
    loading->ShowAutoPatch();
    loading->HideAutoPatch();
    // Longer than the bar's delay. Had hiding not ended the first wait, the bar would be visible
    // by now.
    StepSeconds(1.1);
    loading->ShowAutoPatch();
    // The second wait starts from zero: still hidden at 0.9 s, visible at 1.1 s.
    StepSeconds(0.9);
    EXPECT_FALSE(loading->bottom->ActiveSelf());
    StepSeconds(0.2);
    EXPECT_TRUE(loading->bottom->ActiveSelf());
    EXPECT_EQ(loading->version->GetText(), "v1.0.0(27)");
    EXPECT_EQ(Loading::GetLoadingBgPath(0, 601), "Assets/DynamicRes/Inner/Prefabs/UI/Login301.prefab");
    // An unknown combination throws instead of falling back to a default picture.
    EXPECT_THROW(Loading::GetLoadingBgPath(10, 10005), KeyNotFoundError);
}

TEST_F(Services, TheEntryVideoPlaysOnceItIsLoadedAndIsFollowedByTheLoop) {
    const Ref<Loading> loading = Bootstrap::LoadingComponent();
    // Nothing is loaded yet, so this call must do nothing at all. It plays only after
    // ReadyShowEntryAni has finished.
    loading->ShowEntryAni(0);
    EXPECT_FALSE(log.Has("Loading.PlayVideoClip"));
    Await(loading->ReadyShowEntryAni(0));
    loading->ShowEntryAni(0);
    EXPECT_FALSE(loading->GetComponent<PlayVideo>()->isLoop);
    // Clip 0 runs once, and its end starts clip 1, which loops.
    StepUntilLogged("Loading.PlayVideoClip 1");
    EXPECT_TRUE(loading->GetComponent<PlayVideo>()->isLoop && loading->rawImage->GetTexture());
}

TEST_F(Services, TheSymbolObjectIsLoadedOnce) {
    const CompletionSource<bool> first, second;
    // Both loads run at once. Both complete, but only one of them reports true.
    Await(WhenAll({Bootstrap::LoadSymbolText(first), Bootstrap::LoadSymbolText(second)}));
    EXPECT_NE(first.GetTask().Result(), second.GetTask().Result());
    EXPECT_TRUE(FindObject("SymbolTextInit")->IsKeptAcrossScenes());
}

}  // namespace

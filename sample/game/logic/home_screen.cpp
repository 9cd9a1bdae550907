/*
 * Fills the home screen from the tables as it starts. Each part is looked up by name through the
 * proxy on the same object, so the names used here have to match that proxy's parameters. The
 * tables have to be loaded earlier, because they are read here as they stand. The fixed texts come
 * first, then one button per scene row, and last the greeter, which goes on by itself after Start
 * returns.
 */
#include <algorithm>

#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/visuals/text.h"
#include "framework/startup/bindings/proxy.h"
#include "framework/startup/boot/asset_package_helper.h"
#include "framework/startup/modules/global_script.h"
#include "logic/game.h"
#include "logic/greeter.h"
#include "tables/tables.h"

using namespace Engine;
using namespace Framework;

namespace Sample {

/// The script of the home screen's proxy, whose parameters name the parts of the screen.
class HomeScreen : public Component {
    template <class T>
    Ref<T> Part(std::string_view name) const {
        const auto& items = GetComponent<Proxy>()->parameterItems;
        const auto item = std::ranges::find(items, name, &ProxyParameterItem::name);
        // A name that is not among the parameters ends here with an error that quotes it, before
        // the iterator is used.
        if (item == items.end()) throw KeyNotFoundError(Format("The home screen has no '{0}'", name));
        return item->parameter.GetObjectValue().As<Ref<SceneObject>>()->GetComponent<T>();
    }

    void Start() override {
        const Tables::Hero& hero = Tables::Get().hero;
        Part<Text>("name")->SetText(hero.name);
        Part<Text>("power")->SetText(Format("<symbol=star> 战力 Power <color=#F2B84B>{0}</color>", hero.power));
        Part<Text>("version")->SetText("内容版本 Content " + AssetPackageHelper::GetMainPackageVersion());
        Part<Button>("restart")->onClick.Subscribe([] { Game::Current()->Restart(); });
        for (const Tables::Scene& scene : Tables::Get().scenes) Offer(scene);
        Owner().AddComponent<Greeter>()->Greet(hero.name, Part<Text>("tcp"), Part<Text>("websocket")).Forget();
    }

    void Offer(const Tables::Scene& scene) {
        const Ref<Button> sample = Part<Button>("scene");
        const Ref<Button> button = Instantiate(sample, sample->GetTransform().Parent());
        button->Owner().SetName(scene.name);
        // The copy is activated by itself, so the sample button can stay inactive.
        button->Owner().SetActive(true);
        button->GetComponentInChildren<Text>()->SetText(scene.title);
        // The handler owns a copy of the name, so a later tap does not depend on the table row.
        button->onClick.Subscribe([name = scene.name] {
            GlobalScript::playMusic("tap");
            Game::Current()->ShowScene(name).Forget();
        });
    }
};

KAVEL_REGISTER(HomeScreen)

}  // namespace Sample

#pragma once

#include "engine/base/application.h"
#include "engine/scene/search.h"
#include "support/boot/deployment.h"
#include "support/gui.h"
#include "support/near.h"
#include "support/world.h"

/// Boots the sample into a panel's scene. No error may be logged that the test does not take with `log.Clear()`.
class PanelScene : public Testing::World {
protected:
    ~PanelScene() override { EXPECT_THAT(log.Errors(), testing::IsEmpty()); }

    /// Gives the panel once it has started. It does not play by itself.
    template <class Panel>
    Engine::Ref<Panel> Open(const std::string& scene) {
        Engine::Application::Host().requestedScene = scene;
        Testing::Deployment::StartClient();
        StepUntil([] { return !Engine::FindComponents<Panel>().empty(); });
        const Engine::Ref<Panel> panel = Engine::FindComponents<Panel>().front();
        Engine::DestroyImmediate(
            panel->Owner().GetComponent(*Engine::Types::Find("PlayOnOpen", typeid(Engine::Component))));
        StepUntil([&] { return log.Has("Sample: showing " + scene); });
        Step(2);
        return panel;
    }

    /// An active object's rectangle.
    static Engine::RectTransform& RectOf(std::string_view name) {
        return *Engine::FindObject(name)->GetRectTransform();
    }

    /// The active objects whose names start so, in hierarchy order.
    static std::vector<Engine::Ref<Engine::RectTransform>> All(std::string_view prefix) {
        auto found = Engine::FindComponents<Engine::RectTransform>();
        std::erase_if(found, [&](const auto& rect) { return !rect->Name().starts_with(prefix); });
        return found;
    }

    static bool Shows(std::string_view text) { return std::ranges::count(Testing::GuiTexts(), text) != 0; }

    Testing::Deployment deployment{data};
};

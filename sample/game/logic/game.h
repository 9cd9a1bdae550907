#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace Sample {

/// The game from the entry call to a restart. All that it shows lies below its object.
class Game : public Engine::Component {
public:
    static void Startup();
    static Engine::Ref<Game> Current();

    /// Each replaces what is shown. A scene is a template that brings its own cameras, canvases and logic.
    Engine::Task<> ShowHome();
    Engine::Task<> ShowScene(std::string name);
    void Restart();

private:
    void Update() override;

    Engine::Task<> Run();
    Engine::Task<Engine::Ref<Engine::SceneObject>> Show(std::string path);

    Engine::Ref<Engine::SceneObject> shown_;
};

}  // namespace Sample

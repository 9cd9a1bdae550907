#pragma once

#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/base/fields.h"

/// The configuration tables, read from the package "db".
namespace Tables {

struct Hero {
    std::string name;
    int power = 0;

    KAVEL_FIELDS(Hero, name, power)
};

/// What the home screen offers. Its template is Prefabs/Scenes/<name>.prefab of the main package.
struct Scene {
    std::string name;
    std::string title;

    KAVEL_FIELDS(Scene, name, title)
};

struct Database {
    Hero hero;
    std::vector<Scene> scenes;

    KAVEL_FIELDS(Database, hero, scenes)
};

Engine::Task<> Load();
const Database& Get();

}  // namespace Tables

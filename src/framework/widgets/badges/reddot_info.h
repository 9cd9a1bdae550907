#pragma once

#include <string>

#include "engine/scene/component.h"

enum class ShowType { E_NORMAL, E_NUMBER, E_EXCLAMATION };
KAVEL_ENUM(ShowType, E_NORMAL, E_NUMBER, E_EXCLAMATION)

/// Says which badge a UI object shows, and how. Game logic reads it and subscribes.
class ReddotInfo : public Engine::Component {
public:
    ShowType showType = ShowType::E_NORMAL;
    int id = -1;
    std::string key;
    std::string tag;

    KAVEL_FIELDS(ReddotInfo, showType, id, key, tag)
};

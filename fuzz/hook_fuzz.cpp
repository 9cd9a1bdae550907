#include "framework/battle/hook/hero_hook_data.h"
#include "fuzz.h"

/// Reads each hero of a hook file.
void Fuzz(std::string_view input) {
    const Engine::Json heroes = Engine::Json::Parse(input);
    for (const Engine::Json& hero : heroes.Items()) Kavel::KavelHeroResourceHook::HeroHookData::Deserialize(hero);
}

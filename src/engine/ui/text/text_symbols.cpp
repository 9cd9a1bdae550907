/*
 * Resolves symbol names against the tables that are enabled at the moment. Enabling and disabling
 * edit one shared list, which Find searches from the front, and then raise Changed so that
 * listeners can look names up again.
 */
#include "engine/ui/text/text_symbols.h"

#include "engine/base/immortal.h"

namespace Engine {
namespace {

struct Tables {
    std::vector<const TextSymbols*> newestFirst;
    Event<> changed;
};

}  // namespace

KAVEL_REGISTER(TextSymbols)

Event<>& TextSymbols::Changed() { return Immortal<Tables>().changed; }

void TextSymbols::Add(std::string name, std::shared_ptr<Sprite> sprite) {
    symbols_[std::move(name)] = std::move(sprite);
    // Find doesn't see a disabled table, so nothing changes until OnEnable.
    if (IsActiveAndEnabled()) Changed().Raise();
}

std::optional<StyledCharacter> TextSymbols::Find(std::string_view name) {
    for (const TextSymbols* table : Immortal<Tables>().newestFirst) {
        const auto found = table->symbols_.find(name);
        // An entry without a usable sprite lets an older table answer, and the height test keeps
        // the aspect from dividing by zero.
        if (found == table->symbols_.end() || !found->second || found->second->rect.height <= 0) continue;
        const Rect& rect = found->second->rect;
        return StyledCharacter{StyledCharacter::kSymbol, std::nullopt, found->second, rect.width / rect.height};
    }
    return std::nullopt;
}

void TextSymbols::OnEnable() {
    auto& tables = Immortal<Tables>().newestFirst;
    tables.insert(tables.begin(), this);
    Changed().Raise();
}

void TextSymbols::OnDisable() {
    std::erase(Immortal<Tables>().newestFirst, this);
    Changed().Raise();
}

}  // namespace Engine

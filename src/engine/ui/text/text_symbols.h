#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/text/rich_text.h"

namespace Engine {

/// While it is enabled, `<symbol=name>` in any rich text shows the sprite of that name, as high as the font's size. Of
/// two tables with one name, the one enabled later counts.
class TextSymbols : public Component {
public:
    KAVEL_FIELDS(TextSymbols, symbols_)

    void Add(std::string name, std::shared_ptr<Sprite> sprite);

    static std::optional<StyledCharacter> Find(std::string_view name);
    /// Raised when a name may have got another meaning.
    static Event<>& Changed();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> symbols_;
};

}  // namespace Engine

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/ui/canvas/graphic.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text/text_layout.h"

namespace Engine {

/// A text in the application's font; see `ParseRichText` for its tags.
///
/// The mesh has four vertices for each visible character, in the order upper left, upper right, lower right, lower
/// left. Those of a blank, a line break or a symbol all lie on one point.
class Text : public Graphic, public LayoutSource {
public:
    KAVEL_FIELDS(Text, text_, fontSize_, lineSpacing_, alignment_, richText_, wrap_, truncate_)

    const std::string& GetText() const { return text_; }
    int FontSize() const { return fontSize_; }
    /// In multiples of the font's line height.
    float LineSpacing() const { return lineSpacing_; }
    bool RichText() const { return richText_; }
    void SetText(std::string text) { Set(text_, std::move(text)); }
    void SetFontSize(int size) { Set(fontSize_, size); }
    void SetAlignment(Alignment alignment) { Set(alignment_, alignment); }
    void SetRichText(bool value) { Set(richText_, value); }
    /// Whether lines that don't fit into the rectangle are left out.
    void SetTruncate(bool value) { Set(truncate_, value); }

    /// The lines and characters in the rectangle as it is now.
    const TextLayout& GetLayout();
    /// Without wrapping.
    float PreferredWidth();
    /// At the width that it has.
    float PreferredHeight() { return GetLayout().size.y; }

    LayoutSize Measure(Axis axis) override;
    std::shared_ptr<Texture> MainTexture() const override { return page_; }

protected:
    void PopulateMesh(Mesh& mesh) override;
    void OnFieldsChanged() override { Invalidate(); }

private:
    template <class T>
    void Set(T& field, T value) {
        if (Assign(field, std::move(value))) Invalidate();
    }

    void Invalidate();
    const std::vector<StyledCharacter>& Characters();
    TextFormat FormatIn(const Rect& area) const;
    void AddSymbol(const StyledCharacter& character, Vector2 origin);

    std::string text_;
    int fontSize_ = 24;
    float lineSpacing_ = 1;
    Alignment alignment_ = Alignment::TopLeft;
    bool richText_ = true;
    bool wrap_ = true;
    bool truncate_ = false;

    bool parsed_ = false;
    std::vector<StyledCharacter> characters_;
    std::optional<Rect> laidOutIn_;
    TextLayout layout_;
    std::optional<float> preferredWidth_;
    std::shared_ptr<Texture> page_;
    ScopedSubscription symbolsChanged_;
};

}  // namespace Engine

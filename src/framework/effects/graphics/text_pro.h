#pragma once

#include "engine/ui/visuals/text.h"

/// A text that can run downwards: each line becomes a column, the first at the right. The character that ends a line
/// stays where it was, so break the columns with line feeds.
class TextPro : public Engine::Text {
public:
    bool m_Virtical = false;  ///< Call `MarkVerticesDirty` after a change.

    KAVEL_FIELDS(TextPro, m_Virtical)

protected:
    void PopulateMesh(Engine::Mesh& mesh) override;
};

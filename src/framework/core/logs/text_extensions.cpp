#include "framework/core/logs/text_extensions.h"

#include "engine/base/errors.h"
#include "engine/base/text.h"

using namespace Engine;

namespace Framework {

std::string StringExtension::Quote(std::string_view self, std::string_view left, std::string_view right) {
    return std::string(left).append(self).append(right);
}

std::string StringExtension::UpperFirstChar(std::string_view self) {
    return self.empty() ? std::string() : ToUpper(self.substr(0, 1)).append(self.substr(1));
}

std::string StringExtension::LowerFirstChar(std::string_view self) {
    return self.empty() ? std::string() : ToLower(self.substr(0, 1)).append(self.substr(1));
}

int StringExtension::QuoteEndIndex(std::string_view s, std::string_view left, std::string_view right, int pos) {
    if (pos < 0) throw IndexError("The position is negative");
    if (left.empty() || right.empty()) return -1;
    const std::u32string text = DecodeUtf8(s);
    const std::u32string opening = DecodeUtf8(left);
    const std::u32string closing = DecodeUtf8(right);
    int depth = 0;
    for (std::size_t at = pos; at < text.size();) {
        const auto rest = std::u32string_view(text).substr(at);
        if (rest.starts_with(opening)) {
            at += opening.size();
            ++depth;
        } else if (rest.starts_with(closing)) {
            if (depth-- == 0) return static_cast<int>(at);
            at += closing.size();
        } else {
            ++at;
        }
    }
    return -1;
}

std::string ColorExtension::ToHtmlStringRGB(Color color) {
    const Color32 bytes = Color32::From(color);
    return Format("{0:X2}{1:X2}{2:X2}", bytes.r, bytes.g, bytes.b);
}

}  // namespace Framework

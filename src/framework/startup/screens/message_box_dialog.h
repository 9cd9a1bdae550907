#pragma once

#include <optional>
#include <string>

#include "engine/ui/controls/button.h"
#include "engine/ui/visuals/text.h"

namespace Framework::utils {

/// The message box of the boot screens. Any of its buttons hides it; it never destroys itself. Main thread only.
class MessageBoxDialog : public Engine::Component {
public:
    enum class EMessageType { Confirm, Cancel, ConfirmCancel };

    // Each button is optional.
    Engine::Ref<Engine::Button> CancelButton, ConfirmButton, CloseButton;
    Engine::Ref<Engine::Text> MessageText, ConfirmText, CancelText, TitleText;

    KAVEL_FIELDS(MessageBoxDialog, CancelButton, ConfirmButton, CloseButton, MessageText, ConfirmText, CancelText,
                 TitleText)

    Engine::Event<> OnCloseEvent;  ///< Raised by the cancel button.
    Engine::Event<> OnConfirmEvent;

    /// Hides the button that the style does not have. No style shows one again.
    void SetStyle(EMessageType type);
    /// Shows the text in the confirm style, and ends when the box is closed or shows another.
    Engine::Task<> Tip(const std::string& tip);

private:
    void OnCreate() override;
    void Close();

    std::optional<Engine::CompletionSource<>> pending_;
};

}  // namespace Framework::utils

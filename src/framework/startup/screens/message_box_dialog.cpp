/*
 * Shows a text box and turns its closing into the end of a task. `Tip` keeps a completion source
 * in `pending_`, and a click on any of the three buttons leads to `Close`, which hides the box and
 * completes that source. The cancel and confirm buttons raise their event first, so its handlers
 * run before the waiter is told.
 */
#include "framework/startup/screens/message_box_dialog.h"

#include "engine/scene/scene_object.h"
#include "framework/startup/platform/runtime_info.h"

using namespace Engine;

namespace Framework::utils {

KAVEL_REGISTER(MessageBoxDialog)

void MessageBoxDialog::OnCreate() {
    const auto listen = [this](Ref<Button> button, const Event<>* event) {
        if (!button) return;
        button->onClick.Subscribe(*this, [this, event] {
            if (event != nullptr) event->Raise();
            Close();
        });
    };
    listen(CancelButton, &OnCloseEvent);
    listen(ConfirmButton, &OnConfirmEvent);
    listen(CloseButton, nullptr);
}

void MessageBoxDialog::Close() {
    Owner().SetActive(false);  // First, as the waiter may show the box again at once.
    // Emptied before the waiter is told, so that a source it stores here at once is not lost.
    if (const auto closed = std::exchange(pending_, std::nullopt)) closed->SetResult();
}

void MessageBoxDialog::SetStyle(EMessageType type) {
    if (type == EMessageType::Confirm && CancelButton) CancelButton->Owner().SetActive(false);
    if (type == EMessageType::Cancel && ConfirmButton) ConfirmButton->Owner().SetActive(false);
}

Task<> MessageBoxDialog::Tip(const std::string& tip) {
    SetStyle(EMessageType::Confirm);
    Owner().SetActive(true);
    MessageText->SetText(tip);
    for (const auto& [label, textId] :
         {std::pair{TitleText, "common_code_214"}, {ConfirmText, "common_code_215"}, {CancelText, "common_code_216"}}) {
        if (label) label->SetText(RuntimeInfo::GetLanguageByLandId(textId));
    }
    const CompletionSource<> closed;
    // The new source is in place before the earlier waiter is told, for the same reason.
    if (const auto earlier = std::exchange(pending_, closed)) earlier->SetResult();
    return closed.GetTask();
}

}  // namespace Framework::utils

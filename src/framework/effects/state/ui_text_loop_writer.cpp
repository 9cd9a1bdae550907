#include "framework/effects/state/ui_text_loop_writer.h"

using namespace Engine;

KAVEL_REGISTER(UITextLoopWriter)

void UITextLoopWriter::Start() {
    if (!text) text = GetComponent<Text>();
    RefreshText();
}

void UITextLoopWriter::Play() {
    _index = min;
    _time = duration;
    _lastTime = Time::Now(Clock::Real);
    RefreshText();
}

void UITextLoopWriter::Update() {
    const double now = Time::Now(Clock::Real), realStep = now - std::exchange(_lastTime, now);
    if (!text || !(duration > 0)) return;
    _time -= ignoreTimeScale ? static_cast<float>(realStep) : Time::Delta();
    if (_time < 0) {
        _index = _index >= min && _index < max ? _index + 1 : min;
        _time = duration;
    }
    RefreshText();
}

void UITextLoopWriter::RefreshText() {
    if (!text) return;
    _stringBuilder = startText;
    for (int i = 0; i < _index; ++i) _stringBuilder += endText;
    if (_stringBuilder != text->GetText()) text->SetText(_stringBuilder);
}

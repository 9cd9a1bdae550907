/*
 * Shows a growing prefix of the decoded words, its length worked out afresh from the elapsed time
 * in each `Update`. `Start` takes the words before it blanks the label, as the label is their only
 * source. When the time runs past the last character, `Finish` restores the full text and calls
 * back.
 */
#include "framework/flowcharts/guide/typewriter_effect.h"

#include <algorithm>

#include "engine/async/time.h"
#include "engine/base/console.h"
#include "engine/base/text.h"

using namespace Engine;

KAVEL_REGISTER(TypewriterEffect)

void TypewriterEffect::OnStart() {
    ReloadText();
    isActive_ = true;
}

void TypewriterEffect::ReloadText() {
    mText_ = GetComponent<Text>();
    words_ = DecodeUtf8(mText_->GetText());
}

void TypewriterEffect::Stop() {
    timer_ = 0;
    pause_ = isActive_ = false;
    if (mText_) mText_->SetText(EncodeUtf8(words_));
}

void TypewriterEffect::Start() {
    OnStart();
    mText_->SetText("");
    timer_ = 0;
    CharsPerSecond = std::max(CharsPerSecond, 1);
}

void TypewriterEffect::Update() {
    if (pause_ || !isActive_) return;
    // At 10 characters a second, 0.35 seconds give 3.
    const auto count = static_cast<std::size_t>(timer_ * std::max(CharsPerSecond, 0));
    // A count equal to the size is still drawn, so the end comes one character's time after the
    // last one appears.
    if (count > words_.size()) return Finish();
    mText_->SetText(EncodeUtf8(std::u32string_view(words_).substr(0, count)));
    timer_ += Time::Delta();
}

void TypewriterEffect::Finish() {
    // Stops first, so that the callback may start the typing again.
    Stop();
    try {
        if (const auto finished = FinishEvent) finished();  // A copy, as it may replace itself.
    } catch (const std::exception& error) {
        Console::Error(error.what());
    }
}

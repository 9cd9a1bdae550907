/*
 * Types a line by showing ever longer prefixes of its source, tags included, while counting only
 * the visible characters. `WordByWord` merely marks the line as due; the next `Update` calls
 * `Restart`, which splits it into visible text and source positions, and `TypeNext` then advances
 * through these. A line ends through `Update` or through `Finish`, and both clear `mActive_`
 * before they raise `onFinished`, so that a listener can begin another line.
 */
#include "framework/flowcharts/guide/typewriter_effect_for_rich.h"

#include <algorithm>
#include <optional>

#include "engine/async/time.h"
#include "engine/base/text.h"

using namespace Engine;

namespace {

/// "<...>", then text without a "<", then "</...>". Each end lies just past its part.
struct TagPair {
    std::size_t innerBegin;
    std::size_t innerEnd;
    std::size_t end;
};

// For "<b>hi</b>" at 0 this gives 3, 5 and 9. A failed search yields npos, and a search from npos
// fails too, so checking the last one covers all three.
std::optional<TagPair> TagPairAt(std::u32string_view text, std::size_t index) {
    if (text[index] != U'<') return std::nullopt;
    const std::size_t opened = text.find(U'>', index);
    const std::size_t closing = text.find(U'<', opened);
    const std::size_t closed = text.find(U'>', closing);
    if (closed == text.npos || text[closing + 1] != U'/') return std::nullopt;
    return TagPair{opened + 1, closing, closed + 1};
}

}  // namespace

KAVEL_REGISTER(TypewriterEffectForRich)

void TypewriterEffectForRich::OnCreate() {
    mLabel_ = GetComponent<Text>();
    mLabel_->SetText("");
    // Both ways of ending a line raise this event, so the flag and the callback need no code of
    // their own there.
    onFinished.Subscribe([this] {
        isComplete_ = true;
        if (const auto finished = FinishEvent) finished();  // A copy, as it may replace itself.
    });
}

void TypewriterEffectForRich::WordByWord(std::string content) {
    // Must come before `val` changes, because ending the old line may still show `val`.
    QuickShow();
    val = std::move(content);
    isComplete_ = false;
    if (mLabel_) mLabel_->SetText("");
    mReset_ = mActive_ = true;
}

void TypewriterEffectForRich::QuickShow() {
    // The line itself is left as it is and goes on typing.
    if (doFadeTweener.IsActive()) return doFadeTweener.Kill(true);
    // Lets `Finish` show a line that was still waiting for its first `Update`.
    mReset_ = false;
    Finish();
}

void TypewriterEffectForRich::Finish() {
    if (!std::exchange(mActive_, false)) return;
    if (!mReset_ && mLabel_) mLabel_->SetText(val);
    onFinished.Raise();
}

void TypewriterEffectForRich::Update() {
    if (!mActive_) return;
    if (std::exchange(mReset_, false)) Restart();
    while (mCurrentOffset_ < mFullText_.size() && Time::HasReached(mNextChar_, Clock::Unscaled)) TypeNext();
    if (mCurrentOffset_ < mFullText_.size()) return;
    mActive_ = false;
    onFinished.Raise();
}

void TypewriterEffectForRich::Restart() {
    mNextChar_ = Time::Now(Clock::Unscaled);
    mCurrentOffset_ = 0;
    mLabel_->SetText("");
    realPosList_.clear();
    source_ = DecodeUtf8(val);
    // Without rich text the positions stay empty, and `TypeNext` takes each index as its own place
    // in the source.
    mFullText_ = mLabel_->RichText() ? ReplaceCharInTag(source_) : source_;
}

void TypewriterEffectForRich::TypeNext() {
    charsPerSecond = std::max(charsPerSecond, 1);
    // Counts from the time the character was due, not from now, so a long frame catches up: at 20
    // a second, 0.1 seconds type two characters.
    mNextChar_ += 1.0 / charsPerSecond + (mFullText_[mCurrentOffset_] == U' ' ? delayOnSpace : 0);
    while (ParseSymbol(mFullText_, mCurrentOffset_)) {
    }
    mCurrentOffset_ = std::min(mCurrentOffset_ + 1, mFullText_.size());  // A tag may have been the last of the line.

    // Cannot wrap below 0, as `Update` calls this only while a character is left, and the offset
    // has just moved to at least 1.
    const std::size_t last = mCurrentOffset_ - 1;
    const cont place = realPosList_.empty() ? cont{last, false} : realPosList_[last];
    // In "a<color=#f00>bc</color>" the "b" stands at 13, so the prefix brings its opening tag
    // along and the added "</color>" closes it.
    mLabel_->SetText(EncodeUtf8(std::u32string_view(source_).substr(0, place.realIdx + 1)) +
                     (place.bCont ? "</color>" : ""));
}

std::u32string TypewriterEffectForRich::ReplaceCharInTag(std::u32string_view text) {
    std::u32string visible;
    // Adds to both lists at once, which keeps `realPosList_[i]` the source place of `visible[i]`.
    const auto keep = [&](std::size_t index, bool inside) {
        visible += text[index];
        realPosList_.push_back({index, inside});
    };
    for (std::size_t index = 0; index < text.size();) {
        if (const auto pair = TagPairAt(text, index)) {
            for (std::size_t inner = pair->innerBegin; inner < pair->innerEnd; ++inner) keep(inner, true);
            index = pair->end;
        } else {
            keep(index++, false);
        }
    }
    return visible;
}

bool TypewriterEffectForRich::ParseSymbol(std::u32string_view text, std::size_t& index) {
    constexpr std::size_t kLength = 17;
    // The limit on the index matters at the end of the text, where `substr` would throw for a
    // start beyond the size.
    const std::u32string_view tag = text.substr(std::min(index, text.size()), kLength);
    if (tag.size() < kLength || !tag.starts_with(U"<color=#") || !tag.ends_with(U'>')) return false;
    index += kLength;
    return true;
}

int TypewriterEffectForRich::HexToDecimal(char32_t character) {
    if (character >= U'0' && character <= U'9') return static_cast<int>(character - U'0');
    if (character >= U'a' && character <= U'f') return static_cast<int>(character - U'a') + 10;
    if (character >= U'A' && character <= U'F') return static_cast<int>(character - U'A') + 10;
    return 15;
}

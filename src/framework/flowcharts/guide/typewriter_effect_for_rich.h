#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/tweens/tween.h"
#include "engine/ui/visuals/text.h"

/// Types a line into the text on its object, in unscaled time, keeping its colour tags whole and closed.
class TypewriterEffectForRich : public Engine::Component {
public:
    std::function<void()> FinishEvent;  ///< Called with `onFinished`.
    std::string val;                    ///< The line, with its tags.
    int charsPerSecond = 20;
    float delayOnSpace = 1;  ///< Further seconds after each space.
    /// Raised once for each line, when it is whole. A listener may begin the next.
    Engine::Event<> onFinished;
    Engine::Tween doFadeTweener;  ///< While it runs, `QuickShow` completes it in place of the line.

    KAVEL_FIELDS(TypewriterEffectForRich, val, charsPerSecond, delayOnSpace)

    /// Ends the line that is under way, and begins this one.
    void WordByWord(std::string content);
    /// Shows the whole line now.
    void QuickShow();
    /// The same, except that a line whose typing has yet to begin is not shown.
    void Finish();

    bool isActive() const { return mActive_; }
    bool isComplete() const { return isComplete_; }

    /// Steps over a tag like "<color=#RRGGBBAA>", if there is one at `index`.
    static bool ParseSymbol(std::u32string_view text, std::size_t& index);
    /// 15 for what is no hexadecimal digit.
    static int HexToDecimal(char32_t character);

private:
    /// Where a visible character stands in the line.
    struct cont {
        std::size_t realIdx;
        bool bCont;  ///< Inside a pair of tags.
    };

    void OnCreate() override;
    void Update() override;

    void Restart();
    void TypeNext();
    /// The line without its pairs of tags. Fills `realPosList_`.
    std::u32string ReplaceCharInTag(std::u32string_view text);

    Engine::Ref<Engine::Text> mLabel_;
    std::u32string source_;  ///< `val`, as it was when the typing began.
    std::u32string mFullText_;
    std::vector<cont> realPosList_;  ///< For each character of `mFullText_`; empty without rich text.
    std::size_t mCurrentOffset_ = 0;
    double mNextChar_ = 0;
    bool mReset_ = false;
    bool mActive_ = false;
    bool isComplete_ = true;
};

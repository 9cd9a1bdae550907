#pragma once

#include <functional>
#include <string>

#include "engine/ui/visuals/text.h"

/// Types out what the text on its object holds when it starts, in game time. Tags are typed like any other characters.
class TypewriterEffect : public Engine::Component {
public:
    std::function<void()> FinishEvent;  ///< Called when the typing ends by itself. Its failure is logged.
    int CharsPerSecond = 0;             ///< At least 1 from the start on.

    KAVEL_FIELDS(TypewriterEffect, CharsPerSecond)

    bool Pause() const { return pause_; }
    void SetPause(bool pause) { pause_ = pause; }

    /// Types what the text holds now.
    void OnStart();
    /// Takes what the text holds now as the words to type.
    void ReloadText();
    /// Shows all of the words, without `FinishEvent`.
    void Stop();

private:
    void Start() override;
    void Update() override;
    void Finish();

    bool pause_ = false;
    bool isActive_ = false;
    double timer_ = 0;
    std::u32string words_;
    Engine::Ref<Engine::Text> mText_;
};

#pragma once

#include <string>

#include "engine/ui/visuals/text.h"

/// Writes "Loading", "Loading.", "Loading..": `startText`, then `endText` from `min` to `max` times, over and over.
/// Main thread only.
class UITextLoopWriter : public Engine::Component {
public:
    float duration = 1;  ///< Of one step. When it is not positive the text stands still.
    int min = 0;
    int max = 3;
    Engine::Ref<Engine::Text> text;  ///< Left empty, it becomes the one on this object.
    std::string startText;
    std::string endText = ".";
    bool ignoreTimeScale = false;

    KAVEL_FIELDS(UITextLoopWriter, duration, min, max, text, startText, endText, ignoreTimeScale)

    /// Starts over, as it does whenever it is enabled.
    void Play();

private:
    void OnEnable() override { Play(); }
    void Start() override;
    void Update() override;
    void RefreshText();

    int _index = 0;
    float _time = 0;
    double _lastTime = 0;
    std::string _stringBuilder;
};

/*
 * Holds the settings of one tutorial step, as plain data for an adapter to read. The only logic is
 * `CurrentFieldName`, which maps a stored field name to the member that takes its value. The enums
 * are nested in the class and registered by name after it.
 */
#pragma once

#include "engine/graphics/sprite.h"
#include "framework/flowcharts/runtime/node.h"

namespace Flowcharts {

/// A step of the tutorial.
class GuideUI : public InGameNode {
public:
    // The spellings here are repeated in `KAVEL_ENUM` below, so renaming an enumerator means
    // changing both.
    enum class EStyle { GAINE, HEAD, CIRCLE_HEAD };
    enum class EMaskStyle { RECTANGLE, CIRCLE };
    enum class EHighlightStyle { RECTANGLE, CIRCLE };
    enum class EAnimInStyle { MIDLE_FADE_IN, MIDLE };
    enum class EAnimOutStyle { MIDLE_FADE_OUT, MIDLE };

    EStyle eStyle = EStyle::GAINE;
    Engine::Vector2 uiPosition{-9999, -9999};
    std::string syncType = "1";
    bool useContentLangId = false;
    std::string content;
    // Held beside `content`, not in place of it: both keep their values whichever way
    // `useContentLangId` is set.
    std::string contentLangId;
    std::string uiType;
    std::string uiGroup;
    std::string guideClickTarget;
    std::string correctClickTarget;
    std::string correctIndex;
    int scrollIndex = -1;
    std::string cellClickTarget;
    bool isGlobleClick = false;
    bool isStayInMiddle = false;
    float StayInMiddleTime = 0;
    // Empty until a sprite is assigned, so a reader has to allow for null.
    std::shared_ptr<Engine::Sprite> avatar;
    bool showMask = false;
    EMaskStyle eMaskStyle = EMaskStyle::RECTANGLE;
    bool showHighlightEffect = false;
    EHighlightStyle eHighlightStyle = EHighlightStyle::RECTANGLE;
    // Starts at the second enumerator, as does `eAnimOutStyle`; a zero value would mean the fading
    // style instead.
    EAnimInStyle eAnimInStyle = EAnimInStyle::MIDLE;
    EAnimOutStyle eAnimOutStyle = EAnimOutStyle::MIDLE;
    bool hideTipsDialog = false;
    bool hideFinger = false;
    bool justDialogMode = false;
    bool clickToContinue = false;
    bool isShowMaskBg = false;
    bool disableTouch = false;
    std::string para;

    KAVEL_FIELDS(GuideUI, eStyle, uiPosition, syncType, useContentLangId, content, contentLangId, uiType, uiGroup,
                 guideClickTarget, correctClickTarget, correctIndex, scrollIndex, cellClickTarget, isGlobleClick,
                 isStayInMiddle, StayInMiddleTime, avatar, showMask, eMaskStyle, showHighlightEffect, eHighlightStyle,
                 eAnimInStyle, eAnimOutStyle, hideTipsDialog, hideFinger, justDialogMode, clickToContinue, isShowMaskBg,
                 disableTouch, para)

    std::string_view CurrentFieldName(std::string_view stored) const override {
        // A value stored as "position" goes to `uiPosition`; any other name passes through
        // unchanged. Without this, such a value would find no field of its name.
        return stored == "position" ? "uiPosition" : stored;
    }
};

// Stands after the class because a nested enum can be named from outside only once the class is
// complete.
KAVEL_ENUM(GuideUI::EStyle, GAINE, HEAD, CIRCLE_HEAD)
KAVEL_ENUM(GuideUI::EMaskStyle, RECTANGLE, CIRCLE)
KAVEL_ENUM(GuideUI::EHighlightStyle, RECTANGLE, CIRCLE)
KAVEL_ENUM(GuideUI::EAnimInStyle, MIDLE_FADE_IN, MIDLE)
KAVEL_ENUM(GuideUI::EAnimOutStyle, MIDLE_FADE_OUT, MIDLE)

}  // namespace Flowcharts

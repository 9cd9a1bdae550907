/*
 * Holds one line of dialogue with its look, its sound and its possible answers, together with the
 * results that an adapter writes back. `select` leaves through `GetValue` as data, while
 * `overFlag` decides which successors run, so both must be set before the node's outputs are used.
 * `GetActionName` is apart from that flow: it rebuilds `ActionNameList` from the background
 * template, and `GetActionNameList` only hands out what the last rebuild, or the stored data, left
 * there.
 */
#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/template.h"
#include "framework/flowcharts/runtime/node.h"

namespace Flowcharts {

/// A line of story dialogue. Its adapter puts the chosen answer in `select`, which the port of that name offers, and
/// sets `overFlag` to 1 when the player skips, which follows "ExecutesForOver".
class PlotUI : public InGameNode {
public:
    // The values follow from the order, so an entry put in the middle shifts those after it:
    // `VOICEOVER` is 6, and would become 7.
    enum class EStyle {
        SELF_NONE_GAINE,
        SELF_GAINE,
        OTHER_NONE_GAINE,
        OTHER_GAINE,
        OTHER_SILHOUETTE,
        OTHER_LEFT_TOP,
        VOICEOVER,
        FULL_SCREEN_VOICEOVER,
        FULL_SCREEN_CHAPTER
    };
    enum class EMainRole { SMILE, ANGER, SURPRISE, HELPLESS };
    // Has `LEFT_TO_MIDLE` in front, which `EBoxAnimInStyle` lacks, so `MIDLE` is 2 here and 1
    // there. Convert by name, not by number.
    enum class EAnimInStyle { LEFT_TO_MIDLE, MIDLE_FADE_IN, MIDLE };
    enum class EAnimOutStyle { TO_LEFT_FADE_OUT, MIDLE_FADE_OUT, MIDLE };
    enum class EBoxAnimInStyle { MIDLE_FADE_IN, MIDLE };
    enum class EBoxAnimOutStyle { MIDLE_FADE_OUT, MIDLE };

    bool IsAutoPlay = false;
    float select = 0;
    // Compared with exactly 1, so 0, 0.5 and 2 all take the ordinary way out.
    float overFlag = 0;
    // Bears the same name as its port, which the constructor adds.
    ExecuteLink ExecutesForOver;
    EStyle eStyle = EStyle::SELF_NONE_GAINE;
    bool useTitleLangId = false;
    std::string title;
    std::string titleLangId;
    bool useContentLangId = false;
    std::string content;
    std::string contentLangId;
    std::string audio;
    bool useSpine = false;
    std::shared_ptr<Engine::Template> spineGaine;
    std::shared_ptr<Engine::Sprite> spriteGaine;
    EMainRole mainRole = EMainRole::SMILE;
    bool enableSkip = true;
    // Not checked against `select` here, so nothing in this class keeps the answer within the
    // list.
    std::vector<std::string> selectList;
    int friendShipId = 0;
    int chapter = 0;
    bool isKeepLastBg = false;
    bool isRemoveSpine = false;
    // The source of `ActionNameList`. Assigning another template does not refresh the list;
    // `GetActionName` has to be called again.
    std::shared_ptr<Engine::Template> backGroundSpine;
    // A setting of its own: `GetActionName` neither reads nor changes it, and the skeleton may
    // have no animation called "idle".
    std::string actionName = "idle";
    std::shared_ptr<Engine::Sprite> backGroundPersonSprite;
    EAnimInStyle eAnimInStyle = EAnimInStyle::LEFT_TO_MIDLE;
    EAnimOutStyle eAnimOutStyle = EAnimOutStyle::TO_LEFT_FADE_OUT;
    Engine::Vector2 personPos{0, 0};
    // Starts at 1 in both directions, as a scale of 0 would leave nothing to see.
    Engine::Vector2 personScale{1, 1};
    std::shared_ptr<Engine::Template> contentObjectBg;
    std::shared_ptr<Engine::Template> contentObjectEffect;
    std::shared_ptr<Engine::Sprite> spriteBackground;
    bool isEndClose = false;
    int autoTime = 5;
    EBoxAnimInStyle boxInStyle = EBoxAnimInStyle::MIDLE;
    EBoxAnimOutStyle boxOutStyle = EBoxAnimOutStyle::MIDLE;
    std::shared_ptr<Engine::Sprite> chapterIcon;
    std::string param;
    // Derived from the skeleton, yet named in `KAVEL_FIELDS` like the settings.
    std::vector<std::string> ActionNameList;

    KAVEL_FIELDS(PlotUI, IsAutoPlay, select, overFlag, ExecutesForOver, eStyle, useTitleLangId, title, titleLangId,
                 useContentLangId, content, contentLangId, audio, useSpine, spineGaine, spriteGaine, mainRole,
                 enableSkip, selectList, friendShipId, chapter, isKeepLastBg, isRemoveSpine, backGroundSpine,
                 actionName, backGroundPersonSprite, eAnimInStyle, eAnimOutStyle, personPos, personScale,
                 contentObjectBg, contentObjectEffect, spriteBackground, isEndClose, autoTime, boxInStyle, boxOutStyle,
                 chapterIcon, param, ActionNameList)

    PlotUI();

    // Ignores the port, so each one gives the same value. The `std::any` holds a float, and a cast
    // to int would throw.
    std::any GetValue(const Engine::NodePort&) const override { return select; }
    std::vector<Node*> GetOutputExecutedNodes() override;

    /// Fills `ActionNameList` with the animations of `backGroundSpine`'s skeleton, and gives the first or "".
    std::string GetActionName();
    // Refers to the member itself, so the next `GetActionName` changes what the caller sees; copy
    // the list to keep it.
    const std::vector<std::string>& GetActionNameList() const { return ActionNameList; }
};

// Lists the names again in the order of the enum, and a new style has to be added here too.
KAVEL_ENUM(PlotUI::EStyle, SELF_NONE_GAINE, SELF_GAINE, OTHER_NONE_GAINE, OTHER_GAINE, OTHER_SILHOUETTE, OTHER_LEFT_TOP,
           VOICEOVER, FULL_SCREEN_VOICEOVER, FULL_SCREEN_CHAPTER)
KAVEL_ENUM(PlotUI::EMainRole, SMILE, ANGER, SURPRISE, HELPLESS)
KAVEL_ENUM(PlotUI::EAnimInStyle, LEFT_TO_MIDLE, MIDLE_FADE_IN, MIDLE)
KAVEL_ENUM(PlotUI::EAnimOutStyle, TO_LEFT_FADE_OUT, MIDLE_FADE_OUT, MIDLE)
KAVEL_ENUM(PlotUI::EBoxAnimInStyle, MIDLE_FADE_IN, MIDLE)
KAVEL_ENUM(PlotUI::EBoxAnimOutStyle, MIDLE_FADE_OUT, MIDLE)

}  // namespace Flowcharts

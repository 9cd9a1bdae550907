#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/gui/gui_style.h"
#include "framework/startup/console/log_book.h"

/// The on-screen log console of developer builds. It records all the time, and shows nothing until `open` or `isDraw`
/// is set. Main thread only, except for `HandleLog`.
class DebugTool : public Engine::Component {
public:
    using LogEvent = Engine::Event<std::string_view, std::string_view, Engine::LogType>;

    ~DebugTool() override;

    /// Shared by all consoles. Recursive, as drawing may log.
    static std::recursive_mutex lockObject;
    static bool isDraw;  ///< The console shows.
    static bool open;    ///< The "Debug" button shows while the console does not.

    int logRectShowNum = 10;   ///< Rows on a page of the list.
    float scrollSpeed = 0.5f;  ///< Pixels scrolled for each pixel dragged.
    std::shared_ptr<Engine::Texture> btnBG, btnBG2, logBG, logBG2, logBG3, logIcon, logWarnIcon, logErrorIcon;
    /// Errors that begin with one of these are not recorded.
    std::vector<std::string> filterWords{"The text is too long to be drawn"};

    KAVEL_FIELDS(DebugTool, logRectShowNum, scrollSpeed, btnBG, btnBG2, logBG, logBG2, logBG3, logIcon, logWarnIcon,
                 logErrorIcon, filterWords)

    /// Records a message. Any thread.
    void HandleLog(std::string_view logString, std::string_view stackTrace, Engine::LogType type);
    /// Subscribes `HandleLog` in a way that stays safe when the console goes while other threads still log.
    Engine::Subscription ListenTo(LogEvent& messages);

private:
    void Start() override;
    void Update() override;
    void OnGui() override;

    void LayOut();
    void BuildStyles();
    void FollowNewMessage();
    void Drag(Engine::Vector2 position);
    bool IsPointerIn(const Engine::Rect& rect) const;

    void DrawToolBar();
    void DrawList();
    void DrawRow(int index, float width);
    void DrawDetail();
    void Clear();
    void JumpToEnd();
    int RowCount() const { return static_cast<int>(book_.Rows().size()); }
    const std::shared_ptr<Engine::Texture>& IconOf(LogKind kind) const;

    // Under the lock.
    std::shared_ptr<DebugTool*> listener_ = std::make_shared<DebugTool*>(this);
    LogBook book_;
    int logHeight_ = 0;
    Engine::Vector2 logScrollPos_;

    const LogData* nowSelectLogData_ = nullptr;
    Engine::Vector2 logDetailScrollPos_;
    Engine::Vector2 scrollRecordPos_;  // As the input counts: from the bottom left.
    Engine::Vector2 scrollOffset_;
    Engine::Rect openBtnRect_, toolBarRect_, logRect_, logDetailRect_;
    Engine::GuiStyle btnOpenStyle_, btnBGStyle_, btnBG2Style_, logBGStyle_, logBG2Style_, logBG3Style_, logIconStyle_,
        logBtnStyle_, logDetailStyle_;
};

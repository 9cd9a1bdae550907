/*
 * Records log messages from any thread and draws them as a list with a tool bar and a detail pane.
 * Messages come in through the handler that ListenTo subscribes and go by way of HandleLog into
 * the LogBook, whose rows OnGui draws. Update turns the pointer's movement into a scroll offset,
 * which drawing adds to the pane under the pointer. The lock guards the book and the list's
 * position, since logging threads and the main thread both change them.
 */
#include "framework/startup/console/debug_tool.h"

#include <algorithm>

#include "engine/base/application.h"
#include "engine/scene/input.h"
#include "engine/ui/gui/gui.h"

using namespace Engine;

KAVEL_REGISTER(DebugTool)

std::recursive_mutex DebugTool::lockObject;
bool DebugTool::isDraw = false;
bool DebugTool::open = false;

// Waits for a message that is being handled, then empties the shared pointer, so a subscription
// that outlives the console finds null and does nothing.
DebugTool::~DebugTool() {
    const std::scoped_lock lock(lockObject);
    *listener_ = nullptr;
}

Subscription DebugTool::ListenTo(LogEvent& messages) {
    return messages.Subscribe([listener = listener_](std::string_view text, std::string_view trace, LogType type) {
        // Held over both the test and the call, or the console could be destroyed between them.
        // HandleLog takes the lock again, which the recursive mutex allows.
        const std::scoped_lock lock(lockObject);
        if (DebugTool* console = *listener) console->HandleLog(text, trace, type);
    });
}

void DebugTool::HandleLog(std::string_view logString, std::string_view stackTrace, LogType type) {
    const std::scoped_lock lock(lockObject);
    const auto begins = [&](const std::string& word) { return logString.starts_with(word); };
    if (type == LogType::Error && std::ranges::any_of(filterWords, begins)) return;
    book_.Record(logString, stackTrace, type);
    FollowNewMessage();
}

void DebugTool::FollowNewMessage() {
    const int rows = RowCount();
    if (rows < logRectShowNum || logHeight_ == 0) return;
    // With 10 rows to a page, each 72 pixels high, a list of 29 rows is at its end at 1368. When
    // the 30th comes, 1368 / 72 + 1 is 20, not less than 30 - 10, so the list moves on to 1440. At
    // 1296 the result is 19, and the list stays where the user has scrolled it.
    const int firstVisible = Clamp(ToInt(logScrollPos_.y / logHeight_ + 1), 1, rows);
    if (firstVisible >= rows - logRectShowNum) logScrollPos_.y += logHeight_;
}

void DebugTool::Start() {
    const std::scoped_lock lock(lockObject);
    LayOut();
    BuildStyles();
}

void DebugTool::LayOut() {
    const auto pixels = [](int x, int y, int width, int height) {
        return Rect::FromMinMax(Vector2(x, y), Vector2(x + width, y + height));
    };
    // On 1920 by 1080 the tool bar gets 120 pixels, the list 720 and the details the other 240; 10
    // rows to a page are then 72 high. The details take what is left, so rounding leaves no gap at
    // the bottom.
    const Vector2Int screen = Application::Host().screenSize;
    const int toolBarHeight = screen.y / 9;
    const int listHeight = 2 * screen.y / 3;
    openBtnRect_ = pixels(screen.x - 100, screen.y / 2, 100, 80);
    toolBarRect_ = pixels(0, 0, screen.x, toolBarHeight);
    logRect_ = pixels(0, toolBarHeight, screen.x, listHeight);
    logDetailRect_ = pixels(0, toolBarHeight + listHeight, screen.x, screen.y - toolBarHeight - listHeight);
    logRectShowNum = std::max(logRectShowNum, 1);
    logHeight_ = std::max(listHeight / logRectShowNum, 1);
}

void DebugTool::BuildStyles() {
    constexpr int kFontSize = 28;
    btnBGStyle_ = {
        .background = btnBG, .pressedBackground = btnBG2, .fontSize = kFontSize, .centered = true, .padding = 4};
    btnOpenStyle_ = btnBG2Style_ = btnBGStyle_;
    btnBG2Style_.background = btnBG2;
    logBGStyle_ = {.background = logBG};
    logBG2Style_ = {.background = logBG2};
    logBG3Style_ = {.background = logBG3};
    logIconStyle_ = {.contentOffset = {0, 0.1f * logHeight_}};
    logBtnStyle_ = {.fontSize = kFontSize, .padding = std::floor(0.2f * logHeight_)};
    logDetailStyle_ = {.fontSize = kFontSize};
}

void DebugTool::Update() {
    if (!isDraw) {
        scrollOffset_ = {};  // Or a drag that hiding cut short would go on when the console shows again.
    } else if (Application::Host().IsMobile()) {
        if (Input::Touches().size() != 1) return;
        const Touch& touch = Input::Touches().front();
        if (touch.phase == TouchPhase::Began) {
            scrollRecordPos_ = touch.position;
        } else if (touch.phase == TouchPhase::Moved) {
            Drag(touch.position);
        } else {
            scrollOffset_ = {};
        }
    } else if (Input::WasMousePressed()) {
        scrollRecordPos_ = Input::MousePosition();
    } else if (Input::IsMouseHeld()) {
        Drag(Input::MousePosition());
    } else if (Input::WasMouseReleased()) {
        scrollOffset_ = {};
    }
}

void DebugTool::Drag(Vector2 position) {
    // Only the way since the last call counts, as the recorded position moves along. 20 pixels up
    // at a speed of 0.5 give 10; a mouse held still gives 0, and the scrolling stops.
    scrollOffset_ = (position - scrollRecordPos_) * scrollSpeed;
    scrollRecordPos_ = position;
}

bool DebugTool::IsPointerIn(const Rect& rect) const {
    // Input counts y from the bottom, the rectangles from the top. On a screen 1080 high, a
    // pointer at 900 becomes 180, which is inside the list that begins at 120.
    return rect.Contains({scrollRecordPos_.x, Application::Host().screenSize.y - scrollRecordPos_.y});
}

void DebugTool::OnGui() {
    if (!isDraw) {
        if (open && Gui::Button(openBtnRect_, "Debug", btnOpenStyle_)) isDraw = true;
        return;
    }
    const std::scoped_lock lock(lockObject);
    Gui::Box(toolBarRect_, logBG2Style_);
    Gui::Box(logDetailRect_, logBG2Style_);
    DrawToolBar();
    DrawList();
    DrawDetail();
}

void DebugTool::DrawToolBar() {
    constexpr float kButtons = 6;
    // On a narrow screen the buttons shrink, or "Close" would be out of reach.
    const float side = std::min(toolBarRect_.height * 0.8f, toolBarRect_.width / kButtons);
    const float gap = std::min((toolBarRect_.width - kButtons * side) / (kButtons + 1), 8.f);
    // Starts one button to the left of the edge, as the lambda moves on before it draws: with a
    // side of 96 and a gap of 8, the first button lands at 8.
    Rect place{-side, (toolBarRect_.height - side) / 2, side, side};
    const auto button = [&](const GuiContent& content, bool on = false) {
        place.x += side + gap;
        return Gui::Button(place, content, on ? btnBG2Style_ : btnBGStyle_);
    };

    if (button("Clear")) Clear();
    if (button("Collapse", book_.IsCollapse())) {
        book_.ToggleCollapse();
        JumpToEnd();
    }
    for (const LogKind kind : {LogKind::Log, LogKind::Warning, LogKind::Error}) {
        if (button({ToText(book_.Count(kind)), IconOf(kind)}, book_.IsShown(kind))) {
            book_.ToggleShown(kind);
            JumpToEnd();
        }
    }
    if (button("Close")) isDraw = false;
}

void DebugTool::DrawList() {
    if (IsPointerIn(logRect_)) logScrollPos_.y += scrollOffset_.y;
    const Gui::ScrollView view(logRect_, logScrollPos_, {0, static_cast<float>(RowCount()) * logHeight_});
    // Only the rows in view, so that a long log costs no more than a short one.
    const int end = std::min(CeilToInt(view.Visible().Max().y / logHeight_), RowCount());
    // With rows of 72, a view from 1450 to 2170 draws rows 20 to 30 of a longer list: rounding
    // down at the top and up at the end takes in rows that show only in part.
    for (int row = ToInt(view.Visible().y / logHeight_); row < end; ++row) DrawRow(row, view.Visible().width);
}

void DebugTool::DrawRow(int index, float width) {
    // The rows are asked for again each time, since drawing may log, and a new message can move
    // the vector of rows. The entries themselves stay in place.
    const LogData& entry = *book_.Rows()[index];
    const float height = logHeight_, top = index * height, iconSide = 0.8f * height;
    const GuiStyle& stripe = index % 2 == 1 ? logBG2Style_ : logBGStyle_;
    Gui::Box({0, top, width, height}, &entry == nowSelectLogData_ ? logBG3Style_ : stripe);
    Gui::Label({0, top, iconSide, iconSide}, {{}, IconOf(KindOf(entry.Type))}, logIconStyle_);

    const std::string text = book_.IsCollapse() ? Format("({0}){1}", entry.Count, entry.LogString) : entry.LogString;
    if (Gui::Button({iconSide, top, width - iconSide, height}, text, logBtnStyle_)) nowSelectLogData_ = &entry;
}

void DebugTool::DrawDetail() {
    if (IsPointerIn(logDetailRect_)) logDetailScrollPos_ += Vector2(-scrollOffset_.x, scrollOffset_.y);
    const LogData* entry = nowSelectLogData_;
    const std::string text = entry != nullptr ? Format("{0}\n{1}", entry->LogString, entry->StackTrace) : "";
    const Vector2 size = Gui::Measure(text, logDetailStyle_);
    const Gui::ScrollView view(logDetailRect_, logDetailScrollPos_, size);
    if (entry != nullptr) Gui::Label(Rect::FromMinMax({}, size), text, logDetailStyle_);
}

void DebugTool::Clear() {
    book_.Clear();
    // The selection points into the book, whose entries are gone after the line above.
    nowSelectLogData_ = nullptr;
    logScrollPos_ = logDetailScrollPos_ = {};
}

void DebugTool::JumpToEnd() {
    logScrollPos_.y = RowCount() < logRectShowNum ? 0 : static_cast<float>(RowCount()) * logHeight_;
}

const std::shared_ptr<Texture>& DebugTool::IconOf(LogKind kind) const {
    if (kind == LogKind::Log) return logIcon;
    return kind == LogKind::Warning ? logWarnIcon : logErrorIcon;
}

#pragma once

#include <array>
#include <deque>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/startup/console/log_data.h"

/// What the console counts and filters by. Assertions and exceptions are errors.
enum class LogKind { Log, Warning, Error };

LogKind KindOf(Engine::LogType type);

/// The messages that the log console has recorded, and the rows that it shows of them. Entries stay where they are
/// until `Clear`. It has no lock: its owner has.
class LogBook {
public:
    void Record(std::string_view logString, std::string_view stackTrace, Engine::LogType type);
    /// Forgets the messages and keeps the switches.
    void Clear();

    /// Whether messages with the same text and stack trace share one row.
    bool IsCollapse() const { return isCollapse_; }
    void ToggleCollapse();
    bool IsShown(LogKind kind) const { return kinds_[static_cast<int>(kind)].shown; }
    void ToggleShown(LogKind kind);

    std::span<const LogData* const> Rows() const { return showLogDataList_; }
    /// The messages of a kind, shown or not; while collapsing, the distinct ones.
    int Count(LogKind kind) const;

private:
    struct Tally {
        bool shown = true;
        int total = 0;
        int distinct = 0;
    };

    void Show(const LogData& entry);
    void RebuildRows();

    std::deque<LogData> logDataList_;
    std::vector<const LogData*> collapseLogDataList_;
    std::vector<const LogData*> showLogDataList_;
    std::unordered_map<std::string, LogData*> logDataDir_;  // Text and stack trace, to the first entry with them.
    std::array<Tally, 3> kinds_;
    bool isCollapse_ = false;
};

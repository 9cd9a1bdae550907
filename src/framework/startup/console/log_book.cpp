/*
 * Keeps the recorded messages in order and derives from them the rows to show. Record appends to
 * the deque, looks for an earlier entry with the same text and trace, and adds a row if the
 * switches allow it; changing a switch builds the rows anew. The other containers hold pointers
 * into the deque, which stay valid because it only grows at its end until Clear empties them all
 * together.
 */
#include "framework/startup/console/log_book.h"

using Engine::LogType;

LogKind KindOf(LogType type) {
    if (type == LogType::Log) return LogKind::Log;
    return type == LogType::Warning ? LogKind::Warning : LogKind::Error;
}

void LogBook::Record(std::string_view logString, std::string_view stackTrace, LogType type) {
    LogData& entry = logDataList_.emplace_back(logString, stackTrace, type);
    Tally& tally = kinds_[static_cast<int>(KindOf(type))];
    ++tally.total;

    // Three equal messages make three entries, but the first one gets a Count of 3 and the only
    // collapsed row; total is 3 and distinct 1.
    const auto [first, isNew] = logDataDir_.try_emplace(entry.LogString + entry.StackTrace, &entry);
    if (isNew) {
        collapseLogDataList_.push_back(&entry);
        ++tally.distinct;
    } else {
        ++first->second->Count;
    }
    if (isNew || !isCollapse_) Show(entry);
}

void LogBook::Clear() {
    logDataList_.clear();
    collapseLogDataList_.clear();
    showLogDataList_.clear();
    logDataDir_.clear();
    for (Tally& tally : kinds_) tally = {.shown = tally.shown};
}

void LogBook::ToggleCollapse() {
    isCollapse_ = !isCollapse_;
    RebuildRows();
}

void LogBook::ToggleShown(LogKind kind) {
    kinds_[static_cast<int>(kind)].shown = !IsShown(kind);
    RebuildRows();
}

int LogBook::Count(LogKind kind) const {
    const Tally& tally = kinds_[static_cast<int>(kind)];
    return isCollapse_ ? tally.distinct : tally.total;
}

void LogBook::Show(const LogData& entry) {
    if (IsShown(KindOf(entry.Type))) showLogDataList_.push_back(&entry);
}

void LogBook::RebuildRows() {
    showLogDataList_.clear();
    if (isCollapse_) {
        for (const LogData* entry : collapseLogDataList_) Show(*entry);
    } else {
        for (const LogData& entry : logDataList_) Show(entry);
    }
}

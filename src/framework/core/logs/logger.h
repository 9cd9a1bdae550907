#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/console.h"
#include "engine/base/format.h"
#include "engine/base/math.h"
#include "engine/content/package_logger.h"

namespace Framework::inline Logs {

enum class LEVEL : std::int32_t { DEBUG, INFO, WARN, ERROR, FATAL, UNUSE };
KAVEL_ENUM(LEVEL, DEBUG, INFO, WARN, ERROR, FATAL, UNUSE)

/// Writes the messages of one category that reach its level. Any thread.
///
/// A message is any value. With arguments its text is a format for them; without, it is written as it stands.
class Logger final : public Engine::PackageLogger {
public:
    /// `context` is named beside the lines that the main thread writes.
    static Logger Create(std::string_view category, LEVEL level, Engine::Color color = Engine::Color::Black(),
                         Engine::Ref<Engine::Object> context = {});

    const std::string& Category() const { return category_; }
    LEVEL Level() const { return level_; }
    Engine::Color Color() const { return color_; }

    void D(const auto& message, const auto&... args) { Write(Engine::LogType::Log, LEVEL::DEBUG, message, args...); }
    void I(const auto& message, const auto&... args) { Write(Engine::LogType::Log, LEVEL::INFO, message, args...); }
    void W(const auto& message, const auto&... args) { Write(Engine::LogType::Warning, LEVEL::WARN, message, args...); }
    /// An error about a missing asset or file is only a warning.
    void E(const auto& message, const auto&... args) { Write(Engine::LogType::Error, LEVEL::ERROR, message, args...); }
    void F(const auto& message, const auto&... args) { Write(Engine::LogType::Error, LEVEL::FATAL, message, args...); }

    void Debug(const auto& message, const auto&... args) { D(message, args...); }
    void Info(const auto& message, const auto&... args) { I(message, args...); }
    void Warn(const auto& message, const auto&... args) { W(message, args...); }
    void Error(const auto& message, const auto&... args) { E(message, args...); }
    void Fatal(const auto& message, const auto&... args) { F(message, args...); }

    void Log(std::string_view message) override { I(message); }
    void Warning(std::string_view message) override { W(message); }
    void Error(std::string_view message) override { E(message); }
    /// Written at every level, without a prefix.
    void Exception(const std::exception& error) override;

    static std::string GetString(const auto& message) {
        return Engine::IsNull(message) ? "Null" : Engine::ToText(message);
    }

private:
    Logger(std::string category, LEVEL level, Engine::Color color, Engine::Ref<Engine::Object> context)
        : category_(std::move(category)), level_(level), context_(context), color_(color) {}

    template <class Message>
    void Write(Engine::LogType type, LEVEL level, const Message& message, const auto&... args) {
        if (level < level_) return;
        if constexpr (std::convertible_to<const Message&, std::string_view> && !std::is_null_pointer_v<Message>) {
            LogFormat(type, level, Engine::IsNull(message) ? std::string_view("Null") : std::string_view(message),
                      Engine::MakeFormatArgs(args...));
        } else {
            LogFormat(type, level, GetString(message), Engine::MakeFormatArgs(args...));
        }
    }

    void LogFormat(Engine::LogType type, LEVEL logLevel, std::string_view text, Engine::FormatArgs args);
    const Engine::Object* Context() const;

    std::string category_;
    LEVEL level_;
    Engine::Ref<Engine::Object> context_;
    std::atomic<std::uint32_t> sn_ = 0;
    Engine::Color color_;
};

}  // namespace Framework::inline Logs

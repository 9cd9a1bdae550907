#pragma once

#include <cstdint>
#include <string>

namespace NetMessage {

/// The parts of an id: 30 bits of seconds since 1970, a 16-bit count within the second, 18 bits of application id.
struct IdStruct {
    std::uint32_t Time = 0;
    std::uint16_t Value = 0;
    std::int32_t AppId = 0;

    IdStruct(std::int32_t appId, std::uint32_t time, std::uint16_t value) : Time(time), Value(value), AppId(appId) {}
    explicit IdStruct(std::int64_t id);

    std::int64_t ToLong() const;
    std::string ToString() const;
};

/// The parts of an instance id: a 46-bit count and 18 bits of application id.
struct InstanceIdStruct {
    std::uint64_t Value = 0;
    std::int32_t AppId = 0;

    InstanceIdStruct(std::int32_t appId, std::uint64_t value) : Value(value), AppId(appId) {}
    explicit InstanceIdStruct(std::int64_t id);

    std::int64_t ToLong() const;
    std::string ToString() const;
};

/// Main thread only.
namespace IdGenerater {

/// Meant to fit 18 bits.
void SetAppId(std::int32_t appId);
std::int32_t GetAppId(std::int64_t id);

/// Running out of ids within a second, or out of seconds, is only logged.
std::int64_t GenerateId();
/// Never 0.
std::int64_t GenerateInstanceId();

}  // namespace IdGenerater
}  // namespace NetMessage

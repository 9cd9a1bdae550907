/*
 * Packs ids into 64 bits and takes them apart again, with the application id in the low 18 bits of
 * both kinds. An ordinary id carries the second and a count within it above those bits, an
 * instance id a count that runs on for the life of the process. Both generators read the one `ids`
 * record, so the application id has to be set before the first id that should carry it.
 */
#include "framework/net/entity/id_generater.h"

#include <limits>

#include "engine/base/date_time.h"
#include "engine/base/format.h"
#include "framework/core/logs/log.h"

using namespace Framework;

namespace NetMessage {
namespace {

using Engine::DateTime;

constexpr int kAppIdBits = 18;
constexpr int kTimeShift = 34;

struct {
    std::int32_t appId = 0;
    std::uint32_t value = 0;
    std::int64_t lastTime = 0;
    std::uint64_t instanceIdValue = 0;
} ids;

}  // namespace

// The shift is unsigned, so an id with its top bit set yields its time without copies of the sign.
// The cast to 16 bits cuts the time off `Value`.
IdStruct::IdStruct(std::int64_t id)
    : Time(static_cast<std::uint32_t>(static_cast<std::uint64_t>(id) >> kTimeShift)),
      Value(static_cast<std::uint16_t>(id >> kAppIdBits)),
      AppId(IdGenerater::GetAppId(id)) {}

std::int64_t IdStruct::ToLong() const {
    // Time 1, Value 2 and AppId 3 give 17179869184 + 524288 + 3 = 17180393475.
    return static_cast<std::int64_t>(std::uint64_t{Time} << kTimeShift | std::uint64_t{Value} << kAppIdBits) | AppId;
}

std::string IdStruct::ToString() const {
    return Engine::Format("appID: {0}, time: {1}, value: {2}", AppId, Time, Value);
}

InstanceIdStruct::InstanceIdStruct(std::int64_t id)
    : Value(static_cast<std::uint64_t>(id) >> kAppIdBits), AppId(IdGenerater::GetAppId(id)) {}

std::int64_t InstanceIdStruct::ToLong() const { return static_cast<std::int64_t>(Value << kAppIdBits) | AppId; }

std::string InstanceIdStruct::ToString() const { return Engine::Format("appId: {0}, value: {1}", AppId, Value); }

void IdGenerater::SetAppId(std::int32_t appId) { ids.appId = appId; }

std::int32_t IdGenerater::GetAppId(std::int64_t id) { return static_cast<std::int32_t>(id & ((1 << kAppIdBits) - 1)); }

std::int64_t IdGenerater::GenerateId() {
    const std::int64_t seconds = (DateTime::UtcNow().Ticks() - DateTime::kUnixEpochTicks) / DateTime::kTicksPerSecond;
    if (seconds != ids.lastTime) {
        ids.value = 0;
        ids.lastTime = seconds;
    }
    // Raised before use, so the first id of a second has the count 1.
    if (++ids.value >= std::numeric_limits<std::uint16_t>::max()) {
        Log::System().E("id is not enough! value: {0}", ids.value);
    }
    if (seconds > std::numeric_limits<std::int32_t>::max()) Log::System().E("time > int.MaxValue value: {0}", seconds);
    return IdStruct(ids.appId, static_cast<std::uint32_t>(seconds), static_cast<std::uint16_t>(ids.value)).ToLong();
}

// Raising the count first keeps the result from being 0 even for application 0, whose first
// instance id is 1 << 18 = 262144.
std::int64_t IdGenerater::GenerateInstanceId() { return InstanceIdStruct(ids.appId, ++ids.instanceIdValue).ToLong(); }

}  // namespace NetMessage

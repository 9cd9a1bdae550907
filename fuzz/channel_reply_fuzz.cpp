#include "engine/base/digest.h"
#include "engine/base/format.h"
#include "framework/startup/platform/channel_version.h"
#include "fuzz.h"

using namespace Engine;

/// An input with a "cb" is the whole reply; any other is the result inside one, which Base64 would hide from the
/// fuzzer.
void Fuzz(std::string_view input) {
    const bool whole = input.find("\"cb\"") != input.npos;
    const auto channel = Framework::ReadChannelVersionReply(
        whole ? std::string(input) : R"({"cb": "0123456789a)" + EncodeBase64(AsBytes(input)) + "\"}");
    if (channel) Require(ToText(channel->updateTime).size() == 19);
}

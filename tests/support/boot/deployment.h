#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/bytes.h"
#include "support/server/loopback_server.h"
#include "support/temp_folder.h"

namespace Testing {

/// The packed sample as a player meets it: installed in a data folder, with its platform and content servers on
/// loopback. The test may change either side before it starts the client. To use it, link kavel_test_boot.
class Deployment {
public:
    static constexpr char kQueryPath[] = "/Platform/getChannelVersion";

    explicit Deployment(const TempFolder& data);

    /// Loads the start scene, as the player does.
    static void StartClient();

    /// The platform's answer, with `fields` in place of the usual ones.
    Reply ChannelReply(const std::map<std::string, std::string>& fields = {}) const;
    /// A module's shared object, signed for `name` with the sample's key.
    static Engine::Bytes Signed(const std::string& name, const std::string& library);
    /// Publishes a version of "assembly" that holds these files, by their names without the extension.
    void PublishModules(const std::string& version, const std::map<std::string, Engine::Bytes>& files) const;
    /// Publishes a version of "main": the sample's content, with these files added or replaced.
    void PublishMain(const std::string& version, const std::map<std::string, std::string>& files = {}) const;

    /// What the channel's SDK was told, in order.
    const std::vector<std::string>& SdkEvents() const { return *sdkEvents_; }
    bool HasReported(const std::string& event) const;

    TempFolder remote;  ///< What the content server serves.
    LoopbackServer server;

private:
    std::shared_ptr<std::vector<std::string>> sdkEvents_ = std::make_shared<std::vector<std::string>>();
};

}  // namespace Testing

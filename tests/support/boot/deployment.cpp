/*
 * Sets up a packed sample with its servers on loopback, and publishes further versions into the
 * folder that the content server serves. The constructor fills the data and remote folders, points
 * the configuration at the server and puts a recording SDK in place. It must run before
 * StartClient, which loads the start scene from there.
 */
#include "support/boot/deployment.h"

#include <algorithm>
#include <filesystem>

#include "desktop/media/decoders.h"
#include "engine/base/digest.h"
#include "engine/base/files.h"
#include "engine/modules/native_sdk.h"
#include "engine/modules/signature.h"
#include "engine/scene/resources.h"
#include "publishing.h"

namespace Testing {
namespace {

using namespace Engine;

/// Takes the place of the device's Java side, which has tests of its own.
class RecordingSdk : public SdkClass {
public:
    explicit RecordingSdk(std::shared_ptr<std::vector<std::string>> events) : events_(std::move(events)) {}

    SdkValue CallStatic(const std::string& method, const std::vector<SdkValue>& arguments, SdkType) override {
        // The only call that gets a real answer, and it is not recorded. Any other must have a
        // string as its first argument, or `at` or `std::get` throws.
        if (method == "getLanguage") return std::string("zh-Hant");
        events_->push_back(std::get<std::string>(arguments.at(0)));
        return {};
    }

private:
    std::shared_ptr<std::vector<std::string>> events_;
};

// The copy throws when a file is already in the target, so it has to come before anything is
// written there.
void CopyFromSample(const std::string& folder, const TempFolder& target) {
    std::filesystem::copy(JoinPath(SAMPLE_FOLDER, folder), target.Path(), std::filesystem::copy_options::recursive);
}

}  // namespace

Deployment::Deployment(const TempFolder& data) {
    CopyFromSample("data", data);
    CopyFromSample("remote", remote);
    data.Write("cfg.txt", Json().Set("platform_url", server.Url()).Set("sub_channel_id", 601).Dump());
    server.ServeFolder(remote.Path());
    server.On(kQueryPath, ChannelReply());
    // The lambda shares ownership of the list, so each SDK object it makes records into the same
    // one, even after this Deployment is gone.
    NativeSdk::SetClassFinder([events = sdkEvents_](const auto&) { return std::make_unique<RecordingSdk>(events); });
    Desktop::InstallDecoders();
}

void Deployment::StartClient() { LoadScene(*Resources::Library().Load<Template>("Scenes/Start.scene")); }

Reply Deployment::ChannelReply(const std::map<std::string, std::string>& fields) const {
    Json data = Json::Object{
        {"version", "27"}, {"is_past", "1"}, {"asset_url", server.Url()}, {"recharge_callback", "https://pay/back"}};
    // Set last, so that a test's fields win over the usual ones: {"version", "28"} replaces "27".
    for (const auto& [key, value] : fields) data.Set(key, value);
    const std::string result = Json().Set("code", 1).Set("data", data).Dump();
    return {.body = Json().Set("cb", "0123456789a" + EncodeBase64(AsBytes(result))).Dump()};
}

Bytes Deployment::Signed(const std::string& name, const std::string& library) {
    return SignModule(name, ReadFile(library), ReadTextFile(SAMPLE_FOLDER "/keys/publisher.key"));
}

void Deployment::PublishModules(const std::string& version, const std::map<std::string, Bytes>& files) const {
    const TempFolder content;
    for (const auto& [name, bytes] : files) {
        // A module named "Game" becomes Assets/DynamicRes/ReleaseAssembly/Game.bytes.
        content.Write("Assets/DynamicRes/ReleaseAssembly/" + name + ".bytes", AsText(bytes));
    }
    Publishing::BuildPackage("assembly", version, content.Path(), remote.Path());
}

void Deployment::PublishMain(const std::string& version, const std::map<std::string, std::string>& files) const {
    const TempFolder content;
    CopyFromSample("staged/main", content);
    // Written over the sample's copy, so a file at the same location is replaced.
    for (const auto& [location, text] : files) content.Write(location, text);
    Publishing::BuildPackage("main", version, content.Path(), remote.Path());
}

bool Deployment::HasReported(const std::string& event) const { return std::ranges::count(*sdkEvents_, event) != 0; }

}  // namespace Testing

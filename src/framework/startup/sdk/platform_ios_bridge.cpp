/*
 * Gives each operation an empty body and each query a fixed answer, so that callers need no
 * platform check of their own.
 */
#include "framework/startup/sdk/platform_ios_bridge.h"

// Shared by all bridges and null until one is made; making a second replaces the listener of the
// first.
std::shared_ptr<PlatformIOSBridge::IListener> PlatformIOSBridge::listener;

// Returns without calling `OnInit`, so a caller must not wait for the listener before it goes on.
void PlatformIOSBridge::Init() {}
void PlatformIOSBridge::Login() {}
void PlatformIOSBridge::Logout() {}
void PlatformIOSBridge::SecondVerify(Text, Text) {}
void PlatformIOSBridge::Pay(Text, Text, Text, int, Text, Text) {}
void PlatformIOSBridge::RevokeAccount() {}
void PlatformIOSBridge::Report(Text) {}
void PlatformIOSBridge::ConnectQqSupport(Text) {}
void PlatformIOSBridge::ConnectDashBoard() {}
void PlatformIOSBridge::CallFuncByNameCheck(Text, Text) {}
void PlatformIOSBridge::UpdateRole(Text, Text, Text, Text, Text, Text, Text, Text, Text, Text, Text, Text, Text) {}
void PlatformIOSBridge::BindAccount() {}
void PlatformIOSBridge::BindPhone() {}
void PlatformIOSBridge::ShareToFB(Text, Text, Text) {}
void PlatformIOSBridge::OpenGameCenter() {}
void PlatformIOSBridge::OpenReviewInfo() {}

// The queries give a plain no or an empty text.
bool PlatformIOSBridge::IsBindAccount() const { return false; }
bool PlatformIOSBridge::HasBindPhone() const { return false; }
bool PlatformIOSBridge::IsGameCenterEnable() const { return false; }
std::string PlatformIOSBridge::GetCountryName() const { return {}; }
std::string PlatformIOSBridge::GetLanguage() const { return {}; }

#pragma once

#include <memory>
#include <string>
#include <utility>

/// The channel's SDK on iOS. On every other platform, and so in this build, its operations do nothing and nobody calls
/// the listener; game logic can use it without asking where it runs. Main thread only.
class PlatformIOSBridge {
public:
    using Text = const std::string&;

    /// The SDK's answers.
    class IListener {
    public:
        virtual ~IListener() = default;

        virtual void OnInit(bool success) = 0;
        virtual void OnLogin(bool success, Text content) = 0;
        virtual void OnLogout(bool success) = 0;
        virtual void OnPay(bool success, Text orderId, Text errorMsg) = 0;
        virtual void OnShareLink(bool success, Text msg) = 0;
        virtual void OnGiveLike(bool success, Text msg) = 0;
        virtual void OnConnectQQSupport(bool success, Text msg) = 0;
        virtual void OnRevokeAccount(bool success, Text errorMsg) = 0;
        virtual void OnMessageResultHandler(Text messageId, int status, Text messageContent) = 0;
        virtual void OnBindAccount(bool success, Text errorMsg) = 0;
        virtual void OnSecondVerify(bool success, Text errorMsg) = 0;
        virtual void OnBindPhone(bool success) = 0;
        virtual void OnShareToFB(bool success, Text errorMsg) = 0;
    };

    /// That of the bridge made last.
    static std::shared_ptr<IListener> listener;

    explicit PlatformIOSBridge(std::shared_ptr<IListener> answers) { listener = std::move(answers); }

    void Init();
    void Login();
    void Logout();
    void SecondVerify(Text uid, Text token);
    void Pay(Text id, Text name, Text storeId, int price, Text orderId, Text extInfo);
    void RevokeAccount();
    void Report(Text eventName);
    void ConnectQqSupport(Text url);
    void ConnectDashBoard();
    void CallFuncByNameCheck(Text name, Text param);
    void UpdateRole(Text guideNum, Text roleId, Text roleCreateTime, Text roleName, Text roleLevel, Text serverId,
                    Text serverName, Text balance, Text vipLevel, Text gemNum, Text attackNum, Text extraInfo,
                    Text clanName);
    void BindAccount();
    void BindPhone();
    void ShareToFB(Text link, Text tag, Text queto);
    void OpenGameCenter();
    void OpenReviewInfo();

    bool IsBindAccount() const;
    bool HasBindPhone() const;
    bool IsGameCenterEnable() const;
    std::string GetCountryName() const;
    std::string GetLanguage() const;
};

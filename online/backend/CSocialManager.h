#pragma once
// The public face of a social layer (social-network and game-services login, e-mail accounts)
// whose working parts this game does not have: the operations keep their names and give fixed
// answers, so nothing here ever reports a sign-in that did not happen. Its only live listener is
// CFirebaseManager, which joins four of its events. Lives on a scene object; main thread only,
// except that the events may be joined and left from any thread.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "online/sdk/FEvent.h"
#include "platform/core/AssetKinds.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

struct SocialUserInfo {
    std::string userId, nickName, userName;
};

class CSocialManager : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("Vardi.Social.CSocialManager")

public:
    using LoginCallback = std::function<void(bool, const std::string&, const SocialUserInfo*)>;

    // Nothing in the game raises these; they are here for the code that names them.
    static inline FEvent<> OnLoginFacebookSuccessed, OnLoginFacebookFailed, OnLogoutFacebookCompleted,
        OnShareFacebookComplete, OnShareFacebookError, OnInitFacebookCompleted,
        OnGetInfoFacebookUserCompleted, OnGetPictureFacebook, OnLoginGoogleSuccessed, OnLoginGoogleFailed;
    static inline FEvent<std::string, std::string> OnLoginEmailComplete;
    static inline FEvent<std::string, std::string, std::string> OnCreateEmailComplete;

    nlohmann::json _dicFacebookUserDetails = nlohmann::json::object();
    std::string facebookUserId;
    std::shared_ptr<engine::Sprite> _fbAvatarTexture;  // never set: no social network here
    std::string strQueryFields, authCode;
    bool _isActive = false;  // kept for the faces that name it
    LoginCallback callbackLogin;
    std::string googleUserId, googleAccessToken;

    static CSocialManager* Instance();

    void OnChangeNetwork(bool isOn);
    void SocialInit();
    void InitGameServices();
    void ActiveGameService();

    void LoginEmailPassword(const std::string& email, const std::string& password);
    void CreateUserEmailPassword(const std::string& email, const std::string& password,
                                 const std::string& nickname);

    // The platform's game-services local player.
    bool IsLogin() const;
    std::unique_ptr<SocialUserInfo> SocialUser() const;
    void LoginPlayService(const std::function<void(bool, const std::string&)>& callback);
    void LoginPlayService(LoginCallback callback);
    void OnHideUnity(bool isGameShown);

    std::shared_ptr<engine::Sprite> GetAvatarFacebook() const { return _fbAvatarTexture; }
    std::string ConvertAvatarToBase64() const;
    bool IsLoginGoogle() const { return !googleAccessToken.empty(); }
    const std::string& AuthCode() const { return authCode; }

    bool EnableFacebook() const { return false; }
    bool IsInitFacebook() const { return false; }
    bool IsLoginFacebook() const { return false; }
    bool HasFacebookAccessTokenString() const { return false; }
    std::string GetFacebookAccessTokenString() const { return ""; }

    void InitFacebook() {}
    void InitGoogle() {}
    void InitEmailPass() {}
    void LogoutFB() {}
    void LoginFacebook() {}
    void LoginFacebook(const std::function<void(bool)>&) {}
    void GetInfoFacebookUser() {}
    void AppRequest() {}
    void GetPlayerInfo() {}
    void GetPlayerPicture() {}
    void ShareFacebookLink() {}
    void ShareFacebook() {}
    void ShareFacebook(const std::string&) {}
    void GetFriends() {}
    void GetInvitableFriends() {}
    void LoadFriendImgFromID() {}
    void LoadImageWithFbId() {}
    void LoginGoogle() {}

    // The profile-picture query of a social id; nothing calls it.
    static std::string GetPictureQuery(const std::string& facebookID, int width = -1, int height = -1,
                                       const std::string& type = "", bool onlyURL = false);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

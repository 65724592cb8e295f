#pragma once
// What the shared widgets ask of the profile handler of the home layer, which sits above this
// folder in the build: the sprites of the player's current avatar and frame, their change
// callbacks, and whether the profile has loaded. The handler installs its queries when it starts
// and raises the two change callbacks on a change; until then there is no sprite (the widgets
// keep their template images) and the profile reads as not loaded. The same handler opens an
// opponent's profile for the rows that show other players (leaderboards). Main thread only.
#include <functional>
#include <memory>

#include "platform/core/AssetKinds.h"
#include "platform/core/Event.h"

class PlayerModel;

class UserProfileHandlerSeam {
public:
    using SpritePtr = std::shared_ptr<engine::Sprite>;
    struct Queries {
        std::function<SpritePtr()> sprAvatar;
        std::function<SpritePtr()> sprFrameAvatar;
        std::function<bool()> isLoadDone;
        std::function<void(PlayerModel*)> showOpponentDialog;  // Button_ShowOpponentDialog
    };

    // Stand for UserProfileHandler::_onAvatarChangeCb and _onAvatarFrameChangeCb.
    static engine::Event<SpritePtr> _onAvatarChangeCb;
    static engine::Event<SpritePtr> _onAvatarFrameChangeCb;

    static SpritePtr sprAvatar();
    static SpritePtr sprFrameAvatar();
    static bool IsLoadDone();
    // Opens that player's profile; false (nothing opened) until the handler is installed.
    static bool Button_ShowOpponentDialog(PlayerModel* model);
    // Removes the listener under that key, then adds it again.
    static void AssignOnAvatarChangeCallback(const engine::EventKey& key,
                                             std::function<void(SpritePtr)> callback);
    static void AssignOnAvatarFrameChangeCallback(const engine::EventKey& key,
                                                  std::function<void(SpritePtr)> callback);
    // Empty queries take the seam back to none and not loaded.
    static void Install(Queries queries);
    static const Queries& InstalledQueries();
};

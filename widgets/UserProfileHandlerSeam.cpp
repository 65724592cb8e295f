/*
 * Answers the widgets' profile questions by calling functions handed in through Install, and holds
 * the events for avatar and frame changes. Each query tests its own function and falls back to
 * null or false, so a partly filled set works too. Listeners are kept apart from the queries, so
 * Install leaves them in place.
 */
#include "widgets/UserProfileHandlerSeam.h"

#include <utility>
#include "platform/core/FreshGame.h"

engine::Event<UserProfileHandlerSeam::SpritePtr> UserProfileHandlerSeam::_onAvatarChangeCb;
engine::Event<UserProfileHandlerSeam::SpritePtr> UserProfileHandlerSeam::_onAvatarFrameChangeCb;

namespace {
UserProfileHandlerSeam::Queries& Installed() {
    // Built on first use, so a call does not depend on the order in which other statics are
    // initialised.
    static engine::Fresh<UserProfileHandlerSeam::Queries> queries;
    return queries;
}
}  // namespace

UserProfileHandlerSeam::SpritePtr UserProfileHandlerSeam::sprAvatar() {
    return Installed().sprAvatar ? Installed().sprAvatar() : nullptr;
}

UserProfileHandlerSeam::SpritePtr UserProfileHandlerSeam::sprFrameAvatar() {
    return Installed().sprFrameAvatar ? Installed().sprFrameAvatar() : nullptr;
}

bool UserProfileHandlerSeam::IsLoadDone() {
    return Installed().isLoadDone && Installed().isLoadDone();
}

// The result says that a function was there to call, not what it did with the model.
bool UserProfileHandlerSeam::Button_ShowOpponentDialog(PlayerModel* model) {
    if (!Installed().showOpponentDialog) return false;
    Installed().showOpponentDialog(model);
    return true;
}

void UserProfileHandlerSeam::AssignOnAvatarChangeCallback(const engine::EventKey& key,
                                                          std::function<void(SpritePtr)> callback) {
    // Removing first lets an owner assign again under its key and have the newer callback take
    // over.
    _onAvatarChangeCb.Remove(key);
    _onAvatarChangeCb.Add(key, std::move(callback));
}

void UserProfileHandlerSeam::AssignOnAvatarFrameChangeCallback(const engine::EventKey& key,
                                                               std::function<void(SpritePtr)> callback) {
    _onAvatarFrameChangeCb.Remove(key);
    _onAvatarFrameChangeCb.Add(key, std::move(callback));
}

void UserProfileHandlerSeam::Install(Queries queries) {
    // Replaces the whole set: a function left empty in the new one is not kept from the old.
    Installed() = std::move(queries);
}

const UserProfileHandlerSeam::Queries& UserProfileHandlerSeam::InstalledQueries() {
    return Installed();
}

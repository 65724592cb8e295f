// The review and in-app update placeholders share one unit: both only reach the device service.
#include "platform/services/DeviceServices.h"
#include "shell/GameDefine.h"
#include "shell/InAppReview.h"
#include "shell/InAppUpdate.h"

// Static, so all subscribers share one event, whichever instance they know.
engine::Event<bool> InAppUpdate::onNewAppCallback;

// LaunchReview and LinkToStore start the same flow. Each call starts its own routine, so two calls
// send two requests.
void InAppReview::RequestReview() {
    StartCoroutine(ReviewFlow());
}

void InAppReview::LaunchReview() {
    StartCoroutine(ReviewFlow());
}

void InAppReview::LinkToStore() {
    StartCoroutine(ReviewFlow());
}

void InAppReview::DirectlyOpen() {
    engine::DeviceServices::Current().OpenUrl(GameDefine::rateUrl());
}

engine::Routine InAppReview::ReviewFlow() {
    // The request goes out before the wait, which only keeps the routine alive until the frame
    // ends.
    engine::DeviceServices::Current().RequestReview();
    co_await engine::WaitForEndOfFrame();
}

// Gives one check per component start without a caller.
void InAppUpdate::Start() {
    RequestCheckUpdate();
}

void InAppUpdate::RequestCheckUpdate() {
    StartCoroutine(CheckFlow());
}

engine::Routine InAppUpdate::CheckFlow() {
    engine::DeviceServices::Current().RequestUpdateCheck();
    co_await engine::WaitForEndOfFrame();
}

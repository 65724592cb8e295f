#pragma once
// The configuration tests' fixture: the SDK fixture plus a fresh run of the data pool, the
// player facts, the A/B cache and the remote values over the test's own data folder.
#include "online/config/CRemoteConfigManager.h"
#include "online/config/RemoteConfigsManager.h"
#include "online/config/FConfigRepo.h"
#include "online/config/OrvexConfig.h"
#include "online/sdk/FDataPool.h"
#include "online/sdk/FDeviceInfoRepo.h"
#include "online/sdk/FPlayerInfoRepo.h"
#include "online/sdk/SdkSettings.h"
#include "platform/storage/Settings.h"
#include "tests/online/sdk/SdkTestKit.h"

namespace configtest {

// What a new process over the same data folder starts from.
inline void NewRun() {
    FDataPool::Instance().Reload();
    FPlayerInfoRepo::ResetCache();
    FConfigRepo::ResetCache();
    OrvexConfig::ClearRecords();
    OrvexConfig::UpdateFromNet = ExecState::NotStarted;
    OrvexConfig::OnUpdateFromNet.Clear();
    CRemoteConfigManager::ResetForRun();
    RemoteConfigsManager::ResetForRun();
    FDeviceInfoRepo::Init();
}

class ConfigTest : public sdktest::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        OrvexConfig::Register();
        SdkSettings::SetGatewayHost("");
        SdkSettings::SetLogHost("");
        FGameObj::Instance();
        FThreadService::Start();
        FAction::Start();
        NewRun();
    }
    // How many log entries hold the fragment.
    int Logged(std::string_view fragment) const {
        int n = 0;
        for (const auto& text : headless->log().Texts()) n += text.find(fragment) != std::string::npos;
        return n;
    }
};

}  // namespace configtest

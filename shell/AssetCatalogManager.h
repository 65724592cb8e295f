#pragma once
// The manager of the remote asset catalogue. Start-up calls Init; this build fetches no
// catalogue, so nothing here does anything yet and its events are never raised. A MonoSingleton
// of the first scene.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "shell/AssetVersionsManager.h"
#include "shell/MonoSingleton.h"

class AssetCatalogManager : public MonoSingleton<AssetCatalogManager> {
public:
    bool m_IsInitialized = false;
    bool m_IsAutoUpdateCatalogs = true;
    std::shared_ptr<AssetVersionsManager> m_AssetVersionManager;

    engine::Event<> onCatalogInitialized;
    engine::Event<const std::vector<std::string>&> onNewCatalogsAvailable;
    engine::Event<const std::vector<std::string>&> onCatalogsUpdated;

    using MonoSingleton<AssetCatalogManager>::Init;
    void Init(bool isAutoUpdateCatalog);
};

// A callback waiting for one catalogue operation: (result, error text).
template <class T>
class AssetCatalogPendingCallback {
public:
    using Callback = std::function<void(T, std::string)>;

    AssetCatalogPendingCallback() = default;
    explicit AssetCatalogPendingCallback(Callback callback) : callback_(std::move(callback)) {}

    void Invoke(T result) const {
        if (callback_) callback_(std::move(result), std::string());
    }
    void OnOperationFailed(std::string error) const {
        if (callback_) callback_(T{}, std::move(error));
    }

private:
    Callback callback_;
};

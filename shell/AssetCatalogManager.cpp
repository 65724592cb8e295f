/*
 * Accepts the start-up call with either flag value and changes no state.
 */
#include "shell/AssetCatalogManager.h"

void AssetCatalogManager::Init(bool /*isAutoUpdateCatalog*/) {}

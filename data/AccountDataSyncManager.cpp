/*
 * Packs the save root into text and unpacks it, running both directions inside one wrapper that
 * logs an exception and throws it on. Failures that arrive as result values are turned into
 * exceptions first, so they take the same route. PushDataToServer swallows them, while direct
 * callers of the other two conversions have to catch them.
 */
#include "data/AccountDataSyncManager.h"

#include <exception>
#include <stdexcept>

#include "platform/codec/SaveKeys.h"
#include "platform/core/Log.h"
#include "shell/BinaryUtility.h"

namespace {

constexpr int kBackupLevel = 5;

template <class Step>
auto LoggedAndThrownOn(Step&& step) {
    try {
        return step();
    } catch (const std::exception& e) {
        engine::Log::Exception(e.what());
        throw;
    }
}

}  // namespace

void AccountDataSyncManager::PushDataToServer() {
    try {
        CompressGameData();
    } catch (const std::exception&) {
        // CompressGameData has logged it; a push that fails just does not happen.
    }
}

void AccountDataSyncManager::PullDataFromServer(
    std::function<void(std::unique_ptr<::GameDatas>)> /*callback*/) {}

std::string AccountDataSyncManager::CompressGameData() {
    std::string text = LoggedAndThrownOn([] {
        const ::GameDatas* root = ::GameDatas::Instance();
        std::optional<std::vector<uint8_t>> bytes;
        if (root) bytes = engine::save::Encode(*root);
        // A missing root leaves the optional empty, so no root, a failed encode and an empty
        // encoding all end in this one error.
        if (!bytes || bytes->empty()) throw std::runtime_error("Serialized GameData NULL!");
        auto packed = BinaryUtility::CompressBinaryBrotliToBase64(*bytes, kBackupLevel);
        if (!packed) throw std::runtime_error(packed.error());
        return std::move(packed).value();
    });
    // The handle is not reset in this code, so a second call still returns fresh text but starts
    // no second routine.
    if (!corPushToServer) corPushToServer = StartCoroutine(OnWaitingPushToServer("", text));
    return text;
}

std::unique_ptr<::GameDatas> AccountDataSyncManager::DeCompressGameData(const std::string& base64Data) {
    auto root = LoggedAndThrownOn([&] {
        auto bytes = BinaryUtility::DecompressBase64ToBinaryBrotli(base64Data);
        if (!bytes) throw std::runtime_error(bytes.error());
        std::unique_ptr<::GameDatas> decoded;
        engine::msgpack::DecodeError error;
        if (!engine::save::Decode<::GameDatas>(*bytes, decoded, &error))
            throw std::runtime_error(error.message + " (byte " + std::to_string(error.offset) + ")");
        return decoded;
    });
    // Decoding can succeed and still yield a null root. That case does not throw, so a caller
    // needs a null check as well as a catch.
    if (!root) engine::Log::Error("Can not convert Byte To GameData");
    return root;
}

engine::Routine AccountDataSyncManager::OnWaitingPushToServer(std::string /*key*/, std::string /*data*/) {
    co_await engine::WaitForEndOfFrame();
}

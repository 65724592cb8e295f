#pragma once
// An in-process message broker: publishers and subscribers of one message type meet without
// knowing each other. A subscription lasts as long as its handle (or until Dispose).
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Ends a subscription when disposed or destroyed.
class Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::function<void()> onDispose) : onDispose_(std::move(onDispose)) {}
    Disposable(Disposable&& o) noexcept : onDispose_(std::exchange(o.onDispose_, nullptr)) {}
    Disposable& operator=(Disposable&& o) noexcept {
        if (this != &o) {
            Dispose();
            onDispose_ = std::exchange(o.onDispose_, nullptr);
        }
        return *this;
    }
    ~Disposable() { Dispose(); }
    void Dispose() {
        if (auto fn = std::exchange(onDispose_, nullptr)) fn();
    }

private:
    std::function<void()> onDispose_;
};

template <class T>
class MessageBroker {
public:
    void Publish(const T& message) {
        auto snapshot = handlers_;  // a handler may subscribe or dispose while we deliver
        for (auto& h : snapshot)
            if (h->alive) h->fn(message);
    }

    [[nodiscard]] Disposable Subscribe(std::function<void(const T&)> handler) {
        auto entry = std::make_shared<Entry>(Entry{std::move(handler), true});
        handlers_.push_back(entry);
        std::weak_ptr<Entry> weak = entry;
        std::weak_ptr<bool> brokerAlive = alive_;
        return Disposable([this, weak, brokerAlive] {
            auto e = weak.lock();
            if (!e) return;
            e->alive = false;
            if (brokerAlive.expired()) return;
            std::erase(handlers_, e);
        });
    }

    std::size_t SubscriberCount() const { return handlers_.size(); }

private:
    struct Entry {
        std::function<void(const T&)> fn;
        bool alive;
    };
    std::vector<std::shared_ptr<Entry>> handlers_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine

#include "platform/services/ServiceFrames.h"

#include <utility>
#include <vector>

#include "platform/core/Application.h"

namespace engine {
namespace {

struct Waiting {
    int frames = 0;
    std::weak_ptr<const void> owner;
    std::function<bool(double)> tick;  // false: done
};

std::vector<Waiting>& List() {
    static std::vector<Waiting> list;
    return list;
}

void RunFrame() {
    // Answers may queue further answers (a retry, the next ad); those wait for the next frame.
    std::vector<Waiting> current;
    current.swap(List());
    std::vector<Waiting> keep;
    const double delta = Time::unscaledDeltaTime();
    for (auto& w : current) {
        if (w.owner.expired()) continue;
        if (w.frames > 1) {
            --w.frames;
            keep.push_back(std::move(w));
            continue;
        }
        if (w.tick(delta)) keep.push_back(std::move(w));
    }
    auto& list = List();
    keep.insert(keep.end(), std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
    list = std::move(keep);
}

void EnsureHook() {
    // Answers still pending when an application ends belong to it, not to the next one.
    Application::Install(HookSlot::ServiceAnswers, RunFrame, [] { List().clear(); });
}

}  // namespace

void ServiceFrames::After(int frames, std::weak_ptr<const void> owner, std::function<void()> answer) {
    if (frames <= 0) {
        if (!owner.expired() && answer) answer();
        return;
    }
    EnsureHook();
    List().push_back({frames, std::move(owner), [answer = std::move(answer)](double) {
                          if (answer) answer();
                          return false;
                      }});
}

void ServiceFrames::EveryFrame(std::weak_ptr<const void> owner, std::function<bool(double)> tick) {
    EnsureHook();
    List().push_back({1, std::move(owner), std::move(tick)});
}

int ServiceFrames::Pending() {
    int n = 0;
    for (const auto& w : List())
        if (!w.owner.expired()) ++n;
    return n;
}

}  // namespace engine

#pragma once
// The rewarded-video service as the game's ad layer sees it: is an ad ready, show one and hear
// once how it ended. On this machine there is no ad network: the desktop form shows a
// full-screen panel with a countdown and a close button (AdsDesktopPanel.h), tests install the
// scripted form below. With no service installed no ad is ever ready. Main thread only; an
// answer comes on a later frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class AdResult {
    Completed,  // watched to the end: the reward is earned
    Failed,     // the network could not play it
    Closed,     // the player closed it before the end: no reward
    NotReady,   // there was no ad to show
};

class AdsService {
public:
    virtual ~AdsService() = default;
    virtual bool IsReady() const = 0;
    // Shows one ad; `done` hears exactly once, never inside this call (NotReady included).
    virtual void Show(const std::string& placement, std::function<void(AdResult)> done) = 0;

    // The installed service; none means no ad is ever ready.
    static AdsService* Current();
    static void Install(std::shared_ptr<AdsService> service);
};

// The scripted form for tests and headless scripts: answers every show with the set result
// after the set number of frames, or never. Not ready until told otherwise.
class ScriptedAdsService : public AdsService, public std::enable_shared_from_this<ScriptedAdsService> {
public:
    enum class Answer { Complete, Fail, Close, Never, NotReady };

    // `frames`: how many frames after the show the answer comes (at least 1).
    void SetAnswer(Answer answer, int frames = 1);
    Answer answer() const { return answer_; }

    bool IsReady() const override { return answer_ != Answer::NotReady; }
    void Show(const std::string& placement, std::function<void(AdResult)> done) override;

    // Every placement shown, in order (a show that was not ready is not listed).
    const std::vector<std::string>& shown() const { return shown_; }

    // Installs a fresh scripted service and gives it back.
    static std::shared_ptr<ScriptedAdsService> InstallNew();

private:
    Answer answer_ = Answer::NotReady;
    int frames_ = 1;
    std::vector<std::string> shown_;
};

}  // namespace engine

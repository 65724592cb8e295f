/*
 * Runs a Node.js script as a child with pipes on its standard input and output, and keeps what it
 * prints as a list of lines. A reader thread appends to the list under mutex_ and signals
 * changed_, on which the waiting methods sleep. Launch serves both the constructor and Start, and
 * needs the former reader joined, which Kill sees to. pid_ and stdinFd_ are not under the mutex
 * and belong to the thread that drives the object.
 */
#include "tests/platform/net/PeerProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

extern char** environ;

namespace nettest {

using namespace std::chrono_literals;

std::string PeerProcess::PeersDir() {
    return std::string(KELVORA_SOURCE_DIR) + "/tests/peers";
}

PeerProcess::PeerProcess(std::string script, std::vector<std::string> args)
    : script_(std::move(script)), args_(std::move(args)) {
    if (!std::filesystem::exists(PeersDir() + "/node_modules"))
        throw std::runtime_error("tests/peers/node_modules is missing: run scripts/install-deps.sh");
    Launch(args_);
}

PeerProcess::~PeerProcess() {
    Kill();
}

void PeerProcess::Launch(const std::vector<std::string>& args) {
    int in[2], out[2];
    // Close-on-exec keeps the raw pipe ends out of children; the copies made by dup2 onto 0 and 1
    // do not inherit the flag.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    std::vector<std::string> argv{"node", PeersDir() + "/" + script_};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargv;
    // Points into the strings of argv, so argv must be complete and stay unchanged until the
    // spawn.
    for (auto& a : argv) cargv.push_back(a.data());
    cargv.push_back(nullptr);
    pid_t pid = -1;
    int rc = posix_spawnp(&pid, "node", &actions, nullptr, cargv.data(), environ);
    // The child holds its own copies by now. Were out[1] left open here, the reader would never
    // see the end of the output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    if (rc != 0) {
        ::close(in[1]);
        ::close(out[0]);
        throw std::runtime_error("cannot start node");
    }
    pid_ = pid;
    stdinFd_ = in[1];
    std::size_t firstLine;
    {
        std::lock_guard lock(mutex_);
        // After a restart the list still holds the former run's LISTENING line, so the search
        // begins behind it.
        firstLine = lines_.size();
        // Reset before the thread starts, or the loop below would take the former run's end for
        // this one's.
        readerDone_ = false;
    }
    reader_ = std::thread([this, fd = out[0]] { ReadLoop(fd); });

    auto deadline = std::chrono::steady_clock::now() + 15s;
    std::unique_lock lock(mutex_);
    for (;;) {
        for (std::size_t i = firstLine; i < lines_.size(); ++i) {
            if (lines_[i].rfind("LISTENING ", 0) == 0) {
                // "LISTENING " is 10 characters long, so "LISTENING 40123" gives 40123.
                port_ = std::stoi(lines_[i].substr(10));
                return;
            }
        }
        // An early exit of the child ends the wait at once instead of after 15 s.
        if (readerDone_ || changed_.wait_until(lock, deadline) == std::cv_status::timeout) break;
    }
    // Kill joins the reader, which needs the mutex to record its end; holding it here would
    // deadlock.
    lock.unlock();
    Kill();
    throw std::runtime_error("peer " + script_ + " did not come up");
}

void PeerProcess::ReadLoop(int fd) {
    // Carries an unfinished line over to the next read: "A\nB" stores "A" and keeps "B" until its
    // newline comes.
    std::string pending;
    char buf[4096];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        pending.append(buf, static_cast<std::size_t>(n));
        std::size_t nl;
        std::vector<std::string> complete;
        while ((nl = pending.find('\n')) != std::string::npos) {
            complete.push_back(pending.substr(0, nl));
            pending.erase(0, nl + 1);
        }
        if (complete.empty()) continue;
        {
            std::lock_guard lock(mutex_);
            for (auto& l : complete) lines_.push_back(std::move(l));
        }
        changed_.notify_all();
    }
    ::close(fd);
    {
        std::lock_guard lock(mutex_);
        readerDone_ = true;
    }
    changed_.notify_all();
}

void PeerProcess::Send(const std::string& line) {
    if (stdinFd_ < 0) return;
    std::string data = line + "\n";
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        // A pipe may take only part of the data, so the rest is sent in further rounds.
        ssize_t n = ::write(stdinFd_, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

bool PeerProcess::WaitForLine(const std::function<bool(const std::string&)>& match,
                              std::chrono::milliseconds timeout, std::string* found) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    std::unique_lock lock(mutex_);
    // Kept across wake-ups, so lines already tested are not tested again.
    std::size_t checked = 0;
    for (;;) {
        for (; checked < lines_.size(); ++checked) {
            // Runs with the mutex held, so `match` must not call methods of this object that lock
            // it.
            if (match(lines_[checked])) {
                if (found) *found = lines_[checked];
                return true;
            }
        }
        if (changed_.wait_until(lock, deadline) == std::cv_status::timeout) return false;
    }
}

bool PeerProcess::WaitForPrefix(const std::string& prefix, std::chrono::milliseconds timeout,
                                std::string* found) {
    return WaitForLine([&](const std::string& l) { return l.rfind(prefix, 0) == 0; }, timeout, found);
}

bool PeerProcess::WaitForCount(const std::string& prefix, std::size_t count,
                               std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    std::unique_lock lock(mutex_);
    for (;;) {
        std::size_t n = 0;
        for (const auto& l : lines_)
            if (l.rfind(prefix, 0) == 0) ++n;
        if (n >= count) return true;
        if (changed_.wait_until(lock, deadline) == std::cv_status::timeout) return false;
    }
}

std::vector<std::string> PeerProcess::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

std::vector<std::string> PeerProcess::LinesWithPrefix(const std::string& prefix) const {
    std::vector<std::string> out;
    std::lock_guard lock(mutex_);
    for (const auto& l : lines_)
        if (l.rfind(prefix, 0) == 0) out.push_back(l.substr(prefix.size()));
    return out;
}

void PeerProcess::ClearLines() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

void PeerProcess::Kill() {
    // Killing comes first: it closes the child's end of the output, which ends ReadLoop and lets
    // the join below return. Clearing pid_ after the reaping makes a second call harmless.
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
    }
    if (stdinFd_ >= 0) {
        ::close(stdinFd_);
        stdinFd_ = -1;
    }
    if (reader_.joinable()) reader_.join();
}

void PeerProcess::Start() {
    if (pid_ > 0) return;
    std::vector<std::string> args;
    for (std::size_t i = 0; i < args_.size(); ++i) {
        if (args_[i] == "--port") {
            // Skips the value as well, so {"--port", "0", "--x"} becomes {"--x"} before the port
            // of the first run is appended.
            ++i;
            continue;
        }
        args.push_back(args_[i]);
    }
    args.push_back("--port");
    args.push_back(std::to_string(port_));
    // The kernel may hold the port for a moment after the kill; the peer exits when it cannot bind.
    for (int attempt = 0;; ++attempt) {
        try {
            Launch(args);
            return;
        } catch (const std::runtime_error&) {
            // Attempts 0 to 20 make 21 launches, with 50 ms between them.
            if (attempt >= 20) throw;
            std::this_thread::sleep_for(50ms);
        }
    }
}

void PeerProcess::Pause() {
    // The kernel keeps a stopped process's sockets open, so its clients meet silence and not a
    // close.
    if (pid_ > 0) ::kill(pid_, SIGSTOP);
}

void PeerProcess::Resume() {
    if (pid_ > 0) ::kill(pid_, SIGCONT);
}

}  // namespace nettest

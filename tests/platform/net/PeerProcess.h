#pragma once
// A Node.js test peer from tests/peers run as a child process: started with its arguments, its
// port read from its "LISTENING <port>" line, commands written to its standard input, every line
// it prints kept for the test. Killed by its pid when the object goes (or on Kill), and startable
// again on the same port. Tests own one per peer.
#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace nettest {

class PeerProcess {
public:
    // script: a file name in tests/peers. Throws std::runtime_error when it does not come up.
    PeerProcess(std::string script, std::vector<std::string> args);
    ~PeerProcess();
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    int Port() const { return port_; }
    pid_t Pid() const { return pid_; }
    bool Running() const { return pid_ > 0; }

    // One line to the peer's standard input.
    void Send(const std::string& line);
    // Waits for a printed line (seen since the start or still to come) that matches.
    bool WaitForLine(const std::function<bool(const std::string&)>& match, std::chrono::milliseconds timeout,
                     std::string* found = nullptr);
    bool WaitForPrefix(const std::string& prefix, std::chrono::milliseconds timeout,
                       std::string* found = nullptr);
    // Waits until `count` lines start with the prefix.
    bool WaitForCount(const std::string& prefix, std::size_t count, std::chrono::milliseconds timeout);
    std::vector<std::string> Lines() const;
    std::vector<std::string> LinesWithPrefix(const std::string& prefix) const;  // prefix removed
    void ClearLines();

    // SIGKILL by pid and reap; Start brings it back on the same port (the lines are kept).
    void Kill();
    void Start();
    // SIGSTOP / SIGCONT: a hung server.
    void Pause();
    void Resume();

    static std::string PeersDir();

private:
    void Launch(const std::vector<std::string>& args);
    void ReadLoop(int fd);

    std::string script_;
    std::vector<std::string> args_;
    pid_t pid_ = -1;
    int port_ = 0;
    int stdinFd_ = -1;
    std::thread reader_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> lines_;
    bool readerDone_ = true;
};

}  // namespace nettest

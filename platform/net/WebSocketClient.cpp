// The one translation unit with Boost.Beast in it: it compiles slowly, so nothing else includes it.
// Boost 1.74's Asio needs <utility> ahead of it under C++20 (std::exchange).
#include <utility>

#include "platform/net/WebSocketClient.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <atomic>
#include <deque>
#include <exception>
#include <map>
#include <thread>

#include "platform/core/Log.h"
#include "platform/net/Url.h"
#include "platform/threads/MainThreadQueue.h"

namespace engine {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

// True for IPv4 and IPv6 literals; the TLS setup uses it to decide whether to send a server name.
bool IsIpAddress(const std::string& host) {
    boost::system::error_code ec;
    asio::ip::make_address(host, ec);
    return !ec;
}

std::string Describe(const char* step, const boost::system::error_code& ec) {
    return std::string(step) + ": " + ec.message();
}

// Runs a handler that must not take the network thread down with it.
template <typename F>
void Guarded(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Exception(std::string("WebSocket ") + what + " handler threw: " + e.what());
    } catch (...) {
        Log::Exception(std::string("WebSocket ") + what + " handler threw");
    }
}

}  // namespace

// Lets the client hold a plain or a TLS connection through one pointer, since the stream type is a
// template parameter of the implementation. Calls arrive on the network thread.
class ConnectionBase {
public:
    virtual ~ConnectionBase() = default;
    virtual void Start() = 0;
    virtual void Send(std::string text) = 0;
    virtual void Close(int code, std::string reason) = 0;
    virtual void Abort() = 0;
};

// State shared by the client, its network thread and events waiting in the main queue. Queued
// events hold a shared pointer to it, so it can outlive the WebSocketClient until the queue has
// run them.
struct WebSocketClient::Impl : std::enable_shared_from_this<WebSocketClient::Impl> {
    Impl(Options o, Handlers h) : options(std::move(o)), handlers(std::move(h)) {
        sslContext.set_verify_mode(ssl::verify_peer);
        boost::system::error_code ec;
        // An empty caFile selects OpenSSL's default trust paths.
        if (!options.caFile.empty())
            sslContext.load_verify_file(options.caFile, ec);
        else
            sslContext.set_default_verify_paths(ec);
        if (ec) Log::Error("WebSocket: cannot load the trust store: " + ec.message());
        queue = options.queue ? options.queue : &MainThreadQueue::Main();
    }

    // Every member below the thread's own is touched on the network thread only.
    asio::io_context io;
    // Keeps io.run() from returning while there is nothing to do; Stop resets it so that the
    // thread can end.
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(io);
    ssl::context sslContext{ssl::context::tls_client};
    Options options;
    Handlers handlers;
    MainThreadQueue* queue = nullptr;
    std::thread thread;
    // Cleared by Stop and tested right before a handler runs, so events already queued are dropped
    // as well.
    std::atomic<bool> alive{true};
    // Atomic because IsOpen reads it from other threads while the network thread changes it.
    std::atomic<bool> open{false};
    std::atomic<TimerId> nextTimer{1};

    std::shared_ptr<ConnectionBase> connection;
    // Number of the current connection. Each connection keeps the number it was made with, and
    // events with another number are ignored: after a reconnect raises it from 1 to 2, a late
    // close from connection 1 cannot reset connection 2.
    std::uint64_t generation = 0;
    std::unique_ptr<asio::steady_timer> stopDeadline;  // bounds the goodbye to the peer
    struct Timer {
        std::unique_ptr<asio::steady_timer> timer;
        std::function<void()> job;
    };
    // Erasing an entry destroys its steady_timer, which cancels the wait.
    std::map<TimerId, Timer> timers;

    // In NetworkThread mode the handler runs inside this call, so callers must have their state
    // settled first. Otherwise the event goes to the queue; the callables capture a raw Impl
    // pointer, and self keeps that pointer valid until the event has run.
    template <typename F>
    void Deliver(const char* what, F&& f) {
        if (options.delivery == Delivery::NetworkThread) {
            if (alive) Guarded(what, f);
            return;
        }
        queue->Post([self = shared_from_this(), what, f = std::forward<F>(f)]() mutable {
            if (self->alive) Guarded(what, f);
        });
    }

    void Opened(std::uint64_t gen) {
        if (gen != generation) return;
        // Set before the delivery, so that onOpen already sees IsOpen() as true.
        open = true;
        Deliver("open", [this] {
            if (handlers.onOpen) handlers.onOpen();
        });
    }

    void Text(std::uint64_t gen, std::string text) {
        if (gen != generation) return;
        Deliver("text", [this, text = std::move(text)] {
            if (handlers.onText) handlers.onText(text);
        });
    }

    void Binary(std::uint64_t gen, std::size_t bytes) {
        if (gen != generation) return;
        Deliver("binary", [this, bytes] {
            if (handlers.onBinary) handlers.onBinary(bytes);
        });
    }

    // Clears the connection before the delivery, so an onClose run on the network thread can start
    // a new one straight away. A connection replaced by Connect carries an old number and ends
    // here without an onClose.
    void Closed(std::uint64_t gen, WebSocketClose info) {
        if (gen != generation) return;
        open = false;
        connection.reset();
        // During Stop this drops the pending deadline, so the loop runs out of work and the join
        // need not wait the full time.
        if (stopDeadline) stopDeadline->cancel();
        Deliver("close", [this, info = std::move(info)] {
            if (handlers.onClose) handlers.onClose(info);
        });
    }

    void StartConnection(const Url& url);
};

namespace {

// One connection attempt and the session that follows: resolve, connect, TLS handshake if the
// stream has one, upgrade, then a loop of reads. A step that fails goes to Finish with its name in
// the error. Pending operations hold a shared pointer to the object, so it outlives the client's
// own pointer until they complete. Everything runs on the network thread, so the flags need no
// lock.
template <typename Stream>
class Connection : public ConnectionBase, public std::enable_shared_from_this<Connection<Stream>> {
public:
    static constexpr bool kTls = !std::is_same_v<Stream, beast::tcp_stream>;

    Connection(WebSocketClient::Impl& owner, std::uint64_t gen, Url url)
        : owner_(owner), gen_(gen), url_(std::move(url)), resolver_(owner.io), ws_(MakeStream(owner)) {}

    void Start() override {
        auto self = this->shared_from_this();
        resolver_.async_resolve(
            url_.host, std::to_string(url_.port),
            [self](const boost::system::error_code& ec, tcp::resolver::results_type results) {
                self->OnResolved(ec, std::move(results));
            });
    }

    // Text is dropped silently before the handshake is done and once closing has begun. Beast
    // allows one write at a time, so text that arrives during a write waits in the outbox.
    void Send(std::string text) override {
        if (!handshakeDone_ || closing_ || finished_) return;
        outbox_.push_back(std::move(text));
        if (!writing_) WriteNext();
    }

    void Close(int code, std::string reason) override {
        if (finished_ || closing_) return;
        closing_ = true;
        requested_ = true;
        // Before the upgrade there is no WebSocket session to carry a close frame, so the socket
        // is cut instead.
        if (!handshakeDone_) {
            Abort();
            return;
        }
        closeReason_.code = static_cast<std::uint16_t>(code);
        closeReason_.reason = reason;
        if (!writing_) SendClose();  // else the write in flight sends it when it ends
    }

    // Reports nothing itself: a connect, handshake or read pending on the socket completes with an
    // error, and its handler calls Finish. Cancelling the resolver covers the lookup, when no
    // socket operation is pending yet.
    void Abort() override {
        requested_ = true;
        boost::system::error_code ignored;
        beast::get_lowest_layer(ws_).socket().close(ignored);
        resolver_.cancel();
    }

private:
    static websocket::stream<Stream> MakeStream(WebSocketClient::Impl& owner) {
        // Must be if constexpr, because each stream type accepts just one of the two constructor
        // calls.
        if constexpr (kTls)
            return websocket::stream<Stream>(owner.io, owner.sslContext);
        else
            return websocket::stream<Stream>(owner.io);
    }

    void OnResolved(const boost::system::error_code& ec, tcp::resolver::results_type results) {
        if (ec) return Finish(Describe("resolve", ec));
        auto self = this->shared_from_this();
        // One deadline covers both the TCP connect and the TLS handshake; it is not renewed
        // between them.
        beast::get_lowest_layer(ws_).expires_after(owner_.options.handshakeTimeout);
        beast::get_lowest_layer(ws_).async_connect(
            results,
            [self](const boost::system::error_code& e, const tcp::endpoint&) { self->OnConnected(e); });
    }

    void OnConnected(const boost::system::error_code& ec) {
        if (ec) return Finish(Describe("connect", ec));
        boost::system::error_code ignored;
        // Small messages go out at once instead of waiting to be merged. A failure costs only
        // latency, so it is ignored.
        beast::get_lowest_layer(ws_).socket().set_option(tcp::no_delay(true), ignored);
        if constexpr (kTls) {
            auto& tls = ws_.next_layer();
            // The TLS server name extension carries host names, not IP literals.
            if (!IsIpAddress(url_.host)) SSL_set_tlsext_host_name(tls.native_handle(), url_.host.c_str());
            tls.set_verify_mode(ssl::verify_peer);
            // Verifying the chain alone would accept a valid certificate issued for another host;
            // this also ties it to the host in the URL. It has to be set before the handshake
            // starts.
            tls.set_verify_callback(ssl::host_name_verification(url_.host));
            auto self = this->shared_from_this();
            tls.async_handshake(ssl::stream_base::client,
                                [self](const boost::system::error_code& e) { self->OnTlsDone(e); });
        } else {
            Upgrade();
        }
    }

    void OnTlsDone(const boost::system::error_code& ec) {
        if (ec) return Finish(Describe("TLS handshake", ec));
        Upgrade();
    }

    void Upgrade() {
        // The WebSocket stream applies its own timeouts from here on. The connect deadline, left
        // in place, would later cut a healthy connection.
        beast::get_lowest_layer(ws_).expires_never();
        websocket::stream_base::timeout timeouts{};
        timeouts.handshake_timeout = owner_.options.handshakeTimeout;
        timeouts.idle_timeout = websocket::stream_base::none();  // the protocol above keeps its own heartbeat
        timeouts.keep_alive_pings = false;
        ws_.set_option(timeouts);
        ws_.read_message_max(owner_.options.maxMessageBytes);
        auto headers = owner_.options.headers;
        // The decorator runs later, while the request is built, so it owns a copy of the headers.
        // They are set after the default user agent, so an option with that name replaces it.
        ws_.set_option(websocket::stream_base::decorator([headers](websocket::request_type& req) {
            req.set(beast::http::field::user_agent, "kelvora");
            for (const auto& [name, value] : headers) req.set(name, value);
        }));
        auto self = this->shared_from_this();
        ws_.async_handshake(url_.HostAndPort(), url_.Target(),
                            [self](const boost::system::error_code& e) { self->OnUpgraded(e); });
    }

    void OnUpgraded(const boost::system::error_code& ec) {
        if (ec) return Finish(Describe("handshake", ec));
        if (closing_) return Abort();
        // Must precede Opened: onOpen may run inside that call and send text, which Send would
        // otherwise drop.
        handshakeDone_ = true;
        owner_.Opened(gen_);
        ReadNext();
    }

    // One read is pending at a time, and each message starts the next. Beast also handles pings
    // and close frames inside a pending read, so the loop matters even when no messages are
    // expected.
    void ReadNext() {
        auto self = this->shared_from_this();
        ws_.async_read(buffer_,
                       [self](const boost::system::error_code& ec, std::size_t) { self->OnRead(ec); });
    }

    void OnRead(const boost::system::error_code& ec) {
        // The peer's close frame is a normal end: the error stays empty, and Finish takes the code
        // and reason from the stream.
        if (ec == websocket::error::closed) return Finish({});
        // Our own close ends the pending read with a cancel once the close handshake is done.
        if (closing_ && ec == asio::error::operation_aborted) return Finish({});
        if (ec) {
            // Errors of the WebSocket category come from the protocol layer, such as a malformed
            // frame or a message above maxMessageBytes. A reset connection has another category
            // and leaves this false.
            refusedInput_ = ec.category() == websocket::make_error_code(websocket::error::closed).category();
            return Finish(Describe("read", ec));
        }
        if (ws_.got_text())
            owner_.Text(gen_, beast::buffers_to_string(buffer_.data()));
        else
            owner_.Binary(gen_, buffer_.size());
        // Reads append to the buffer, so without this the next message would come out glued to the
        // current one.
        buffer_.consume(buffer_.size());
        ReadNext();
    }

    // Beast allows a close beside a pending read but not beside a write, so callers make sure that
    // no write is in flight. The close and the read both complete; the first to reach Finish
    // supplies the report.
    void SendClose() {
        auto self = this->shared_from_this();
        ws_.async_close(closeReason_, [self](const boost::system::error_code& ec) {
            self->Finish(ec ? Describe("close", ec) : std::string());
        });
    }

    void WriteNext() {
        writing_ = true;
        ws_.text(true);
        auto self = this->shared_from_this();
        // The buffer only points at the front string, which must stay in the outbox until the
        // write completes. Adding to the back of a deque does not move it.
        ws_.async_write(asio::buffer(outbox_.front()),
                        [self](const boost::system::error_code& ec, std::size_t) {
                            self->outbox_.pop_front();
                            self->writing_ = false;
                            if (ec) {
                                self->Abort();
                                return;
                            }
                            // Closing comes before the outbox: with three texts queued and Close
                            // called during the first write, the other two are not sent.
                            if (self->closing_)
                                self->SendClose();
                            else if (!self->outbox_.empty())
                                self->WriteNext();
                        });
    }

    // Several completions can end here, so only the first call counts and the client hears of one
    // end per connection.
    void Finish(std::string error) {
        if (finished_) return;
        finished_ = true;
        WebSocketClose info;
        info.requested = requested_;
        info.wasOpen = handshakeDone_;
        info.code = ws_.reason().code;
        info.reason = std::string(ws_.reason().reason.c_str());
        info.error = std::move(error);
        info.refusedInput = refusedInput_;
        boost::system::error_code ignored;
        beast::get_lowest_layer(ws_).socket().close(ignored);
        // Comes last because Closed drops the client's pointer and may run onClose inside the
        // call.
        owner_.Closed(gen_, std::move(info));
    }

    WebSocketClient::Impl& owner_;
    std::uint64_t gen_;
    Url url_;
    tcp::resolver resolver_;
    websocket::stream<Stream> ws_;
    beast::flat_buffer buffer_;
    std::deque<std::string> outbox_;
    websocket::close_reason closeReason_;
    bool writing_ = false;
    bool handshakeDone_ = false;
    bool closing_ = false;
    bool requested_ = false;
    bool refusedInput_ = false;
    bool finished_ = false;
};

}  // namespace

void WebSocketClient::Impl::StartConnection(const Url& url) {
    if (connection) connection->Abort();  // its late completions carry an old generation
    ++generation;
    // The choice of stream is made here; after this both kinds are driven through ConnectionBase.
    if (url.Secure())
        connection =
            std::make_shared<Connection<beast::ssl_stream<beast::tcp_stream>>>(*this, generation, url);
    else
        connection = std::make_shared<Connection<beast::tcp_stream>>(*this, generation, url);
    // The replaced connection's own Closed will be ignored for its old number, so the flag has to
    // be cleared here.
    open = false;
    connection->Start();
}

// Starts the thread once Impl is complete. An exception that escapes a completion leaves io.run(),
// is logged, and the loop enters run() again; a normal return means the context was stopped or has
// no work left.
WebSocketClient::WebSocketClient(Options options, Handlers handlers)
    : impl_(std::make_shared<Impl>(std::move(options), std::move(handlers))) {
    impl_->thread = std::thread([impl = impl_.get()] {
        for (;;) {
            try {
                impl->io.run();
                return;
            } catch (const std::exception& e) {
                Log::Exception(std::string("WebSocket network thread: ") + e.what());
            }
        }
    });
}

WebSocketClient::~WebSocketClient() {
    Stop();
}

// False means only that the address was refused; resolve, connect and handshake failures arrive
// later through onClose. A current connection is replaced.
bool WebSocketClient::Connect(const std::string& text) {
    auto url = Url::Parse(text);
    if (!url) return false;
    // The port needs no change, since Parse gives http and ws the same default, 80, and https and
    // wss 443.
    if (url->scheme == "http") url->scheme = "ws";
    if (url->scheme == "https") url->scheme = "wss";
    RunOnNetworkThread([impl = impl_.get(), u = *url] { impl->StartConnection(u); });
    return true;
}

// With no connection when the job runs, the text is dropped without a report.
void WebSocketClient::SendText(std::string text) {
    RunOnNetworkThread([impl = impl_.get(), text = std::move(text)]() mutable {
        if (impl->connection) impl->connection->Send(std::move(text));
    });
}

void WebSocketClient::Close(int code, std::string reason) {
    RunOnNetworkThread([impl = impl_.get(), code, reason = std::move(reason)]() mutable {
        if (impl->connection) impl->connection->Close(code, std::move(reason));
    });
}

// On the network thread a request takes effect at once, so that a protocol layer's next step
// (a new connection after a close, say) never races the completions of the old one.
void WebSocketClient::RunOnNetworkThread(std::function<void()> job) {
    // Run directly, a job lets its exceptions reach the caller; a posted job has them logged by
    // Guarded.
    if (IsNetworkThread())
        job();
    else
        Post(std::move(job));
}

void WebSocketClient::Stop() {
    Impl& impl = *impl_;
    // Makes a second call do nothing, as when the destructor follows an explicit Stop.
    if (!impl.thread.joinable()) return;
    // A thread cannot join itself, so this only ends the loop and leaves the join to a later call
    // from another thread.
    if (IsNetworkThread()) {
        Log::Error("WebSocketClient::Stop called on its own network thread");
        impl.alive = false;
        impl.io.stop();
        return;
    }
    // Set before the goodbye, so the close event it causes is not delivered.
    impl.alive = false;
    // Say goodbye to the peer if there is time, but never hold the caller for long. The thread
    // ends when nothing is left to do.
    asio::post(impl.io, [&impl] {
        // Pending waits count as work and would keep io.run() from returning until they expired.
        impl.timers.clear();
        impl.work.reset();
        if (!impl.connection) return;
        // If the close handshake takes longer than 300 ms, the loop is stopped and the join
        // returns anyway.
        impl.stopDeadline = std::make_unique<asio::steady_timer>(impl.io, std::chrono::milliseconds(300));
        impl.stopDeadline->async_wait([&impl](const boost::system::error_code& ec) {
            if (!ec) impl.io.stop();
        });
        impl.connection->Close(1000, {});
    });
    impl.thread.join();
    // After the join no network thread remains, so these can be changed here. It matters when the
    // deadline stopped the loop before Closed could run.
    impl.open = false;
    impl.connection.reset();
    impl.timers.clear();
    impl.stopDeadline.reset();
}

bool WebSocketClient::IsOpen() const {
    return impl_->open;
}

// Queues the job even when called on the network thread, so it does not run inside the caller.
void WebSocketClient::Post(std::function<void()> job) {
    asio::post(impl_->io, [job = std::move(job)] { Guarded("posted", job); });
}

// The id is returned at once, possibly before the timer exists; the delay counts from the moment
// the network thread arms it.
WebSocketClient::TimerId WebSocketClient::RunAfter(std::chrono::milliseconds delay,
                                                   std::function<void()> job) {
    TimerId id = impl_->nextTimer.fetch_add(1);
    auto arm = [impl = impl_.get(), id, delay, job = std::move(job)]() mutable {
        auto timer = std::make_unique<asio::steady_timer>(impl->io, delay);
        timer->async_wait([impl, id](const boost::system::error_code& ec) {
            if (ec) return;
            // A timer cancelled after it expired but before this ran is gone from the map.
            auto it = impl->timers.find(id);
            if (it == impl->timers.end()) return;
            // The job is moved out and its entry erased before it runs, so it may set or cancel
            // timers, its own id included, without destroying itself.
            auto fire = std::move(it->second.job);
            impl->timers.erase(it);
            Guarded("timer", fire);
        });
        impl->timers[id] = Impl::Timer{std::move(timer), std::move(job)};
    };
    if (IsNetworkThread())
        arm();
    else
        asio::post(impl_->io, std::move(arm));
    return id;
}

// Unknown and already fired ids are ignored. Called from another thread, the erase is queued, so
// the job may still run before it takes effect.
void WebSocketClient::CancelTimer(TimerId id) {
    if (IsNetworkThread()) {
        impl_->timers.erase(id);
        return;
    }
    asio::post(impl_->io, [impl = impl_.get(), id] { impl->timers.erase(id); });
}

bool WebSocketClient::IsNetworkThread() const {
    // After Stop has joined the thread its id matches no running thread, so this is false
    // everywhere.
    return std::this_thread::get_id() == impl_->thread.get_id();
}

}  // namespace engine

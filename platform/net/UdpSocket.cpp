/*
 * Exchanges datagrams with one peer through a synchronous Boost.Asio socket. Connect closes any
 * earlier socket, checks the address and port, then opens the new socket and fixes its peer;
 * sending and receiving give up at once while it is closed. The io_context is there because the
 * socket needs one, and it is not run, as no call here is asynchronous.
 */
#include "platform/net/UdpSocket.h"

#include <sys/socket.h>
#include <sys/time.h>

#include <array>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>

namespace engine {

namespace asio = boost::asio;
using udp = asio::ip::udp;

struct UdpSocket::Impl {
    asio::io_context io;
    udp::socket socket{io};
};

UdpSocket::UdpSocket() : impl_(std::make_unique<Impl>()) {}

UdpSocket::~UdpSocket() {
    Close();
}

bool UdpSocket::Connect(const std::string& address, int port, int receiveTimeoutMs, std::string* error) {
    Close();
    // The caller may pass no error string, so the reason is stored only when there is a place for
    // it.
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    boost::system::error_code ec;
    const auto ip = asio::ip::make_address_v4(address, ec);
    if (ec) return fail("'" + address + "' is not an IPv4 address");
    if (port < 1 || port > 65535) return fail("port " + std::to_string(port) + " is out of range");
    const udp::endpoint peer(ip, static_cast<unsigned short>(port));
    if (impl_->socket.open(udp::v4(), ec); ec) return fail(ec.message());
    if (impl_->socket.connect(peer, ec); ec) {
        // Close keeps an error code of its own, so the reason in ec survives for the message.
        Close();
        return fail(ec.message());
    }
    // Makes a receive with nothing waiting end at once with an error, which Receive turns into
    // nullopt.
    impl_->socket.non_blocking(true, ec);
    // Splits milliseconds into seconds and microseconds: 1500 gives 1 s and 500000 µs.
    timeval timeout{receiveTimeoutMs / 1000, (receiveTimeoutMs % 1000) * 1000};
    ::setsockopt(impl_->socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    return true;
}

bool UdpSocket::IsOpen() const {
    return impl_->socket.is_open();
}

void UdpSocket::Close() {
    boost::system::error_code ec;
    if (impl_->socket.is_open()) impl_->socket.close(ec);
}

bool UdpSocket::Send(std::string_view datagram) {
    if (!IsOpen()) return false;
    boost::system::error_code ec;
    impl_->socket.send(asio::buffer(datagram.data(), datagram.size()), 0, ec);
    return !ec;
}

std::optional<std::string> UdpSocket::Receive() {
    if (!IsOpen()) return std::nullopt;
    // The largest datagram UDP over IPv4 carries.
    std::array<char, 65507> buffer{};
    boost::system::error_code ec;
    const std::size_t n = impl_->socket.receive(asio::buffer(buffer), 0, ec);
    // Nothing waiting, or the peer's port refused an earlier datagram: no datagram now.
    if (ec) return std::nullopt;
    // A receive of zero bytes without an error yields an empty string, which differs from nullopt.
    return std::string(buffer.data(), n);
}

std::string UdpSocket::LocalAddress() const {
    boost::system::error_code ec;
    if (!IsOpen()) return {};
    const auto local = impl_->socket.local_endpoint(ec);
    return ec ? std::string() : local.address().to_string();
}

int UdpSocket::LocalPort() const {
    boost::system::error_code ec;
    if (!IsOpen()) return 0;
    const auto local = impl_->socket.local_endpoint(ec);
    return ec ? 0 : local.port();
}

}  // namespace engine

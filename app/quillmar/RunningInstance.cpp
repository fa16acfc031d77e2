/*
 * Lets a second start reach the window already running on the same data folder. Both processes
 * derive one socket address from the folder: the constructor binds and listens on it,
 * AskToComeForward connects to it. The connection itself is the request, so Accept closes it
 * unread and runs the callback. When listening fails, the reason is logged and the object stays
 * idle with fd_ at -1.
 */
#include "app/quillmar/RunningInstance.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/runtime/Debug.h"

namespace {

constexpr char kComeForward[] = "come forward\n";

// An abstract address: a NUL byte, then the name (no file in any folder).
socklen_t abstractAddress(const std::string& name, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    // One byte of sun_path is kept for the leading NUL; a longer name is cut.
    const std::size_t length = std::min(name.size(), sizeof address.sun_path - 1);
    std::memcpy(address.sun_path + 1, name.data(), length);
    // The length stops at the last name byte, because in an abstract address trailing zeros would
    // count as part of the name.
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
}

}  // namespace

std::string RunningInstance::SocketName(const std::string& dataFolder) {
    std::error_code error;
    // Links and dots are resolved so that different spellings of one folder give one name;
    // weakly_canonical also takes a path that does not exist yet.
    std::filesystem::path folder =
        std::filesystem::weakly_canonical(std::filesystem::absolute(dataFolder), error);
    if (error) folder = std::filesystem::absolute(dataFolder);
    // FNV-1a: the same name in every build, for every start on the same folder.
    std::uint64_t hash = 1469598103934665603ull;
    for (const unsigned char c : folder.string() + "\n" + std::to_string(::getuid())) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char text[40];
    std::snprintf(text, sizeof text, "quillmar-%016llx", static_cast<unsigned long long>(hash));
    return text;
}

RunningInstance::RunningInstance(const std::string& dataFolder, std::function<void()> onAnotherStart)
    : onAnotherStart_(std::move(onAnotherStart)) {
    sockaddr_un address;
    const socklen_t length = abstractAddress(SocketName(dataFolder), address);
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd_ >= 0 &&
        (::bind(fd_, reinterpret_cast<const sockaddr*>(&address), length) != 0 || ::listen(fd_, 4) != 0)) {
        // errno is read before close() can change it.
        Debug::Log(std::string("A second start on this data folder cannot bring this window forward: ") +
                   std::strerror(errno));
        ::close(fd_);
        fd_ = -1;
    }
    if (fd_ < 0) return;
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { Accept(); });
}

RunningInstance::~RunningInstance() {
    // The notifier goes first, while the descriptor it watches is still open.
    delete notifier_;
    if (fd_ >= 0) ::close(fd_);
}

void RunningInstance::Accept() {
    // Several starts may be waiting behind one activation; the non-blocking socket makes accept4
    // fail once the queue is empty, which ends the loop.
    for (;;) {
        const int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) return;
        ::close(client);
        if (onAnotherStart_) onAnotherStart_();
    }
}

bool RunningInstance::AskToComeForward(const std::string& dataFolder) {
    sockaddr_un address;
    const socklen_t length = abstractAddress(SocketName(dataFolder), address);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool sent = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
                      ::send(fd, kComeForward, sizeof kComeForward - 1, MSG_NOSIGNAL) > 0;
    ::close(fd);
    return sent;
}

#pragma once

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <string>

// A mount made by a test (root with mount rights only) and undone when the object goes: a small
// tmpfs for a full disk, or a folder bound read-only over itself. ok() is false, with the reason,
// where the machine does not allow it.
class TestMount {
public:
    static TestMount Tmpfs(const std::string& at, const std::string& size) {
        TestMount m(at);
        if (::mount("tmpfs", at.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, ("size=" + size).c_str()) != 0)
            m.fail("mount tmpfs");
        return m;
    }
    static TestMount ReadOnlyBind(const std::string& folder) {
        TestMount m(folder);
        if (::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0) {
            m.fail("bind mount");
        } else if (::mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) !=
                   0) {
            m.fail("read-only remount");
            ::umount2(folder.c_str(), MNT_DETACH);
        }
        return m;
    }
    TestMount(TestMount&& other) noexcept : at_(other.at_), mounted_(other.mounted_), error_(other.error_) {
        other.mounted_ = false;
    }
    ~TestMount() {
        if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
    }
    bool ok() const { return mounted_; }
    const std::string& error() const { return error_; }

private:
    explicit TestMount(std::string at) : at_(std::move(at)), mounted_(true) {}
    void fail(const char* what) {
        mounted_ = false;
        error_ = std::string(what) + " at " + at_ + ": " + std::strerror(errno);
    }

    std::string at_;
    bool mounted_ = false;
    std::string error_;
};

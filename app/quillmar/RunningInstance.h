#pragma once

#include <functional>
#include <string>

#include <QObject>

class QSocketNotifier;

// The running application's answer to a second start on its data folder: a local socket that a
// second start connects to, asking the first window to come forward. The socket lives in the
// abstract namespace under a name made from the data folder's real path, so no file is left by a
// kill and no folder path is too long for it; only the holder of the data folder's lock listens.
class RunningInstance : public QObject {
    Q_OBJECT

public:
    RunningInstance(const std::string& dataFolder, std::function<void()> onAnotherStart);
    ~RunningInstance() override;

    bool listening() const { return fd_ >= 0; }

    // From the second start: asks the running one to come forward; false when none answers.
    static bool AskToComeForward(const std::string& dataFolder);
    // "quillmar-" and a hash of the folder's real path and the user.
    static std::string SocketName(const std::string& dataFolder);

private:
    void Accept();

    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    std::function<void()> onAnotherStart_;
};

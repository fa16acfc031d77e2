#pragma once

#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QPointF>
#include <QTimer>
#include <string>
#include <vector>

class QQuickWindow;
class QImage;

// Records a help clip of the running app: plays a script of pointer and key input on the window
// (the same events a person's mouse and keyboard send), and saves the window as numbered PNG
// frames at 10 frames a second while recording, with a finger mark where the pointer presses.
// scripts/record-clips encodes the frames. The window is 360 x 640, the size of a clip.
//
// The script, one command a line ('#' starts a comment); places are design pixels (720 x 1280)
// or the name of a control of the top window or the main panel (its middle):
//   wait S                       nothing for S seconds
//   tap PLACE                    press and release at once (a tap)
//   hold PLACE S                 press, keep still S seconds, release
//   stroke X1 Y1 X2 Y2 S         press, keep still (a held touch), move over S seconds, release
//   drag X1 Y1 X2 Y2 S           press and move at once (a quick drag), over S seconds, release
//   rdrag X1 Y1 X2 Y2 S          the same with the right button (pan)
//   wheel X Y N                  N notches of the wheel, one every 0.2 s (N < 0 zooms out)
//   key KEY                      one key press: a letter, a digit, escape, return, ctrl+z ...
//   record / stop                start / stop saving frames
//   include FILE                 the commands of another script beside this one
// The app quits half a second after the last command.
class ClipRecorder : public QObject {
public:
    static constexpr int kWidth = 360;
    static constexpr int kHeight = 640;
    static constexpr double kFrameSeconds = 0.1;

    ClipRecorder(QQuickWindow* window, std::string outDir);
    ~ClipRecorder() override;

    // Reads the script; false with `error` set when a line cannot be read.
    bool Load(const std::string& scriptFile, std::string* error);
    // Sizes the window and starts playing the script.
    void Start();
    int framesWritten() const { return frames_; }

private:
    enum class Kind { Press, Move, Release, Wheel, Key, Record, Stop };
    struct Step {
        double at = 0.0;
        Kind kind = Kind::Move;
        QPointF place;  // design pixels, unless `control` names the place
        std::string control;
        Qt::MouseButton button = Qt::LeftButton;
        int amount = 0;  // wheel notches
        int key = 0;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };

    bool LoadFile(const std::string& file, double& cursor, std::string* error, int depth);
    bool ParseLine(const std::string& line, double& cursor, std::string* error);
    void AddPointer(double& cursor, const std::vector<std::string>& words, Qt::MouseButton button,
                    double stillFirst);
    void Tick();
    void Perform(const Step& step);
    QPointF WindowPoint(const Step& step) const;
    void SendMouse(QEvent::Type type, QPointF at, Qt::MouseButton button);
    void Capture();
    void DrawFinger(QImage& image) const;

    QQuickWindow* window_;
    std::string outDir_;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    double end_ = 0.0;
    QTimer timer_;
    QElapsedTimer clock_;
    bool recording_ = false;
    double nextFrame_ = 0.0;
    int frames_ = 0;
    QPointF pointer_;
    Qt::MouseButtons held_;
    double wheelUntil_ = -1.0;
    double liftedAt_ = -10.0;
    int lastWheel_ = 0;
};

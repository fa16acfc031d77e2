/*
 * Plays a timed script on a window and saves what the window shows. Load turns the commands into
 * steps with absolute times, using one cursor that runs through all included scripts. Start starts
 * the clock, and each timer tick performs the steps that are due and, while recording, captures a
 * frame. Steps become Qt events sent straight to the window; the pointer state they leave behind
 * (position, held buttons, last lift, last wheel notch) is what DrawFinger paints on the frames.
 * Load has to come before Start, since with no steps the first tick closes the window.
 */
#include "app/quillmar/ClipRecorder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QQuickWindow>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/ui/UIComponent.h"
#include "platform/ui/UIRoot.h"

namespace {
// Equal to kMoveStep, so a drag sends about one move per tick.
constexpr int kTickMs = 20;
constexpr double kMoveStep = 0.02;     // seconds between the moves of a drag
constexpr double kTapSeconds = 0.08;   // a tap lifts well before a held touch starts
constexpr double kStillSeconds = 0.4;  // a stroke holds still past the long press first
constexpr double kGap = 0.3;           // after every pointer command
constexpr double kWheelGap = 0.2;
constexpr double kQuitAfter = 0.5;
// Longer than two frame intervals of 0.1 s, because a tap of 0.08 s can fall between two frames.
constexpr double kLiftShowSeconds = 0.25;

// Everything from the first '#' is dropped, even inside a word. Blank and comment lines give an
// empty list.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The whole word has to be a number: "1.5" is read to the end of the stream, while "1.5s" stops at
// the s and fails.
bool Number(const std::string& text, double& out) {
    std::istringstream in(text);
    return static_cast<bool>(in >> out) && in.eof();
}

// "ctrl+z", "escape", "b", "3" as a Qt key with its modifiers and text.
bool KeyOf(std::string chord, int& key, Qt::KeyboardModifiers& modifiers, QString& text) {
    modifiers = {};
    // Each pass takes one modifier off the front: "ctrl+shift+z" sets both flags and leaves "z".
    // An unknown prefix refuses the whole chord.
    for (std::size_t plus; (plus = chord.find('+')) != std::string::npos; chord = chord.substr(plus + 1)) {
        const std::string mod = chord.substr(0, plus);
        if (mod == "ctrl")
            modifiers |= Qt::ControlModifier;
        else if (mod == "shift")
            modifiers |= Qt::ShiftModifier;
        else
            return false;
    }
    static const std::map<std::string, int> named = {
        {"escape", Qt::Key_Escape}, {"return", Qt::Key_Return}, {"space", Qt::Key_Space}};
    if (auto found = named.find(chord); found != named.end()) {
        key = found->second;
        text = chord == "space" ? QStringLiteral(" ") : QString();
        return true;
    }
    if (chord.size() != 1) return false;
    const char c = chord[0];
    if (c >= 'a' && c <= 'z')
        key = Qt::Key_A + (c - 'a');
    else if (c >= '0' && c <= '9')
        key = Qt::Key_0 + (c - '0');
    else
        return false;
    // With a modifier, shift included, the event carries no text, so ctrl+z does not also type a
    // z.
    text = modifiers ? QString() : QString(QChar(c));
    return true;
}
}  // namespace

ClipRecorder::ClipRecorder(QQuickWindow* window, std::string outDir)
    : window_(window), outDir_(std::move(outDir)) {
    timer_.setInterval(kTickMs);
    connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
}

ClipRecorder::~ClipRecorder() = default;

bool ClipRecorder::Load(const std::string& scriptFile, std::string* error) {
    double cursor = 0.0;
    if (!LoadFile(scriptFile, cursor, error, 0)) return false;
    // Tick relies on ascending times. Equal times are normal, as record and stop take no time, and
    // the stable sort keeps those in script order: a record just before a tap still comes first.
    std::stable_sort(steps_.begin(), steps_.end(), [](const Step& a, const Step& b) { return a.at < b.at; });
    end_ = cursor + kQuitAfter;
    return true;
}

bool ClipRecorder::LoadFile(const std::string& file, double& cursor, std::string* error, int depth) {
    std::ifstream in(file);
    // The main script has depth 0, so includes may nest four deep. The limit also ends a script
    // that includes itself.
    if (!in || depth > 4) {
        *error = "cannot read the script " + file;
        return false;
    }
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const std::vector<std::string> w = Words(line);
        // "include FILE": the commands of another script of the same folder, here.
        const bool ok = w.size() == 2 && w[0] == "include"
                            ? LoadFile(QFileInfo(QString::fromStdString(file))
                                           .dir()
                                           .filePath(QString::fromStdString(w[1]))
                                           .toStdString(),
                                       cursor, error, depth + 1)
                            : ParseLine(line, cursor, error);
        // Each level puts its own file and line in front, so a mistake in an included script reads
        // like "a:3: b:7: cannot read: ...".
        if (!ok) {
            *error = file + ":" + std::to_string(number) + ": " + *error;
            return false;
        }
    }
    return true;
}

void ClipRecorder::AddPointer(double& cursor, const std::vector<std::string>& words, Qt::MouseButton button,
                              double stillFirst) {
    // words: X1 Y1 X2 Y2 S
    double v[5];
    // ParseLine has already checked these five words with numbers(1, 5), so every read succeeds.
    // Word 0 is the command, hence the + 1.
    for (int i = 0; i < 5; ++i) Number(words[static_cast<std::size_t>(i) + 1], v[i]);
    Step press{cursor, Kind::Press, QPointF(v[0], v[1])};
    press.button = button;
    steps_.push_back(press);
    const double start = cursor + stillFirst;
    // At least one move, so that even S = 0 reaches the end point. For "stroke 100 200 300 200
    // 0.1" at cursor 1.0, the press is at 1.0 and start is 1.4; five moves run from 1.42 to 1.50
    // with x at 140, 180, 220, 260 and 300; the release is at 1.52 and the cursor ends at 1.82.
    const int moves = std::max(1, static_cast<int>(std::lround(v[4] / kMoveStep)));
    for (int i = 1; i <= moves; ++i) {
        const double f = static_cast<double>(i) / moves;
        Step move{start + i * kMoveStep, Kind::Move,
                  QPointF(v[0] + (v[2] - v[0]) * f, v[1] + (v[3] - v[1]) * f)};
        move.button = button;
        steps_.push_back(move);
    }
    Step release{start + moves * kMoveStep + kMoveStep, Kind::Release, QPointF(v[2], v[3])};
    release.button = button;
    steps_.push_back(release);
    cursor = release.at + kGap;
}

// Appends the steps of one command and moves the cursor past them. A command whose words do not
// fit its form matches no branch and ends in the "cannot read" error; tap and hold report the
// expected form instead.
bool ClipRecorder::ParseLine(const std::string& line, double& cursor, std::string* error) {
    const std::vector<std::string> w = Words(line);
    if (w.empty()) return true;
    const std::string& command = w[0];
    auto numbers = [&](std::size_t from, std::size_t count) {
        double ignored = 0.0;
        if (w.size() != from + count) return false;
        for (std::size_t i = from; i < from + count; ++i)
            if (!Number(w[i], ignored)) return false;
        return true;
    };
    // A place: "X Y" or a control's name; returns the index after it, 0 when there is none.
    auto place = [&](std::size_t at, Step& step) -> std::size_t {
        double x = 0.0, y = 0.0;
        // Two numbers win over a name, so "hold 5 2" is read as the point 5, 2 with its seconds
        // missing, and fails.
        if (w.size() > at + 1 && Number(w[at], x) && Number(w[at + 1], y)) {
            step.place = QPointF(x, y);
            return at + 2;
        }
        if (w.size() > at) {
            step.control = w[at];
            return at + 1;
        }
        return 0;
    };
    if (command == "wait" && numbers(1, 1)) {
        double s = 0.0;
        Number(w[1], s);
        cursor += s;
        return true;
    }
    if (command == "tap" || command == "hold") {
        Step press{cursor, Kind::Press};
        const std::size_t after = place(1, press);
        double seconds = kTapSeconds;
        // A tap must end right after its place, while a hold needs exactly one more word. For
        // "hold 100 200 1.5", after is 3 and w[3] gives the seconds.
        const bool ok = after != 0 && (command == "tap" ? w.size() == after
                                                        : w.size() == after + 1 && Number(w[after], seconds));
        if (!ok) {
            *error = "expected: " + command + (command == "tap" ? " X Y | NAME" : " X Y | NAME SECONDS");
            return false;
        }
        steps_.push_back(press);
        Step release = press;
        release.kind = Kind::Release;
        release.at = cursor + seconds;
        steps_.push_back(release);
        cursor = release.at + kGap;
        return true;
    }
    if ((command == "stroke" || command == "drag" || command == "rdrag") && numbers(1, 5)) {
        AddPointer(cursor, w, command == "rdrag" ? Qt::RightButton : Qt::LeftButton,
                   command == "stroke" ? kStillSeconds : 0.0);
        return true;
    }
    if (command == "wheel" && numbers(1, 3)) {
        double x = 0.0, y = 0.0, n = 0.0;
        Number(w[1], x);
        Number(w[2], y);
        Number(w[3], n);
        // The rounded size of N is the count and its sign only the direction: -3 gives three
        // notches of -1, 0.2 s apart, and moves the cursor on by 0.9 s.
        const int count = static_cast<int>(std::lround(std::fabs(n)));
        for (int i = 0; i < count; ++i) {
            Step notch{cursor, Kind::Wheel, QPointF(x, y)};
            notch.amount = n > 0 ? 1 : -1;
            steps_.push_back(notch);
            cursor += kWheelGap;
        }
        cursor += kGap;
        return true;
    }
    if (command == "key" && w.size() == 2) {
        Step key{cursor, Kind::Key};
        if (!KeyOf(w[1], key.key, key.modifiers, key.text)) {
            *error = "unknown key " + w[1];
            return false;
        }
        steps_.push_back(key);
        cursor += kGap;
        return true;
    }
    if ((command == "record" || command == "stop") && w.size() == 1) {
        // The cursor stays where it is, so saving starts or stops at the time the next command
        // begins.
        steps_.push_back({cursor, command == "record" ? Kind::Record : Kind::Stop});
        return true;
    }
    *error = "cannot read: " + line;
    return false;
}

void ClipRecorder::Start() {
    window_->resize(kWidth, kHeight);
    QDir().mkpath(QString::fromStdString(outDir_));
    clock_.start();
    timer_.start();
}

QPointF ClipRecorder::WindowPoint(const Step& step) const {
    const UIRoot& root = UIRoot::inst();
    // Design pixels times the root's scale, divided by the device pixel ratio because Qt's mouse
    // positions are in device-independent pixels.
    const double toWindow = root.scale() / window_->effectiveDevicePixelRatio();
    QPointF design = step.place;
    if (!step.control.empty()) {
        // Controls are looked up when the step is played, not when the script is loaded, so an
        // earlier step may open the screen that holds them. On a shared name the top window wins
        // over the main panel.
        UIObject* found = nullptr;
        for (UIComponent* screen : {root.topWindow(), root.layerContent(UILayer::MainPanel)})
            if (!found && screen) found = screen->GetChild(step.control);
        // A missing control is no error: the step then happens at the last pointer position.
        if (!found) return pointer_;
        design = QPointF(found->rootX() + found->width() / 2.0, found->rootY() + found->height() / 2.0);
    }
    return design * toWindow;
}

void ClipRecorder::SendMouse(QEvent::Type type, QPointF at, Qt::MouseButton button) {
    // In Qt the button state of a press includes the new button and that of a release leaves it
    // out, so held_ has to change before the event is built.
    if (type == QEvent::MouseButtonPress) held_ |= button;
    if (type == QEvent::MouseButtonRelease) {
        held_ &= ~Qt::MouseButtons(button);
        liftedAt_ = clock_.elapsed() / 1000.0;
    }
    pointer_ = at;
    QMouseEvent event(type, at, window_->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button,
                      held_, Qt::NoModifier);
    QCoreApplication::sendEvent(window_, &event);
}

void ClipRecorder::Perform(const Step& step) {
    switch (step.kind) {
        case Kind::Press:
            SendMouse(QEvent::MouseButtonPress, WindowPoint(step), step.button);
            break;
        case Kind::Move:
            SendMouse(QEvent::MouseMove, WindowPoint(step), step.button);
            break;
        case Kind::Release:
            // A release lands where its press did when the place is a control.
            SendMouse(QEvent::MouseButtonRelease, step.control.empty() ? WindowPoint(step) : pointer_,
                      step.button);
            break;
        case Kind::Wheel: {
            pointer_ = WindowPoint(step);
            // 120 is Qt's angle delta for one notch of a common mouse wheel: 15 degrees, counted
            // in eighths of a degree.
            QWheelEvent event(pointer_, window_->mapToGlobal(pointer_), QPoint(),
                              QPoint(0, 120 * step.amount), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                              false);
            QCoreApplication::sendEvent(window_, &event);
            lastWheel_ = step.amount;
            // 0.3 s outlasts the 0.2 s between notches, so the rings stay visible through a turn
            // of several notches.
            wheelUntil_ = clock_.elapsed() / 1000.0 + 0.3;
            break;
        }
        case Kind::Key: {
            QKeyEvent press(QEvent::KeyPress, step.key, step.modifiers, step.text);
            QCoreApplication::sendEvent(window_, &press);
            QKeyEvent release(QEvent::KeyRelease, step.key, step.modifiers, step.text);
            QCoreApplication::sendEvent(window_, &release);
            break;
        }
        case Kind::Record:
            recording_ = true;
            // Makes the first frame due at once, whatever time an earlier recording left here.
            nextFrame_ = clock_.elapsed() / 1000.0;
            break;
        case Kind::Stop:
            recording_ = false;
            break;
    }
}

void ClipRecorder::Tick() {
    // After a slow capture several steps may be due together; they are all performed in order,
    // late but not dropped.
    const double now = clock_.elapsed() / 1000.0;
    while (next_ < steps_.size() && steps_[next_].at <= now) Perform(steps_[next_++]);
    if (recording_ && now >= nextFrame_) {
        Capture();
        // Frames keep their 0.1 s pace even when a capture took longer.
        nextFrame_ += kFrameSeconds;
        // Missed frames are skipped, not made up in a burst. A frame due at 1.00 and taken at 1.02
        // puts the next at 1.10; taken at 1.35, it puts the next at 1.45.
        if (nextFrame_ < now) nextFrame_ = now + kFrameSeconds;
    }
    // Both tests are needed: a wait adds no step, so the list can run out well before end_.
    if (next_ >= steps_.size() && now >= end_) {
        timer_.stop();
        window_->close();
    }
}

void ClipRecorder::Capture() {
    QImage image = window_->grabWindow();
    // A failed grab returns before frames_ goes up, so the numbers stay without gaps from
    // frame_0001.png on.
    if (image.isNull()) return;
    image = image.convertToFormat(QImage::Format_RGB32);
    DrawFinger(image);
    const QString name = QStringLiteral("%1/frame_%2.png")
                             .arg(QString::fromStdString(outDir_))
                             .arg(++frames_, 4, 10, QChar('0'));
    image.save(name, "PNG");
}

void ClipRecorder::DrawFinger(QImage& image) const {
    const double ratio = image.width() / static_cast<double>(window_->width());
    const QPointF at = pointer_ * ratio;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double now = clock_.elapsed() / 1000.0;
    // Only one mark is drawn: a held button goes before a recent lift, and a lift before the
    // wheel. liftedAt_ starts at -10, so no rim shows before the first release.
    if (held_ != Qt::NoButton) {
        // A fingertip: a light disc with an amber rim, coral for the right button (pan).
        const QColor rim =
            held_.testFlag(Qt::RightButton) ? QColor(0xFF, 0x5A, 0x5F) : QColor(0xFF, 0xB0, 0x20);
        painter.setPen(QPen(rim, 3 * ratio));
        painter.setBrush(QColor(255, 255, 255, 110));
        painter.drawEllipse(at, 18 * ratio, 18 * ratio);
    } else if (now < liftedAt_ + kLiftShowSeconds) {
        // Just lifted: the rim stays a moment, so a quick tap shows in the frames too.
        painter.setPen(QPen(QColor(0xFF, 0xB0, 0x20), 3 * ratio));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(at, 18 * ratio, 18 * ratio);
    } else if (now < wheelUntil_) {
        // The wheel: two rings, spreading for zooming in, closing for zooming out.
        painter.setPen(QPen(QColor(0xFF, 0xB0, 0x20), 2 * ratio));
        painter.setBrush(Qt::NoBrush);
        const double outer = lastWheel_ > 0 ? 24 : 14;
        painter.drawEllipse(at, 10 * ratio, 10 * ratio);
        painter.drawEllipse(at, outer * ratio, outer * ratio);
    }
}

#include "platform/ui/VideoPlayer.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <cstring>

#include "platform/runtime/Debug.h"
#include "platform/runtime/Time.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/UIRoot.h"

// Clips are animated WebP files among the build's resources (qrc:/Video/<name>.webp), decoded
// one frame at a time by Qt's image plugin. Decoding on the main thread, paced by the runtime
// clock, keeps playback exact under the fake clock and needs no media back end on the machine.
namespace {
constexpr int kDefaultDelayMs = 100;

QString ResourcePath(const std::string& clip) {
    return QStringLiteral(":/") + QString::fromStdString(clip) + QStringLiteral(".webp");
}
}  // namespace

struct VideoPlayer::Impl {
    QByteArray bytes;
    QBuffer buffer;
    std::unique_ptr<QImageReader> reader;
    bool preparing = false;
    bool prepared = false;
    bool playWhenPrepared = false;
    bool playing = false;
    int frame = -1;
    int frameCount = 0;
    int loops = 0;
    int delayMs = kDefaultDelayMs;  // of the frame shown
    double frameEnds = 0.0;         // runtime time at which the shown frame is over
    std::shared_ptr<Texture2D> texture;

    ~Impl() { SetPlaying(false); }

    // A playing clip keeps the frames of an otherwise idle app coming.
    void SetPlaying(bool on) {
        if (on == playing) return;
        playing = on;
        if (on)
            UIRoot::inst().VideoStarted();
        else
            UIRoot::inst().VideoStopped();
    }

    void Close() {
        reader.reset();
        if (buffer.isOpen()) buffer.close();
        bytes.clear();
        SetPlaying(false);
        preparing = prepared = playWhenPrepared = false;
        frame = -1;
        frameCount = 0;
    }

    // Positions the reader before the first frame.
    bool Rewind() {
        reader.reset();
        if (!buffer.isOpen() && !buffer.open(QIODevice::ReadOnly)) return false;
        buffer.seek(0);
        reader = std::make_unique<QImageReader>(&buffer, "webp");
        return reader->canRead();
    }

    bool Open(const std::string& clip) {
        QFile file(ResourcePath(clip));
        if (!file.open(QIODevice::ReadOnly)) return false;
        bytes = file.readAll();
        buffer.setBuffer(&bytes);
        if (!Rewind()) return false;
        frameCount = reader->imageCount();
        return frameCount > 0;
    }

    // The next frame of the run into `image`; false at the end of the clip.
    bool ReadNext(QImage& image) {
        if (!reader || !reader->canRead()) return false;
        image = reader->read();
        if (image.isNull()) return false;
        const int delay = reader->nextImageDelay();
        delayMs = delay > 0 ? delay : kDefaultDelayMs;
        ++frame;
        return true;
    }

    void Show(const QImage& image) {
        const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
        if (!texture || texture->width() != rgba.width() || texture->height() != rgba.height()) {
            texture = std::make_shared<Texture2D>(rgba.width(), rgba.height());
            texture->setFilterMode(FilterMode::Bilinear);
        }
        const std::size_t rowBytes = static_cast<std::size_t>(rgba.width()) * 4;
        // Image rows run top-down, texture rows bottom-up.
        for (int y = 0; y < rgba.height(); ++y)
            std::memcpy(texture->data() + static_cast<std::size_t>(rgba.height() - 1 - y) * rowBytes,
                        rgba.constScanLine(y), rowBytes);
        texture->Apply();
    }
};

VideoPlayer::VideoPlayer() : impl_(std::make_unique<Impl>()) {}

VideoPlayer::~VideoPlayer() = default;

bool VideoPlayer::ClipExists(const std::string& clip) {
    return !clip.empty() && QFile::exists(ResourcePath(clip));
}

void VideoPlayer::SetClip(const std::string& clip) {
    impl_->Close();
    clip_ = clip;
}

void VideoPlayer::Prepare() {
    if (impl_->prepared || impl_->preparing) return;
    impl_->preparing = true;
}

bool VideoPlayer::isPrepared() const {
    return impl_->prepared;
}

void VideoPlayer::Play() {
    Impl& d = *impl_;
    if (!d.prepared) {
        d.playWhenPrepared = true;
        Prepare();
        return;
    }
    if (d.playing) return;
    d.SetPlaying(true);
    d.frameEnds = Time::timeAsDouble() + d.delayMs / 1000.0;
}

void VideoPlayer::Stop() {
    impl_->Close();
}

bool VideoPlayer::isPlaying() const {
    return impl_->playing;
}

std::shared_ptr<Texture2D> VideoPlayer::texture() const {
    return impl_->texture;
}

void VideoPlayer::ReleaseTexture() {
    impl_->texture.reset();
}

int VideoPlayer::frame() const {
    return impl_->frame;
}

int VideoPlayer::frameCount() const {
    return impl_->frameCount;
}

int VideoPlayer::loopsCompleted() const {
    return impl_->loops;
}

void VideoPlayer::Update() {
    Impl& d = *impl_;
    const double now = Time::timeAsDouble();
    if (d.preparing) {
        d.preparing = false;
        QImage first;
        if (!d.Open(clip_) || !d.ReadNext(first)) {
            Debug::LogWarning("The clip \"" + clip_ + "\" cannot be played");
            d.Close();
            return;
        }
        d.Show(first);
        d.prepared = true;
        const bool play = d.playWhenPrepared;
        d.playWhenPrepared = false;
        prepareCompleted.Call();
        if (play) Play();
        return;
    }
    if (!d.playing || now + Time::kDueTolerance < d.frameEnds) return;

    QImage image;
    // Late frames are decoded but only the one due now is shown (at most one run's worth).
    for (int step = 0; step <= d.frameCount; ++step) {
        if (!d.ReadNext(image)) {
            if (!isLooping || !d.Rewind() || !d.ReadNext(image)) {
                d.SetPlaying(false);
                return;
            }
            d.frame = 0;
            ++d.loops;
        }
        d.frameEnds += d.delayMs / 1000.0;
        if (!skipOnDrop || now + Time::kDueTolerance < d.frameEnds) break;
    }
    // Never more than one frame behind after a long pause.
    if (d.frameEnds <= now) d.frameEnds = now + d.delayMs / 1000.0;
    d.Show(image);
}

void VideoPlayer::OnDestroy() {
    impl_->Close();
}

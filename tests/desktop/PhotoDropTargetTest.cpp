/*
 * Sends drag and drop events straight to a window and checks which dropped files are handed on as
 * a picked photo. The fixture puts a drop target on the window, counts its wake-ups and collects
 * the paths from the photo receiver. A table of file lists then runs through the same two events,
 * comparing acceptance of the drag with delivery of the drop.
 */
#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QQuickWindow>
#include <QUrl>
#include <memory>

#include <gtest/gtest.h>

#include "DeviceTestApp.h"
#include "common/AndroidBridge.h"
#include "desktop/PhotoDropTarget.h"

namespace {

class PhotoDropTargetTest : public ::testing::Test {
protected:
    void SetUp() override {
        DeviceTestApp();
        window_ = std::make_unique<QQuickWindow>();
        window_->resize(360, 640);
        window_->show();
        target_ = std::make_unique<PhotoDropTarget>(window_.get());
        target_->SetAfterDrop([this] { ++wakes_; });
        AndroidBridge::SetPhotoReceiver([this](const std::string& url) { received_.push_back(url); });
    }
    // The receiver captures the fixture and has to go first. The target was built on the window's
    // raw pointer, so it is released before the window.
    void TearDown() override {
        AndroidBridge::SetPhotoReceiver(nullptr);
        target_.reset();
        window_.reset();
    }

    // Paths starting with "http" stay remote URLs; the others become file URLs, as a file manager
    // would send them.
    static std::unique_ptr<QMimeData> Files(const QStringList& paths) {
        auto data = std::make_unique<QMimeData>();
        QList<QUrl> urls;
        for (const QString& p : paths)
            urls.push_back(p.startsWith("http") ? QUrl(p) : QUrl::fromLocalFile(p));
        data->setUrls(urls);
        return data;
    }
    // Drags the data over the window and drops it, as the window system delivers it; whether the
    // window took the drag.
    bool DragAndDrop(const QMimeData& data) {
        // Both events only point to the mime data, so it must outlive them. The temporary passed
        // in by the test lasts until the whole call is over.
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window_.get(), &enter);
        QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window_.get(), &drop);
        // The drop is sent even when the drag was refused, so the test also sees that such a drop
        // delivers nothing.
        return enter.isAccepted();
    }

    std::unique_ptr<QQuickWindow> window_;
    std::unique_ptr<PhotoDropTarget> target_;
    std::vector<std::string> received_;
    int wakes_ = 0;
};

TEST_F(PhotoDropTargetTest, OneLocalPngIsHandedOnAsAPickedPictureAndAnythingElseIsRefused) {
    struct Case {
        QStringList files;
        bool taken;
    };
    const Case cases[] = {
        {{"/pictures/skin.png"}, true},
        {{"/pictures/SKIN.PNG"}, true},
        {{"/pictures/skin.jpg"}, false},
        {{"/pictures/a.png", "/pictures/b.png"}, false},
        {{"https://example.com/skin.png"}, false},
        {{}, false},
    };
    for (const Case& c : cases) {
        received_.clear();
        const bool accepted = DragAndDrop(*Files(c.files));
        EXPECT_EQ(accepted, c.taken) << c.files.join(",").toStdString();
        EXPECT_EQ(received_.size(), c.taken ? 1u : 0u) << c.files.join(",").toStdString();
        if (c.taken) {
            EXPECT_EQ(received_.front(), c.files.front().toStdString());
        }
    }
    // Only the two taken cases, .png and .PNG, wake the app; the four refused ones leave the count
    // alone.
    EXPECT_EQ(wakes_, 2);
}

}  // namespace

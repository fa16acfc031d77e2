#include <QGuiApplication>
#include <QQuickWindow>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQuickWindow window;
    window.setTitle("Quillmar");
    window.resize(450, 800);
    window.show();
    return app.exec();
}

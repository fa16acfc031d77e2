/*
 * Keeps a registry of UI packages, which are folders of QML files on disk or in Qt resources, and
 * creates windows from them. AddPackage must run first, since a name is turned into a URL only
 * through the registry. CreateObject takes that URL, loads the QML with the shared engine and
 * returns an owning wrapper. Failures to find or load something are logged and come back as empty
 * strings or null.
 */
#include "platform/ui/UIPackage.h"

#include <QDir>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>
#include <cctype>
#include <map>

#include "platform/runtime/Debug.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui_qt/UIObjectImpl.h"
#include "platform/ui_qt/UiQml.h"

namespace {
// The same folder in two spellings: dir is for file checks through QFileInfo and QDir, url is for
// the QML engine. Both must name the same place.
struct PackageInfo {
    QString dir;  // ":/FGUI/Quillmar" or a folder on disk
    QString url;  // "qrc:/FGUI/Quillmar" or "file:///..."
};

std::map<std::string, PackageInfo>& packages() {
    static std::map<std::string, PackageInfo> known;
    return known;
}

// Window names are file names of the package; anything that could leave the folder is refused.
bool isPlainName(const std::string& name) {
    if (name.empty()) return false;
    // Dots and slashes fail the test, so "h_main" passes while "../h_main" and "sub/h_main" do
    // not. The cast to unsigned char is needed because isalnum is undefined for negative values.
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}
}  // namespace

std::string UIPackage::AddPackage(const std::string& path) {
    const QString qpath = QString::fromStdString(path);
    PackageInfo info;
    const QFileInfo onDisk(qpath);
    // A folder on disk wins over a resource folder of the same path.
    if (onDisk.isDir()) {
        info.dir = onDisk.absoluteFilePath();
        info.url = QUrl::fromLocalFile(info.dir).toString();
    } else if (QDir(QStringLiteral(":/") + qpath).exists()) {
        info.dir = QStringLiteral(":/") + qpath;
        info.url = QStringLiteral("qrc:/") + qpath;
    } else {
        Debug::LogError("UI package not found: " + path);
        return {};
    }
    // The package is known by its last folder name: "ui/Shop" is registered as "Shop". A second
    // package with the same last name replaces the first.
    const std::string name = QFileInfo(info.dir).fileName().toStdString();
    packages()[name] = info;
    return name;
}

bool UIPackage::HasPackage(const std::string& packageName) {
    return packages().count(packageName) != 0;
}

void UIPackage::RemoveAllPackages() {
    packages().clear();
}

std::string UIPackage::QmlUrl(const std::string& packageName, const std::string& resName) {
    auto found = packages().find(packageName);
    if (found == packages().end() || !isPlainName(resName)) return {};
    // Checking for the file here lets callers tell a missing window from one that exists but fails
    // to load.
    if (!QFileInfo::exists(found->second.dir + QLatin1Char('/') + QString::fromStdString(resName) + ".qml"))
        return {};
    return (found->second.url + QLatin1Char('/') + QString::fromStdString(resName) + ".qml").toStdString();
}

std::shared_ptr<UIComponent> UIPackage::CreateObject(const std::string& packageName,
                                                     const std::string& resName) {
    const std::string url = QmlUrl(packageName, resName);
    if (url.empty()) {
        Debug::LogError("UI window not found: " + packageName + "/" + resName);
        return nullptr;
    }
    QQmlComponent component(UiQml::engine(), QUrl(QString::fromStdString(url)));
    QObject* object = component.create();
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        // The root may have been created without being a QQuickItem; it has no owner yet, so it is
        // deleted here. Deleting null does nothing when creation itself failed.
        delete object;
        Debug::LogError("UI window failed to load: " + url + " " + component.errorString().toStdString());
        return nullptr;
    }
    // Keeps the QML engine's garbage collector from deleting the item while the C++ wrapper uses
    // it.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    // A name set in the QML is kept; otherwise the window takes its file name.
    if (item->objectName().isEmpty()) item->setObjectName(QString::fromStdString(resName));
    // A root marked as a button gets the button wrapper, so asButton works on it. The final true
    // makes either wrapper the owner.
    if (UiQml::KindOf(item) == UIKind::Button)
        return std::make_shared<UIButton>(std::make_unique<UIObject::Impl>(item), true);
    return std::make_shared<UIComponent>(std::make_unique<UIObject::Impl>(item), UIKind::Component, true);
}

std::shared_ptr<UIComponent> UIPackage::CreateObjectFromURL(const std::string& url) {
    const std::string prefix = "ui://";
    if (url.rfind(prefix, 0) != 0) return nullptr;
    const std::string rest = url.substr(prefix.size());
    const auto slash = rest.find('/');
    if (slash == std::string::npos) return nullptr;
    return CreateObject(rest.substr(0, slash), rest.substr(slash + 1));
}

std::vector<std::string> UIPackage::WindowNames(const std::string& packageName) {
    std::vector<std::string> names;
    auto found = packages().find(packageName);
    if (found == packages().end()) return names;
    const QStringList files =
        QDir(found->second.dir).entryList({QStringLiteral("h_*.qml")}, QDir::Files, QDir::Name);
    // The names come out sorted and without ".qml", ready to be passed to CreateObject.
    for (const QString& file : files) names.push_back(QFileInfo(file).completeBaseName().toStdString());
    return names;
}

#pragma once

#include <memory>
#include <string>
#include <vector>

class UIComponent;

// UI packages: folders of QML windows, one file per window named after it. A package is added by
// its resource path ("FGUI/Quillmar", compiled into the binary) or by a folder on disk, and is
// known by its last path segment ("Quillmar").
class UIPackage {
public:
    // Returns the package name, or empty when nothing is found at that path.
    static std::string AddPackage(const std::string& path);
    static bool HasPackage(const std::string& packageName);
    static void RemoveAllPackages();

    // A new window of the package, not yet on the UI root; null (and an error in the log) when
    // the package or the window is missing or its QML fails to load.
    static std::shared_ptr<UIComponent> CreateObject(const std::string& packageName,
                                                     const std::string& resName);
    // "ui://Quillmar/h_MySkins_resource" -> the same by address.
    static std::shared_ptr<UIComponent> CreateObjectFromURL(const std::string& url);

    // The names of every window of a package (its QML files whose name starts with "h_").
    static std::vector<std::string> WindowNames(const std::string& packageName);
    // The QML address of a window (for the toolkit and its list items); empty when unknown.
    static std::string QmlUrl(const std::string& packageName, const std::string& resName);
};

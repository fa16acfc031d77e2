/*
 * Writes skin textures as PNG files for the editor, the scene preview and the image cache. The
 * public writers check that their platform folder is set, then go through saveTextureToPng, which
 * converts to RGBA32 where needed, and writePng, which encodes and hands the bytes to AtomicFile.
 * The preview path also runs the registered scene composer on a copy and starts the preview last.
 */
#include <filesystem>
#include <system_error>

#include "platform/files/AtomicFile.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Debug.h"
#include "platform/texture/PngCodec.h"
#include "common/CommonUtils.h"
#include "common/Config.h"

namespace {

CommonUtils::SceneComposer& sceneComposer() {
    // A local static is built on first use, so a composer can be registered even during static
    // initialisation.
    static CommonUtils::SceneComposer composer;
    return composer;
}

void writePng(const Texture2D& rgba, const std::string& path) {
    const PngEncodeResult png = PngCodec::Encode(rgba);
    // Encoding finishes before the target is touched, so an encoder failure leaves the existing
    // file as it was.
    if (!png.ok()) throw FileWriteError("cannot write " + path + ": " + png.error);
    AtomicFile::Write(path, png.bytes);
}

void createFolder(const std::string& folder) {
    std::error_code error;
    // An existing folder is no error here, so callers need not test for it first.
    std::filesystem::create_directories(folder, error);
    if (error) throw FileWriteError("cannot create " + folder + ": " + error.message());
}

// The platform folders are set at start-up; without them the derived paths would point at the
// file system's root (and the preview writer empties its folder).
void requireFolder(const std::string& folder, const char* what) {
    if (folder.empty()) throw FileWriteError(std::string("no ") + what + " folder has been set");
}

}  // namespace

void CommonUtils::SetSceneComposer(SceneComposer composer) {
    // An empty composer unregisters the current one, and saveTexture2DToMale then writes the plain
    // copy.
    sceneComposer() = std::move(composer);
}

bool CommonUtils::HasSceneComposer() {
    return static_cast<bool>(sceneComposer());
}

std::shared_ptr<Texture2D> CommonUtils::duplicateTexture(const Texture2D& source) {
    auto copy = std::make_shared<Texture2D>(source.width(), source.height(), TextureFormat::RGBA32);
    copy->SetPixels32(source.GetPixels32());
    copy->setFilterMode(source.filterMode());
    copy->setName(source.name());
    copy->Apply();
    return copy;
}

void CommonUtils::saveTextureToPng(const Texture2D& texture, const std::string& path) {
    if (texture.format() == TextureFormat::RGBA32) {
        writePng(texture, path);
        return;
    }
    // The temporary copy lives until the end of this full expression, long enough for writePng to
    // use it.
    writePng(*duplicateTexture(texture), path);
}

void CommonUtils::saveEditingSkin(const Texture2D& texture) {
    requireFolder(Application::persistentDataPath(), "data");
    saveTextureToPng(texture, Config::EDIT_SKIN_PATH());
    // Only after the file: a failed write throws before the marker changes.
    PlayerPrefs::SetString(Config::IS_STEVE_OR_ALEX,
                           Config::IS_STEVE_SKIN ? Config::IS_STEVE : Config::IS_ALEX);
}

void CommonUtils::saveTexture2DToMale(const Texture2D& texture2D, bool isMale) {
    requireFolder(Application::persistentDataPath(), "data");
    const std::string folder = Config::SKIN_DIR_PATH();
    std::error_code error;
    // Removes the folder itself along with its contents, which is why it is created again below; a
    // folder that does not exist yet is not an error.
    std::filesystem::remove_all(folder, error);
    if (error) throw FileWriteError("cannot empty " + folder + ": " + error.message());
    createFolder(folder);

    std::shared_ptr<Texture2D> scene = duplicateTexture(texture2D);
    if (sceneComposer()) {
        scene = sceneComposer()(scene, isMale);
    } else {
        Debug::LogWarning("No scene texture composer registered; the preview shows the base layer as is");
    }
    // A composer may return null, which must be caught before the dereference below.
    if (!scene) throw FileWriteError("the scene texture composer returned no texture");
    saveTextureToPng(*scene, isMale ? Config::SKIN_MALE_PATH() : Config::SKIN_FEMALE_PATH());
    // Reached only when the file is written, since each failure above throws; the preview is not
    // started on a failed save.
    showPreviewSkin(isMale);
}

void CommonUtils::saveCacheTexture2DToPng(const Texture2D& texture2D, const std::string& cachePath) {
    requireFolder(Application::temporaryCachePath(), "cache");
    // Only this folder is created; a cachePath in a deeper or different folder needs that folder
    // to exist already.
    createFolder(Config::CACHE_IMG_DIR());
    saveTextureToPng(texture2D, cachePath);
}

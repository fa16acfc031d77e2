#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/texture/Texture2D.h"

// Small operations shared by many windows: the fast-click guard, time-stamp text, the device calls,
// the mosaic colour, the stored colour texts and the skin image files.
class CommonUtils {
public:
    CommonUtils() = delete;

    // --- Fast-click guard ---
    // Time of the last fast-click test in whole milliseconds of the runtime clock (Runtime::clock():
    // monotonic real time in the app, a fake clock in tests); 0 at start.
    static inline double lastClickTime = 0;
    static std::int64_t NowMilliseconds();
    // True when less than 300 ms passed since the previous test; every test restarts the window.
    // The first test is never fast, nor one after the clock was replaced by an earlier one.
    static bool isFastClick();
    // Forgets the previous test (a fresh start).
    static void ResetFastClick();
    static constexpr std::int64_t FAST_CLICK_MS = 300;

    // Unix time in seconds, as decimal text, to local "yyyy-MM-dd HH:mm"; empty for text that is no
    // whole number.
    static std::string timeStampTostr(const std::string& timeStamp);

    // --- Device calls (see AndroidBridge) ---
    static void showShareDialog();
    static void showAdsDialog();
    static void openGallery();
    static void Vibrate();
    // "starGame" with "male" or "female".
    static void showPreviewSkin(bool isMale);
    static int getAndroidSdkVersion();
    // Opens Config::SCORE_URL when score >= 4.
    static void ScoreApp(float score);
    // Shows all six boxes of the current model again.
    static void resetPartSelected();

    // --- Market reaction report ---
    // "0" when Config::UploadDetailDataBean is none; otherwise sets its download_count to
    // Config::CURRENT_DOWNLOAD_COUNT and returns its JSON text.
    static std::string GetUploadSkinDetailJsonSrt();

    // --- Mosaic colour ---
    // The painting engine's mosaic colour (MosaicColor::Variant) with the range of the preference
    // "Mosaic_color_range": a random brightness variant of the colour, hue and saturation kept,
    // alpha 1; a colour with alpha <= 0 gives (0, 0, 0, 0).
    static Color getMosaicColor(const Color& color);

    // --- Stored colour texts: "r#g#b#a", each channel in general format with 7 significant digits ---
    static std::string ColorToText(const Color& color);
    // Nothing when the text does not hold four numbers joined by "#"; each channel is clamped to 0..1.
    static std::optional<Color> TryParseColor(std::string_view text);
    // A text that does not parse reads as opaque black (and is logged as a warning).
    static Color ParseColor(std::string_view ColorvValue);
    static void saveColor(const std::string& colorKey, const Color& colorValue);
    // Writes the seven default quick colours.
    static void setDefaultQuickColor();
    static constexpr std::array<const char*, 7> DEFAULT_QUICK_COLORS = {
        "1#0#0#1", "1#0.3764706#0#1", "1#0.9215686#0.01568628#1", "0#1#0#1",
        "0#1#1#1", "0#0#1#1",         "0.4705882#0#1#1"};
    // The stored colour of quick slot 1..7; a missing or broken text gives the slot's default.
    static Color loadQuickColor(int slot);

    // --- Skin image files ---
    // Every writer replaces the target only once the whole file is written (AtomicFile: temporary
    // file in the same folder, synced, then renamed), so a failed write leaves the previous file
    // intact. Failures throw FileWriteError; the target folder must exist (only the cache writer
    // creates its folder).
    static void saveTextureToPng(const Texture2D& texture, const std::string& path);
    // A new RGBA32 texture with the same size and pixels (an RGB24 source gets alpha 255).
    static std::shared_ptr<Texture2D> duplicateTexture(const Texture2D& source);
    // Writes Config::EDIT_SKIN_PATH(), then the model marker "is_steve_or_alex".
    static void saveEditingSkin(const Texture2D& texture);
    // Empties Config::SKIN_DIR_PATH(), writes the flattened copy as Male.png or Female.png and starts
    // the scene preview. The caller's texture is left unchanged.
    static void saveTexture2DToMale(const Texture2D& texture2D, bool isMale);
    // Creates Config::CACHE_IMG_DIR() when missing, then writes the file.
    static void saveCacheTexture2DToPng(const Texture2D& texture2D, const std::string& cachePath);

    // The scene texture composer that flattens the overlay onto the base layer of a copy for the
    // scene preview (the app registers the painting engine's at start-up). It may change the copy in
    // place and return it.
    using SceneComposer =
        std::function<std::shared_ptr<Texture2D>(std::shared_ptr<Texture2D> copy, bool isMale)>;
    static void SetSceneComposer(SceneComposer composer);
    static bool HasSceneComposer();

private:
    static inline bool clickTested_ = false;
};

#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/AndroidBridge.h"
#include "common/Config.h"
#include "common/LoggingAndroidSide.h"
#include "engine/SkinLayout.h"
#include "flat/PlaneDrawBuilder.h"
#include "flat/PlaneDrawClothLogic.h"
#include "flat/PlaneDrawHost.h"
#include "flat/PlaneDrawLayers.h"
#include "flat/PlaneDrawLogic.h"
#include "platform/input/Input.h"
#include "platform/input/InputFeed.h"
#include "platform/runtime/FakeClock.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Camera.h"
#include "platform/scene/MaterialLibrary.h"
#include "platform/scene/Screen.h"
#include "platform/texture/Texture2D.h"
#include "support/HeadlessSceneTest.h"
#include "views3d/EditorViewHost.h"
#include "views3d/GestureControlLogic.h"

// A live preview that keeps what it was given.
class KeptPreview : public MonoBehaviour, public PlaneDrawPreview {
public:
    std::shared_ptr<Texture2D> texture;
    int handed = 0;
    void setTextureSkin(const std::shared_ptr<Texture2D>& t) override {
        texture = t;
        ++handed;
    }
};

// The editor scene controller as far as the flat views and the gesture recogniser need it: no
// window is open (the flat editor shows), the flat paint events go to the layer being painted and
// the end of a held stroke closes both layers, base first; a picked colour goes into the quick
// colour slot and becomes both views' paint colour.
class FlatTestHost : public MonoBehaviour, public EditorViewHost, public PlaneDrawHost {
public:
    PlaneDrawLayers* layers = nullptr;
    GameObject* stevePreview = nullptr;
    GameObject* alexPreview = nullptr;
    std::vector<Color> quickColors;

    std::optional<std::string> topWindowName() const override { return std::nullopt; }
    MainModuleLogic* currentMainModuleLogic() override { return nullptr; }
    PartModulePainter* currentPartModuleDrawLogic() override { return nullptr; }
    void DrawPlane(bool isTap) override { layers->DrawPlane(isTap); }
    void onEndPlaneLongPressed() override { layers->onEndPlaneLongPressed(); }
    void RefreshModuleMesh() override {}
    void RefreshModuleParteMesh() override {}
    void RefreshPlaneMesh() override { layers->RefreshPlaneMesh(); }
    QuickColorTarget* quickColorTarget(std::string_view) override { return nullptr; }

    void setQuickColor(const Color& color) override {
        quickColors.push_back(color);
        layers->setPaintColor(color);
    }
    GameObject* getStevePlaneModuleRefresh() const override { return stevePreview; }
    GameObject* getAlexPlaneModuleRefresh() const override { return alexPreview; }
};

// A headless editor scene on the fake clock with the flat layout built as the app builds it: the
// main camera at the origin looking along +z, the base layer at z 10 and the overlay at z 9, the
// gesture recogniser on the flat layout. Touches go in through InputFeed.
class PlaneDrawFixture : public HeadlessSceneTest {
protected:
    void SetUp() override {
        StartScene(10.0);
        Config::ResetForTests();
        Config::IS_SHOW_MESH = true;
        Config::IS_OPEN_VIBRATE = false;
        AddMainCamera();

        host = GameObject::Create(Config::MAIN_ACTIVITY)->AddComponent<FlatTestHost>();
        stevePreview = GameObject::Create("PlayerPlaneRefresh")->AddComponent<KeptPreview>();
        alexPreview = GameObject::Create("PlayerAlexPlaneRefresh")->AddComponent<KeptPreview>();
        host->stevePreview = stevePreview->gameObject();
        host->alexPreview = alexPreview->gameObject();

        flat = PlaneDrawBuilder::Build();
        PlaneDrawBuilder::Place(flat, Vector3(0.0f, 0.0f, 10.0f), Vector3(0.0f, 0.0f, 9.0f));
        base = flat.planeDrawLogic;
        cloth = flat.planeDrawClothLogic;
        layers = std::make_unique<PlaneDrawLayers>(flat);
        host->layers = layers.get();
        flat.PixelClothParent->SetActive(false);

        gesture = GameObject::Create("GestureControl")->AddComponent<GestureControlLogic>();
        gesture->PixelParent = flat.PixelParent;
        Frame();  // Start of every behaviour
    }

    void TearDown() override {
        StopScene();
        Config::ResetForTests();
    }

    // Texels of distinct colours, all opaque, so every write shows and nothing reads as erased.
    static std::shared_ptr<Texture2D> Patterned(int size, TextureFormat format = TextureFormat::RGBA32) {
        auto texture = std::make_shared<Texture2D>(size, size, format);
        std::mt19937 random(7);
        std::vector<Color32> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
        for (Color32& c : pixels) {
            const std::uint32_t v = random();
            c = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                 static_cast<std::uint8_t>(v >> 16), 255};
        }
        texture->SetPixels32(pixels);
        return texture;
    }

    // What the controller does to load a skin and show a face: both views, base first.
    std::shared_ptr<Texture2D> LoadSkin(int size = 64, SkinParts face = SkinParts::FACE, bool steve = true) {
        Config::IS_STEVE_SKIN = steve;
        skin = Patterned(size);
        base->setTextutreSkin(skin, true);
        cloth->setTextutreSkin(skin, true);
        Show(face);
        return skin;
    }
    void Show(SkinParts face) {
        base->refreshPart(face);
        cloth->refreshPart(face);
    }
    // Switches the painted layer as the controller does, and re-shows the face.
    void PaintOverlay(bool overlay) {
        Config::IS_DRAW_SKIN_PLANE = !overlay;
        flat.PixelClothParent->SetActive(overlay);
        Show(base->SkinPartsChoose);
        Frame();  // a view made active starts in the next frame
    }

    PlaneDrawView& Painted() {
        return Config::IS_DRAW_SKIN_PLANE ? static_cast<PlaneDrawView&>(*base) : *cloth;
    }

    // Where cell (i, j) of a view shows on the screen.
    Vector2 CellOnScreen(PlaneDrawView& view, int i, int j) const {
        const Vector3 local = view.grid().cellCentre(i, j);
        const Vector3 world = view.grid().gridObject()->transform()->TransformPoint(local);
        return Vector2(camera->WorldToScreenPoint(world));
    }

    void Tap(Vector2 point) {
        InputFeed::BeginTouch(0, point);
        Frame();
        InputFeed::EndTouch(0, point);
        Frame();
    }
    void TapCell(int i, int j) { Tap(CellOnScreen(Painted(), i, j)); }
    // A finger held on the first cell until the stroke opens, dragged slowly over the others, lifted.
    void HeldStroke(const std::vector<std::pair<int, int>>& cells) {
        Vector2 at = CellOnScreen(Painted(), cells.front().first, cells.front().second);
        InputFeed::BeginTouch(0, at);
        Frames(20);
        for (const auto& [i, j] : cells) {
            const Vector2 to = CellOnScreen(Painted(), i, j);
            // Steps under 6.5 pixels a frame, so the held finger keeps painting.
            while (glm::length(to - at) > 0.5f) {
                const Vector2 d = to - at;
                at += glm::length(d) > 4.0f ? d / glm::length(d) * 4.0f : d;
                InputFeed::MoveTouch(0, at);
                Frame();
            }
            Frame();
        }
        InputFeed::EndTouch(0, at);
        Frame();
    }

    // Cells whose colour differs from the texel they were listed with.
    static std::set<std::pair<int, int>> ChangedCells(PlaneDrawView& view) {
        std::set<std::pair<int, int>> out;
        for (const PlaneDrawCell& cell : view.pixelList()) {
            if (!(cell.GetColor() == cell.GetDefaultColor())) out.insert({cell.i, cell.j});
        }
        return out;
    }
    // Texels whose bytes differ between two snapshots.
    static std::set<std::pair<int, int>> ChangedTexels(const std::vector<Color32>& before,
                                                       const Texture2D& after) {
        std::set<std::pair<int, int>> out;
        const auto now = after.GetPixels32();
        for (int y = 0; y < after.height(); ++y) {
            for (int x = 0; x < after.width(); ++x) {
                const auto k = static_cast<std::size_t>(y * after.width() + x);
                if (!(before[k] == now[k])) out.insert({x, y});
            }
        }
        return out;
    }
    // The texels the given cells of a view show.
    static std::set<std::pair<int, int>> TexelsOf(PlaneDrawView& view,
                                                  const std::set<std::pair<int, int>>& cells) {
        std::set<std::pair<int, int>> out;
        for (const auto& [i, j] : cells) {
            const PlaneDrawCell* cell = view.pixels(i, j);
            if (cell) out.insert({cell->PixelPosition.x, cell->PixelPosition.y});
        }
        return out;
    }
    // Every cell shows its texel's colour now.
    static void ExpectCellsMatchTexture(PlaneDrawView& view, const Texture2D& texture) {
        for (const PlaneDrawCell& cell : view.pixelList()) {
            EXPECT_EQ(cell.GetColor().ToColor32(),
                      texture.GetPixel32(cell.PixelPosition.x, cell.PixelPosition.y))
                << "cell (" << cell.i << ", " << cell.j << ")";
        }
    }

    FlatTestHost* host = nullptr;
    KeptPreview* stevePreview = nullptr;
    KeptPreview* alexPreview = nullptr;
    PlaneDrawObjects flat;
    std::unique_ptr<PlaneDrawLayers> layers;
    PlaneDrawLogic* base = nullptr;
    PlaneDrawClothLogic* cloth = nullptr;
    GestureControlLogic* gesture = nullptr;
    std::shared_ptr<Texture2D> skin;
};

inline std::ostream& operator<<(std::ostream& os, const Color32& c) {
    return os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

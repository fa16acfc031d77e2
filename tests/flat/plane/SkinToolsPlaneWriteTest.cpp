/*
 * Tests what a single paint call does to the texture and to the pending stroke. A colour reaches
 * SkinToolsPlane either through a Pixel cell or as a texel position with a colour, and the tests
 * then compare the whole texture with a snapshot, so a stray write elsewhere fails too. Further
 * tests cover refused input, mirrored writes and replayed writes. The mirror flag, the replay flag
 * and the bounds check decide how many texels change and how many writes pendingCount() reports.
 */
#include <algorithm>
#include <string>

#include "PlaneFixture.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/Material.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/MeshRenderer.h"
#include "views3d/Pixel.h"

using P = SkinParts;

class SkinToolsPlaneWrite : public PlaneFixture {};

TEST_F(SkinToolsPlaneWrite, CellsOfTheFlatViewLandOnTheirTexelsAndNowhereElse) {
    // The cells are GameObjects, so the runtime is reset before the first one is created and again
    // at the end. The raw cell pointers are not used after that last reset.
    Runtime::Reset();
    auto cellMesh = std::make_shared<Mesh>("cell");
    cellMesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    cellMesh->SetTriangles({0, 2, 1, 0, 3, 2});

    struct Case {
        int size;
        bool isSteve;
        bool cloth;
        SkinParts part;
    };
    const Case cases[] = {
        {64, true, false, P::FACE},
        {64, true, true, P::HEAD_BOTTOM},
        {128, true, false, P::BODY_FRONT},
        {128, false, true, P::LEFT_ARM_TOP},
        {64, false, false, P::RIGHT_ARM_REAR},
        {128, true, true, P::RIGHT_LEG_BOTTOM},
    };
    for (const auto& c : cases) {
        Config::IS_STEVE_SKIN = c.isSteve;
        auto skin = patterned(c.size, 3);
        SkinToolsPlane plane(skin);
        // Cells made the way the view makes them: one per listed texel.
        std::vector<Pixel*> cells;
        // Each cell takes its position from a listed point, so the cells follow the listing's
        // order and cover the face once.
        for (const auto& point : list(plane, c.cloth, c.part)) {
            GameObject* go = GameObject::Create("Pixel");
            go->AddComponent<MeshFilter>(cellMesh);
            go->AddComponent<MeshRenderer>(std::make_shared<Material>(ShaderKind::VertexColor));
            Pixel* cell = go->AddComponent<Pixel>();
            cell->SetVector2Int(static_cast<int>(point.pointXY.x), static_cast<int>(point.pointXY.y));
            cells.push_back(cell);
        }
        const auto before = skin->GetPixels32();
        std::vector<glm::ivec2> expected;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            // The red channel changes from one cell to the next, so a colour written one cell off
            // is noticed. The 128 body front has 16 * 24 = 384 cells, so red wraps from 250 back
            // to 0 at cell 251, and neighbours in the list still differ.
            const Color colour = exact(static_cast<int>(i % 251), 40, 200, 255);
            cells[i]->SetColor(colour);
            if (c.cloth)
                plane.setClothPartToTexture2D(c.part, cells[i], false);
            else
                plane.setPartToTexture2D(c.part, cells[i], false);
            expected.push_back(cells[i]->PixelPosition);
            EXPECT_EQ(skin->GetPixel(cells[i]->PixelPosition.x, cells[i]->PixelPosition.y), colour);
        }
        // The cells were collected column by column, but the vector comparison below depends on
        // order. Sorting by row and then by column puts them in the order that changed() reports.
        std::sort(expected.begin(), expected.end(),
                  [](glm::ivec2 a, glm::ivec2 b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
        EXPECT_EQ(changed(before, *skin), expected) << "face " << ToIndex(c.part) << " size " << c.size;
        // One recorded write for each cell: nothing was skipped and no mirror texel was added.
        EXPECT_EQ(plane.pendingCount(), cells.size());
    }
    Runtime::Reset();
}

TEST_F(SkinToolsPlaneWrite, NoCellOrATexelOutsideTheTextureWritesNothing) {
    auto skin = patterned(64);
    const auto before = skin->GetPixels32();
    SkinToolsPlane plane(skin);
    plane.getSkinPlane(P::FACE);
    // Read after the listing, so that the comparison at the end covers the write calls alone.
    const std::uint64_t applied = skin->changeCount();
    plane.setPartToTexture2D(P::FACE, nullptr, false);
    plane.setClothPartToTexture2D(P::FACE, static_cast<const Pixel*>(nullptr), false);
    // One point beyond each edge of a 64 by 64 texture, whose valid indices are 0 to 63. The value
    // 64 on either axis is the first one past the end.
    for (glm::ivec2 outside :
         {glm::ivec2(-1, 50), glm::ivec2(64, 10), glm::ivec2(3, 64), glm::ivec2(0, -5)}) {
        plane.setPartToTexture2D(P::FACE, outside, Color::Black(), false);
        plane.setClothPartToTexture2D(P::HEAD_RIGHT, outside, Color::Black(), false);
    }
    EXPECT_TRUE(changed(before, *skin).empty());
    EXPECT_EQ(plane.pendingCount(), 0u);
    // A refused write must not apply the texture either, so the change counter stays where it was.
    EXPECT_EQ(skin->changeCount(), applied);
}

TEST_F(SkinToolsPlaneWrite, AnEngineWithoutATextureListsNothingAndWritesNothing) {
    // A plane without a texture has to accept every call: listings are empty, sizes are zero, and
    // painting, saving and stepping do nothing.
    SkinToolsPlane plane(nullptr);
    EXPECT_TRUE(plane.getSkinPlane(P::FACE).empty());
    EXPECT_EQ(plane.getPartSize(P::BODY_FRONT), glm::ivec2(0, 0));
    plane.setPartToTexture2D(P::FACE, glm::ivec2(9, 50), Color::Black(), false);
    plane.saveOperationToStack();
    plane.lastStep();
    plane.nextStep();
    EXPECT_EQ(plane.undoCount(), 0u);
}

TEST_F(SkinToolsPlaneWrite, EveryWriteAppliesTheTexture) {
    auto skin = patterned(64);
    SkinToolsPlane plane(skin);
    plane.getSkinPlane(P::FACE);
    const std::uint64_t start = skin->changeCount();
    plane.setPartToTexture2D(P::FACE, glm::ivec2(9, 50), Color::Black(), false);
    plane.setPartToTexture2D(P::FACE, glm::ivec2(10, 50), Color::Black(), true);
    // The second write is flagged as a replay, yet it must reach the texture just as the ordinary
    // one does, so the two calls add two.
    EXPECT_EQ(skin->changeCount(), start + 2);
}

TEST_F(SkinToolsPlaneWrite, MirrorDrawingWritesTheMirrorTexelOfTheSameLayer) {
    struct Case {
        const char* what;
        int size;
        bool isSteve;
        bool cloth;
        SkinParts part;
        glm::ivec2 texel;
        glm::ivec2 mirror;
    };
    // A mirror texel keeps its row within the face and flips its column from c to width - 1 - c,
    // on the opposite limb or side where there is one. The arm case starts at column 0, row 8 and
    // lands at 36 + 3 = 39, row 8. The slim arm is 3 wide, so the same texel lands at 36 + 2 = 38.
    const Case cases[] = {
        {"arm front onto the other arm", 64, true, false, P::LEFT_ARM_FRONT, {44, 40}, {39, 8}},
        {"inside the face", 64, true, false, P::FACE, {9, 50}, {14, 50}},
        {"overlay leg front", 64, true, true, P::LEFT_LEG_FRONT, {5, 20}, {6, 4}},
        {"slim arm front", 64, false, false, P::LEFT_ARM_FRONT, {44, 40}, {38, 8}},
        {"slim overlay arm rear back", 64, false, true, P::RIGHT_ARM_REAR, {60, 3}, {52, 19}},
        {"128 head left onto head right", 128, true, false, P::HEAD_LEFT, {3, 100}, {44, 100}},
        {"overlay body front, centre face", 64, true, true, P::BODY_FRONT, {21, 20}, {26, 20}},
        {"128 body bottom, centre face", 128, true, false, P::BODY_BOTTOM, {56, 88}, {71, 88}},
        {"leg bottom onto the other leg", 64, true, false, P::RIGHT_LEG_BOTTOM, {24, 13}, {11, 45}},
    };
    for (const auto& c : cases) {
        Config::IS_STEVE_SKIN = c.isSteve;
        Config::IS_MIRROR_DRAW = true;
        auto skin = patterned(c.size, 11);
        const auto before = skin->GetPixels32();
        SkinToolsPlane plane(skin);
        list(plane, c.cloth, c.part);
        const Color colour = exact(1, 2, 3, 255);
        write(plane, c.cloth, c.part, c.texel, colour);
        std::vector<glm::ivec2> expected{c.texel, c.mirror};
        // The mirror texel can lie lower in the texture than the painted one, as (39, 8) does
        // against (44, 40), so the pair is sorted to match the order of changed().
        std::sort(expected.begin(), expected.end(),
                  [](glm::ivec2 a, glm::ivec2 b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
        EXPECT_EQ(changed(before, *skin), expected) << c.what;
        EXPECT_EQ(skin->GetPixel(c.mirror.x, c.mirror.y), colour) << c.what;
        // The mirror write is recorded in the same stroke as the painted texel, so the one step
        // saved below covers both.
        EXPECT_EQ(plane.pendingCount(), 2u) << c.what;

        // Undo takes both back.
        plane.saveOperationToStack();
        plane.lastStep();
        EXPECT_TRUE(changed(before, *skin).empty()) << c.what;
    }
}

TEST_F(SkinToolsPlaneWrite, WithMirroringOffOrOnAReplayOnlyTheTexelChangesAndNothingIsRecorded) {
    struct Case {
        const char* what;
        bool mirror;
        bool isBackOrNext;
        std::size_t changedTexels;
        std::size_t recorded;
    };
    // The replay rows differ from the others only through isBackOrNext. With it set, mirroring is
    // ignored even when it is on, and the write is not recorded.
    const Case cases[] = {
        {"mirror off", false, false, 1, 1},
        {"replay, mirror off", false, true, 1, 0},
        {"replay, mirror on", true, true, 1, 0},
        {"mirror on", true, false, 2, 2},
    };
    for (const auto& c : cases) {
        Config::IS_MIRROR_DRAW = c.mirror;
        auto skin = patterned(64, 5);
        const auto before = skin->GetPixels32();
        SkinToolsPlane plane(skin);
        plane.getSkinPlane(P::LEFT_ARM_FRONT);
        // A replay that recorded itself would leave a pending write behind, and the next save
        // would turn it into a new undo step.
        plane.setPartToTexture2D(P::LEFT_ARM_FRONT, glm::ivec2(44, 40), Color::White(), c.isBackOrNext);
        EXPECT_EQ(changed(before, *skin).size(), c.changedTexels) << c.what;
        EXPECT_EQ(plane.pendingCount(), c.recorded) << c.what;
        plane.saveOperationToStack();
        // Saving with nothing recorded must push no step, so the replay rows expect an undo count
        // of zero.
        EXPECT_EQ(plane.undoCount(), c.recorded > 0 ? 1u : 0u) << c.what;
    }
}

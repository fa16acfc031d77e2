#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLVertexArrayObject>
#include <QSize>

#include "platform/render/DrawList.h"

// Draws a DrawList with OpenGL into the current framebuffer: the skin material (nearest texels,
// alpha blending, grid lines) and the vertex-colour material, lit softly from the camera side.
// Needs a current OpenGL context in every call; Release() must run with that context current.
class SceneGlRenderer {
public:
    SceneGlRenderer() = default;
    ~SceneGlRenderer();
    SceneGlRenderer(const SceneGlRenderer&) = delete;
    SceneGlRenderer& operator=(const SceneGlRenderer&) = delete;

    // Clears the viewport to the list's background and draws it. With `clearDepthAfter` the depth
    // buffer is left cleared, so what is drawn next with depth tests (the UI) is not hidden by the
    // scene; a UI drawn without depth tests does not need it.
    void Render(const DrawList& list, QSize viewportPixels, bool clearDepthAfter = true);
    // Frees every GL object; the next Render builds them again.
    void Release();

    bool initialized() const { return vao_ != nullptr; }
    // Texture uploads done so far (each a full glTexImage2D of a changed texture).
    std::uint64_t uploadCount() const { return uploads_; }
    std::size_t textureCount() const { return textures_.size(); }

private:
    // The parts of the scene shader a draw uses; each combination is a program of its own.
    enum ShaderParts : unsigned {
        kTextured = 1,
        kChecker = 2,
        kCoarseGrid = 4,
        kFineGrid = 8,
        kOpaque = 16,
        kPartCombinations = 32
    };
    struct Program {
        std::unique_ptr<QOpenGLShaderProgram> program;
        int modelView = -1;
        int projection = -1;
        int texture = -1;
        int width1 = -1;
        int width2 = -1;
        int gridCells = -1;
    };
    struct GpuTexture {
        GLuint id = 0;
        int width = 0;
        int height = 0;
    };
    bool Initialize();
    static unsigned PartsOf(const DrawItem& item);
    // Binds the program of these parts, compiling it on first use; null when it does not link.
    const Program* UseProgram(unsigned parts);
    bool Compile(unsigned parts, Program& out);
    void SyncTextures(const DrawList& list);
    void UploadGeometry(const DrawList& list);
    void DrawItems(const DrawList& list);

    QOpenGLFunctions gl_;
    std::array<Program, kPartCombinations> programs_;
    const Program* bound_ = nullptr;
    std::unique_ptr<QOpenGLVertexArrayObject> vao_;
    QOpenGLBuffer vertexBuffer_{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer indexBuffer_{QOpenGLBuffer::IndexBuffer};
    std::unordered_map<const Texture2D*, GpuTexture> textures_;
    std::uint64_t uploads_ = 0;
    bool failed_ = false;
};

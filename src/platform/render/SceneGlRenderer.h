#pragma once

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

    // Clears the viewport to the list's background and draws it. The depth buffer is left cleared,
    // so what is drawn next (the UI) is not hidden by the scene.
    void Render(const DrawList& list, QSize viewportPixels);
    // Frees every GL object; the next Render builds them again.
    void Release();

    bool initialized() const { return program_ != nullptr; }
    // Texture uploads done so far (each a full glTexImage2D of a changed texture).
    std::uint64_t uploadCount() const { return uploads_; }
    std::size_t textureCount() const { return textures_.size(); }

private:
    struct GpuTexture {
        GLuint id = 0;
        int width = 0;
        int height = 0;
    };
    bool Initialize();
    void SyncTextures(const DrawList& list);
    void UploadGeometry(const DrawList& list);
    void DrawItems(const DrawList& list);

    QOpenGLFunctions gl_;
    std::unique_ptr<QOpenGLShaderProgram> program_;
    std::unique_ptr<QOpenGLVertexArrayObject> vao_;
    QOpenGLBuffer vertexBuffer_{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer indexBuffer_{QOpenGLBuffer::IndexBuffer};
    std::unordered_map<const Texture2D*, GpuTexture> textures_;
    std::uint64_t uploads_ = 0;
    bool failed_ = false;

    int locModelView_ = -1;
    int locProjection_ = -1;
    int locTexture_ = -1;
    int locUseTexture_ = -1;
    int locWidth1_ = -1;
    int locWidth2_ = -1;
    int locGridCells_ = -1;
    int locChecker_ = -1;
    int locOpaque_ = -1;
};

#include "platform/render/SceneGlRenderer.h"

#include <QOpenGLContext>
#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "platform/runtime/Debug.h"

namespace {

constexpr const char* kVertexShader = R"(
attribute highp vec3 aPosition;
attribute highp vec2 aUv;
attribute lowp vec4 aColor;
uniform highp mat4 uModelView;
uniform highp mat4 uProjection;
varying highp vec2 vUv;
varying lowp vec4 vColor;
varying highp vec3 vViewPosition;
void main() {
    highp vec4 viewPosition = uModelView * vec4(aPosition, 1.0);
    vViewPosition = viewPosition.xyz;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * viewPosition;
}
)";

// Grid lines: `width` is the line width as a fraction of one grid cell, drawn at least about one
// pixel wide so thin lines never vanish, and faded out where the cells get too small to read.
// The light comes from the camera: a face turned towards it shows its texels unchanged, faces
// seen at a slant get darker, never below 60 %.
constexpr const char* kFragmentShader = R"(
uniform sampler2D uTexture;
uniform highp float uUseTexture;
uniform highp float uWidth1;
uniform highp float uWidth2;
uniform highp vec2 uGridCells;
uniform highp float uChecker;
uniform highp float uOpaque;
varying highp vec2 vUv;
varying lowp vec4 vColor;
varying highp vec3 vViewPosition;

highp float gridLine(highp vec2 cells, highp float width) {
    if (width < 0.0) return 0.0;
    highp vec2 f = fract(cells);
    highp vec2 d = min(f, 1.0 - f);
    highp vec2 perPixel = max(fwidth(cells), vec2(1e-6));
    highp vec2 halfWidth = max(vec2(width * 0.5), perPixel * 0.5);
    highp vec2 coverage = clamp((halfWidth - d) / perPixel + 0.5, 0.0, 1.0);
    highp float cellPixels = 1.0 / max(perPixel.x, perPixel.y);
    highp float fade = clamp(cellPixels / 3.0 - 1.0, 0.0, 1.0);
    return max(coverage.x, coverage.y) * fade;
}

void main() {
    lowp vec4 color = uUseTexture > 0.5 ? texture2D(uTexture, vUv) * vColor : vColor;
    if (uOpaque > 0.5) color.a = 1.0;
    if (uChecker > 0.5) {
        highp vec2 square = floor(vUv * uGridCells.y * 2.0);
        lowp vec3 board = mod(square.x + square.y, 2.0) < 0.5 ? vec3(0.66, 0.68, 0.73) : vec3(0.85, 0.86, 0.89);
        color = vec4(mix(board, color.rgb, color.a), 1.0);
    }
    if (color.a < 0.004) discard;
    highp vec3 normal = normalize(cross(dFdx(vViewPosition), dFdy(vViewPosition)));
    highp float light = mix(0.6, 1.0, abs(normal.z));
    color.rgb *= light;
    highp float coarse = gridLine(vUv * uGridCells.x, uWidth1);
    highp float fine = gridLine(vUv * uGridCells.y, uWidth2);
    highp float line = max(coarse * 0.75, fine * 0.5);
    color.rgb = mix(color.rgb, vec3(0.06, 0.07, 0.09), line);
    gl_FragColor = color;
}
)";

constexpr int kPositionAttribute = 0;
constexpr int kUvAttribute = 1;
constexpr int kColorAttribute = 2;

}  // namespace

SceneGlRenderer::~SceneGlRenderer() {
    // Without a current context the GL names cannot be freed; they go with the context.
    if (QOpenGLContext::currentContext()) Release();
}

bool SceneGlRenderer::Initialize() {
    if (program_) return true;
    if (failed_) return false;
    gl_.initializeOpenGLFunctions();
    const bool es = QOpenGLContext::currentContext()->isOpenGLES();
    const QByteArray fragmentPrefix = es ? "#extension GL_OES_standard_derivatives : enable\n" : "";
    auto program = std::make_unique<QOpenGLShaderProgram>();
    program->addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader);
    program->addShaderFromSourceCode(QOpenGLShader::Fragment, fragmentPrefix + kFragmentShader);
    program->bindAttributeLocation("aPosition", kPositionAttribute);
    program->bindAttributeLocation("aUv", kUvAttribute);
    program->bindAttributeLocation("aColor", kColorAttribute);
    if (!program->link()) {
        Debug::LogError("Scene renderer: the shader did not link: " + program->log().toStdString());
        failed_ = true;
        return false;
    }
    locModelView_ = program->uniformLocation("uModelView");
    locProjection_ = program->uniformLocation("uProjection");
    locTexture_ = program->uniformLocation("uTexture");
    locUseTexture_ = program->uniformLocation("uUseTexture");
    locWidth1_ = program->uniformLocation("uWidth1");
    locWidth2_ = program->uniformLocation("uWidth2");
    locGridCells_ = program->uniformLocation("uGridCells");
    locChecker_ = program->uniformLocation("uChecker");
    locOpaque_ = program->uniformLocation("uOpaque");
    program_ = std::move(program);

    vao_ = std::make_unique<QOpenGLVertexArrayObject>();
    vao_->create();  // may fail on old contexts; the default vertex array is used then
    vertexBuffer_.create();
    vertexBuffer_.setUsagePattern(QOpenGLBuffer::StreamDraw);
    indexBuffer_.create();
    indexBuffer_.setUsagePattern(QOpenGLBuffer::StreamDraw);
    return true;
}

void SceneGlRenderer::Release() {
    if (!program_ && textures_.empty()) return;
    for (auto& [key, texture] : textures_) gl_.glDeleteTextures(1, &texture.id);
    textures_.clear();
    vertexBuffer_.destroy();
    indexBuffer_.destroy();
    if (vao_) vao_->destroy();
    vao_.reset();
    program_.reset();
}

void SceneGlRenderer::SyncTextures(const DrawList& list) {
    for (const Texture2D* gone : list.released) {
        auto it = textures_.find(gone);
        if (it == textures_.end()) continue;
        gl_.glDeleteTextures(1, &it->second.id);
        textures_.erase(it);
    }
    for (const DrawTexture& texture : list.textures) {
        GpuTexture& gpu = textures_[texture.key];
        if (gpu.id == 0) gl_.glGenTextures(1, &gpu.id);
        gl_.glBindTexture(GL_TEXTURE_2D, gpu.id);
        const GLint filter = texture.nearest ? GL_NEAREST : GL_LINEAR;
        gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        if (!texture.upload || texture.pixels.empty()) continue;
        // Texture rows run from the bottom up, which is what GL expects for t = 0 at the bottom.
        gl_.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl_.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.width, texture.height, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, texture.pixels.data());
        gpu.width = texture.width;
        gpu.height = texture.height;
        ++uploads_;
    }
}

void SceneGlRenderer::UploadGeometry(const DrawList& list) {
    vertexBuffer_.bind();
    vertexBuffer_.allocate(list.vertices.data(), static_cast<int>(list.vertices.size() * sizeof(DrawVertex)));
    indexBuffer_.bind();
    indexBuffer_.allocate(list.indices.data(), static_cast<int>(list.indices.size() * sizeof(std::uint32_t)));
    const auto stride = static_cast<GLsizei>(sizeof(DrawVertex));
    gl_.glEnableVertexAttribArray(kPositionAttribute);
    gl_.glEnableVertexAttribArray(kUvAttribute);
    gl_.glEnableVertexAttribArray(kColorAttribute);
    gl_.glVertexAttribPointer(kPositionAttribute, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(DrawVertex, position)));
    gl_.glVertexAttribPointer(kUvAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(DrawVertex, uv)));
    gl_.glVertexAttribPointer(kColorAttribute, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(DrawVertex, color)));
}

void SceneGlRenderer::DrawItems(const DrawList& list) {
    gl_.glUniformMatrix4fv(locProjection_, 1, GL_FALSE, glm::value_ptr(list.projection));
    gl_.glUniform1i(locTexture_, 0);
    gl_.glActiveTexture(GL_TEXTURE0);
    for (const DrawItem& item : list.items) {
        if (item.indexCount == 0) continue;
        const Matrix4x4 modelView = list.view * item.model;
        gl_.glUniformMatrix4fv(locModelView_, 1, GL_FALSE, glm::value_ptr(modelView));
        const bool textured = item.texture >= 0;
        if (textured) {
            gl_.glBindTexture(GL_TEXTURE_2D, textures_[list.textures[item.texture].key].id);
        }
        gl_.glUniform1f(locUseTexture_, textured ? 1.0f : 0.0f);
        gl_.glUniform1f(locWidth1_, item.width1);
        gl_.glUniform1f(locWidth2_, item.width2);
        gl_.glUniform1f(locChecker_, item.checker ? 1.0f : 0.0f);
        gl_.glUniform1f(locOpaque_, item.opaque ? 1.0f : 0.0f);
        if (item.material == DrawMaterial::Skin) {
            gl_.glUniform2f(locGridCells_, 64.0f, 128.0f);
        } else {
            gl_.glUniform2f(locGridCells_, 1.0f, 2.0f);
        }
        gl_.glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(item.firstIndex * sizeof(std::uint32_t)));
    }
}

void SceneGlRenderer::Render(const DrawList& list, QSize viewportPixels) {
    if (!Initialize()) return;
    // Textures first, even without a camera: the upload cache counts on every prepared upload.
    SyncTextures(list);
    if (!list.hasCamera) return;
    // The clear covers the whole window (it ignores the viewport); the items keep to the viewport.
    gl_.glViewport(0, 0, viewportPixels.width(), viewportPixels.height());
    gl_.glDisable(GL_SCISSOR_TEST);
    gl_.glDisable(GL_STENCIL_TEST);
    gl_.glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl_.glDepthMask(GL_TRUE);
    gl_.glClearColor(list.background.r, list.background.g, list.background.b, list.background.a);
    gl_.glClearDepthf(1.0f);
    gl_.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!list.items.empty()) {
        const auto at = [](float fraction, int pixels) {
            return static_cast<GLint>(std::lround(fraction * static_cast<float>(pixels)));
        };
        const int w = viewportPixels.width();
        const int h = viewportPixels.height();
        const GLint x0 = at(list.viewport.x, w);
        const GLint y0 = at(list.viewport.y, h);
        gl_.glViewport(x0, y0, std::max(1, at(list.viewport.x + list.viewport.z, w) - x0),
                       std::max(1, at(list.viewport.y + list.viewport.w, h) - y0));
        gl_.glEnable(GL_DEPTH_TEST);
        gl_.glDepthFunc(GL_LEQUAL);
        gl_.glDisable(GL_CULL_FACE);
        gl_.glEnable(GL_BLEND);
        gl_.glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        program_->bind();
        const bool ownArrays = vao_->isCreated();
        if (ownArrays) vao_->bind();
        UploadGeometry(list);
        DrawItems(list);
        if (ownArrays) {
            vao_->release();
        } else {
            for (int attribute : {kPositionAttribute, kUvAttribute, kColorAttribute}) {
                gl_.glDisableVertexAttribArray(attribute);
            }
        }
        program_->release();
        vertexBuffer_.release();
        indexBuffer_.release();
        gl_.glBindTexture(GL_TEXTURE_2D, 0);
        gl_.glDisable(GL_BLEND);
        gl_.glDisable(GL_DEPTH_TEST);
        gl_.glViewport(0, 0, w, h);
    }
    // The UI is drawn after the scene in the same pass and uses the depth buffer for itself.
    gl_.glClear(GL_DEPTH_BUFFER_BIT);
}

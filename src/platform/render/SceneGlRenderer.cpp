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
// pixel wide so thin lines never vanish, and faded out where the cells get too small to read; a
// negative width draws none. The light comes from the camera: a face turned towards it shows its
// texels unchanged, faces seen at a slant get darker, never below 60 %.
// The parts a draw does not use are left out when the program is compiled (see ShaderParts): the
// software rasteriser pays for both sides of a branch, so a draw pays only for its own parts. A
// part left out contributes exactly what it would have: no grid line, no discard where every texel
// is drawn opaque over the checkerboard.
constexpr const char* kFragmentShader = R"(
uniform sampler2D uTexture;
uniform highp float uWidth1;
uniform highp float uWidth2;
uniform highp vec2 uGridCells;
varying highp vec2 vUv;
varying lowp vec4 vColor;
varying highp vec3 vViewPosition;

highp float gridLine(highp vec2 cells, highp float width) {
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
#ifdef TEXTURED
    lowp vec4 color = texture2D(uTexture, vUv) * vColor;
#else
    lowp vec4 color = vColor;
#endif
#ifdef OPAQUE
    color.a = 1.0;
#endif
#ifdef CHECKER
    highp vec2 square = floor(vUv * uGridCells.y * 2.0);
    lowp vec3 board = mod(square.x + square.y, 2.0) < 0.5 ? vec3(0.66, 0.68, 0.73) : vec3(0.85, 0.86, 0.89);
    color = vec4(mix(board, color.rgb, color.a), 1.0);
#else
    if (color.a < 0.004) discard;
#endif
    highp vec3 normal = normalize(cross(dFdx(vViewPosition), dFdy(vViewPosition)));
    highp float light = mix(0.6, 1.0, abs(normal.z));
    color.rgb *= light;
#if defined(COARSE_GRID) || defined(FINE_GRID)
    highp float line = 0.0;
#ifdef COARSE_GRID
    line = max(line, gridLine(vUv * uGridCells.x, uWidth1) * 0.75);
#endif
#ifdef FINE_GRID
    line = max(line, gridLine(vUv * uGridCells.y, uWidth2) * 0.5);
#endif
    color.rgb = mix(color.rgb, vec3(0.06, 0.07, 0.09), line);
#endif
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
    if (failed_) return false;
    if (vao_) return true;
    gl_.initializeOpenGLFunctions();
    vao_ = std::make_unique<QOpenGLVertexArrayObject>();
    vao_->create();  // may fail on old contexts; the default vertex array is used then
    vertexBuffer_.create();
    vertexBuffer_.setUsagePattern(QOpenGLBuffer::StreamDraw);
    indexBuffer_.create();
    indexBuffer_.setUsagePattern(QOpenGLBuffer::StreamDraw);
    // Every draw of the usual scenes uses one of these; a program is compiled once, when first needed.
    return UseProgram(kTextured | kChecker | kCoarseGrid) != nullptr;
}

unsigned SceneGlRenderer::PartsOf(const DrawItem& item) {
    unsigned parts = 0;
    if (item.texture >= 0) parts |= kTextured;
    if (item.checker) parts |= kChecker;
    if (item.opaque) parts |= kOpaque;
    // A negative width draws no line (what the shader's grid line gives for it).
    if (item.width1 >= 0.0f) parts |= kCoarseGrid;
    if (item.width2 >= 0.0f) parts |= kFineGrid;
    return parts;
}

const SceneGlRenderer::Program* SceneGlRenderer::UseProgram(unsigned parts) {
    Program& slot = programs_[parts];
    if (!slot.program && !Compile(parts, slot)) return nullptr;
    if (bound_ != &slot) {
        slot.program->bind();
        bound_ = &slot;
    }
    return &slot;
}

bool SceneGlRenderer::Compile(unsigned parts, Program& out) {
    if (failed_) return false;
    const bool es = QOpenGLContext::currentContext()->isOpenGLES();
    QByteArray defines = es ? "#extension GL_OES_standard_derivatives : enable\n" : "";
    const std::pair<unsigned, const char*> named[] = {{kTextured, "TEXTURED"},
                                                      {kChecker, "CHECKER"},
                                                      {kOpaque, "OPAQUE"},
                                                      {kCoarseGrid, "COARSE_GRID"},
                                                      {kFineGrid, "FINE_GRID"}};
    for (const auto& [part, name] : named) {
        if (parts & part) defines += QByteArray("#define ") + name + "\n";
    }
    auto program = std::make_unique<QOpenGLShaderProgram>();
    program->addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader);
    program->addShaderFromSourceCode(QOpenGLShader::Fragment, defines + kFragmentShader);
    program->bindAttributeLocation("aPosition", kPositionAttribute);
    program->bindAttributeLocation("aUv", kUvAttribute);
    program->bindAttributeLocation("aColor", kColorAttribute);
    if (!program->link()) {
        Debug::LogError("Scene renderer: the shader did not link: " + program->log().toStdString());
        failed_ = true;
        return false;
    }
    out.modelView = program->uniformLocation("uModelView");
    out.projection = program->uniformLocation("uProjection");
    out.texture = program->uniformLocation("uTexture");
    out.width1 = program->uniformLocation("uWidth1");
    out.width2 = program->uniformLocation("uWidth2");
    out.gridCells = program->uniformLocation("uGridCells");
    out.program = std::move(program);
    return true;
}

void SceneGlRenderer::Release() {
    if (!vao_ && textures_.empty()) return;
    for (auto& [key, texture] : textures_) gl_.glDeleteTextures(1, &texture.id);
    textures_.clear();
    vertexBuffer_.destroy();
    indexBuffer_.destroy();
    if (vao_) vao_->destroy();
    vao_.reset();
    for (Program& program : programs_) program = Program{};
    bound_ = nullptr;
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
    gl_.glActiveTexture(GL_TEXTURE0);
    for (const DrawItem& item : list.items) {
        if (item.indexCount == 0) continue;
        const Program* program = UseProgram(PartsOf(item));
        if (!program) return;
        const Matrix4x4 modelView = list.view * item.model;
        gl_.glUniformMatrix4fv(program->projection, 1, GL_FALSE, glm::value_ptr(list.projection));
        gl_.glUniformMatrix4fv(program->modelView, 1, GL_FALSE, glm::value_ptr(modelView));
        if (item.texture >= 0) {
            gl_.glUniform1i(program->texture, 0);
            gl_.glBindTexture(GL_TEXTURE_2D, textures_[list.textures[item.texture].key].id);
        }
        gl_.glUniform1f(program->width1, item.width1);
        gl_.glUniform1f(program->width2, item.width2);
        if (item.material == DrawMaterial::Skin) {
            gl_.glUniform2f(program->gridCells, 64.0f, 128.0f);
        } else {
            gl_.glUniform2f(program->gridCells, 1.0f, 2.0f);
        }
        gl_.glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(item.firstIndex * sizeof(std::uint32_t)));
    }
}

void SceneGlRenderer::Render(const DrawList& list, QSize viewportPixels, bool clearDepthAfter) {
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
        bound_ = nullptr;  // Qt Quick binds programs of its own between frames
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
        if (bound_) bound_->program->release();
        bound_ = nullptr;
        vertexBuffer_.release();
        indexBuffer_.release();
        gl_.glBindTexture(GL_TEXTURE_2D, 0);
        gl_.glDisable(GL_BLEND);
        gl_.glDisable(GL_DEPTH_TEST);
        gl_.glViewport(0, 0, w, h);
    }
    // The UI is drawn after the scene in the same pass and may use the depth buffer for itself.
    if (clearDepthAfter) gl_.glClear(GL_DEPTH_BUFFER_BIT);
}

#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// The engine's vector, quaternion and matrix types are GLM's. Quaternion components are (w, x, y, z)
// in GLM's constructor order; matrices are column-major (m[column][row]).
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

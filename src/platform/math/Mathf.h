#pragma once

// Scalar helpers with the engine's semantics: Lerp clamps t to [0, 1], angles are degrees.
class Mathf {
public:
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;

    static float Clamp(float value, float min, float max);
    static int Clamp(int value, int min, int max);
    static float Clamp01(float value);

    static float Lerp(float a, float b, float t);
    static float LerpUnclamped(float a, float b, float t);
    // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    static float InverseLerp(float a, float b, float value);

    // True when a and b differ by less than a small relative tolerance (or a tiny absolute one near 0).
    static bool Approximately(float a, float b);

    // t wrapped into [0, length).
    static float Repeat(float t, float length);
    // The shortest signed difference target - current, in (-180, 180].
    static float DeltaAngle(float current, float target);
    // Lerp along the shortest way round; the result may lie outside [0, 360).
    static float LerpAngle(float a, float b, float t);
    // current moved towards target by at most maxDelta, never past it.
    static float MoveTowards(float current, float target, float maxDelta);
};

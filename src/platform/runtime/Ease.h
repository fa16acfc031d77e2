#pragma once

// Easing curves of the tweens: progress t in [0, 1] to eased progress.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad };

float Evaluate(Ease ease, float t);

// Easing curves: each maps the share of time gone, 0 to 1, to the share of the way covered.
#pragma once

namespace jolo {

using Easing = float (*)(float);

namespace easing {

float linear(float t);
float inQuad(float t);
float outQuad(float t);
float inOutQuad(float t);
float inExpo(float t);
float outExpo(float t);
float inOutExpo(float t);
float inCirc(float t);
float outBack(float t);
float outBounce(float t);

}  // namespace easing
}  // namespace jolo

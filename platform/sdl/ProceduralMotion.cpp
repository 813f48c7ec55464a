#include "platform/sdl/ProceduralMotion.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace platform {

namespace {

constexpr float kTau = 6.28318530718f;
constexpr float kPi = 3.14159265358979f;

float Wave(float hz, float t) {
    return std::sin(kTau * hz * t);
}
float Clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}
float EaseOut(float u) {
    return 1.f - (1.f - u) * (1.f - u);
}
float EaseInOut(float u) {
    return u * u * (3.f - 2.f * u);
}

struct NamedMotion {
    const char* name;
    Motion motion;
};

// Longer names first so "DieFly" is not read as "Die" or "Fly".
constexpr NamedMotion kNames[] = {
    {"diefly", Motion::DieFly}, {"takedamage", Motion::TakeDamage},
    {"begin", Motion::Begin},   {"climb", Motion::Climb},
    {"attack", Motion::Attack}, {"cheer", Motion::Cheer},
    {"idle", Motion::Idle},     {"swim", Motion::Swim},
    {"slip", Motion::Slip},     {"hang", Motion::Hang},
    {"jump", Motion::Jump},     {"run", Motion::Run},
    {"fly", Motion::Fly},       {"die", Motion::Die},
    {"sad", Motion::Sad},
};

}  // namespace

Motion MotionFromName(std::string_view name) {
    std::string lower;
    for (char c : name)
        if (std::isalpha(static_cast<unsigned char>(c)))
            lower += char(std::tolower(static_cast<unsigned char>(c)));
    for (const NamedMotion& n : kNames)
        if (lower.find(n.name) != std::string::npos) return n.motion;
    return Motion::Idle;
}

const char* MotionName(Motion motion) {
    switch (motion) {
        case Motion::Idle:
            return "Idle";
        case Motion::Begin:
            return "Begin";
        case Motion::Run:
            return "Run";
        case Motion::Swim:
            return "Swim";
        case Motion::Fly:
            return "Fly";
        case Motion::Climb:
            return "Climb";
        case Motion::Attack:
            return "Attack";
        case Motion::TakeDamage:
            return "TakeDamage";
        case Motion::Die:
            return "Die";
        case Motion::DieFly:
            return "DieFly";
        case Motion::Cheer:
            return "Cheer";
        case Motion::Sad:
            return "Sad";
        case Motion::Slip:
            return "Slip";
        case Motion::Hang:
            return "Hang";
        case Motion::Jump:
            return "Jump";
        case Motion::Count:
            break;
    }
    return "Idle";
}

MotionPose EvaluateMotion(Motion motion, float t) {
    t = std::max(0.f, std::isfinite(t) ? t : 0.f);
    MotionPose p;
    switch (motion) {
        case Motion::Idle: {  // breathing
            float b = Wave(0.8f, t);
            p.offset.y = 0.03f * (0.5f + 0.5f * b);
            p.scale = {1.f - 0.02f * b, 1.f + 0.04f * b, 1.f - 0.02f * b};
            p.euler.y = 5.f * Wave(0.25f, t);
            p.flap = 6.f * b;
            break;
        }
        case Motion::Begin: {  // a hop with a full turn
            float u = Clamp01(t / 0.7f);
            p.offset.y = 0.6f * std::sin(kPi * u);
            p.euler.y = 360.f * EaseInOut(u);
            float land = Clamp01((t - 0.7f) / 0.2f);
            p.scale.y = 1.f - 0.15f * std::sin(kPi * land);
            p.flap = -40.f * std::sin(kPi * u);
            break;
        }
        case Motion::Run: {  // bob on every stride, side to side sway, leaning into it
            float stride = kTau * 2.4f * t;
            p.offset.y = 0.1f * std::fabs(std::sin(stride));
            p.euler = {10.f, 0.f, 5.f * std::sin(stride)};
            p.swing = 35.f * std::sin(stride);
            break;
        }
        case Motion::Swim: {  // low in the water, rolling with the strokes
            p.offset.y = -0.25f + 0.08f * Wave(0.9f, t);
            p.euler = {20.f, 6.f * Wave(0.9f, t), 12.f * Wave(0.6f, t)};
            p.swing = 45.f * Wave(1.8f, t);
            break;
        }
        case Motion::Fly: {  // raised, nose down, wings beating
            p.offset.y = 0.8f + 0.15f * Wave(1.2f, t);
            p.euler = {25.f, 0.f, 6.f * Wave(0.5f, t)};
            p.flap = 45.f * Wave(4.f, t);
            break;
        }
        case Motion::Climb: {  // hand over hand, shoulders rocking
            float step = Wave(1.5f, t);
            p.offset.y = 0.1f * std::fabs(step);
            p.euler = {-15.f, 0.f, 12.f * step};
            p.swing = 60.f * step;
            p.flap = -50.f;
            break;
        }
        case Motion::Attack: {  // a lunge and twist on every blow
            float u = std::fmod(t, 0.45f) / 0.45f;
            float lunge = u < 0.3f ? EaseOut(u / 0.3f) : 1.f - EaseInOut((u - 0.3f) / 0.7f);
            p.offset.z = 0.45f * lunge;
            p.euler = {18.f * lunge, -25.f * lunge, 0.f};
            p.swing = 70.f * lunge;
            break;
        }
        case Motion::TakeDamage: {  // knocked back, shaking, flashing
            float k = std::exp(-6.f * t);
            p.offset.z = -0.3f * k;
            p.euler = {-20.f * k, 0.f, 10.f * Wave(9.f, t) * k};
            p.scale = {1.f + 0.1f * k, 1.f - 0.1f * k, 1.f + 0.1f * k};
            p.glow = {0.7f * k, 0.1f * k, 0.1f * k, 0.f};
            break;
        }
        case Motion::Die: {  // keels over and stays down
            float u = EaseOut(Clamp01(t / 0.6f));
            p.offset.y = -0.25f * u;
            p.euler.z = 90.f * u;
            p.scale.y = 1.f - 0.2f * u;
            p.flap = 30.f * u;
            break;
        }
        case Motion::DieFly: {  // thrown up and away, tumbling
            float u = std::min(t, 1.5f);
            p.offset = {0.f, 2.5f * u - 1.2f * u * u, -1.5f * u};
            p.euler = {-540.f * u, 0.f, 180.f * u};
            break;
        }
        case Motion::Cheer: {  // jumping with arms up
            p.offset.y = 0.45f * std::fabs(std::sin(kPi * 1.8f * t));
            p.euler.y = 25.f * Wave(0.9f, t);
            p.flap = -60.f + 20.f * Wave(3.6f, t);
            break;
        }
        case Motion::Sad: {  // slumped, arms hanging, a slow head shake
            p.offset.y = -0.08f;
            p.euler = {22.f, 10.f * Wave(0.3f, t), 0.f};
            p.scale = {1.03f, 0.92f, 1.03f};
            p.flap = 15.f;
            break;
        }
        case Motion::Slip: {  // spun round, tipping over
            float u = Clamp01(t / 0.9f);
            p.euler = {0.f, 540.f * EaseOut(u), 25.f * std::sin(kPi * u)};
            p.offset.y = 0.15f * std::sin(kPi * u);
            p.flap = -35.f * std::sin(kPi * u);
            break;
        }
        case Motion::Hang: {  // dangling from the arms, swinging
            p.offset.y = 0.1f;
            p.euler = {14.f * Wave(0.6f, t), 0.f, 5.f * Wave(0.3f, t)};
            p.scale = {0.96f, 1.08f, 0.96f};
            p.flap = -70.f;
            break;
        }
        case Motion::Jump: {  // squash, stretch in the air, squash on landing
            float u = Clamp01(t / 0.65f);
            p.offset.y = 1.2f * 4.f * u * (1.f - u);
            float edge = 1.f - Clamp01(std::min(u, 1.f - u) / 0.12f);
            float sy = 1.f + 0.18f * std::sin(kPi * u) - 0.25f * edge;
            p.scale = {1.f / std::sqrt(sy), sy, 1.f / std::sqrt(sy)};
            p.euler.x = -15.f + 30.f * u;
            p.flap = -30.f * std::sin(kPi * u);
            break;
        }
        case Motion::Count:
            break;
    }
    return p;
}

}  // namespace platform

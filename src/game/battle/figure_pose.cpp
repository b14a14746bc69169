/*
 * Turns the animator's current state and its time into an offset and a colour for one body part,
 * afresh each frame. The number and fade styles finish early in update; the figure style picks a
 * pose by state, lets add_blow lay a recent blow over it, then calls apply. Offsets count from the
 * rest position taken in start, so motion never accumulates. A blow is only recorded by struck and
 * shown by later updates.
 */
#include "game/battle/figure_pose.hpp"

#include <algorithm>
#include <cmath>

namespace dawn::game {

namespace {
constexpr float kPi = 3.14159265f;
// Blends from a at t = 0 to b at t = 1; t must stay within that range for each channel to fit its
// byte.
Color mix(Color a, Color b, float t) {
    auto m = [t](unsigned char x, unsigned char y) {
        return static_cast<unsigned char>(
            std::lround(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t));
    };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}
}  // namespace

void figure_pose::start() {
    if (GameObject* b = body.get()) rest_ = b->local_position();
    started_ = true;
}

void figure_pose::apply(Vec2 offset, Color color) {
    GameObject* b = body.get();
    if (!b) return;
    b->set_local_position(rest_ + offset * unit);
    if (auto* image = b->get<Image>()) image->color = color;
    if (auto* sprite = b->get<SpriteRenderer>()) sprite->color = color;
    if (auto* label = b->get<Label>()) label->color = color;
}

void figure_pose::struck(Color flash) {
    struck_ = true;
    struck_at_ = clock_;
    flash_ = flash;
}

void figure_pose::add_blow(Vec2& offset, Color& color) const {
    if (!showing_blow()) return;
    const float t = clock_ - struck_at_;
    // The blow weakens linearly: 0.15 s in, k is 0.5 and a figure facing +1 is pushed back 17
    // logical pixels.
    const float k = 1 - t / kStruckSeconds;
    offset = offset + Vec2{-facing * 34 * k, 0};
    // The colours tint the art, so the flash is a blink between the art and the blow's colour.
    const bool lit = static_cast<int>(t * 30) % 2 == 0;
    if (lit) color = mix(color, flash_, 0.85f);
}

void figure_pose::update() {
    // Before start has read the rest position, apply would move the body to the zero offset.
    if (!started_) return;
    clock_ += frame_time();
    const Animator* anim = object().get<Animator>();
    if (!anim) return;
    const std::string& state = anim->current();
    const float t = anim->state_time();
    if (style == Style::number) {
        // Rises and fades over its life.
        const float k = std::clamp(t / 0.7f, 0.0f, 1.0f);
        // Stays opaque until k passes 0.6, at 0.42 s; at k = 0.8 half of the tint's alpha is left.
        const Color faded = mix(tint, {tint.r, tint.g, tint.b, 0}, std::max(0.0f, k - 0.6f) / 0.4f);
        apply({0, -60 * k}, faded);
        if (Label* l = mark.get()) l->color = faded;
        return;
    }
    if (style == Style::fade) {
        const float a =
            state == "transition_active" ? std::sin(kPi * std::clamp(t / 0.6f, 0.0f, 1.0f)) : 0.0f;
        apply({0, 0}, {tint.r, tint.g, tint.b, static_cast<unsigned char>(std::lround(255 * a))});
        return;
    }
    Vec2 offset;
    Color color = tint;
    if (state == "2_Attack_Normal" || state == "AttackState") {
        const float k = std::sin(kPi * std::clamp(t / 0.3f, 0.0f, 1.0f));
        offset = {facing * 90 * k, -20 * k};
        color = mix(tint, colors::white, 0.35f * k);
    } else if (state == "3_Debuff_Stun") {
        const float k = 1 - std::clamp(t / 0.3f, 0.0f, 1.0f);
        offset = {-facing * 14 * std::sin(t * 70) * k, 0};
        color = mix(tint, {255, 60, 60, 255}, 0.7f * k);
    } else if (state == "3_Death" || state == "4_Death") {
        const float k = std::clamp(t / 0.6f, 0.0f, 1.0f);
        offset = {0, 50 * k};
        color = mix(tint, {90, 90, 90, 90}, k);
    } else if (anim->get_bool("Run")) {
        offset = {0, -10 * std::fabs(std::sin(clock_ * 12))};
    } else {
        // Idle sway runs on the component's own clock, so a change of state does not restart it.
        offset = {0, -4 * std::sin(clock_ * 3)};
    }
    add_blow(offset, color);
    apply(offset, color);
}

}  // namespace dawn::game

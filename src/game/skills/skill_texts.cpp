/*
 * Picks colour tags from the mark at the end of a skill name and puts effect values into
 * descriptions. The tag functions return an opening tag or an empty string, which coloured turns
 * into a wrapped or a plain name. with_values splits a two-part value itself and hands a single
 * one to with_value; both insert through replace_every.
 */
#include "game/skills/skill_texts.hpp"

#include "engine/format.hpp"

namespace dawn::game {

bool ends_with(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

std::string passive_tier_tag(std::string_view n) {
    // "III" also ends in "II", and "IV" in "V", so the extra test here and the place of IV before
    // V keep each tier to its own colour.
    if (ends_with(n, "II") && !ends_with(n, "III")) return "<color=#00EC00>";
    if (ends_with(n, "III")) return "<color=#80FFFF>";
    if (ends_with(n, "IV")) return "<color=#FFE153>";
    if (ends_with(n, "V")) return "<color=#FFBD9D>";
    return "";
}

std::string active_bag_tag(std::string_view n) {
    if (ends_with(n, "(B)")) return "<color=#FFE153>";
    if (ends_with(n, "(A)")) return "<color=#FFBD9D>";
    return "";
}

std::string active_upgrade_tag(std::string_view n) {
    if (ends_with(n, "(C)")) return "<color=#00EC00>";
    if (ends_with(n, "(B)")) return "<color=#80FFFF>";
    if (ends_with(n, "(A)")) return "<color=#FFBD9D>";
    return "";
}

std::string coloured(const std::string& tag, const std::string& name) {
    return tag.empty() ? name : tag + name + "</color>";
}

std::string yellow(const std::string& value) { return "<color=yellow>" + value + "</color>"; }

void replace_every(std::string& text, std::string_view from, const std::string& to) {
    if (from.empty()) return;
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again and the loop ends.
    for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
}

std::string with_value(std::string description, const std::string& lv1) {
    double value;
    if (!parse_decimal(lv1, value)) return description;
    replace_every(description, "n1", yellow(format_0_00(value)));
    return description;
}

std::string with_values(std::string description, const std::string& lv1) {
    size_t bar = lv1.find('|');
    if (bar == std::string::npos) return with_value(std::move(description), lv1);
    replace_every(description, "n1", yellow(lv1.substr(0, bar)));
    // Only the first bar splits: "5|10|15" gives "5" and "10|15".
    replace_every(description, "n2", yellow(lv1.substr(bar + 1)));
    return description;
}

}  // namespace dawn::game

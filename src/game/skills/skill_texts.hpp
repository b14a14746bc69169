// Skill names and descriptions as the skill screens show them: the member for the language,
// the tier colour tags, and the yellow effect values put into a passive description.
#pragma once

#include <string>
#include <string_view>

#include "game/common/language.hpp"

namespace dawn::game {

bool ends_with(std::string_view text, std::string_view end);

// The name in the language; Name_TC for a language outside 0 to 2.
template <class Record>
const std::string& name_in(const Record& r, int language) {
    return pick_language(language, r.Name_TC, r.Name_EN, r.Name_JP, Language::traditional_chinese);
}
// The description in the language; Function_TC for a language outside 0 to 2.
template <class Record>
const std::string& description_in(const Record& r, int language) {
    return pick_language(language, r.Function_TC, r.Function_EN, r.Function_JP,
                         Language::traditional_chinese);
}

// The colour tag of a passive name by its tier mark (tier I: none).
std::string passive_tier_tag(std::string_view name);
// The colour tag of an active name in the bag and the equipped skill (tier C: none).
std::string active_bag_tag(std::string_view name);
// The colour tag of an active name in the upgrade list.
std::string active_upgrade_tag(std::string_view name);
// The name wrapped in the tag and "</color>", or the plain name when the tag is empty.
std::string coloured(const std::string& tag, const std::string& name);

// "<color=yellow>" value "</color>".
std::string yellow(const std::string& value);
// The description with every "n1" replaced by Lv1 read as one number in the "0.##" form, in
// yellow. A Lv1 that is not one number leaves the description as written.
std::string with_value(std::string description, const std::string& lv1);
// As with_value, and a Lv1 of two numbers joined by "|" puts the first part (as written) for
// "n1" and the second for "n2".
std::string with_values(std::string description, const std::string& lv1);

void replace_every(std::string& text, std::string_view from, const std::string& to);

}  // namespace dawn::game

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "game/ads/ad_manager.hpp"
#include "game/ads/ad_operations.hpp"
#include "game/settings/settings.hpp"

namespace dawn::game {

namespace {

// An account part, a slash and a ten-digit unit number.
bool is_ad_unit_id(std::string_view id) {
    size_t slash = id.find('/');
    if (slash == 0 || slash == std::string_view::npos) return false;
    std::string_view unit = id.substr(slash + 1);
    return unit.size() == 10 && unit.find_first_not_of("0123456789") == std::string_view::npos;
}

// The unit id under `key`, or empty with an error line when it is missing or malformed.
std::string ad_unit_id(Engine& e, const Settings& settings, const char* key) {
    std::string error;
    auto id = settings.text(key, error);
    if (!id) {
        e.log().log_error(error);
        return {};
    }
    if (!is_ad_unit_id(*id)) {
        e.log().log_error("settings " + settings.source() + ": \"" + key + "\" is \"" + *id +
                          "\", not an ad unit id (account/ten-digit unit number)");
        return {};
    }
    return *id;
}

}  // namespace

ad_manager& build_ad_manager(Engine& e) {
    Settings settings = Settings::load(e);
    ad_manager& ads = e.create("ad_manager").add<ad_manager>();
    ads._adUnitId = ad_unit_id(e, settings, "banner_ad_unit_id");
    ads._adUnitId_rewarded = ad_unit_id(e, settings, "rewarded_ad_unit_id");
    return ads;
}

}  // namespace dawn::game

/*
 * Turns ad errors and responses into text, and holds the state that rewarded ads and banners
 * share. The served response is copied in and out under a mutex, so callers never hold a reference
 * into it.
 */
#include "engine/ads.hpp"

namespace dawn {

std::string AdError::text() const { return message + " (code " + std::to_string(code) + ")"; }

std::string ResponseInfo::text() const {
    std::string t = network + ", unit " + unit_id;
    if (!response_id.empty()) t += ", response " + response_id;
    return t;
}

std::optional<ResponseInfo> AdHandle::response_info() const {
    std::lock_guard lock(mutex_);
    return response_info_;
}

void AdHandle::set_response_info(std::optional<ResponseInfo> info) {
    std::lock_guard lock(mutex_);
    response_info_ = std::move(info);
}

void AdHandle::clear_handlers() {
    // Each slot locks only itself, so a handler that was already copied out for a call still runs
    // after this.
    on_paid = nullptr;
    on_impression_recorded = nullptr;
    on_clicked = nullptr;
    on_full_screen_opened = nullptr;
    on_full_screen_closed = nullptr;
}

void RewardedAd::clear_handlers() {
    AdHandle::clear_handlers();
    on_full_screen_failed = nullptr;
}

void BannerView::clear_handlers() {
    AdHandle::clear_handlers();
    on_loaded = nullptr;
    on_load_failed = nullptr;
}

}  // namespace dawn

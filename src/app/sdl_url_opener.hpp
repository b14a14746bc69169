// Opens web addresses in the system browser through SDL; no shell is involved.
#pragma once

#include "engine/platform.hpp"

namespace dawn::app {

class SdlUrlOpener : public dawn::UrlOpener {
  public:
    // Only http and https addresses are handed on; anything else is refused.
    bool open(const std::string& url) override;
};

}  // namespace dawn::app

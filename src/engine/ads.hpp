// The advertising SDK interface. Filled in with the house-ad stand-in.
#pragma once

namespace dawn {

class AdSdk {
public:
    virtual ~AdSdk() = default;
};

}  // namespace dawn

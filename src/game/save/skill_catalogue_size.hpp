// The skill catalogue as the save record sees it: how many passive and active skills it lists,
// which sizes the count arrays at creation. The catalogue (skill_manager) lies above the
// record and implements this.
#pragma once

#include <cstddef>

namespace dawn::game {

class skill_catalogue_size {
  public:
    virtual std::size_t passive_count() const = 0;
    virtual std::size_t active_count() const = 0;

  protected:
    ~skill_catalogue_size() = default;
};

}  // namespace dawn::game

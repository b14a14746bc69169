// A fixed text of a screen in the three languages, shown in the save record's language.
#pragma once

#include <string>

#include "engine/object.hpp"

namespace dawn::game {

class localized_label : public Behaviour {
  public:
    std::string text_TC, text_EN, text_JP;
    void start() override { refresh(); }
    // Shows the member for the current language; any language but 0 and 1 shows Japanese, as
    // the battle panels do, so no control is ever left without a caption.
    void refresh();
};

}  // namespace dawn::game

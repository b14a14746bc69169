// A fixed text of a screen in the three languages, shown in the save record's language.
#pragma once

#include <string>

#include "engine/object.hpp"

namespace dawn::game {

class localized_label : public Behaviour {
  public:
    std::string text_TC, text_EN, text_JP;
    void start() override { refresh(); }
    // Shows the member for the current language; any other language shows English, as the
    // start scene's fixed labels do, so a screen never mixes two languages of our captions.
    void refresh();
};

}  // namespace dawn::game

// The text dump of the script verb `texts`: every active label as NAME<TAB>TEXT.
#pragma once

#include <string>

namespace dawn {
class Engine;
}

namespace dawn::app {

// One line per label active in the hierarchy, in creation order; line breaks in a text are
// written as the two characters \n.
std::string dump_texts(const Engine& engine);

}  // namespace dawn::app

// The fixed texts of a scene in three languages, read from assets/texts/NAME.json: an object
// of KEY_TC, KEY_EN and KEY_JP members.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace dawn {
class Engine;
class GameObject;
}  // namespace dawn

namespace dawn::game {

class localized_label;

class TextTable {
  public:
    // Reads the table; a missing or damaged file gives an empty table and an error line.
    static TextTable load(Engine& engine, const std::string& name);

    // The text, or the key itself (so a missing text shows where it belongs) with an error line.
    const std::string& get(const std::string& key) const;
    // Gives the object's label its three texts KEY_TC, KEY_EN and KEY_JP, shown in the
    // save record's language.
    localized_label& localize(GameObject& object, const std::string& key) const;

  private:
    using Texts = std::map<std::string, std::string>;
    Engine* engine_ = nullptr;
    std::string source_;
    std::shared_ptr<const Texts> texts_ =
        std::make_shared<const Texts>();  // shared by tables read from one text
    mutable std::map<std::string, std::string> missing_;
};

}  // namespace dawn::game

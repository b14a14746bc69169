// Changes scenes: the logo's timed hand-over to the start scene, and goScene for controls.
#pragma once

#include "engine/object.hpp"
#include "engine/sequence.hpp"

namespace dawn::game {

class scenemanager : public Behaviour {
  public:
    static constexpr float kLogoSeconds = 2.5f;  // game time the logo stays
    static constexpr int kStartScene = 1;

    bool is_logoScene = false;

    void start() override;
    void goScene(int sceneID);
    Sequence logoScene();
};

}  // namespace dawn::game

// The question before the game ends: on the start scene's menu Escape asks "Quit the game?";
// during a run, closing the window asks whether to leave the run, whose progress is then lost.
#pragma once

#include "engine/object.hpp"
#include "engine/objref.hpp"

namespace dawn::game {

class quit_confirm : public Behaviour {
  public:
    ObjRef<GameObject> panel;  // the question with its two controls, hidden until asked

    // Shows the question; false when it is already showing (a second close then quits).
    bool ask();
    // The yes control: the game ends after this frame.
    void quit();
};

}  // namespace dawn::game

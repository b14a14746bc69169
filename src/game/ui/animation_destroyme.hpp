// Short-lived effect objects (damage numbers, level-up notices): remove themselves after a
// fixed time when they are level-up items, or when an animation event or a control says so.
#pragma once

#include "engine/object.hpp"
#include "engine/objref.hpp"
#include "engine/sequence.hpp"
#include "engine/widgets.hpp"

namespace dawn::game {

class animation_destroyme : public Behaviour {
  public:
    static constexpr float kLevelupSeconds = 1.0f;  // game time a level-up item stays

    ObjRef<Label> tA;  // the creator writes the shown number here
    bool isLevelup_Item = false;
    ObjRef<GameObject> allset;  // the whole group that destroyall removes

    void start() override;
    // A level-up item hidden before its time is up goes on counting the same second when it
    // is shown again, so hidden notices never pile up.
    void on_enable() override;
    void destroyme();
    void destroyall();
    Sequence destroyme_();

  private:
    double expires_at_ = -1;  // game time at which a level-up item goes; -1 before its start
};

}  // namespace dawn::game

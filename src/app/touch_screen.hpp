// Whether the screen the game is shown on is a phone's, played by touch.
#pragma once

namespace dawn::app {

// The short side under which a touch screen counts as a phone's, in CSS pixels: a tablet's
// controls are large enough as they are.
inline constexpr double kPhoneShortSide = 500;

// True when the primary pointer is coarse (a finger) and the page's short side is under
// kPhoneShortSide. Only a page can tell; a process of its own answers false, and
// --touch-layout forces the layout instead.
bool screen_is_a_phones();

}  // namespace dawn::app

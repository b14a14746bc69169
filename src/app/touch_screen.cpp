#include "app/touch_screen.hpp"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace dawn::app {

#if defined(__EMSCRIPTEN__)

// The page's size in CSS pixels, not the canvas's backing size: the thumb is measured in the
// former whatever the device's pixel ratio.
EM_JS(int, page_is_a_touch_phone, (double short_side), {
    const coarse = typeof matchMedia == 'function' && matchMedia('(pointer: coarse)').matches;
    const side = Math.min(window.innerWidth, window.innerHeight);
    return coarse && side > 0 && side < short_side ? 1 : 0;
});

bool screen_is_a_phones() { return page_is_a_touch_phone(kPhoneShortSide) != 0; }

#else

bool screen_is_a_phones() { return false; }

#endif

}  // namespace dawn::app

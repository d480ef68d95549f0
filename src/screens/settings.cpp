/*
 * Describes a bare window, without controls, pieces, timers or handlers, built on the first
 * settings() call and shared by reference from then on.
 */
#include "screens/settings.h"

#include "toolkit/color.h"

namespace zorvik::screens {

namespace {
WindowDesign makeSettingsHolder() {
    WindowDesign d;
    d.id = WindowId::Settings;
    d.clientWidth = 4680;
    d.clientHeight = 480;
    d.background = system_color::buttonFace;
    d.closeBox = true;
    d.spokenName = "Settings";
    return d;
}
} // namespace

const WindowDesign& settings() {
    static const WindowDesign d = makeSettingsHolder();
    return d;
}

} // namespace zorvik::screens

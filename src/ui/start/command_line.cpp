#include "ui/start/command_line.h"

#include <string_view>

namespace zorvik::ui {

const char* const kUsage =
    "Usage: zorvik [--calm] [--sound]\n"
    "A small maze game: collect the gems, reach the door.\n"
    "\n"
    "  --calm     calm display: when the hero dies, the walls change colour at most three\n"
    "             times a second on screen instead of ten; the game itself runs as ever.\n"
    "             It is also on while the desktop asks for reduced motion or no animations,\n"
    "             as read from the desktop portal (reduced-motion, GNOME's enable-animations),\n"
    "             GNOME's dconf settings (org.gnome.desktop.interface enable-animations false),\n"
    "             KDE's kdeglobals (AnimationDurationFactor=0 in [KDE]) or GTK's\n"
    "             settings.ini (gtk-enable-animations=false in gtk-3.0 or gtk-4.0); a change\n"
    "             made while the game runs counts from the next colour change.\n"
    "  --sound    sound that tells where things are: each Googa and sliding wall is heard\n"
    "             from where the hero stands (left or right, higher above, lower below,\n"
    "             quieter further off), and a step, a gem, the door, a death and a level\n"
    "             finished each have a sound. It is also on while a screen reader or other\n"
    "             assistive technology is listening; S on a level window turns it on or off.\n"
    "  -h, --help show this help and exit\n";

CommandLine readCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--calm") {
            line.calm = true;
        } else if (arg == "--sound") {
            line.sound = true;
        } else if (arg == "--help" || arg == "-h") {
            line.action = CommandLine::Action::ShowHelp;
            return line;
        } else {
            line.action = CommandLine::Action::Refuse;
            line.refusal = (arg.starts_with('-') ? "unknown option '" : "unexpected argument '") +
                           std::string(arg) + "'";
            return line;
        }
    }
    return line;
}

} // namespace zorvik::ui

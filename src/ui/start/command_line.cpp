/*
 * Turns the program's arguments into a CommandLine and provides the texts for help and for a
 * refusal. Arguments are read from left to right, and the first one that asks for help or cannot
 * be accepted ends the reading. Nothing is printed or started here: the caller acts on the
 * returned action, and a refusal carries its reason as text.
 */
#include "ui/start/command_line.h"

#include "ui/front/time_source.h"

#include <QCoreApplication>

#include <charconv>
#include <optional>
#include <string_view>

namespace zorvik::ui {

// Only marked for translation here; usageText() looks the translation up when called, so a
// translator installed after static initialisation still counts.
const char* const kUsage = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Usage: zorvik [--calm] [--speed X] [--sound]\n"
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
    "  --speed X  the game runs at X times its speed, X from 0.25 to 1 (e.g. 0.5: half\n"
    "             speed); on a level window, minus and plus step it by 0.25 while playing.\n"
    "  --sound    sound that tells where things are: each Googa and sliding wall is heard\n"
    "             from where the hero stands (left or right, higher above, lower below,\n"
    "             quieter further off), and a step, a gem, the door, a death and a level\n"
    "             finished each have a sound. It is also on while a screen reader or other\n"
    "             assistive technology is listening; S on a level window turns it on or off.\n"
    "  -h, --help show this help and exit\n"
    "\n"
    "On a level window, P or Pause pauses the game and H speaks the keys for playing by ear.\n");

QString usageText() {
    return QCoreApplication::translate("CommandLine", kUsage);
}

// The refusal was already translated when it was made, so only the hint is translated here. Both
// lines end with a line break.
QString refusalLines(const CommandLine& line) {
    return QStringLiteral("zorvik: ") + QString::fromStdString(line.refusal) + '\n' +
           QCoreApplication::translate("CommandLine", "Try 'zorvik --help'.") + '\n';
}

namespace {
constexpr std::string_view kSpeed = "--speed";

// A plain decimal number from 0.25 to 1; nothing for anything else (words, "inf", "nan", hex).
std::optional<double> speedOf(std::string_view text) {
    double speed = 0;
    // from_chars ignores the locale, so the decimal sign is a point in every language. The fixed
    // format takes no exponent.
    const auto [rest, error] =
        std::from_chars(text.data(), text.data() + text.size(), speed, std::chars_format::fixed);
    // The whole text must be used up: "0.5x" stops at the x and is refused.
    if (text.empty() || error != std::errc{} || rest != text.data() + text.size()) return {};
    // Written as a negated range test because every comparison with NaN is false: "nan", which
    // from_chars can read, is refused here too.
    if (!(speed >= ScaledClock::kMinSpeed && speed <= ScaledClock::kMaxSpeed)) return {};
    return speed;
}
} // namespace

CommandLine readCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    // Returns a copy of `line` as it stands, so options read before the refused one remain set in
    // it.
    auto refuse = [&line](const QString& why) {
        line.action = CommandLine::Action::Refuse;
        line.refusal = why.toStdString();
        return line;
    };
    auto given = [](std::string_view arg) {
        return QString::fromUtf8(arg.data(), qsizetype(arg.size()));
    };
    // Starts at 1 because argv[0] is the program's name.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--calm") {
            line.calm = true;
        } else if (arg == kSpeed || arg.starts_with("--speed=")) {
            std::string_view value;
            if (arg == kSpeed) {
                if (i + 1 == argc)
                    return refuse(QCoreApplication::translate(
                        "CommandLine", "option '--speed' needs a number from 0.25 to 1"));
                // The next argument is taken as the value whatever it looks like, and the index
                // moves past it. "--speed --calm" is therefore refused as the invalid speed
                // '--calm'.
                value = argv[++i];
            } else {
                // The extra 1 skips the equals sign. "--speed=" leaves an empty value, which
                // speedOf refuses.
                value = arg.substr(kSpeed.size() + 1);
            }
            const std::optional<double> speed = speedOf(value);
            if (!speed)
                return refuse(
                    QCoreApplication::translate(
                        "CommandLine", "invalid speed '%1': a number from 0.25 to 1 is needed")
                        .arg(given(value)));
            // A repeated option overwrites the earlier one: "--speed 0.5 --speed 1" gives 1.
            line.speed = *speed;
        } else if (arg == "--sound") {
            line.sound = true;
        } else if (arg == "--help" || arg == "-h") {
            // Help wins over whatever follows it, but not over an earlier mistake: "--help
            // --other" shows the help, "--other --help" is refused.
            line.action = CommandLine::Action::ShowHelp;
            return line;
        } else {
            // A leading dash decides the wording: "--other" is an unknown option, while "other" or
            // an empty argument is an unexpected argument.
            return refuse(
                (arg.starts_with('-')
                     ? QCoreApplication::translate("CommandLine", "unknown option '%1'")
                     : QCoreApplication::translate("CommandLine", "unexpected argument '%1'"))
                    .arg(given(arg)));
        }
    }
    return line;
}

} // namespace zorvik::ui

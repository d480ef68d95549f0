// Watches an X display from outside the programs under test, so that the game needs no option
// for being measured. Commands:
//   frame WxH X,Y RRGGBB   prints "ready", then waits for a top-level window of size WxH to be
//                          mapped and to show the colour at (X, Y); prints "frame <ns> <id>",
//                          the CLOCK_MONOTONIC time of that moment and the window.
//   list                   prints "<id> <x> <y> <width> <height>" for every mapped top-level
//                          window.
//   click X Y              clicks the first mouse button at (X, Y) on the screen; prints
//                          "clicked <ns>", the time at which the display had the click.
//   damage SECONDS ID...   prints "damage <n>...": how many times each window was drawn to.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Size {
    int width, height;
};

std::int64_t monotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

bool parsePair(const char* text, char separator, int& a, int& b) {
    char* end = nullptr;
    a = int(std::strtol(text, &end, 10));
    if (*end != separator) return false;
    b = int(std::strtol(end + 1, &end, 10));
    return *end == 0;
}

// Errors from windows that vanish while we look at them are expected; the caller sees a
// failed request and goes on.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

bool hasSize(Display* d, Window w, Size size) {
    XWindowAttributes a{};
    if (!XGetWindowAttributes(d, w, &a)) return false;
    return a.width == size.width && a.height == size.height;
}

int list(Display* d) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) return 1;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes a{};
        if (!XGetWindowAttributes(d, children[i], &a) || a.map_state != IsViewable) continue;
        std::printf("%lu %d %d %d %d\n", children[i], a.x, a.y, a.width, a.height);
    }
    if (children) XFree(children);
    return 0;
}

bool showsColour(Display* d, Window w, int x, int y, unsigned long rgb) {
    XImage* image = XGetImage(d, w, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return false;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel == rgb;
}

int frame(Display* d, Size size, int x, int y, unsigned long rgb) {
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(d, &damageEvent, &damageError)) {
        std::fputs("xprobe: the display has no DAMAGE extension\n", stderr);
        return 1;
    }
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);
    std::puts("ready");
    std::fflush(stdout);

    std::optional<Window> window;
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        const std::int64_t now = monotonicNs();
        if (!window && e.type == MapNotify && hasSize(d, e.xmap.window, size)) {
            window = e.xmap.window;
            XDamageCreate(d, *window, XDamageReportNonEmpty);
        } else if (!(window && e.type == damageEvent + XDamageNotify)) {
            continue;
        }
        // Drawn before the damage watch began, or drawn just now: the pixel tells.
        if (showsColour(d, *window, x, y, rgb)) {
            std::printf("frame %lld %lu\n", static_cast<long long>(now), *window);
            return 0;
        }
        XDamageSubtract(d, reinterpret_cast<XDamageNotifyEvent&>(e).damage, None, None);
    }
}

int click(Display* d, int x, int y) {
    XTestFakeMotionEvent(d, -1, x, y, CurrentTime);
    XSync(d, False);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    XSync(d, False);
    std::printf("clicked %lld\n", static_cast<long long>(monotonicNs()));
    return 0;
}

int damage(Display* d, double seconds, const std::vector<Window>& windows) {
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(d, &damageEvent, &damageError)) return 1;
    std::vector<Damage> watches;
    for (Window w : windows) watches.push_back(XDamageCreate(d, w, XDamageReportNonEmpty));
    // A new watch starts out with the whole window damaged; only later drawing counts.
    XSync(d, False);
    for (Damage watch : watches) XDamageSubtract(d, watch, None, None);
    XSync(d, False);
    while (XPending(d)) {
        XEvent e;
        XNextEvent(d, &e);
    }
    const std::int64_t end = monotonicNs() + std::int64_t(seconds * 1e9);
    std::vector<long> counts(windows.size(), 0);
    pollfd fd{ConnectionNumber(d), POLLIN, 0};
    for (std::int64_t now = monotonicNs(); now < end; now = monotonicNs()) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type != damageEvent + XDamageNotify) continue;
            const Damage hit = reinterpret_cast<XDamageNotifyEvent&>(e).damage;
            for (std::size_t i = 0; i < watches.size(); ++i)
                if (watches[i] == hit) ++counts[i];
            XDamageSubtract(d, hit, None, None);
        }
        poll(&fd, 1, int((end - now) / 1'000'000) + 1);
    }
    std::printf("damage");
    for (long c : counts) std::printf(" %ld", c);
    std::printf("\n");
    return 0;
}

int usage() {
    std::fputs("usage: xprobe frame WxH X,Y RRGGBB | list | click X Y | damage SECONDS ID...\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fputs("xprobe: cannot open the display\n", stderr);
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    const std::string command = argv[1];
    Size size{};
    if (command == "frame" && argc == 5) {
        int x = 0, y = 0;
        if (!parsePair(argv[2], 'x', size.width, size.height) || !parsePair(argv[3], ',', x, y))
            return usage();
        return frame(d, size, x, y, std::strtoul(argv[4], nullptr, 16));
    }
    if (command == "list") return list(d);
    if (command == "click" && argc == 4) return click(d, std::atoi(argv[2]), std::atoi(argv[3]));
    if (command == "damage" && argc >= 4) {
        std::vector<Window> windows;
        for (int i = 3; i < argc; ++i) windows.push_back(Window(std::strtoul(argv[i], nullptr, 0)));
        return damage(d, std::atof(argv[2]), windows);
    }
    return usage();
}

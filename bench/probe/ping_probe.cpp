// Measures from outside a program how long its GUI thread leaves the display unanswered. A
// window that lists _NET_WM_PING in WM_PROTOCOLS must send every ping it is sent back to the
// root window, and a Qt program does so from its GUI thread: a ping's wait for its answer is the
// time that thread was busy or blocked, give or take the display's own round trip.
// Commands:
//   watch PID INTERVAL_MS  prints "ready", then pings the windows of process PID (by
//                          _NET_WM_PID) that take pings, one window after another, one ping every
//                          INTERVAL_MS, until "stop" or the end of input; then prints
//                          "wait <sent ns> <wait ns> <window>" for every ping, answered or not
//                          (an unanswered one counts its wait until the stop), "lost <n>" for
//                          pings to windows destroyed before they answered, and "done".
//   list PID               prints "<id> <x> <y> <width> <height>" for every mapped window of
//                          process PID, wherever a window manager put it, in root coordinates.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// Marks the pings this probe sent, apart from the window manager's own.
constexpr long kTag = 0x5a0b;
// How long, after the stop, answers still on their way are waited for.
constexpr std::int64_t kDrainNs = 1'000'000'000;

std::int64_t monotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

// Windows vanish while they are looked at or pinged; the request fails and the probe goes on.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

std::optional<unsigned long> pidOf(Display* d, Window w) {
    const Atom pidAtom = XInternAtom(d, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) != Success)
        return std::nullopt;
    std::optional<unsigned long> pid;
    if (data && format == 32 && count == 1) pid = *reinterpret_cast<unsigned long*>(data);
    if (data) XFree(data);
    return pid;
}

bool takesPings(Display* d, Window w, Atom ping) {
    Atom* protocols = nullptr;
    int count = 0;
    if (!XGetWMProtocols(d, w, &protocols, &count)) return false;
    const bool takes = std::find(protocols, protocols + count, ping) != protocols + count;
    XFree(protocols);
    return takes;
}

// The root window's children and theirs: a window manager puts each client in a frame.
std::vector<Window> topLevels(Display* d) {
    std::vector<Window> found;
    const auto childrenOf = [d](Window w) {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        std::vector<Window> list;
        if (XQueryTree(d, w, &root, &parent, &children, &count) && children)
            list.assign(children, children + count);
        if (children) XFree(children);
        return list;
    };
    for (Window frame : childrenOf(DefaultRootWindow(d))) {
        found.push_back(frame);
        for (Window client : childrenOf(frame)) found.push_back(client);
    }
    return found;
}

int list(Display* d, unsigned long pid) {
    for (Window w : topLevels(d)) {
        XWindowAttributes a{};
        if (pidOf(d, w) != pid || !XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable)
            continue;
        int x = 0, y = 0;
        Window child = 0;
        XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &x, &y, &child);
        std::printf("%lu %d %d %d %d\n", w, x, y, a.width, a.height);
    }
    return 0;
}

struct Ping {
    Window window;
    std::int64_t sentNs;
};

class Watch {
public:
    Watch(Display* d, unsigned long pid)
        : d_(d)
        , pid_(pid)
        , protocols_(XInternAtom(d, "WM_PROTOCOLS", False))
        , ping_(XInternAtom(d, "_NET_WM_PING", False))
        , pidAtom_(XInternAtom(d, "_NET_WM_PID", False)) {}

    int run(std::int64_t intervalNs) {
        // Structure events on the root carry the answers; substructure ones the new windows.
        XSelectInput(d_, DefaultRootWindow(d_), StructureNotifyMask | SubstructureNotifyMask);
        XSync(d_, False);
        for (Window w : topLevels(d_)) consider(w);
        std::puts("ready");
        std::fflush(stdout);

        std::int64_t next = monotonicNs();
        bool stopped = false;
        std::int64_t drainEnd = 0;
        for (;;) {
            handleEvents();
            const std::int64_t now = monotonicNs();
            if (stopped && (pending_.empty() || now >= drainEnd)) break;
            if (!stopped && now >= next) {
                sendPing(now);
                next += intervalNs;
                if (next < now) next = now + intervalNs; // the probe itself fell behind
            }
            pollfd fds[2] = {{ConnectionNumber(d_), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
            const std::int64_t until = stopped ? drainEnd : next;
            const int timeoutMs = int(std::max<std::int64_t>(0, until - now) / 1'000'000);
            poll(fds, stopped ? 1 : 2, timeoutMs);
            if (!stopped && (fds[1].revents & (POLLIN | POLLHUP)) && stopAsked()) {
                stopped = true;
                drainEnd = monotonicNs() + kDrainNs;
            }
        }
        report(monotonicNs());
        return 0;
    }

private:
    // Watches a window until it shows whose it is and whether it takes pings.
    void consider(Window w) {
        if (!seen_.insert(w).second) return;
        XSelectInput(d_, w, StructureNotifyMask | PropertyChangeMask);
        check(w);
    }

    void check(Window w) {
        if (std::find(windows_.begin(), windows_.end(), w) != windows_.end()) return;
        if (pidOf(d_, w) == pid_ && takesPings(d_, w, ping_)) windows_.push_back(w);
    }

    void sendPing(std::int64_t now) {
        if (windows_.empty()) return;
        const Window w = windows_[turn_++ % windows_.size()];
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.message_type = protocols_;
        e.xclient.format = 32;
        e.xclient.data.l[0] = long(ping_);
        e.xclient.data.l[1] = CurrentTime;
        e.xclient.data.l[2] = long(w);
        e.xclient.data.l[3] = kTag;
        e.xclient.data.l[4] = long(++sequence_);
        XSendEvent(d_, w, False, NoEventMask, &e);
        XFlush(d_);
        pending_[sequence_] = {w, now};
    }

    void handleEvents() {
        while (XEventsQueued(d_, QueuedAfterReading) > 0) {
            XEvent e;
            XNextEvent(d_, &e);
            const std::int64_t now = monotonicNs();
            switch (e.type) {
            case CreateNotify:
                consider(e.xcreatewindow.window);
                break;
            case ReparentNotify:
                consider(e.xreparent.window);
                break;
            case PropertyNotify:
                if (e.xproperty.atom == protocols_ || e.xproperty.atom == pidAtom_)
                    check(e.xproperty.window);
                break;
            case DestroyNotify:
                forget(e.xdestroywindow.window);
                break;
            case ClientMessage:
                answered(e.xclient, now);
                break;
            default:
                break;
            }
        }
    }

    void answered(const XClientMessageEvent& m, std::int64_t now) {
        if (m.message_type != protocols_ || Atom(m.data.l[0]) != ping_ || m.data.l[3] != kTag)
            return;
        const auto it = pending_.find(static_cast<unsigned long>(m.data.l[4]));
        if (it == pending_.end()) return;
        waits_.push_back({it->second, now - it->second.sentNs});
        pending_.erase(it);
    }

    void forget(Window w) {
        windows_.erase(std::remove(windows_.begin(), windows_.end(), w), windows_.end());
        seen_.erase(w); // the server may hand the id out again
        for (auto it = pending_.begin(); it != pending_.end();) {
            if (it->second.window == w) {
                ++lost_;
                it = pending_.erase(it);
            } else {
                ++it;
            }
        }
    }

    static bool stopAsked() {
        char buffer[256];
        const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        return n <= 0 || std::string(buffer, std::size_t(n)).find("stop") != std::string::npos;
    }

    void report(std::int64_t now) {
        for (const auto& [sequence, ping] : pending_) waits_.push_back({ping, now - ping.sentNs});
        std::sort(waits_.begin(), waits_.end(),
                  [](const auto& a, const auto& b) { return a.first.sentNs < b.first.sentNs; });
        for (const auto& [ping, waitNs] : waits_)
            std::printf("wait %lld %lld %lu\n", static_cast<long long>(ping.sentNs),
                        static_cast<long long>(waitNs), ping.window);
        std::printf("lost %ld\ndone\n", lost_);
        std::fflush(stdout);
    }

    Display* d_;
    unsigned long pid_;
    Atom protocols_, ping_, pidAtom_;
    std::set<Window> seen_;
    std::vector<Window> windows_;
    std::size_t turn_ = 0;
    unsigned long sequence_ = 0;
    std::map<unsigned long, Ping> pending_;
    std::vector<std::pair<Ping, std::int64_t>> waits_;
    long lost_ = 0;
};

int usage() {
    std::fputs("usage: ping_probe watch PID INTERVAL_MS | list PID\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fputs("ping_probe: cannot open the display\n", stderr);
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    const std::string command = argv[1];
    const unsigned long pid = std::strtoul(argv[2], nullptr, 10);
    if (command == "list" && argc == 3) return list(d, pid);
    if (command == "watch" && argc == 4) {
        const double intervalMs = std::atof(argv[3]);
        if (intervalMs <= 0) return usage();
        return Watch(d, pid).run(std::int64_t(intervalMs * 1e6));
    }
    return usage();
}

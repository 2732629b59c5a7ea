// Starts a program on the X display and measures it from outside: the time from just before
// its start to the mapping of its first top-level window and to the first frame drawn into
// it (more than half of the window's pixels differ from what the screen showed before the
// start), and its peak resident memory once it has run a settling time after that frame.
//
//   startup_probe <settle ms> <program> [arguments...]
//
// Prints one line: map_ms=... frame_ms=... peak_rss_kb=... width=... height=...
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

using TClock = std::chrono::steady_clock;

constexpr int SampleStep = 4;  // every 4th pixel in each direction
constexpr auto MapTimeout = std::chrono::seconds(30);

double MillisecondsSince(TClock::time_point start) {
    return std::chrono::duration<double, std::milli>(TClock::now() - start).count();
}

// Images of an unmapped or vanished window fail; the probe then tries again.
int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "startup_probe: %s\n", why.c_str());
    std::exit(2);
}

pid_t Start(char** command) {
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(command[0], command);
        _exit(127);
    }
    if (pid < 0) {
        Fail("cannot start the program");
    }
    return pid;
}

// Waits for the first top-level window to be mapped.
Window AwaitMappedWindow(Display* display, Window root, TClock::time_point start) {
    pollfd connection = {ConnectionNumber(display), POLLIN, 0};
    while (TClock::now() - start < MapTimeout) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == root) {
                return event.xmap.window;
            }
        }
        poll(&connection, 1, 5);
    }
    Fail("no window was mapped");
}

// The share of sampled pixels of the window's area that differ from the screen before.
double ChangedShare(Display* display, Window window, XImage* before,
                    const XWindowAttributes& place) {
    XImage* now = XGetImage(display, window, 0, 0, static_cast<unsigned>(place.width),
                            static_cast<unsigned>(place.height), AllPlanes, ZPixmap);
    if (now == nullptr) {
        return 0;
    }
    long changed = 0;
    long sampled = 0;
    for (int y = 0; y < place.height; y += SampleStep) {
        for (int x = 0; x < place.width; x += SampleStep) {
            ++sampled;
            changed += XGetPixel(now, x, y) != XGetPixel(before, place.x + x, place.y + y);
        }
    }
    XDestroyImage(now);
    return sampled == 0 ? 0 : static_cast<double>(changed) / static_cast<double>(sampled);
}

long PeakResidentKilobytes(pid_t pid) {
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage = {};
    wait4(pid, &status, 0, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        Fail("usage: startup_probe <settle ms> <program> [arguments...]");
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        Fail("cannot open the display");
    }
    XSetErrorHandler(IgnoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XWindowAttributes screen = {};
    XGetWindowAttributes(display, root, &screen);
    XImage* before = XGetImage(display, root, 0, 0, static_cast<unsigned>(screen.width),
                               static_cast<unsigned>(screen.height), AllPlanes, ZPixmap);
    XSync(display, False);

    const TClock::time_point start = TClock::now();
    const pid_t pid = Start(argv + 2);
    const Window window = AwaitMappedWindow(display, root, start);
    const double mapMs = MillisecondsSince(start);
    XWindowAttributes place = {};
    XGetWindowAttributes(display, window, &place);
    while (ChangedShare(display, window, before, place) <= 0.5) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            Fail("the program ended before its first frame");
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    const double frameMs = MillisecondsSince(start);
    std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[1])));
    const long peakKb = PeakResidentKilobytes(pid);
    std::printf("map_ms=%.1f frame_ms=%.1f peak_rss_kb=%ld width=%d height=%d\n", mapMs, frameMs,
                peakKb, place.width, place.height);
    XDestroyImage(before);
    XCloseDisplay(display);
    return 0;
}

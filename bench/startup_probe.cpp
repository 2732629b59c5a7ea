// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program on the X display and measures it from outside: the time from just before
// its start to the mapping of its first top-level window and to the first frame drawn into
// it (more than half of the window's pixels differ from what the screen showed before the
// start), and its peak resident memory once it has run a settling time after that frame.
// The window's pixels are read through shared memory (MIT-SHM), so that a poll costs the
// server a copy and not a transfer over the socket. The peak memory is the kernel's VmHWM of
// the program's own address space, read before it is reaped: the rusage of the child would
// also count the forked probe's memory from before the exec.
//
//   startup_probe <settle ms> <program> [arguments...]
//
// Prints one line: map_ms=... frame_ms=... cpu_ms=... peak_rss_kb=... width=... height=...
// cpu_ms is the CPU time that the program and its threads used until the first frame, which
// waiting for a busy machine does not lengthen (-1 where perf events are not allowed).
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <fcntl.h>
#include <linux/perf_event.h>
#include <poll.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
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

// A counter of the CPU time of a process and of all threads that it starts, the ended ones
// included, from its next exec on; -1 where the kernel does not allow it.
int OpenTaskClock(pid_t pid) {
    perf_event_attr attributes = {};
    attributes.type = PERF_TYPE_SOFTWARE;
    attributes.size = sizeof(attributes);
    attributes.config = PERF_COUNT_SW_TASK_CLOCK;
    attributes.disabled = 1;
    attributes.enable_on_exec = 1;
    attributes.inherit = 1;
    return static_cast<int>(syscall(SYS_perf_event_open, &attributes, pid, -1, -1, 0));
}

// The counted CPU time in milliseconds, or -1 without a counter.
double CpuMilliseconds(int counter) {
    std::uint64_t nanoseconds = 0;
    if (counter < 0 || read(counter, &nanoseconds, sizeof(nanoseconds)) != sizeof(nanoseconds)) {
        return -1;
    }
    return static_cast<double>(nanoseconds) / 1e6;
}

// Forks the program, which waits until its CPU time counter is open before it execs.
pid_t Start(char** command, int& counter) {
    int gate[2];  // closed on exec, so that the program inherits neither end
    if (pipe2(gate, O_CLOEXEC) != 0) {
        Fail("cannot make a pipe");
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(gate[1]);
        char opened = 0;
        if (read(gate[0], &opened, 1) == 1) {
            execvp(command[0], command);
        }
        _exit(127);
    }
    if (pid < 0) {
        Fail("cannot start the program");
    }
    close(gate[0]);
    counter = OpenTaskClock(pid);
    const bool released = write(gate[1], "x", 1) == 1;
    close(gate[1]);
    if (!released) {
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

// A shared memory segment of the screen's size, attached to the server before the program
// starts, and an image of the window in it, which the server fills on request.
class TSharedImage {
  public:
    TSharedImage(Display* display, const XWindowAttributes& screen) : Display_(display) {
        const std::size_t bytes = static_cast<std::size_t>(screen.width) *
                                  static_cast<std::size_t>(screen.height) * sizeof(std::uint32_t);
        Segment.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        if (Segment.shmid < 0) {
            Fail("cannot create a shared memory segment");
        }
        Segment.shmaddr = static_cast<char*>(shmat(Segment.shmid, nullptr, 0));
        Segment.readOnly = False;
        XShmAttach(display, &Segment);
        XSync(display, False);
        // Marked for removal now, it vanishes once both sides have detached.
        shmctl(Segment.shmid, IPC_RMID, nullptr);
    }
    ~TSharedImage() {
        if (Image != nullptr) {
            Image->data = nullptr;
            XDestroyImage(Image);
        }
        XShmDetach(Display_, &Segment);
        XSync(Display_, False);
        shmdt(Segment.shmaddr);
    }
    TSharedImage(const TSharedImage&) = delete;
    TSharedImage& operator=(const TSharedImage&) = delete;

    // Lays the image of a window of this size over the segment.
    void Shape(const XWindowAttributes& place) {
        const int screen = DefaultScreen(Display_);
        Image = XShmCreateImage(Display_, DefaultVisual(Display_, screen),
                                static_cast<unsigned>(DefaultDepth(Display_, screen)), ZPixmap,
                                Segment.shmaddr, &Segment, static_cast<unsigned>(place.width),
                                static_cast<unsigned>(place.height));
        if (Image == nullptr) {
            Fail("cannot create a shared image");
        }
    }
    bool Read(Window window) { return XShmGetImage(Display_, window, Image, 0, 0, AllPlanes); }
    unsigned long Pixel(int x, int y) const { return XGetPixel(Image, x, y); }

  private:
    Display* Display_;
    XShmSegmentInfo Segment = {};
    XImage* Image = nullptr;
};

// The share of sampled pixels of the window's area that differ from the screen before.
double ChangedShare(TSharedImage& now, Window window, XImage* before,
                    const XWindowAttributes& place) {
    if (!now.Read(window)) {
        return 0;
    }
    long changed = 0;
    long sampled = 0;
    for (int y = 0; y < place.height; y += SampleStep) {
        for (int x = 0; x < place.width; x += SampleStep) {
            ++sampled;
            changed += now.Pixel(x, y) != XGetPixel(before, place.x + x, place.y + y);
        }
    }
    return sampled == 0 ? 0 : static_cast<double>(changed) / static_cast<double>(sampled);
}

// The program's peak resident set size in kB, from the kernel's accounting of its address
// space, or -1 when it cannot be read.
long PeakResidentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            long kilobytes = -1;
            status >> kilobytes;
            return kilobytes;
        }
        status.ignore(1 << 16, '\n');
    }
    return -1;
}

void EndProgram(pid_t pid) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

struct TMeasurement {
    double mapMs = 0;
    double frameMs = 0;
    double cpuMs = -1;  // the program's CPU time, all its threads, until the first frame
    long peakKb = 0;
    XWindowAttributes place = {};
};

// Starts the program, waits for its first frame and its settling time, reads its peak memory
// and ends it.
TMeasurement Measure(Display* display, char** command, int settleMs) {
    const Window root = DefaultRootWindow(display);
    XWindowAttributes screen = {};
    XGetWindowAttributes(display, root, &screen);
    XImage* before = XGetImage(display, root, 0, 0, static_cast<unsigned>(screen.width),
                               static_cast<unsigned>(screen.height), AllPlanes, ZPixmap);
    TSharedImage now(display, screen);

    TMeasurement result;
    const TClock::time_point start = TClock::now();
    int counter = -1;
    const pid_t pid = Start(command, counter);
    const Window window = AwaitMappedWindow(display, root, start);
    result.mapMs = MillisecondsSince(start);
    XGetWindowAttributes(display, window, &result.place);
    now.Shape(result.place);
    while (ChangedShare(now, window, before, result.place) <= 0.5) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            Fail("the program ended before its first frame");
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    result.frameMs = MillisecondsSince(start);
    result.cpuMs = CpuMilliseconds(counter);
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    result.peakKb = PeakResidentKilobytes(pid);
    EndProgram(pid);
    if (counter >= 0) {
        close(counter);
    }
    XDestroyImage(before);
    return result;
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
    if (!XShmQueryExtension(display)) {
        Fail("the display has no MIT-SHM extension");
    }
    XSetErrorHandler(IgnoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    const TMeasurement result = Measure(display, argv + 2, std::atoi(argv[1]));
    std::printf("map_ms=%.1f frame_ms=%.1f cpu_ms=%.1f peak_rss_kb=%ld width=%d height=%d\n",
                result.mapMs, result.frameMs, result.cpuMs, result.peakKb, result.place.width,
                result.place.height);
    XCloseDisplay(display);
    return 0;
}

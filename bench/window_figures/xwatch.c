/* xwatch PROGRAM [ARGS...]: starts the program on $DISPLAY and watches the
   windows it maps. Prints, each on a line with CLOCK_REALTIME in ns:
   "start NS PID" when the program is started, "frame NS WINDOW" for every
   picture drawn into a shown window (X DAMAGE), and "end NS" when the program ended.

   SDL makes its window anew when a renderer wants OpenGL in it: the first
   window is mapped, destroyed, and a second one mapped in its place. A
   destroyed window takes its Damage object with it, so each mapped window
   is watched until its DestroyNotify, and the errors of that race (the
   window gone before the Damage was made) are no reason to stop. Under
   Xvfb, Mesa's software GLX shows a frame with a PutImage into the window,
   which damages it like any other drawing. */
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { kMaxWindows = 16 };

static struct {
    Window window;
    Damage damage;
} watched[kMaxWindows];

static long long Now(void) {
    struct timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

/* A window may be gone by the time a request about it arrives. */
static int IgnoreError(Display* d, XErrorEvent* e) {
    (void)d;
    (void)e;
    return 0;
}

static void Watch(Display* d, Window w) {
    for (int i = 0; i < kMaxWindows; ++i) {
        if (watched[i].window == w) return;
    }
    for (int i = 0; i < kMaxWindows; ++i) {
        if (!watched[i].window) {
            watched[i].window = w;
            watched[i].damage = XDamageCreate(d, w, XDamageReportNonEmpty);
            return;
        }
    }
}

/* The server freed its Damage with the window: only forget it. */
static void Forget(Window w) {
    for (int i = 0; i < kMaxWindows; ++i) {
        if (watched[i].window == w) watched[i].window = 0;
    }
}

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: xwatch PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* d = XOpenDisplay(NULL);
    int damageEvent = 0, damageError = 0;
    if (!d || !XDamageQueryExtension(d, &damageEvent, &damageError)) {
        fprintf(stderr, "xwatch: no X display with DAMAGE\n");
        return 1;
    }
    XSetErrorHandler(IgnoreError);
    Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, False);
    const long long start = Now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    printf("start %lld %d\n", start, (int)pid);
    fflush(stdout);
    struct pollfd p = {ConnectionNumber(d), POLLIN, 0};
    for (;;) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == MapNotify && !e.xmap.override_redirect) {
                Watch(d, e.xmap.window);
            } else if (e.type == DestroyNotify) {
                Forget(e.xdestroywindow.window);
            } else if (e.type == damageEvent + XDamageNotify) {
                const XDamageNotifyEvent* n = (const XDamageNotifyEvent*)&e;
                printf("frame %lld %lx\n", Now(), (unsigned long)n->drawable);
                XDamageSubtract(d, n->damage, None, None);
            }
        }
        fflush(stdout);
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) break;
        poll(&p, 1, 50);
    }
    printf("end %lld\n", Now());
    return 0;
}

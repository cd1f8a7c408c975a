/* xwatch PROGRAM [ARGS...]: starts the program on $DISPLAY and watches the
   first window it maps. Prints, each on a line with CLOCK_REALTIME in ns:
   "start NS PID" when the program is started, "frame NS" for every picture
   drawn into the window (X DAMAGE), and "end NS" when the program ended. */
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static long long Now(void) {
    struct timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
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
    Damage damage = 0;
    struct pollfd p = {ConnectionNumber(d), POLLIN, 0};
    for (;;) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == MapNotify && !e.xmap.override_redirect) {
                /* SDL may make the window anew (for OpenGL): follow the last one shown. */
                if (damage) XDamageDestroy(d, damage);
                damage = XDamageCreate(d, e.xmap.window, XDamageReportNonEmpty);
            } else if (e.type == damageEvent + XDamageNotify) {
                printf("frame %lld\n", Now());
                XDamageSubtract(d, damage, None, None);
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

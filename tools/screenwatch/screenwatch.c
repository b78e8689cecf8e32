/* screenwatch: what reaches the X screen, and when.
 *
 *   screenwatch [--key KEYSYM | --click X Y | --spawn] [--quiet MS] [--timeout MS]
 *               [--frames DIR] [-- COMMAND ARG...]
 *
 * Gives the input (a key pressed and released, or a left click, through XTest) or starts COMMAND
 * (--spawn), then reads the whole root window again and again through shared memory and prints one
 * line for every change it sees:
 *
 *   change MS PIXELS X0 Y0 X1 Y1      ms since the input, changed pixels, their bounding box
 *
 * With input or COMMAND it waits for the first change; it ends once the screen has kept still for
 * --quiet ms after the last change (500 by default; without input, from the start on) or after
 * --timeout ms (10000), and prints "end GRABS MS_PER_GRAB". With --spawn it first prints
 * "pid N". With --frames each screen seen after a change is written to DIR/NNNN.raw, the rows of
 * 32-bit pixels (blue, green, red, unused) of the root window, NNNN counting the changes from 1;
 * DIR/0000.raw is the screen before the input.
 *
 * A reading of the 800x600 screen takes well under a millisecond on Xvfb, so times are good to
 * about one millisecond; a change that is undone within one reading is not seen.
 */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <time.h>
#include <unistd.h>

static double MsNow(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

static void Usage(void) {
    fprintf(stderr, "usage: screenwatch [--key KEYSYM | --click X Y | --spawn] [--quiet MS] "
                    "[--timeout MS] [--frames DIR] [-- COMMAND ARG...]\n");
    exit(2);
}

static pid_t Spawn(char** argv) {
    pid_t pid = fork();
    if (pid == 0) {
        int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        execvp(argv[0], argv);
        _exit(127);
    }
    return pid;
}

static void WriteFrame(const char* dir, int n, const char* data, size_t size) {
    char path[4096];
    snprintf(path, sizeof path, "%s/%04d.raw", dir, n);
    FILE* f = fopen(path, "wb");
    if (!f || fwrite(data, 1, size, f) != size) {
        fprintf(stderr, "screenwatch: cannot write %s\n", path);
        exit(1);
    }
    fclose(f);
}

int main(int argc, char** argv) {
    const char *key = NULL, *frames = NULL;
    int clickX = -1, clickY = -1, spawn = 0;
    double quietMs = 500, timeoutMs = 10000;
    char** command = NULL;
    for (int i = 1; i < argc; ++i) {
        if (!strcmp(argv[i], "--key") && i + 1 < argc)
            key = argv[++i];
        else if (!strcmp(argv[i], "--click") && i + 2 < argc) {
            clickX = atoi(argv[++i]);
            clickY = atoi(argv[++i]);
        } else if (!strcmp(argv[i], "--spawn"))
            spawn = 1;
        else if (!strcmp(argv[i], "--quiet") && i + 1 < argc)
            quietMs = atof(argv[++i]);
        else if (!strcmp(argv[i], "--timeout") && i + 1 < argc)
            timeoutMs = atof(argv[++i]);
        else if (!strcmp(argv[i], "--frames") && i + 1 < argc)
            frames = argv[++i];
        else if (!strcmp(argv[i], "--")) {
            command = argv + i + 1;
            break;
        } else
            Usage();
    }
    if (spawn && (!command || !*command)) Usage();

    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "screenwatch: cannot open the display\n");
        return 2;
    }
    int screen = DefaultScreen(display);
    Window root = RootWindow(display, screen);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    XShmSegmentInfo segment;
    XImage* image =
        XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen),
                        ZPixmap, NULL, &segment, attributes.width, attributes.height);
    if (!image || image->bits_per_pixel != 32) {
        fprintf(stderr, "screenwatch: needs a display of 24 or 32 bits per pixel\n");
        return 2;
    }
    const size_t size = (size_t)image->bytes_per_line * image->height;
    segment.shmid = shmget(IPC_PRIVATE, size, IPC_CREAT | 0600);
    segment.shmaddr = image->data = shmat(segment.shmid, NULL, 0);
    segment.readOnly = False;
    XShmAttach(display, &segment);
    XSync(display, False);
    shmctl(segment.shmid, IPC_RMID, NULL); /* gone once both sides detach */

    XShmGetImage(display, root, image, 0, 0, AllPlanes);
    char* previous = malloc(size);
    memcpy(previous, image->data, size);
    if (frames) WriteFrame(frames, 0, previous, size);

    double start;
    if (spawn) {
        start = MsNow();
        printf("pid %d\n", (int)Spawn(command));
    } else {
        if (key) {
            KeyCode code = XKeysymToKeycode(display, XStringToKeysym(key));
            if (!code) {
                fprintf(stderr, "screenwatch: no key %s\n", key);
                return 2;
            }
            XTestFakeKeyEvent(display, code, True, CurrentTime);
            XTestFakeKeyEvent(display, code, False, CurrentTime);
        } else if (clickX >= 0) {
            XTestFakeMotionEvent(display, screen, clickX, clickY, CurrentTime);
            XTestFakeButtonEvent(display, 1, True, CurrentTime);
            XTestFakeButtonEvent(display, 1, False, CurrentTime);
        }
        XSync(display, False);
        start = MsNow();
    }

    long grabs = 0;
    int changes = 0;
    double lastChange = start, now = start;
    const int width = image->width, height = image->height, stride = image->bytes_per_line;
    const int bWaitForChange = spawn || key || clickX >= 0;
    while (now - start < timeoutMs &&
           ((bWaitForChange && changes == 0) || now - lastChange < quietMs)) {
        XShmGetImage(display, root, image, 0, 0, AllPlanes);
        now = MsNow();
        ++grabs;
        if (!memcmp(previous, image->data, size)) continue;
        long pixels = 0;
        int x0 = width, y0 = height, x1 = -1, y1 = -1;
        for (int y = 0; y < height; ++y) {
            const uint32_t* a = (const uint32_t*)(image->data + (size_t)y * stride);
            const uint32_t* b = (const uint32_t*)(previous + (size_t)y * stride);
            if (!memcmp(a, b, (size_t)width * 4)) continue;
            for (int x = 0; x < width; ++x) {
                if ((a[x] ^ b[x]) & 0xffffff) {
                    ++pixels;
                    if (x < x0) x0 = x;
                    if (x > x1) x1 = x;
                    if (y < y0) y0 = y;
                    y1 = y;
                }
            }
        }
        memcpy(previous, image->data, size);
        if (!pixels) continue; /* only the unused byte moved */
        ++changes;
        lastChange = now;
        printf("change %.2f %ld %d %d %d %d\n", now - start, pixels, x0, y0, x1 + 1, y1 + 1);
        if (frames) WriteFrame(frames, changes, image->data, size);
    }
    printf("end %ld %.3f\n", grabs, grabs ? (now - start) / grabs : 0.0);
    XShmDetach(display, &segment);
    shmdt(segment.shmaddr);
    XCloseDisplay(display);
    return 0;
}

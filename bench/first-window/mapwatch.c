/* Starts a program and prints how long after its start its first top-level window is mapped on
 * the X display, in microseconds, with the window's size; then ends the program.
 *   mapwatch PROGRAM ARGS...        prints "MICROSECONDS WIDTHxHEIGHT"  */
#include <X11/Xlib.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static long Micros(const struct timespec* from, const struct timespec* to) {
  return (to->tv_sec - from->tv_sec) * 1000000L + (to->tv_nsec - from->tv_nsec) / 1000L;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: mapwatch PROGRAM ARGS...\n");
    return 2;
  }
  Display* display = XOpenDisplay(NULL);
  if (!display) {
    fprintf(stderr, "mapwatch: no X display\n");
    return 2;
  }
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  struct timespec start, mapped;
  clock_gettime(CLOCK_MONOTONIC, &start);
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != MapNotify || event.xmap.event != root || event.xmap.override_redirect) {
      continue;
    }
    clock_gettime(CLOCK_MONOTONIC, &mapped);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, event.xmap.window, &attributes);
    printf("%ld %dx%d\n", Micros(&start, &mapped), attributes.width, attributes.height);
    break;
  }
  kill(child, SIGTERM);
  int status = 0;
  waitpid(child, &status, 0);
  XCloseDisplay(display);
  return 0;
}

/* Runs a command many times and prints the median wall time and the median CPU time (user and
 * system) of one run, in microseconds. What the command prints goes to the file OUTPUT,
 * rewritten by each run.  Usage: runner RUNS OUTPUT COMMAND ARGS...  */
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static int Compare(const void* a, const void* b) {
  const long x = *(const long*)a, y = *(const long*)b;
  return (x > y) - (x < y);
}

int main(int argc, char** argv) {
  if (argc < 4) return 2;
  const int runs = atoi(argv[1]);
  long* wall = calloc(runs, sizeof *wall);
  long* cpu = calloc(runs, sizeof *cpu);
  for (int i = 0; i < runs; ++i) {
    struct timespec start, end;
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t pid = fork();
    if (pid == 0) {
      if (!freopen(argv[2], "w", stdout) || dup2(STDOUT_FILENO, STDERR_FILENO) < 0) _exit(126);
      execv(argv[3], argv + 3);
      _exit(127);
    }
    int status = 0;
    struct rusage usage;
    wait4(pid, &status, 0, &usage);
    clock_gettime(CLOCK_MONOTONIC, &end);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      fprintf(stderr, "runner: %s failed (its output is in %s)\n", argv[3], argv[2]);
      return 1;
    }
    wall[i] = (end.tv_sec - start.tv_sec) * 1000000L + (end.tv_nsec - start.tv_nsec) / 1000;
    cpu[i] = usage.ru_utime.tv_sec * 1000000L + usage.ru_utime.tv_usec +
             usage.ru_stime.tv_sec * 1000000L + usage.ru_stime.tv_usec;
  }
  qsort(wall, runs, sizeof *wall, Compare);
  qsort(cpu, runs, sizeof *cpu, Compare);
  printf("%ld %ld\n", wall[runs / 2], cpu[runs / 2]);
  return 0;
}

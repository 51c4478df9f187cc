/* The floor of `brenvale-cli generate`: a program that does only what a generation must do on
 * disk. It writes the files given as arguments (each read from its source beforehand, so
 * that only writing is timed) aside in the target folder, syncs each, and renames each into
 * place.
 * With --together it does what replacing a project all at once adds: it locks the folder,
 * writes and syncs every file aside before any rename, keeps a link to each old file until
 * all are renamed, syncs the folder, then drops the links and unlocks.
 * Usage: floor [--together] TARGET_FOLDER SOURCE_FILE...  */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <unistd.h>

enum { kMaxFiles = 16 };

int main(int argc, char** argv) {
  int first = 1;
  const int together = argc > 1 && strcmp(argv[1], "--together") == 0;
  if (together) ++first;
  if (argc < first + 2 || argc - first - 1 > kMaxFiles) return 2;
  const char* folder = argv[first];
  int lock = -1;
  if (together) {
    lock = open(folder, O_RDONLY | O_DIRECTORY);
    if (lock < 0 || flock(lock, LOCK_EX) != 0) return 1;
  }
  static char temps[kMaxFiles][4096], targets[kMaxFiles][4096], backups[kMaxFiles][4200];
  int count = 0;
  for (int i = first + 1; i < argc; ++i, ++count) {
    FILE* in = fopen(argv[i], "rb");
    if (!in) return 1;
    static char bytes[1 << 20];
    const size_t size = fread(bytes, 1, sizeof bytes, in);
    fclose(in);
    const char* name = strrchr(argv[i], '/') ? strrchr(argv[i], '/') + 1 : argv[i];
    snprintf(temps[count], sizeof temps[count], "%s/.%s.XXXXXX", folder, name);
    snprintf(targets[count], sizeof targets[count], "%s/%s", folder, name);
    const int fd = mkstemp(temps[count]);
    if (fd < 0 || write(fd, bytes, size) != (ssize_t)size || fsync(fd) != 0) return 1;
    close(fd);
    if (!together && rename(temps[count], targets[count]) != 0) return 1;
  }
  if (!together) return 0;
  for (int i = 0; i < count; ++i) {
    snprintf(backups[i], sizeof backups[i], "%s.old", temps[i]);
    link(targets[i], backups[i]); /* no old file on the first run */
    if (rename(temps[i], targets[i]) != 0) return 1;
  }
  const int dir = open(folder, O_RDONLY | O_DIRECTORY);
  if (dir < 0 || fsync(dir) != 0) return 1;
  close(dir);
  for (int i = 0; i < count; ++i) unlink(backups[i]);
  flock(lock, LOCK_UN);
  close(lock);
  return 0;
}

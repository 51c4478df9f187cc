/* The floor of `brenvale-cli generate`: a program that does only what a generation must do on
 * disk. It writes the files given as arguments (each read from its source beforehand, so
 * that only writing is timed) aside in the target folder, syncs each, and renames each into
 * place.  Usage: floor TARGET_FOLDER SOURCE_FILE...  */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  for (int i = 2; i < argc; ++i) {
    FILE* in = fopen(argv[i], "rb");
    if (!in) return 1;
    static char bytes[1 << 20];
    const size_t size = fread(bytes, 1, sizeof bytes, in);
    fclose(in);
    const char* name = strrchr(argv[i], '/') ? strrchr(argv[i], '/') + 1 : argv[i];
    char temp[4096], target[4096];
    snprintf(temp, sizeof temp, "%s/.%s.XXXXXX", argv[1], name);
    snprintf(target, sizeof target, "%s/%s", argv[1], name);
    const int fd = mkstemp(temp);
    if (fd < 0 || write(fd, bytes, size) != (ssize_t)size || fsync(fd) != 0) return 1;
    close(fd);
    if (rename(temp, target) != 0) return 1;
  }
  return 0;
}

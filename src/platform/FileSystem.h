// The operating system's file calls that replacing and reading files rely on, behind one small
// interface, so that the logic above them is written once and a test can put a simulated file
// system, or one that fails any call, in the system's place. Used inside the platform layer
// (and by tests) only.
//
// Every call that writes names an entry of an open folder, never a path: a folder is opened
// once, and whatever happens meanwhile to the path that led to it (a link re-pointed, a folder
// renamed), every call of a run lands in that one folder. No call follows a symbolic link in
// an entry's place.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace brenvale::sys {

// What is at a name, without following a final symbolic link.
struct PathInfo {
  bool exists = false;
  bool regular = false;
  bool symlink = false;
  std::string kind;  // "folder", "FIFO", "symbolic link", ... for what is not a regular file
  bool ownerWritable = true;
  uint64_t size = 0;
  // Opaque to the callers: what a replacement must carry over (mode, owner; on Windows the
  // attribute bits).
  uint32_t mode = 0;
  uint32_t owner = 0;
  uint32_t group = 0;
  // The entry could not be inspected (anything but its absence): nothing above is known.
  std::error_code error;
};

// A file read whole when it is a regular file of at most the size asked for.
struct ReadOutcome {
  PathInfo info;  // of what was opened
  bool read = false;
  std::string bytes;
  std::error_code error;  // opening or reading failed
};

// A new file, open for writing.
class WritableFile {
 public:
  virtual ~WritableFile() = default;
  virtual std::error_code Write(std::string_view bytes) = 0;
  // Gives the file the mode and owner of what it replaces, or a new file's mode.
  virtual std::error_code TakeAttributes(const PathInfo* replaced) = 0;
  virtual std::error_code Sync() = 0;
  // Closes the file; once closed, does nothing.
  virtual std::error_code Close() = 0;
};

// An advisory lock, held until the object goes: runs on one folder take turns.
class FolderLock {
 public:
  virtual ~FolderLock() = default;
};

// An open folder. Names are single entries of it, never paths.
class Folder {
 public:
  virtual ~Folder() = default;
  // The path the folder was opened by, with its trailing separator: for messages only.
  virtual const std::string& Path() const = 0;

  virtual PathInfo Inspect(const std::string& name) = 0;
  // Reads a regular file without blocking on a FIFO or a device; a symbolic link is not
  // followed (it reads as one, unread).
  virtual ReadOutcome Read(const std::string& name, uint64_t maxBytes) = 0;
  // A new file; fails when anything (a link too) has the name.
  virtual std::unique_ptr<WritableFile> Create(const std::string& name, std::error_code* error) = 0;
  virtual std::error_code MakeFolder(const std::string& name) = 0;
  // A folder of this one; a symbolic link in its place is refused.
  virtual std::unique_ptr<Folder> OpenFolder(const std::string& name, std::error_code* error) = 0;
  // Renames an entry, over whatever the new name held, in one step.
  virtual std::error_code Rename(const std::string& from, Folder& to,
                                 const std::string& toName) = 0;
  virtual std::error_code Remove(const std::string& name) = 0;
  virtual std::error_code RemoveFolder(const std::string& name) = 0;  // an empty one
  // Makes the folder's entries (what was created, renamed and removed in it) durable.
  virtual std::error_code Sync() = 0;
  virtual std::error_code List(std::vector<std::string>* names) = 0;
  virtual std::unique_ptr<FolderLock> Lock(std::error_code* error) = 0;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Opens an existing folder by its path ("" is the current folder). A symbolic link in the
  // last component's place is followed only when the user or the administrator owns it: in a
  // folder shared with others, another user's link cannot lead a run elsewhere.
  virtual std::unique_ptr<Folder> OpenFolder(const std::string& path, std::error_code* error) = 0;
  // Reads a file by path, following links (settings files may be links), as Folder::Read
  // does otherwise.
  virtual ReadOutcome ReadFile(const std::string& path, uint64_t maxBytes) = 0;
};

// The operating system's file system.
FileSystem& SystemFileSystem();
// The file system every file call of the program goes to: the system's, unless a test put
// another in its place.
FileSystem& Files();
// Puts a file system in the system's place (not owned); nullptr restores the system's. Returns
// the previous one.
FileSystem* UseFileSystem(FileSystem* files);

}  // namespace brenvale::sys

// Replacing a set of files of one folder all together, so that the folder holds the whole old
// set or the whole new one whatever happens: a failed call, a lasting fault, a killed process
// or a lost power supply.
//
// The folder is opened once (see FileSystem.h), locked, and repaired before anything else: a
// replacement that an earlier run left half done is rolled back, or completed when it had
// passed its point of no return, and what it left behind is removed. Then:
//   1. every new file is written aside in the folder's state folder (.brenvale/new-N) and
//      synced;
//   2. a journal (.brenvale/journal) records the files, whether each replaces one, where a
//      replaced file goes and the SHA-256 of each new file; it is synced with the folder;
//   3. each replaced file is renamed away, to .brenvale/old-N, or into the backup folder
//      (brenvale-backup/<stamp>/) when it is to be kept, and the new file renamed into its
//      place; the folders are synced;
//   4. the journal is renamed to journal.committed and synced: the new set is in place;
//   5. the replaced files that are not kept, and the journal, are removed.
// A failure before step 4 puts every file back. A restore that fails never removes the only
// copy: it keeps the journal and the copy, and says where the copy is; the next run on the
// folder finishes the restore. No step needs a hard link, and every name stays within 255
// bytes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/FileSystem.h"

namespace brenvale {

// The folder of a project that holds Brenvale's own files: the manifest, and the journal and
// the files on their way during a replacement.
inline constexpr const char kStateFolderName[] = ".brenvale";
// The folder of a project that keeps the user's files a replacement would otherwise lose.
inline constexpr const char kBackupFolderName[] = "brenvale-backup";

// Why the file now at a name cannot be replaced (a link, a folder or other special file, a
// read-only file); empty when it can.
std::string ReplacementRefusal(const sys::PathInfo& info);

// One file of a replacement.
struct ReplacementFile {
  std::string name;  // an entry of the folder
  std::string_view bytes;
  bool keepReplaced = false;  // the file it replaces goes to the backup folder
  std::string sha256;         // of the bytes, when the caller has it; computed otherwise
};

// A file that was moved aside rather than lost.
struct KeptFile {
  std::string path;    // where it was
  std::string keptAs;  // where it is now
};

// What opening a folder did about a replacement an earlier run left half done.
struct FolderRepair {
  enum class Kind {
    None,        // nothing was half done
    RolledBack,  // the old files were put back
    Completed,   // the new files were already in place; what was left is removed
  };
  Kind kind = Kind::None;
  std::vector<std::string> restored;  // the files put back, by path
  std::vector<KeptFile> kept;         // files changed since that run, moved aside first
  int leftoversRemoved = 0;           // files on their way that no journal named
};

struct ReplacementResult {
  FileWriteResult status;  // success, or the step that failed, its file and the reason
  // The replaced files kept in the backup folder.
  std::vector<KeptFile> kept;
  // After a failure: old files that could not be put back, and where each is instead. The
  // next run on the folder puts them back.
  std::vector<KeptFile> unrestored;
  // After a success: the cleanup that failed. The new files are in place; the next run on the
  // folder finishes the cleanup.
  std::vector<std::string> warnings;
  explicit operator bool() const { return static_cast<bool>(status); }
};

// An open, locked and repaired folder. The lock is held until the object goes.
class LockedFolder {
 public:
  // Opens the folder (creating it and its missing parents, each synced into its own parent,
  // when create is set), takes its lock and repairs it. Null, with *failure set, when it cannot;
  // a repair that cannot finish fails the open too, and nothing else is touched then.
  static std::unique_ptr<LockedFolder> Open(const std::string& path, bool create,
                                            FileWriteResult* failure);
  ~LockedFolder();

  // The folder's path with its trailing separator.
  const std::string& Path() const;
  const FolderRepair& Repair() const { return repair_; }

  sys::PathInfo Inspect(const std::string& name);
  sys::ReadOutcome Read(const std::string& name, uint64_t maxBytes);
  // The manifest of the last replacement; empty when there is none.
  std::string ReadManifest(uint64_t maxBytes);

  // Replaces one file by a new one written aside, synced and renamed over it: no journal, no
  // manifest. What a run cut short leaves of this file's replacement is removed first.
  FileWriteResult ReplaceFile(const std::string& name, std::string_view bytes);

  // Replaces the files together, and the manifest with them (see above). backupStamp names the
  // backup folder's subfolder for the kept files ("-2", "-3", ... are added when it exists).
  ReplacementResult Replace(const std::vector<ReplacementFile>& files, std::string_view manifest,
                            const std::string& backupStamp);

  struct Parts;

 private:
  LockedFolder();
  bool RepairState(FileWriteResult* failure);
  std::unique_ptr<Parts> parts_;
  FolderRepair repair_;
};

}  // namespace brenvale

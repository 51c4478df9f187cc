#include "platform/FolderReplacement.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <set>

#include "platform/FileErrors.h"
#include "platform/Paths.h"
#include "platform/Sha256.h"

namespace brenvale {
namespace {

using Stage = FileWriteResult::Stage;

constexpr char kJournal[] = "journal";
constexpr char kCommitted[] = "journal.committed";
constexpr char kManifest[] = "manifest";
constexpr char kJournalHeader[] = "brenvale-journal 1";
// A journal names a few files; a larger one is none of ours.
constexpr uint64_t kLargestJournal = uint64_t{1} << 20;
// A file larger than this is no file a replacement wrote.
constexpr uint64_t kLargestOwnFile = uint64_t{256} << 20;

std::string StagedName(std::size_t index) { return "new-" + std::to_string(index); }
std::string OldName(std::size_t index) { return "old-" + std::to_string(index); }
bool IsLeftover(const std::string& name) {
  return name.rfind("new-", 0) == 0 || name.rfind("old-", 0) == 0;
}

FileWriteResult Failure(Stage stage, const std::string& path, const std::error_code& error) {
  FileWriteResult result;
  result.failedAt = stage;
  result.failedPath = path;
  result.error = error.message();
  return result;
}

// The name a file is written under before it replaces "name" on its own: hidden, and within
// 255 bytes whatever the name's length.
constexpr char kLoneTempSuffix[] = ".brenvale-new";
std::string LoneTempPrefix(const std::string& name) {
  std::size_t length = std::min<std::size_t>(name.size(), 200);
  // Not in the middle of a UTF-8 sequence.
  while (length > 0 && length < name.size() &&
         (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) {
    --length;
  }
  return "." + name.substr(0, length) + ".";
}
std::string LoneTempName(const std::string& name) {
  static std::atomic<uint32_t> counter{0};
  static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  uint64_t value =
      static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) *
          2654435761u +
      counter++ * 40503u;
  std::string temp = LoneTempPrefix(name);
  for (int i = 0; i < 6; ++i, value /= 36) temp += kDigits[value % 36];
  return temp + kLoneTempSuffix;
}
bool IsLoneTempOf(const std::string& entry, const std::string& name) {
  const std::string prefix = LoneTempPrefix(name);
  const std::size_t suffix = sizeof kLoneTempSuffix - 1;
  return entry.size() == prefix.size() + 6 + suffix && entry.rfind(prefix, 0) == 0 &&
         entry.compare(entry.size() - suffix, suffix, kLoneTempSuffix) == 0;
}

// A name a journal line can hold: one entry of a folder, no control characters.
bool IsRecordableName(const std::string& name) {
  if (name.empty() || name == "." || name == ".." || name.size() > 255) return false;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f || c == '/' || c == '\\') return false;
  }
  return true;
}

// One file of a replacement as the journal records it.
struct Entry {
  std::string name;
  bool inState = false;  // the manifest, which lives in the state folder
  bool existed = false;  // it replaces a file
  bool keep = false;     // the replaced file goes to the backup folder
  std::string hash;      // SHA-256 of the new bytes
};

struct Journal {
  std::string backupStamp;
  std::vector<Entry> entries;
};

std::string ComposeJournal(const Journal& journal) {
  std::string text = std::string(kJournalHeader) + "\n";
  text += "backup " + journal.backupStamp + "\n";
  for (const Entry& entry : journal.entries) {
    text += "file ";
    text += entry.inState ? "state " : "project ";
    text += entry.existed ? "replaces " : "new ";
    text += entry.keep ? "keep " : "drop ";
    text += entry.hash + " " + entry.name + "\n";
  }
  text += "end\n";
  return text;
}

// The journal, or nothing when the text is not a whole journal (its writing was cut short,
// so no file had been moved yet).
std::optional<Journal> ParseJournal(std::string_view text) {
  Journal journal;
  auto nextLine = [&text](std::string_view* line) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return false;
    *line = text.substr(0, end);
    text.remove_prefix(end + 1);
    return true;
  };
  // Takes the next word of a line, with the space after it.
  auto word = [](std::string_view* line) {
    const std::size_t space = line->find(' ');
    const std::string_view taken = line->substr(0, space);
    line->remove_prefix(space == std::string_view::npos ? line->size() : space + 1);
    return taken;
  };
  std::string_view line;
  if (!nextLine(&line) || line != kJournalHeader) return std::nullopt;
  if (!nextLine(&line) || word(&line) != "backup") return std::nullopt;
  journal.backupStamp = std::string(line);
  while (nextLine(&line)) {
    if (line == "end") return text.empty() ? std::optional<Journal>(journal) : std::nullopt;
    if (word(&line) != "file") return std::nullopt;
    Entry entry;
    const std::string_view where = word(&line);
    const std::string_view replaces = word(&line);
    const std::string_view keep = word(&line);
    entry.hash = std::string(word(&line));
    entry.name = std::string(line);
    if ((where != "state" && where != "project") || (replaces != "replaces" && replaces != "new") ||
        (keep != "keep" && keep != "drop") || entry.hash.size() != 64 ||
        !IsRecordableName(entry.name)) {
      return std::nullopt;
    }
    entry.inState = where == "state";
    entry.existed = replaces == "replaces";
    entry.keep = keep == "keep";
    journal.entries.push_back(std::move(entry));
  }
  return std::nullopt;
}

}  // namespace

std::string ReplacementRefusal(const sys::PathInfo& info) {
  if (!info.exists) return "";
  if (info.symlink) return MakeFileError(FileError::LinkInPlace).message();
  if (!info.regular) {
    return "it is a " + info.kind + ", not a regular file; Brenvale replaces only regular files";
  }
  return info.ownerWritable ? "" : MakeFileError(FileError::ReadOnly).message();
}

namespace {

// Makes a folder of a folder when it is missing, and syncs the parent when it made one.
std::unique_ptr<sys::Folder> OpenOrMake(sys::Folder& parent, const std::string& name,
                                        std::error_code* error) {
  std::error_code made = parent.MakeFolder(name);
  if (made && made != std::errc::file_exists) {
    *error = made;
    return nullptr;
  }
  if (!made && (*error = parent.Sync())) return nullptr;
  return parent.OpenFolder(name, error);
}

// Opens a folder by path, making it and its missing parents when asked; every folder made is
// synced into its parent.
std::unique_ptr<sys::Folder> OpenFolderChain(const std::string& path, bool create,
                                             std::error_code* error) {
  std::unique_ptr<sys::Folder> folder = sys::Files().OpenFolder(path, error);
  if (folder || !create || *error != std::errc::no_such_file_or_directory) return folder;
  std::string trimmed = path;
  while (trimmed.size() > 1 && IsPathSeparator(trimmed.back())) trimmed.pop_back();
  const std::string parentPath = ExtractFilePath(trimmed);
  const std::string name = ExtractFileName(trimmed);
  if (name.empty() || parentPath == path) return nullptr;
  std::unique_ptr<sys::Folder> parent = OpenFolderChain(parentPath, true, error);
  if (!parent) return nullptr;
  *error = {};
  return OpenOrMake(*parent, name, error);
}

}  // namespace

struct LockedFolder::Parts {
  std::unique_ptr<sys::Folder> folder;
  std::unique_ptr<sys::FolderLock> lock;
  std::unique_ptr<sys::Folder> state;  // null until it exists
  // The backup folder of the replacement under way, and its recovered files' folder.
  std::unique_ptr<sys::Folder> backupBase;
  std::unique_ptr<sys::Folder> backup;
  std::unique_ptr<sys::Folder> recovered;
  std::error_code backupError;

  sys::Folder& Home(const Entry& entry) { return entry.inState ? *state : *folder; }

  // Where the file an entry replaces is while the replacement runs.
  sys::Folder* OldFolder(const Entry& entry) { return entry.keep ? backup.get() : state.get(); }
  static std::string OldNameOf(const Entry& entry, std::size_t index) {
    return entry.keep ? entry.name : OldName(index);
  }

  // Opens the backup folder of a stamp, when it exists; backupError tells why one that may
  // exist could not be opened.
  void OpenBackup(const std::string& stamp) {
    std::error_code error;
    backupBase = folder->OpenFolder(kBackupFolderName, &error);
    if (backupBase && !stamp.empty()) backup = backupBase->OpenFolder(stamp, &error);
    if (error && error != std::errc::no_such_file_or_directory) backupError = error;
  }

  // Whether the file at an entry's place holds the bytes the replacement wrote there.
  bool HoldsNewFile(const Entry& entry) {
    const sys::ReadOutcome read = Home(entry).Read(entry.name, kLargestOwnFile);
    return read.read && Sha256Hex(read.bytes) == entry.hash;
  }

  // Moves a file that is not the replacement's out of the way, into the recovered folder of
  // the backup.
  std::error_code MoveAside(const Entry& entry, const std::string& stamp, KeptFile* kept) {
    std::error_code error;
    if (!recovered) {
      if (!backupBase) backupBase = OpenOrMake(*folder, kBackupFolderName, &error);
      if (backupBase) recovered = OpenOrMake(*backupBase, stamp + "-recovered", &error);
      if (!recovered) return error;
    }
    if ((error = Home(entry).Rename(entry.name, *recovered, entry.name))) return error;
    *kept = {Home(entry).Path() + entry.name, recovered->Path() + entry.name};
    return {};
  }

  // Puts every file of the journal back as it was before the replacement, whatever step the
  // replacement reached: a step already undone is skipped, so a restore cut short can run
  // again. A file put in an entry's place by someone else since is moved aside first. An old
  // file that cannot be put back stays where it is, named in the outcome.
  struct RollBackOutcome {
    std::vector<std::string> restored;
    std::vector<KeptFile> kept;
    std::vector<KeptFile> unrestored;
    std::string problem;  // why the restore is not durable, when it is not
    bool Complete() const { return unrestored.empty() && problem.empty(); }
  };
  // How far a replacement got with each file, when the run that made it knows.
  struct Progress {
    bool oldAway = false;    // the replaced file is renamed away
    bool installed = false;  // the new file is in its place
  };
  RollBackOutcome RollBack(const Journal& journal,
                           const std::vector<Progress>* progress = nullptr) {
    RollBackOutcome outcome;
    // Where a file is cannot always be told (a failing disk): the restore stops there, and
    // the journal stays for the next run.
    auto exists = [&outcome](sys::Folder& in, const std::string& name) {
      const sys::PathInfo info = in.Inspect(name);
      if (info.error && outcome.problem.empty()) {
        outcome.problem = in.Path() + name + ": " + info.error.message();
      }
      return info.exists;
    };
    if (backupError) {
      outcome.problem = folder->Path() + kBackupFolderName + ": " + backupError.message();
      return outcome;
    }
    for (std::size_t i = journal.entries.size(); i-- > 0;) {
      const Entry& entry = journal.entries[i];
      sys::Folder& home = Home(entry);
      sys::Folder* oldFolder = OldFolder(entry);
      const std::string oldName = OldNameOf(entry, i);
      bool oldAway, present, ours;
      if (progress) {
        // The run knows what it did: nobody else writes in the locked folder meanwhile.
        oldAway = (*progress)[i].oldAway;
        present = ours = (*progress)[i].installed;
      } else {
        oldAway = entry.existed && oldFolder && exists(*oldFolder, oldName);
        present = exists(home, entry.name);
        if (!outcome.problem.empty()) return outcome;
        ours = present && HoldsNewFile(entry);
      }
      // With the replaced file still in its place (never moved, or already put back), the file
      // there is that one, whatever it holds: it stays. Otherwise whatever is in the place goes:
      // the new file back where it was written, anything else aside.
      std::error_code error;
      if (present && (oldAway || !entry.existed)) {
        if (ours) {
          error = home.Rename(entry.name, *state, StagedName(i));
        } else {
          KeptFile kept;
          error = MoveAside(entry, journal.backupStamp, &kept);
          if (!error) outcome.kept.push_back(kept);
        }
      }
      if (!oldAway) {
        if (error && outcome.problem.empty()) {
          outcome.problem = home.Path() + entry.name + ": " + error.message();
        }
        continue;
      }
      if (!error) error = oldFolder->Rename(oldName, home, entry.name);
      if (error) {
        outcome.unrestored.push_back({home.Path() + entry.name, oldFolder->Path() + oldName});
      } else {
        outcome.restored.push_back(home.Path() + entry.name);
      }
    }
    if (!outcome.unrestored.empty()) return outcome;
    // The restore is durable before the journal goes.
    for (sys::Folder* touched : {folder.get(), state.get(), backup.get(), recovered.get()}) {
      if (!touched) continue;
      if (const std::error_code error = touched->Sync()) {
        outcome.problem = touched->Path() + ": " + error.message();
        break;
      }
    }
    return outcome;
  }

  // Removes the files on their way (staged new files, replaced old ones) and the journals;
  // the count of files removed. Only safe when no replacement is under way.
  int RemoveLeftovers(std::vector<std::string>* problems) {
    std::vector<std::string> names;
    if (const std::error_code error = state->List(&names)) {
      problems->push_back(state->Path() + ": " + error.message());
      return 0;
    }
    int removed = 0;
    for (const std::string& name : names) {
      if (!IsLeftover(name) && name != kJournal && name != kCommitted) continue;
      if (const std::error_code error = state->Remove(name)) {
        problems->push_back(state->Path() + name + ": " + error.message());
      } else if (IsLeftover(name)) {
        ++removed;
      }
    }
    return removed;
  }

  // Removes the backup folder of a replacement that kept nothing there, when it is empty.
  // (A folder still open cannot be removed on every system: the handles go first.)
  void RemoveEmptyBackup(const std::string& stamp) {
    const bool opened = backupBase != nullptr;
    backup.reset();
    recovered.reset();
    if (opened && !stamp.empty()) backupBase->RemoveFolder(stamp);
    backupBase.reset();
    if (opened) folder->RemoveFolder(kBackupFolderName);
  }
};

LockedFolder::LockedFolder() : parts_(std::make_unique<Parts>()) {}
LockedFolder::~LockedFolder() = default;

const std::string& LockedFolder::Path() const { return parts_->folder->Path(); }

std::unique_ptr<LockedFolder> LockedFolder::Open(const std::string& path, bool create,
                                                 FileWriteResult* failure) {
  std::unique_ptr<LockedFolder> opened(new LockedFolder());
  Parts& p = *opened->parts_;
  std::error_code error;
  p.folder = OpenFolderChain(path, create, &error);
  if (!p.folder) {
    *failure = Failure(Stage::Create, path, error);
    return nullptr;
  }
  p.lock = p.folder->Lock(&error);
  if (!p.lock) {
    *failure = Failure(Stage::Create, p.folder->Path(), error);
    return nullptr;
  }
  const sys::PathInfo stateInfo = p.folder->Inspect(kStateFolderName);
  const std::string statePath = p.folder->Path() + kStateFolderName;
  if (stateInfo.error) {
    *failure = Failure(Stage::Create, statePath, stateInfo.error);
    return nullptr;
  }
  if (!stateInfo.exists) return opened;
  if (stateInfo.symlink) {
    *failure = Failure(Stage::Refused, statePath, MakeFileError(FileError::LinkInPlace));
    return nullptr;
  }
  p.state = p.folder->OpenFolder(kStateFolderName, &error);
  if (!p.state) {
    *failure = Failure(Stage::Refused, statePath, error);
    return nullptr;
  }
  if (!opened->RepairState(failure)) return nullptr;
  return opened;
}

bool LockedFolder::RepairState(FileWriteResult* failure) {
  Parts& p = *parts_;
  FolderRepair& repair = repair_;
  auto refuse = [&](const std::string& path, std::string why) {
    failure->failedAt = Stage::Create;
    failure->failedPath = path;
    failure->error = std::move(why);
    return false;
  };

  // A replacement cut short: rolled back, or completed when it had passed its point of no
  // return. A journal cut short while it was written means that no file had moved yet.
  const sys::PathInfo committedInfo = p.state->Inspect(kCommitted);
  const bool committed = committedInfo.exists;
  const char* journalName = committed ? kCommitted : kJournal;
  const sys::PathInfo journalInfo = p.state->Inspect(journalName);
  if (const std::error_code error = committedInfo.error ? committedInfo.error : journalInfo.error) {
    return refuse(p.state->Path() + journalName, error.message());
  }
  if (journalInfo.exists) {
    const sys::ReadOutcome read = p.state->Read(journalName, kLargestJournal);
    const std::optional<Journal> journal =
        read.read ? ParseJournal(read.bytes) : std::optional<Journal>();
    if (!journal) {
      std::vector<std::string> names;
      bool oldFilesAway = static_cast<bool>(p.state->List(&names));
      for (const std::string& name : names) {
        oldFilesAway = oldFilesAway || name.rfind("old-", 0) == 0;
      }
      if (!read.read || committed || oldFilesAway) {
        return refuse(p.state->Path() + journalName,
                      (read.error ? read.error.message() + ": " : std::string()) +
                          MakeFileError(FileError::DamagedJournal).message() +
                          "; move the folder's files out of " + p.state->Path() +
                          " by hand, then remove it");
      }
    } else {
      p.OpenBackup(journal->backupStamp);
      if (committed) {
        repair.kind = FolderRepair::Kind::Completed;
      } else {
        repair.kind = FolderRepair::Kind::RolledBack;
        auto outcome = p.RollBack(*journal);
        repair.restored = std::move(outcome.restored);
        repair.kept = std::move(outcome.kept);
        if (!outcome.unrestored.empty()) {
          return refuse(outcome.unrestored.front().path,
                        "an earlier run was cut short and its old file could not be put back; "
                        "it is kept as " +
                            outcome.unrestored.front().keptAs);
        }
        if (!outcome.problem.empty()) {
          return refuse(p.state->Path(),
                        "an earlier run was cut short, and putting its old "
                        "files back could not be made durable: " +
                            outcome.problem);
        }
        p.RemoveEmptyBackup(journal->backupStamp);
      }
    }
  }
  std::vector<std::string> problems;
  repair.leftoversRemoved = p.RemoveLeftovers(&problems);
  p.backupBase.reset();
  p.backup.reset();
  p.recovered.reset();
  if (!problems.empty()) {
    return refuse(p.state->Path(),
                  "what an earlier run left could not be removed: " + problems.front());
  }
  return true;
}

sys::PathInfo LockedFolder::Inspect(const std::string& name) {
  return parts_->folder->Inspect(name);
}

sys::ReadOutcome LockedFolder::Read(const std::string& name, uint64_t maxBytes) {
  return parts_->folder->Read(name, maxBytes);
}

std::string LockedFolder::ReadManifest(uint64_t maxBytes) {
  if (!parts_->state) return {};
  sys::ReadOutcome read = parts_->state->Read(kManifest, maxBytes);
  return read.read ? std::move(read.bytes) : std::string();
}

FileWriteResult LockedFolder::ReplaceFile(const std::string& name, std::string_view bytes) {
  sys::Folder& folder = *parts_->folder;
  const std::string path = Path() + name;
  const sys::PathInfo info = folder.Inspect(name);
  if (info.error) return Failure(Stage::Create, path, info.error);
  if (std::string why = ReplacementRefusal(info); !why.empty()) {
    FileWriteResult refused;
    refused.failedAt = Stage::Refused;
    refused.failedPath = path;
    refused.error = std::move(why);
    return refused;
  }
  // What a run cut short left of this file (no other run is under way: the folder is locked).
  std::vector<std::string> names;
  if (!folder.List(&names)) {
    for (const std::string& entry : names) {
      if (IsLoneTempOf(entry, name)) folder.Remove(entry);
    }
  }
  std::error_code error;
  std::string temp;
  std::unique_ptr<sys::WritableFile> file;
  for (int attempt = 0; !file && attempt < 100; ++attempt) {
    temp = LoneTempName(name);
    file = folder.Create(temp, &error);
    if (!file && error != std::errc::file_exists) break;
  }
  if (!file) return Failure(Stage::Create, path, error);
  if ((error = file->Write(bytes)) ||
      (error = file->TakeAttributes(info.exists ? &info : nullptr)) || (error = file->Sync()) ||
      (error = file->Close())) {
    file.reset();  // Windows removes no file that is still open
    folder.Remove(temp);
    return Failure(Stage::Write, path, error);
  }
  if ((error = folder.Rename(temp, folder, name))) {
    folder.Remove(temp);
    return Failure(Stage::Create, path, error);
  }
  if ((error = folder.Sync())) return Failure(Stage::Write, path, error);
  return {};
}

ReplacementResult LockedFolder::Replace(const std::vector<ReplacementFile>& files,
                                        std::string_view manifest, const std::string& backupStamp) {
  Parts& p = *parts_;
  ReplacementResult result;
  auto fail = [&result](Stage stage, const std::string& path, const std::error_code& error) {
    result.status = Failure(stage, path, error);
    return result;
  };
  std::set<std::string> names;
  for (const ReplacementFile& file : files) {
    if (!IsRecordableName(file.name) || file.name == kStateFolderName ||
        file.name == kBackupFolderName || !names.insert(file.name).second) {
      return fail(Stage::Refused, Path() + file.name, MakeFileError(FileError::UnsafeName));
    }
  }
  if (!IsRecordableName(backupStamp)) {
    return fail(Stage::Refused, Path() + kBackupFolderName, MakeFileError(FileError::UnsafeName));
  }

  // What each file replaces; a file that cannot be replaced stops the run before anything is
  // written. The manifest comes last, in the state folder.
  Journal journal;
  journal.backupStamp = backupStamp;
  std::vector<std::string_view> contents;
  std::vector<sys::PathInfo> replaced;
  for (const ReplacementFile& file : files) {
    journal.entries.push_back({file.name, false, false, file.keepReplaced, file.sha256});
    contents.push_back(file.bytes);
  }
  journal.entries.push_back({kManifest, true, false, false, {}});
  contents.push_back(manifest);
  std::error_code error;
  bool madeState = false;
  for (std::size_t i = 0; i < journal.entries.size(); ++i) {
    Entry& entry = journal.entries[i];
    if (entry.inState && !p.state) {
      madeState = !p.folder->Inspect(kStateFolderName).exists;
      p.state = OpenOrMake(*p.folder, kStateFolderName, &error);
      if (!p.state) return fail(Stage::Create, Path() + kStateFolderName, error);
    }
    const sys::PathInfo info = p.Home(entry).Inspect(entry.name);
    if (info.error) return fail(Stage::Create, p.Home(entry).Path() + entry.name, info.error);
    if (std::string why = ReplacementRefusal(info); !why.empty()) {
      result.status.failedAt = Stage::Refused;
      result.status.failedPath = p.Home(entry).Path() + entry.name;
      result.status.error = std::move(why);
      return result;
    }
    entry.existed = info.exists;
    entry.keep = entry.keep && info.exists;
    if (entry.hash.empty()) entry.hash = Sha256Hex(contents[i]);
    replaced.push_back(info);
  }
  // A state folder this run made goes again when the run fails and leaves it empty.
  auto removeMadeState = [&] {
    if (!madeState) return;
    p.state.reset();
    if (p.folder->RemoveFolder(kStateFolderName)) {
      std::error_code reopened;
      p.state = p.folder->OpenFolder(kStateFolderName, &reopened);
    }
  };

  // Everything that a failure before the journal leaves is removed again.
  std::size_t staged = 0;
  auto abandon = [&](Stage stage, const std::string& path, const std::error_code& why) {
    p.state->Remove(kJournal);
    for (std::size_t i = 0; i < staged; ++i) p.state->Remove(StagedName(i));
    p.RemoveEmptyBackup(journal.backupStamp);
    removeMadeState();
    return fail(stage, path, why);
  };

  // 1. The new files, written aside and synced.
  for (std::size_t i = 0; i < journal.entries.size(); ++i) {
    const Entry& entry = journal.entries[i];
    const std::string target = p.Home(entry).Path() + entry.name;
    std::unique_ptr<sys::WritableFile> file = p.state->Create(StagedName(i), &error);
    if (!file) return abandon(Stage::Create, target, error);
    ++staged;
    if ((error = file->Write(contents[i])) ||
        (error = file->TakeAttributes(entry.existed ? &replaced[i] : nullptr)) ||
        (error = file->Sync()) || (error = file->Close())) {
      return abandon(Stage::Write, target, error);
    }
  }

  // The backup folder, when a replaced file is kept.
  bool keeps = false;
  for (const Entry& entry : journal.entries) keeps = keeps || entry.keep;
  if (keeps) {
    p.backupBase = OpenOrMake(*p.folder, kBackupFolderName, &error);
    if (!p.backupBase) return abandon(Stage::Create, Path() + kBackupFolderName, error);
    for (int attempt = 1; !p.backup && attempt < 1000; ++attempt) {
      const std::string stamp =
          attempt == 1 ? backupStamp : backupStamp + "-" + std::to_string(attempt);
      error = p.backupBase->MakeFolder(stamp);
      if (error == std::errc::file_exists) continue;
      if (!error) error = p.backupBase->Sync();
      if (!error) p.backup = p.backupBase->OpenFolder(stamp, &error);
      if (!p.backup) return abandon(Stage::Create, p.backupBase->Path() + stamp, error);
      journal.backupStamp = stamp;
    }
    if (!p.backup) {
      return abandon(Stage::Create, p.backupBase->Path() + backupStamp,
                     std::make_error_code(std::errc::file_exists));
    }
  }

  // 2. The journal, synced with its folder (and the staged files' names with it).
  const std::string journalPath = p.state->Path() + kJournal;
  {
    const std::string text = ComposeJournal(journal);
    std::unique_ptr<sys::WritableFile> file = p.state->Create(kJournal, &error);
    if (!file) return abandon(Stage::Create, journalPath, error);
    if ((error = file->Write(text)) || (error = file->Sync()) || (error = file->Close()) ||
        (error = p.state->Sync())) {
      return abandon(Stage::Write, journalPath, error);
    }
  }

  // From here on a failure is rolled back through the journal.
  std::vector<Parts::Progress> progress(journal.entries.size());
  auto rollBack = [&](Stage stage, const std::string& path, const std::error_code& why) {
    result.status = Failure(stage, path, why);
    auto outcome = p.RollBack(journal, &progress);
    result.kept = std::move(outcome.kept);
    result.unrestored = std::move(outcome.unrestored);
    if (outcome.Complete()) {
      std::vector<std::string> problems;
      p.RemoveLeftovers(&problems);
      p.RemoveEmptyBackup(journal.backupStamp);
      removeMadeState();
    } else if (!outcome.problem.empty()) {
      result.warnings.push_back(outcome.problem);
    }
    p.backupBase.reset();
    p.backup.reset();
    p.recovered.reset();
    return result;
  };

  // 3. Each replaced file away, each new file in its place, then durable.
  for (std::size_t i = 0; i < journal.entries.size(); ++i) {
    const Entry& entry = journal.entries[i];
    sys::Folder& home = p.Home(entry);
    const std::string target = home.Path() + entry.name;
    if (entry.existed &&
        (error = home.Rename(entry.name, *p.OldFolder(entry), Parts::OldNameOf(entry, i)))) {
      return rollBack(Stage::Create, target, error);
    }
    progress[i].oldAway = entry.existed;
    if ((error = p.state->Rename(StagedName(i), home, entry.name))) {
      return rollBack(Stage::Create, target, error);
    }
    progress[i].installed = true;
  }
  for (sys::Folder* touched : {p.folder.get(), p.state.get(), p.backup.get()}) {
    if (touched && (error = touched->Sync())) return rollBack(Stage::Write, touched->Path(), error);
  }

  // 4. The point of no return.
  if ((error = p.state->Rename(kJournal, *p.state, kCommitted))) {
    return rollBack(Stage::Create, journalPath, error);
  }
  for (const Entry& entry : journal.entries) {
    if (entry.keep) {
      result.kept.push_back({p.Home(entry).Path() + entry.name, p.backup->Path() + entry.name});
    }
  }
  if ((error = p.state->Sync())) {
    // The old files stay until the commit is durable; the next run removes them.
    result.warnings.push_back(p.state->Path() + ": the folder could not be synced (" +
                              error.message() + "); the new files are in place");
    p.backupBase.reset();
    p.backup.reset();
    return result;
  }

  // 5. What is left of the old files, and the journal.
  for (std::size_t i = 0; i < journal.entries.size(); ++i) {
    const Entry& entry = journal.entries[i];
    if (!entry.keep && entry.existed && (error = p.state->Remove(OldName(i)))) {
      result.warnings.push_back(p.state->Path() + OldName(i) + ": " + error.message() +
                                "; the next run removes it");
    }
  }
  if (result.warnings.empty() && (error = p.state->Remove(kCommitted))) {
    result.warnings.push_back(p.state->Path() + kCommitted + ": " + error.message() +
                              "; the next run removes it");
  }
  p.backupBase.reset();
  p.backup.reset();
  return result;
}

}  // namespace brenvale

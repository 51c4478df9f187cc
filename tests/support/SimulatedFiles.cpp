/*
 * Keeps an in-memory tree of numbered nodes in which each folder's entries exist twice: live_,
 * which every call sees, and durable_, which a crash leaves. Each entry change from an open folder
 * goes through Record, which applies it to live_ and queues it in pending_. Only SyncFolder,
 * SyncAll, Crash and CrashKeeping move queued changes into durable_. File bytes take a separate
 * path: writes change a node's data, and only a file's Sync copies them into durable. Open files
 * and folders remember the generation they were made in; a crash bumps it, so every later call on
 * them fails with io_error.
 */
#include "support/SimulatedFiles.h"

#include <algorithm>
#include <set>

namespace brenvale::test {
namespace {

// Node 1 is the root, and NewNode hands out numbers from 2 up, so 0 never names a node and serves
// as the not-found answer of Lookup and Resolve.
constexpr int kRoot = 1;

std::error_code Error(std::errc code) { return std::make_error_code(code); }

// Splits on either separator and drops empty parts, so "/sim//project/" gives {"sim", "project"},
// and an empty path gives none, which Resolve takes as the root.
std::vector<std::string> PartsOf(const std::string& path) {
  std::vector<std::string> parts;
  std::string part;
  for (const char c : path) {
    if (c == '/' || c == '\\') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

// Describes the live state: size is the bytes a reader sees now, not what a crash would leave.
// Owner-writable comes from the 0200 bit, so the default 0644 counts as writable.
sys::PathInfo InfoOf(const SimulatedFiles::Node& node) {
  sys::PathInfo info;
  info.exists = true;
  info.regular = !node.folder;
  if (node.folder) info.kind = "folder";
  info.ownerWritable = (node.mode & 0200) != 0;
  info.size = node.data.size();
  info.mode = node.mode;
  return info;
}

class SimulatedFile final : public sys::WritableFile {
 public:
  // The generation is taken now, so a Crash or CrashKeeping after this point makes every later
  // call fail.
  SimulatedFile(SimulatedFiles& files, int node)
      : files_(files), node_(node), generation_(files.Generation()) {}
  std::error_code Write(std::string_view bytes) override {
    if (std::error_code stale = Check()) return stale;
    // Bytes go to the live copy only; a crash before Sync drops them.
    files_.At(node_).data.append(bytes);
    return {};
  }
  std::error_code TakeAttributes(const sys::PathInfo* replaced) override {
    if (std::error_code stale = Check()) return stale;
    // A new file takes the replaced file's mode, or 0644 when nothing is replaced.
    files_.At(node_).mode = replaced ? replaced->mode : 0644;
    return {};
  }
  std::error_code Sync() override {
    if (std::error_code stale = Check()) return stale;
    // Makes the current bytes what a crash leaves; the file's entry in its folder still needs that
    // folder's sync.
    files_.At(node_).durable = files_.At(node_).data;
    return {};
  }
  std::error_code Close() override {
    // A second Close succeeds without doing anything; the first one reports io_error when a crash
    // came after the file was opened.
    if (closed_) return {};
    closed_ = true;
    return files_.Generation() == generation_ ? std::error_code() : Error(std::errc::io_error);
  }

 private:
  std::error_code Check() const {
    // A closed file answers bad_file_descriptor before any crash is looked at.
    if (closed_) return Error(std::errc::bad_file_descriptor);
    return files_.Generation() == generation_ ? std::error_code() : Error(std::errc::io_error);
  }
  SimulatedFiles& files_;
  int node_;
  int generation_;
  bool closed_ = false;
};

// Holds nothing: Lock grants one whenever the folder is not stale.
class SimulatedLock final : public sys::FolderLock {};

class SimulatedFolder final : public sys::Folder {
 public:
  // Both makers pass a path ending in a separator, so a child's path is path_ + name + "/".
  SimulatedFolder(SimulatedFiles& files, int node, std::string path)
      : files_(files), node_(node), path_(std::move(path)), generation_(files.Generation()) {}

  const std::string& Path() const override { return path_; }

  sys::PathInfo Inspect(const std::string& name) override {
    sys::PathInfo info;
    // A missing name returns the default-constructed info with no error; only a stale folder sets
    // error.
    if ((info.error = Check())) return info;
    const int node = files_.Lookup(node_, name);
    return node ? InfoOf(files_.At(node)) : info;
  }

  sys::ReadOutcome Read(const std::string& name, uint64_t maxBytes) override {
    sys::ReadOutcome outcome;
    if ((outcome.error = Check())) return outcome;
    const int node = files_.Lookup(node_, name);
    if (!node) {
      outcome.error = Error(std::errc::no_such_file_or_directory);
      return outcome;
    }
    outcome.info = InfoOf(files_.At(node));
    // A folder, or a file larger than maxBytes, still gets its info, but read stays false and
    // there is no error: with maxBytes 10, an 11-byte file comes back unread.
    if (outcome.info.regular && outcome.info.size <= maxBytes) {
      outcome.bytes = files_.At(node).data;
      outcome.read = true;
    }
    return outcome;
  }

  std::unique_ptr<sys::WritableFile> Create(const std::string& name,
                                            std::error_code* error) override {
    if ((*error = Check())) return nullptr;
    // Any existing name, file or folder, is refused with file_exists.
    if (files_.Lookup(node_, name)) {
      *error = Error(std::errc::file_exists);
      return nullptr;
    }
    // The node exists at once with empty bytes; its entry is live but stays pending until this
    // folder is synced.
    const int node = files_.NewNode(false);
    files_.Record({SimulatedFiles::Change::Kind::Link, node_, name, node, 0, {}});
    return std::make_unique<SimulatedFile>(files_, node);
  }

  std::error_code MakeFolder(const std::string& name) override {
    if (std::error_code stale = Check()) return stale;
    if (files_.Lookup(node_, name)) return Error(std::errc::file_exists);
    const int node = files_.NewNode(true);
    // The Link is recorded against this folder, so only a sync of this folder, not of the new one,
    // makes the new folder's entry durable.
    files_.Record({SimulatedFiles::Change::Kind::Link, node_, name, node, 0, {}});
    return {};
  }

  std::unique_ptr<sys::Folder> OpenFolder(const std::string& name,
                                          std::error_code* error) override {
    if ((*error = Check())) return nullptr;
    const int node = files_.Lookup(node_, name);
    if (!node || !files_.At(node).folder) {
      *error = Error(node ? std::errc::not_a_directory : std::errc::no_such_file_or_directory);
      return nullptr;
    }
    return std::make_unique<SimulatedFolder>(files_, node, path_ + name + "/");
  }

  std::error_code Rename(const std::string& from, sys::Folder& to,
                         const std::string& toName) override {
    if (std::error_code stale = Check()) return stale;
    // to must be a SimulatedFolder of this same system.
    auto& target = static_cast<SimulatedFolder&>(to);
    if (std::error_code stale = target.Check()) return stale;
    const int node = files_.Lookup(node_, from);
    if (!node) return Error(std::errc::no_such_file_or_directory);
    // Renaming an entry onto itself succeeds and records nothing.
    if (target.node_ == node_ && toName == from) return {};
    // An existing target is replaced only by the same kind: a file over a folder gives
    // is_a_directory, a folder over a file gives not_a_directory, and a folder may replace only an
    // empty folder.
    if (const int replaced = files_.Lookup(target.node_, toName)) {
      if (files_.At(replaced).folder && !files_.At(node).folder) {
        return Error(std::errc::is_a_directory);
      }
      if (!files_.At(replaced).folder && files_.At(node).folder) {
        return Error(std::errc::not_a_directory);
      }
      if (files_.At(replaced).folder && !files_.EntriesOf(replaced).empty()) {
        return Error(std::errc::directory_not_empty);
      }
    }
    // One Move covers both the removal here and the link in the target, so a sync of either folder
    // makes the whole move durable.
    files_.Record({SimulatedFiles::Change::Kind::Move, node_, from, node, target.node_, toName});
    return {};
  }

  std::error_code Remove(const std::string& name) override {
    if (std::error_code stale = Check()) return stale;
    const int node = files_.Lookup(node_, name);
    if (!node) return Error(std::errc::no_such_file_or_directory);
    // Folders are removed through RemoveFolder; here they give is_a_directory.
    if (files_.At(node).folder) return Error(std::errc::is_a_directory);
    files_.Record({SimulatedFiles::Change::Kind::Unlink, node_, name, node, 0, {}});
    return {};
  }

  std::error_code RemoveFolder(const std::string& name) override {
    if (std::error_code stale = Check()) return stale;
    const int node = files_.Lookup(node_, name);
    if (!node) return Error(std::errc::no_such_file_or_directory);
    if (!files_.At(node).folder) return Error(std::errc::not_a_directory);
    // Emptiness is judged by live entries, so a folder whose removals are still pending already
    // counts as empty.
    if (!files_.EntriesOf(node).empty()) return Error(std::errc::directory_not_empty);
    files_.Record({SimulatedFiles::Change::Kind::Unlink, node_, name, node, 0, {}});
    return {};
  }

  std::error_code Sync() override {
    if (std::error_code stale = Check()) return stale;
    // Commits pending entry changes only; no file's bytes become durable here.
    files_.SyncFolder(node_);
    return {};
  }

  std::error_code List(std::vector<std::string>* names) override {
    if (std::error_code stale = Check()) return stale;
    names->clear();
    // Names come in the map's byte order, not creation order.
    for (const auto& [name, node] : files_.EntriesOf(node_)) names->push_back(name);
    return {};
  }

  std::unique_ptr<sys::FolderLock> Lock(std::error_code* error) override {
    if ((*error = Check())) return nullptr;
    return std::make_unique<SimulatedLock>();
  }

 private:
  std::error_code Check() const {
    return files_.Generation() == generation_ ? std::error_code() : Error(std::errc::io_error);
  }

  SimulatedFiles& files_;
  int node_;
  std::string path_;
  int generation_;
};

}  // namespace

// The root gets an empty entry map in both views, so Lookup and EntriesOf work on it before
// anything is added, and it survives live_ = durable_ in a crash.
SimulatedFiles::SimulatedFiles() {
  nodes_[kRoot].folder = true;
  live_[kRoot];
  durable_[kRoot];
}

// A node with no map (a file, or an unknown number) and a missing name both give 0.
int SimulatedFiles::Lookup(int folder, const std::string& name) const {
  const auto entries = live_.find(folder);
  if (entries == live_.end()) return 0;
  const auto found = entries->second.find(name);
  return found == entries->second.end() ? 0 : found->second;
}

// Only a folder gets an entry map in live_, which Lookup and EntriesOf need; the node is not
// linked anywhere until a Link is recorded.
int SimulatedFiles::NewNode(bool folder) {
  const int node = nextNode_++;
  nodes_[node].folder = folder;
  if (folder) live_[node];
  return node;
}

// Linking or moving a folder also gives it a map in these entries, so a folder's Link applied to
// durable_ leaves it an empty durable map. A Move onto an existing name overwrites that entry;
// Unlink drops only the entry and leaves the node in nodes_.
void SimulatedFiles::Apply(Entries& entries, const Change& change) const {
  switch (change.kind) {
    case Change::Kind::Link:
      entries[change.folder][change.name] = change.node;
      if (nodes_.at(change.node).folder) entries[change.node];
      break;
    case Change::Kind::Unlink:
      entries[change.folder].erase(change.name);
      break;
    case Change::Kind::Move:
      entries[change.folder].erase(change.name);
      entries[change.toFolder][change.toName] = change.node;
      if (nodes_.at(change.node).folder) entries[change.node];
      break;
  }
}

void SimulatedFiles::Record(const Change& change) {
  // live_ changes at once, so Lookup and List see the change before any sync.
  Apply(live_, change);
  pending_.push_back(change);
}

void SimulatedFiles::SyncFolder(int folder) {
  // Every change that touched the folder, and the earlier changes to the same entries. (Not
  // the folder's own entry in its parent: that takes a sync of the parent.)
  std::set<std::pair<int, std::string>> entries;
  std::vector<bool> commit(pending_.size(), false);
  // Scans from the newest change back, so once a change is taken, its entries pull in older
  // changes to them, never newer ones. With pending [Link x into A, Move A/x to B/y, Link a new x
  // into A], SyncFolder(B) skips the last, takes the move, then takes the first through (A, x).
  for (std::size_t i = pending_.size(); i-- > 0;) {
    const Change& change = pending_[i];
    const bool move = change.kind == Change::Kind::Move;
    if (change.folder != folder && !(move && change.toFolder == folder) &&
        !entries.count({change.folder, change.name}) &&
        !(move && entries.count({change.toFolder, change.toName}))) {
      continue;
    }
    commit[i] = true;
    entries.insert({change.folder, change.name});
    if (move) entries.insert({change.toFolder, change.toName});
  }
  std::vector<Change> left;
  // Taken changes reach durable_ in their original order, and the rest stay pending in theirs.
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    if (commit[i]) {
      Apply(durable_, pending_[i]);
    } else {
      left.push_back(pending_[i]);
    }
  }
  pending_ = std::move(left);
}

void SimulatedFiles::SyncAll() {
  // Also empties pending_, so no earlier change can be lost by a later crash.
  durable_ = live_;
  pending_.clear();
  for (auto& [id, node] : nodes_) node.durable = node.data;
}

void SimulatedFiles::Crash(int kept) {
  // kept counts from the oldest pending change: Crash(2) with three pending applies the first two,
  // a kept past the end keeps them all, and zero or less keeps none.
  for (int i = 0; i < kept && i < PendingChanges(); ++i) Apply(durable_, pending_[i]);
  pending_.clear();
  live_ = durable_;
  // Nodes are never removed, so unlinked nodes stay in nodes_ with their bytes rolled back too.
  for (auto& [id, node] : nodes_) node.data = node.durable;
  // Makes every open file and folder stale.
  ++generation_;
}

void SimulatedFiles::CrashKeeping(uint64_t chosen) {
  // The entries and folders a lost change takes later changes with.
  std::set<std::pair<int, std::string>> lostEntries;
  std::set<int> lostFolders;
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    const Change& change = pending_[i];
    std::vector<std::pair<int, std::string>> entries = {{change.folder, change.name}};
    std::vector<int> folders = {change.folder};
    if (change.kind == Change::Kind::Move) {
      entries.push_back({change.toFolder, change.toName});
      folders.push_back(change.toFolder);
    }
    // Bit i modulo 64 picks change i, so change 64 reuses bit 0.
    bool keep = (chosen >> (i % 64)) & 1;
    // A picked change is still lost when an earlier lost change touched one of its entries, or
    // when a lost Link created any of its folders. With chosen 0b10 and pending [Link folder F
    // into root, Link F/a], the first change is lost, so the second goes with it although its bit
    // is set.
    for (const auto& entry : entries) keep = keep && !lostEntries.count(entry);
    for (const int folder : folders) keep = keep && !lostFolders.count(folder);
    if (keep) {
      Apply(durable_, change);
      continue;
    }
    // Every lost change blocks later changes to its entries; only a lost Link of a folder also
    // takes that folder's contents.
    lostEntries.insert(entries.begin(), entries.end());
    if (change.kind == Change::Kind::Link && nodes_.at(change.node).folder) {
      lostFolders.insert(change.node);
    }
  }
  pending_.clear();
  live_ = durable_;
  for (auto& [id, node] : nodes_) node.data = node.durable;
  ++generation_;
}

// Walks from the root; a path through a file, or with a missing part, gives 0, and an empty path
// or "/" gives the root.
int SimulatedFiles::Resolve(const std::string& path) const {
  int node = kRoot;
  for (const std::string& part : PartsOf(path)) {
    if (!nodes_.at(node).folder) return 0;
    node = Lookup(node, part);
    if (!node) return 0;
  }
  return node;
}

// Links each missing folder on the way, then syncs everything, which also makes durable any change
// a test left pending.
void SimulatedFiles::MakeFolders(const std::string& path) {
  int node = kRoot;
  for (const std::string& part : PartsOf(path)) {
    int next = Lookup(node, part);
    if (!next) {
      next = NewNode(true);
      Record({Change::Kind::Link, node, part, next, 0, {}});
    }
    node = next;
  }
  SyncAll();
}

void SimulatedFiles::Put(const std::string& path, const std::string& bytes) {
  const std::vector<std::string> parts = PartsOf(path);
  std::string folder;
  // The parent is every part but the last: "/sim/a.txt" gives "/sim", and a one-part path gives
  // "", which resolves to the root.
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) folder += "/" + parts[i];
  MakeFolders(folder);
  const int parent = Resolve(folder);
  int node = Lookup(parent, parts.back());
  if (!node) {
    node = NewNode(false);
    Record({Change::Kind::Link, parent, parts.back(), node, 0, {}});
  }
  // An existing file's bytes are replaced in place, keeping its mode.
  nodes_[node].data = bytes;
  SyncAll();
}

bool SimulatedFiles::Exists(const std::string& path) const { return Resolve(path) != 0; }

std::map<std::string, std::string> SimulatedFiles::Snapshot(const std::string& folder) const {
  std::map<std::string, std::string> files;
  // Walks depth-first with a stack of (folder node, prefix); a missing folder or a file path gives
  // an empty map. Files report live bytes, so what a crash leaves shows only after a Crash.
  std::vector<std::pair<int, std::string>> todo = {{Resolve(folder), ""}};
  while (!todo.empty()) {
    const auto [node, prefix] = todo.back();
    todo.pop_back();
    if (!node || !nodes_.at(node).folder) continue;
    for (const auto& [name, child] : live_.at(node)) {
      if (nodes_.at(child).folder) {
        todo.push_back({child, prefix + name + "/"});
      } else {
        files[prefix + name] = nodes_.at(child).data;
      }
    }
  }
  return files;
}

std::unique_ptr<sys::Folder> SimulatedFiles::OpenFolder(const std::string& path,
                                                        std::error_code* error) {
  const int node = Resolve(path);
  if (!node || !nodes_.at(node).folder) {
    *error = Error(node ? std::errc::not_a_directory : std::errc::no_such_file_or_directory);
    return nullptr;
  }
  std::string shown = path;
  // Adds a separator unless the path already ends with one, so "/sim" shows as "/sim/" and "" as
  // "/".
  if (shown.empty() || (shown.back() != '/' && shown.back() != '\\')) shown += '/';
  return std::make_unique<SimulatedFolder>(*this, node, shown);
}

// Same answer as a folder's Read, reached by path from the root.
sys::ReadOutcome SimulatedFiles::ReadFile(const std::string& path, uint64_t maxBytes) {
  sys::ReadOutcome outcome;
  const int node = Resolve(path);
  if (!node) {
    outcome.error = Error(std::errc::no_such_file_or_directory);
    return outcome;
  }
  outcome.info = InfoOf(nodes_.at(node));
  if (outcome.info.regular && outcome.info.size <= maxBytes) {
    outcome.bytes = nodes_.at(node).data;
    outcome.read = true;
  }
  return outcome;
}

}  // namespace brenvale::test

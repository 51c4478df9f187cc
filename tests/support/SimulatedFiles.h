// A file system in memory that keeps what was not synced apart from what was, and throws it
// away at a crash, as a power loss would: each file keeps only the bytes it had at its last
// sync, and the folders keep their durable entries plus some of the changes made since
// (created, renamed and removed entries). Syncing a folder makes every change that touched it
// durable, with the earlier changes to the same entries; a new folder's own entry in its
// parent takes a sync of the parent. A crash keeps either a prefix of the pending
// changes, as a journaling file system that commits them in order would, or any subset in
// which each entry's changes keep their order (a change to an entry, or inside a folder, is
// lost with every earlier change to that entry or that folder's creation), as a file system
// that orders nothing else would. A test crashes it at any call, then checks what the next
// run makes of it.
//
// It has no hard links, as a file system without them (or a folder where the system refuses
// them to the user, such as a group's shared folder) has none: every test run on it shows that
// no step of a replacement needs one.
//
// Paths are absolute, with "/" or "\" between their parts ("/sim/project/").
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace brenvale::test {

class SimulatedFiles final : public sys::FileSystem {
 public:
  SimulatedFiles();
  // A copy of the whole state; the open files and folders of the original stay with it.
  SimulatedFiles(const SimulatedFiles&) = default;
  SimulatedFiles& operator=(const SimulatedFiles&) = default;

  // Setting up and looking, by path. What is set up is durable at once.
  void MakeFolders(const std::string& path);
  void Put(const std::string& path, const std::string& bytes);
  bool Exists(const std::string& path) const;
  // Every regular file below a folder with its bytes, by its path below the folder with "/"
  // between the parts (".brenvale/manifest").
  std::map<std::string, std::string> Snapshot(const std::string& folder) const;

  // Makes everything durable.
  void SyncAll();
  // The folder changes a crash may lose, in order.
  int PendingChanges() const { return static_cast<int>(pending_.size()); }
  // A power loss that keeps the first `kept` pending changes. Files and folders open before it
  // fail from then on.
  void Crash(int kept);
  // A power loss that keeps the pending changes the bits of `chosen` pick (bit i for change i,
  // repeating), less those an earlier lost change takes with it.
  void CrashKeeping(uint64_t chosen);

  std::unique_ptr<sys::Folder> OpenFolder(const std::string& path, std::error_code* error) override;
  sys::ReadOutcome ReadFile(const std::string& path, uint64_t maxBytes) override;

  struct Node {
    bool folder = false;
    std::string data;     // what a reader sees now
    std::string durable;  // what a crash leaves
    uint32_t mode = 0644;
  };
  struct Change {
    enum class Kind { Link, Unlink, Move };
    Kind kind = Kind::Link;
    int folder = 0;
    std::string name;
    int node = 0;
    int toFolder = 0;
    std::string toName;
  };
  using Entries = std::map<int, std::map<std::string, int>>;  // folder, name, node

  // The calls of the open files and folders.
  int Generation() const { return generation_; }
  int Lookup(int folder, const std::string& name) const;
  int NewNode(bool folder);
  Node& At(int node) { return nodes_.at(node); }
  const std::map<std::string, int>& EntriesOf(int folder) const { return live_.at(folder); }
  void Record(const Change& change);
  void SyncFolder(int folder);

 private:
  int Resolve(const std::string& path) const;  // 0 when there is no such folder or file
  void Apply(Entries& entries, const Change& change) const;

  std::map<int, Node> nodes_;
  Entries live_;
  Entries durable_;
  std::vector<Change> pending_;
  int nextNode_ = 2;
  int generation_ = 0;
};

}  // namespace brenvale::test

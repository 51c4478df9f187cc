/*
 * Holds the file, dialog and card-list code that every TConfigOf block type shares. Load and Save
 * go through ReadBlockFile and WriteBlockFile; the dialog and default-file helpers pick a path and
 * then call those virtual methods; BuildCardList fills CardIds for a header's combo box and
 * CardList copies it out.
 */
#include "settings/Configboard.h"

#include "daughter/Daughterboard.h"
#include "platform/Atomicfile.h"
#include "platform/Paths.h"

namespace brenvale {

// Only ASCII a to z are folded to upper case; every other byte must match exactly. Example:
// "boardid" equals "BoardId".
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto up = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
    if (up(a[i]) != up(b[i])) return false;
  }
  return true;
}

std::string TConfigBoard::DefaultSettingsPath() {
  return CurrentHost().ExecutableDir() + kDefaultSettingsFile;
}

bool TConfigBoard::ReadBlockFile(const std::string& fileName, std::size_t size,
                                 std::string* bytes) {
  // A missing file fails with no message; a failed read or a wrong size shows one. In every
  // failure bytes is left untouched.
  if (!FileExists(fileName)) return false;
  std::string content;
  std::string error;
  const char* reason = nullptr;
  if (!ReadWholeFile(fileName, &content, &error)) {
    reason = "Failed to open file.";
  } else if (content.size() != size) {
    reason = "Invalid File Size.";
  }
  if (reason) {
    ShowError(reason);
    return false;
  }
  *bytes = std::move(content);
  return true;
}

bool TConfigBoard::WriteBlockFile(const std::string& fileName, const std::string& bytes) {
  const FileWriteResult result = ReplaceFileAtomically(fileName, bytes);
  if (result) return true;
  // The message tells whether writing or creating the file failed.
  ShowError(result.failedAt == FileWriteResult::Stage::Write ? "Failed to write file."
                                                             : "Failed to create file.");
  return false;
}

bool TConfigBoard::LoadDefault() {
  const std::string path = DefaultSettingsPath();
  if (!FileExists(path)) return false;
  return Load(path);
}

bool TConfigBoard::SaveDefault() { return Save(DefaultSettingsPath()); }

namespace {
// Only a confirmed dialog updates lastDir, to the chosen file's folder, so the next dialog opens
// there.
bool RunSettingsDialog(FileDialog& dialog, FileDialog::Mode mode, std::string& lastDir) {
  dialog.mode = mode;
  dialog.initialDir = lastDir;
  dialog.filter = kSettingsFilter;
  dialog.filterIndex = 1;
  dialog.defaultExt = "cfg";
  if (!CurrentHost().RunFileDialog(dialog)) return false;
  lastDir = ExtractFilePath(dialog.fileName);
  return true;
}
}  // namespace

bool TConfigBoard::LoadWithDialog(FileDialog& openDialog) {
  if (!RunSettingsDialog(openDialog, FileDialog::Mode::Open, LastDir)) return false;
  return Load(openDialog.fileName);
}

bool TConfigBoard::SaveWithDialog(FileDialog& saveDialog) {
  if (!RunSettingsDialog(saveDialog, FileDialog::Mode::Save, LastDir)) return false;
  return Save(saveDialog.fileName);
}

void TConfigBoard::BuildCardList(int32_t kind, bool includeRestricted, int32_t voltageClass) {
  // Entry 0 is always card 0, so a header with no fitting card still gets a one-entry list.
  CardIds[0] = 0;
  CardCount = 1;
  for (int32_t i = 0; i <= 88; ++i) {
    const int32_t k = CardKindOf(i);
    bool fits;
    if (k == kind) {
      switch (kind) {
        case 1:
        case 3:
          fits = IsAnyVoltageCard(i) || CardVoltageClass(i) == voltageClass;
          break;
        case 8:
        case 9:
          fits = CardVoltageFits(i, voltageClass);
          break;
        case 14:
          fits = i != 82;
          break;
        default:
          fits = true;
          break;
      }
    } else {
      // A card of another kind can still fit: a header of kind 13 also takes kind 12, and one of
      // kind 10 takes kinds 8 and 9 when CardVoltageFits accepts them.
      fits = (kind == 13 && k == 12) || ((kind == 14 || kind == 15) && (k == 12 || k == 13)) ||
             (kind == 4 && k == 3) ||
             (kind == 2 && k == 1 && ((i >= 6 && i <= 8) || (i >= 21 && i <= 23))) ||
             (kind == 8 && k == 9 && CardVoltageFits(i, voltageClass)) ||
             (kind == 10 && (k == 8 || k == 9) && CardVoltageFits(i, voltageClass));
    }
    if (!fits || !CardOffered(i)) continue;
    if (CardNeedsTransceivers(i) && !includeRestricted) continue;
    // Cards past the array's 256 entries are dropped, not written.
    if (CardCount < static_cast<int32_t>(CardIds.size())) CardIds[CardCount++] = i;
  }
}

std::vector<int32_t> TConfigBoard::CardList() const {
  // Only the first CardCount entries are copied, so stale entries left from a longer earlier list
  // never show.
  return std::vector<int32_t>(CardIds.begin(), CardIds.begin() + CardCount);
}

std::string TConfigBoard::AskProjectFile(FileDialog& saveDialog, const std::string& boardFolder,
                                         const std::string& projectName) {
  const std::string folder =
      JoinPath(JoinPath(JoinPath(CurrentHost().ExecutableDir(), "CodeGenerated"), boardFolder),
               projectName) +
      kPathSeparator;
  // The folder is created before the dialog so the dialog can open in it; it stays even when the
  // user cancels.
  if (!DirectoryExists(folder)) ForceDirectories(folder);
  saveDialog.mode = FileDialog::Mode::Save;
  saveDialog.filter = kProjectFilter;
  saveDialog.filterIndex = 1;
  saveDialog.defaultExt = "qpf";
  saveDialog.fileName = projectName + ".qpf";
  saveDialog.initialDir = folder;
  if (!CurrentHost().RunFileDialog(saveDialog)) return {};
  return saveDialog.fileName;
}

}  // namespace brenvale

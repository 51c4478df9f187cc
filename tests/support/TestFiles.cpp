/*
 * Gives tests helpers for the real disk: UTF-8 string paths turned into std::filesystem paths,
 * whole-file reads and writes, sorted folder listings, temporary folders removed with their
 * contents, and environment changes undone when a ScopedEnvironment is destroyed. Run starts a
 * program with added environment entries, waits for it, and returns its exit code with its stdout
 * and stderr, captured in files in a temporary folder of its own. Links are made and recognised
 * per platform; on Windows builds under Wine, a host link is found by comparing final paths and
 * made by the host's ln. Elsewhere, BoundSocket binds a Unix socket to a path.
 */
#include "support/TestFiles.h"

#include <cstdio>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/Paths.h"

#ifndef _WIN32
// Declared here because the included headers need not declare it.
extern char** environ;
#endif

namespace brenvale::test {
namespace {

// Goes through u8string, so the bytes are UTF-8 whatever the narrow encoding of the system.
std::string Utf8(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace

// Takes the string's bytes as UTF-8, the inverse of Utf8.
std::filesystem::path FsPath(const std::string& path) {
  return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

// Turns each '/' into kPathSeparator and leaves backslashes as they are.
std::string NativePath(std::string path) {
  std::replace(path.begin(), path.end(), '/', kPathSeparator);
  return path;
}

// Errors are ignored, so a destructor never throws over a folder that cannot be removed.
TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(FsPath(path_), ec);
}

// Prints at most count bytes, fewer when bytes is shorter: "AB" with count 5 gives "41 42 ".
std::string Hex(const std::string& bytes, std::size_t count) {
  std::string out;
  // Room for two digits, a space and the terminating NUL of snprintf.
  char cell[4];
  for (std::size_t i = 0; i < count && i < bytes.size(); ++i) {
    std::snprintf(cell, sizeof cell, "%02X ", static_cast<unsigned char>(bytes[i]));
    out += cell;
  }
  return out;
}

std::string ReadFile(const std::string& path) {
  // A file that cannot be opened reads as empty text, the same as an empty file.
  std::ifstream in(FsPath(path), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  // Truncates any existing file; a failure to open or write is not reported.
  std::ofstream out(FsPath(path), std::ios::binary | std::ios::trunc);
  out << bytes;
}

bool Exists(const std::string& path) {
  std::error_code ec;
  // An error while checking counts as absent.
  return std::filesystem::exists(FsPath(path), ec);
}

std::vector<std::string> ListDir(const std::string& path) {
  std::vector<std::string> names;
  std::error_code ec;
  // A missing or unreadable folder gives an empty list; only bare names are kept, and they are
  // sorted.
  for (const auto& entry : std::filesystem::directory_iterator(FsPath(path), ec)) {
    names.push_back(Utf8(entry.path().filename()));
  }
  std::sort(names.begin(), names.end());
  return names;
}

// folder must end with a separator, since names are appended directly; subfolders are skipped, and
// files are keyed by their bare name.
FileContents FilesIn(const std::string& folder) {
  FileContents files;
  for (const std::string& name : ListDir(folder)) {
    if (std::filesystem::is_regular_file(FsPath(folder + name))) {
      files[name] = ReadFile(folder + name);
    }
  }
  return files;
}

std::string SourcePath(const std::string& relative) {
  // BRENVALE_SOURCE_DIR comes from the build and is joined with "/".
  return std::string(BRENVALE_SOURCE_DIR) + "/" + relative;
}

#ifdef _WIN32

namespace {

std::wstring Wide(const std::string& text) { return FsPath(text).wstring(); }

// One argument as the C runtime's command-line parser reads it back: quoted when it holds a
// blank or a quote, with the backslashes before a quote doubled.
std::wstring QuotedArgument(const std::wstring& argument) {
  // An argument without blanks or quotes goes as is; an empty one becomes a pair of quotes so it
  // still counts as an argument.
  if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
    return argument;
  }
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes before a quote are doubled and one more escapes the quote, so a, backslash,
    // quote turns into a, three backslashes, quote.
    quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(2 * backslashes, L'\\');
  quoted += L'"';
  return quoted;
}

std::wstring NameOf(const std::wstring& entry) {
  // "=C:=C:\..." entries keep their leading "=" in the name.
  const std::size_t equals = entry.find(L'=', 1);
  std::wstring name = entry.substr(0, equals);
  for (wchar_t& c : name) c = static_cast<wchar_t>(::towupper(c));
  return name;
}

// The process's environment with the entries added (an added entry replaces one of the same
// name), sorted by name as Windows keeps it, as a block for CreateProcessW.
std::wstring EnvironmentBlock(const std::vector<std::string>& added) {
  std::vector<std::wstring> entries;
  if (wchar_t* block = ::GetEnvironmentStringsW()) {
    for (const wchar_t* entry = block; *entry; entry += std::wcslen(entry) + 1) {
      entries.emplace_back(entry);
    }
    ::FreeEnvironmentStringsW(block);
  }
  for (const std::string& entry : added) {
    const std::wstring wide = Wide(entry);
    // Each entry whose name matches in any case is dropped before the added one goes in.
    std::erase_if(entries, [&](const std::wstring& e) { return NameOf(e) == NameOf(wide); });
    entries.push_back(wide);
  }
  // Stable, so entries whose names compare equal keep their order.
  std::stable_sort(
      entries.begin(), entries.end(),
      [](const std::wstring& a, const std::wstring& b) { return NameOf(a) < NameOf(b); });
  std::wstring block;
  // Each entry ends in a NUL, and one more NUL ends the block.
  for (const std::wstring& entry : entries) block += entry + L'\0';
  block += L'\0';
  return block;
}

// Inheritable so the child can receive the handles as its standard ones; on failure CreateFileW
// returns INVALID_HANDLE_VALUE, which Run skips when closing.
HANDLE InheritableFile(const std::string& path, DWORD access, DWORD disposition) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  return ::CreateFileW(Wide(path).c_str(), access,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherit,
                       disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Drops a CR only right before an LF: "a\r\nb\r" becomes "a\nb\r".
std::string FromTextStream(std::string text) {
  std::string lf;
  lf.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    lf += text[i];
  }
  return lf;
}

std::string SystemMessage(DWORD code) {
  return std::error_code(static_cast<int>(code), std::system_category()).message();
}

}  // namespace

TempDir::TempDir() {
  std::wstring base(MAX_PATH + 1, L'\0');
  // GetTempPathW returns the length it wrote, which trims the buffer to the folder's path.
  base.resize(::GetTempPathW(static_cast<DWORD>(base.size()), base.data()));
  const std::string folder = Utf8(std::filesystem::path(base));
  static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  // Tries up to 100 names; only a name that already exists leads to another try, and any other
  // failure ends the loop and throws with that error.
  for (int attempt = 0; attempt < 100; ++attempt) {
    LARGE_INTEGER ticks{};
    ::QueryPerformanceCounter(&ticks);
    uint64_t value = static_cast<uint64_t>(ticks.QuadPart) * 2654435761u ^
                     (uint64_t{::GetCurrentProcessId()} << 20) ^ static_cast<uint64_t>(attempt);
    std::string name = "brenvale-test-";
    // Six base-36 digits, least significant first, taken from the mixed counter, process id and
    // attempt number.
    for (int i = 0; i < 6; ++i, value /= 36) name += kDigits[value % 36];
    const std::string path = JoinPath(folder, name);
    if (::CreateDirectoryW(Wide(path).c_str(), nullptr)) {
      // The path keeps a trailing separator so callers can append names.
      path_ = path + "\\";
      return;
    }
    if (::GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  throw std::runtime_error("cannot make a temporary folder: " + SystemMessage(::GetLastError()));
}

// On Windows the in-memory folder is an ordinary temporary folder.
TempDir::TempDir(InMemory) : TempDir() {}

RunResult Run(const std::vector<std::string>& argv, const std::string& workDir,
              const std::vector<std::string>& env) {
  // The capture folder, with out and err in it, is removed when Run returns.
  TempDir capture;
  const std::string outPath = capture / "out";
  const std::string errPath = capture / "err";
  RunResult result;
  {
    // stdin reads from NUL, so a program reading input sees its end at once.
    const HANDLE in = InheritableFile("NUL", GENERIC_READ, OPEN_EXISTING);
    const HANDLE out = InheritableFile(outPath, GENERIC_WRITE, CREATE_ALWAYS);
    const HANDLE err = InheritableFile(errPath, GENERIC_WRITE, CREATE_ALWAYS);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in;
    startup.hStdOutput = out;
    startup.hStdError = err;
    std::wstring commandLine;
    for (const std::string& argument : argv) {
      // Arguments are joined with single spaces, each quoted as QuotedArgument decides.
      commandLine += (commandLine.empty() ? L"" : L" ") + QuotedArgument(Wide(argument));
    }
    std::wstring environment = EnvironmentBlock(env);
    // argv[0] is also passed as the program path, so CreateProcessW runs that file rather than
    // searching for one.
    const std::wstring program = Wide(argv.at(0));
    const std::wstring folder = Wide(workDir);
    PROCESS_INFORMATION process{};
    // Wine now and then fails to start a process at all ("Internal error"); a program that never
    // ran is started again, a few times, before the test is told.
    bool started = false;
    for (int attempt = 0; attempt < 3 && !started; ++attempt) {
      if (attempt > 0) ::Sleep(200);
      // Inheritance is on so the child gets the redirected handles; the block is wide, as
      // CREATE_UNICODE_ENVIRONMENT declares.
      started = ::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                                 CREATE_UNICODE_ENVIRONMENT | CREATE_NO_WINDOW, environment.data(),
                                 workDir.empty() ? nullptr : folder.c_str(), &startup, &process);
    }
    if (started) {
      ::WaitForSingleObject(process.hProcess, INFINITE);
      DWORD code = 0;
      // exitCode is set only when the code can be read.
      if (::GetExitCodeProcess(process.hProcess, &code)) result.exitCode = static_cast<int>(code);
      ::CloseHandle(process.hThread);
      ::CloseHandle(process.hProcess);
    } else {
      // The start failure comes first in err, ahead of anything captured there.
      result.err = "cannot run " + argv[0] + ": " + SystemMessage(::GetLastError());
    }
    for (const HANDLE handle : {in, out, err}) {
      if (handle != INVALID_HANDLE_VALUE) ::CloseHandle(handle);
    }
  }
  // CRLF pairs become LF, so tests compare the same text on every platform.
  result.out = FromTextStream(ReadFile(outPath));
  result.err += FromTextStream(ReadFile(errPath));
  return result;
}

#else

namespace {
std::string MakeTempFolder(const std::filesystem::path& base) {
  std::string pattern = (base / "brenvale-test-XXXXXX").string();
  // mkdtemp replaces the Xs in place, so pattern becomes the created folder's path; the trailing
  // "/" lets callers append names.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  return pattern + "/";
}
}  // namespace

TempDir::TempDir() : path_(MakeTempFolder(std::filesystem::temp_directory_path())) {}

TempDir::TempDir(InMemory) {
  // Uses /dev/shm when it is a folder, otherwise the usual temporary folder; an error while
  // checking counts as no folder.
  std::error_code error;
  path_ = MakeTempFolder(std::filesystem::is_directory("/dev/shm", error)
                             ? std::filesystem::path("/dev/shm")
                             : std::filesystem::temp_directory_path());
}

RunResult Run(const std::vector<std::string>& argv, const std::string& workDir,
              const std::vector<std::string>& env) {
  TempDir capture;
  const std::string outPath = capture / "out";
  const std::string errPath = capture / "err";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Only stdout and stderr are redirected; stdin is inherited from the test.
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  // An empty workDir keeps the test's current folder.
  if (!workDir.empty()) posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  // An added entry replaces an inherited one of the same name, as on Windows: the first entry
  // of a name is the one a program sees.
  const auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
  // Added entries come first, and an inherited one is appended only when no added entry has its
  // name: with env {"HOME=/x"}, the inherited HOME is dropped.
  std::vector<std::string> environment = env;
  for (char** e = environ; *e; ++e) {
    const std::string inherited = *e;
    const bool replaced = std::any_of(env.begin(), env.end(), [&](const std::string& added) {
      return nameOf(added) == nameOf(inherited);
    });
    if (!replaced) environment.push_back(inherited);
  }
  std::vector<char*> envp;
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  RunResult result;
  // args[0] is used as a path; posix_spawn does not search PATH for it.
  if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data()) == 0) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A death by signal reports 128 plus the signal number, as shells do: signal 9 gives 137.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  // When spawning fails, the exit code stays as RunResult sets it, and the capture files are read
  // all the same.
  result.out = ReadFile(outPath);
  result.err = ReadFile(errPath);
  return result;
}

#endif

namespace {

// A null value removes the variable; on Windows, _putenv_s with an empty value removes it as well.
void SetVariable(const std::string& name, const char* value) {
#ifdef _WIN32
  ::_putenv_s(name.c_str(), value ? value : "");
#else
  if (value) {
    ::setenv(name.c_str(), value, 1);
  } else {
    ::unsetenv(name.c_str());
  }
#endif
}

}  // namespace

ScopedEnvironment::~ScopedEnvironment() {
  // Restores each name that was touched, removing those that were unset before their first Set.
  for (const auto& [name, value] : saved_) SetVariable(name, value ? value->c_str() : nullptr);
}

void ScopedEnvironment::Set(const std::string& name, const char* value) {
  // Only the value from before the first Set of a name is kept, so setting A twice still restores
  // A's original value.
  if (!saved_.count(name)) {
    const char* old = std::getenv(name.c_str());
    saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
  }
  SetVariable(name, value);
}

#ifdef _WIN32

namespace {

// The host's path of a Windows path, when running under Wine; empty otherwise.
std::string HostPath(const std::string& path) {
  using UnixName = char*(CDECL*)(const WCHAR*);
  // Looked up once; the export exists only under Wine, so elsewhere the function returns empty.
  static const auto unixName = reinterpret_cast<UnixName>(reinterpret_cast<void*>(
      ::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
  if (!unixName) return {};
  char* name = unixName(FsPath(NativePath(path)).wstring().c_str());
  if (!name) return {};
  // The name is copied before it is freed on the process heap, where Wine allocates it.
  std::string host = name;
  ::HeapFree(::GetProcessHeap(), 0, name);
  return host;
}

// Starts one of the host's programs under Wine, which can neither wait for it nor tell its
// exit code: the caller looks for its effect.
void RunOnHost(const std::wstring& program, const std::wstring& name,
               const std::vector<std::string>& args) {
  std::wstring line = name;
  // Arguments are joined by single spaces without quoting.
  for (const std::string& arg : args) line += L" " + FsPath(arg).wstring();
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // A failure to start is ignored, and the handles are closed at once because nothing waits on the
  // process.
  if (!::CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
    return;
  }
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
}

// The full path the system gives what is open at a path, following links; empty without one.
std::wstring FinalPathOf(const std::string& path) {
  // FILE_FLAG_BACKUP_SEMANTICS lets a folder be opened as well as a file; only attributes are
  // asked for.
  const HANDLE handle = ::CreateFileW(FsPath(path).wstring().c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return {};
  std::wstring final(4096, L'\0');
  // The call returns the length it wrote, or 0 on failure, which leaves the result empty.
  final.resize(::GetFinalPathNameByHandleW(handle, final.data(), static_cast<DWORD>(final.size()),
                                           FILE_NAME_NORMALIZED | VOLUME_NAME_DOS));
  ::CloseHandle(handle);
  return final;
}

}  // namespace

bool IsSymlink(const std::string& given) {
  const std::string path = NativePath(given);
  const DWORD attributes = ::GetFileAttributesW(FsPath(path).wstring().c_str());
  // A path that does not exist is not a link.
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) return true;
  // A link of the host's, which Wine shows as what it leads to: the file opened there has
  // another name.
  const std::string folder = ExtractFilePath(path);
  // Both sides come from FinalPathOf, so they share the same volume form, and the comparison
  // ignores case.
  const std::wstring expected =
      FinalPathOf(folder.empty() ? "." : folder) + L"\\" + FsPath(ExtractFileName(path)).wstring();
  const std::wstring final = FinalPathOf(path);
  // A path that cannot be opened is not taken for a link.
  return !final.empty() &&
         ::CompareStringOrdinal(final.c_str(), -1, expected.c_str(), -1, TRUE) != CSTR_EQUAL;
}

bool MakeSymlink(const std::string& target, const std::string& link) {
  ::CreateSymbolicLinkW(FsPath(link).wstring().c_str(), FsPath(target).wstring().c_str(),
                        SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
  // The call's own result is not used; the link counts only when IsSymlink sees it.
  if (IsSymlink(link)) return true;
  const std::string hostTarget = HostPath(target);
  const std::string hostLink = HostPath(link);
  // Outside Wine there is no host path, so the system call was the only try.
  if (hostTarget.empty() || hostLink.empty()) return false;
  RunOnHost(L"Z:\\usr\\bin\\ln", L"ln", {"-s", hostTarget, hostLink});
  // ln runs unseen, so this polls every 10 ms, for at most 500 checks, about five seconds.
  for (int wait = 0; wait < 500 && !IsSymlink(link); ++wait) ::Sleep(10);
  return IsSymlink(link);
}

#else

bool IsSymlink(const std::string& path) {
  std::error_code error;
  // is_symlink looks at the link itself, not at what it leads to; an error counts as no link.
  return std::filesystem::is_symlink(path, error);
}

bool MakeSymlink(const std::string& target, const std::string& link) {
  std::error_code error;
  std::filesystem::create_symlink(target, link, error);
  // A path that already exists gives an error and so false, even when it is a link.
  return !error && IsSymlink(link);
}

BoundSocket::BoundSocket(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // A path of sizeof sun_path bytes or more is refused before any socket is made, leaving room for
  // the terminating NUL that the zeroed address supplies.
  if (path.size() >= sizeof address.sun_path) {
    error_ = path + " is too long for a socket's address";
    return;
  }
  path.copy(address.sun_path, path.size());
  socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
  // A failed socket or bind leaves the reason in error_; a successful bind creates the socket file
  // at path.
  if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    error_ = path + ": " + std::strerror(errno);
  }
}

BoundSocket::~BoundSocket() {
  // Closes only a socket that was created; the bound path is not removed here.
  if (socket_ >= 0) ::close(socket_);
}

#endif

}  // namespace brenvale::test

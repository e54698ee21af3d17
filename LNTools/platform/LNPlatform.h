#pragma once
// The only door to the operating system. Two backends implement it:
// win32/LNPlatformWin32.cpp (Windows only) and posix/LNPlatformPosix.cpp
// (Qt/POSIX, the one that runs on Linux). Nothing outside LNTools/platform/
// includes a Windows header. Texts cross this boundary as UTF-8 std::string so
// the Win32 backend needs no Qt.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace LNPlatform {

// ---- process ---------------------------------------------------------------
// Full path of the running executable as the system reports it (on Windows
// backslash-separated, at most 260 UTF-16 units); empty on failure.
std::string modulePath();
// The directory separator modulePath() uses ('\\' on Windows, '/' elsewhere).
char pathSeparator();

// Native message box. Returns the button pressed. Where no box can be shown
// (POSIX without a QApplication) the text goes to stderr and the answer is
// ResultOk for ButtonsOk and ResultCancel for ButtonsOkCancel.
enum MessageButtons { ButtonsOk = 0, ButtonsOkCancel = 1 };
enum MessageIcon { IconNone = 0, IconInformation = 1, IconWarning = 2, IconError = 3 };
enum MessageResult { ResultOk = 1, ResultCancel = 2 };
int messageBox(const std::string& title, const std::string& text, int buttons, int icon);

// Named single-instance lock, held for the life of the process and released by
// the system when the process dies (even by a crash). Returns false when
// another process holds it or the lock cannot be made. Processes started by
// this one do not inherit it.
bool acquireInstanceLock(const std::string& name);
// After acquireInstanceLock() failed: this process takes the lock over as soon
// as the holder ends, so that a restarted copy (which starts while the old one
// is still ending) keeps later starts out. On Windows the mutex handle that
// acquireInstanceLock() keeps does this already.
void takeOverInstanceLock(const std::string& name);

// Where the holder of the instance lock `name` listens for later starts: a
// QLocalServer name, the socket path beside the lock file on POSIX, a pipe name
// of the session on Windows.
std::string instanceChannelName(const std::string& name);

// Executable file names (without folder) of the running processes, in the
// order the system lists them. ok=false when the list cannot be read.
std::vector<std::string> runningProcessNames(bool* ok);

// Crash handler: on a fatal fault writes `dumpFileName` in the working
// directory, shows `message` with `title` where the platform allows it (on
// POSIX it goes to stderr: a signal handler cannot open a window), and ends
// the process. The texts are copied.
void installCrashHandler(const char* dumpFileName, const char* title, const char* message);

// Starts the program at `path` detached, with `arguments` (none by default).
bool startDetached(const std::string& path, const std::vector<std::string>& arguments = {});

// ---- sockets ---------------------------------------------------------------
// Options of a listening socket, set before it is bound: no other socket may
// listen on the same port while this one does (no SO_REUSEPORT; on Windows
// SO_EXCLUSIVEADDRUSE), so a second server on a served port fails to bind
// instead of silently taking a share of its connections. On POSIX a port
// left in TIME_WAIT by an earlier run may still be bound (SO_REUSEADDR).
void setExclusiveListenOptions(std::uintptr_t socket);

// ---- windows (handle = QWindow::winId()) ---------------------------------
enum : std::uint32_t {
    WS_CAPTION_BITS = 0x00C00000u,
    WS_SYSMENU_BIT = 0x00080000u,
    WS_THICKFRAME_BIT = 0x00040000u,
    WS_VISIBLE_BIT = 0x10000000u,
    WS_EX_TOOLWINDOW_BIT = 0x00000080u,
    WS_EX_APPWINDOW_BIT = 0x00040000u,
};
// GWL_STYLE (extended=false) or GWL_EXSTYLE (extended=true); 0 for an unknown window.
std::uint32_t windowStyle(std::uintptr_t window, bool extended);
void setWindowStyle(std::uintptr_t window, bool extended, std::uint32_t style);

struct Rect
{
    int left = 0, top = 0, right = 0, bottom = 0;
};
// Work area (screen minus task bars) of the monitor nearest to the window.
Rect monitorWorkArea(std::uintptr_t window);
// Outer rectangle of the window in screen coordinates.
Rect windowRect(std::uintptr_t window);
bool isWindowMaximized(std::uintptr_t window);
// Makes `window` an owned window of `owner` without a task-bar button.
void setOwnedWithoutTaskbar(std::uintptr_t window, std::uintptr_t owner);
// 1 = minimise, 2 = restore, 3 = maximise; anything else does nothing.
void setWindowState(std::uintptr_t window, int state);

// Hit-test codes of a window (the values of the Windows HT* constants).
enum HitCode {
    HitNowhere = 0,
    HitClient = 1,
    HitCaption = 2,
    HitLeft = 10,
    HitRight = 11,
    HitTop = 12,
    HitTopLeft = 13,
    HitTopRight = 14,
    HitBottom = 15,
    HitBottomLeft = 16,
    HitBottomRight = 17,
};

// ---- native messages of a frameless window (meaningful on Windows only) -----
// `message` is the MSG* Qt hands to QWindow::nativeEvent.
enum NativeMessageKind {
    MsgOther = 0,
    MsgDestroy,
    MsgClose,
    MsgNcCalcSize,
    MsgNcHitTest,
    MsgNcActivate,
    MsgSetTextOrIcon,
};
struct NativeMessage
{
    int kind = MsgOther;
    std::uintptr_t window = 0;
    int x = 0, y = 0; // MsgNcHitTest: cursor in screen coordinates
};
NativeMessage decodeNativeMessage(void* message);
// WM_NCCALCSIZE of a borderless window: the whole window is client area; a
// maximised window is fitted to the work area. Returns the message result.
std::intptr_t handleNcCalcSize(void* message);
// WM_NCACTIVATE without the system frame. Returns the message result.
std::intptr_t handleNcActivate(void* message);
// WM_SETTEXT/WM_SETICON with WS_VISIBLE lifted so no caption gets painted.
std::intptr_t handleSetTextOrIcon(void* message);
// Screen point to client coordinates of the window.
void screenToClient(std::uintptr_t window, int* x, int* y);

// ---- files -----------------------------------------------------------------
enum RenameResult { RenameOk = 0, RenameCrossVolume = 1, RenameFailed = 2 };
// Renames a file or a whole folder without copying and without replacing an
// existing `to` (MoveFileExW without MOVEFILE_COPY_ALLOWED; renameat2 with
// RENAME_NOREPLACE). RenameCrossVolume: the two paths lie on different volumes,
// only a copy can move it.
RenameResult renameNoReplace(const std::string& from, const std::string& to);
// Puts the file `from` in place of `to` in one step, replacing it if present
// (rename(2); MoveFileExW with MOVEFILE_REPLACE_EXISTING). Nothing is forced
// to the disk: a killed process leaves the old file or the new one.
bool replaceFile(const std::string& from, const std::string& to);

// Whether the folder's own permissions let this user add files to it. The
// administrator's override does not count: a folder nobody may write (a
// program folder made read-only) answers false for root too, so an installed
// copy behaves the same for every user. Read-only file systems answer false.
bool folderAllowsWriting(const std::string& path);

// ---- system information ----------------------------------------------------
// Free bytes available to the caller on the volume holding `path`; -1 on failure.
std::int64_t freeDiskSpace(const std::string& path);

struct OsVersion
{
    // RtlGetNtVersionNumbers (ntdll.dll, looked up at run time): the true version.
    bool ntOk = false;
    int ntMajor = 0, ntMinor = 0;
    // GetVersionExW with the extended structure, GetSystemInfo and GetSystemMetrics.
    bool ok = false; // false: GetVersionExW failed (or not Windows)
    int major = 0, minor = 0;
    bool workstation = true; // product type VER_NT_WORKSTATION
    bool x64 = false; // processor architecture AMD64
    bool serverR2 = false; // GetSystemMetrics(SM_SERVERR2) != 0
    bool platformNT = true; // VER_PLATFORM_WIN32_NT (false: 9x)
};
// Windows version numbers; nothing set on other systems.
OsVersion osVersion();
// The system's own product name (used where there is no Windows version table).
std::string osProductName();

// Hardware address of the first network adapter, bytes as "XX-XX-XX-XX-XX-XX";
// empty (and *error set) on failure.
std::string firstAdapterAddress(int* error);
// Bytes as upper-case hex pairs joined by '-'.
std::string formatHardwareAddress(const unsigned char* bytes, std::size_t length);

// ---- network ---------------------------------------------------------------
// Turns Nagle's algorithm off (TCP_NODELAY) on every connected TCP socket of
// this process whose peer port is `peerPort`. The network stack writes a
// request's headers and its body separately; with Nagle on, the body waits for
// the server's delayed ACK of the headers (about 40 ms per call on Linux, 200
// ms on Windows). Returns how many sockets were changed; 0 where the platform
// cannot reach the sockets.
int setLowDelayForPeerPort(int peerPort);

} // namespace LNPlatform

// Win32 backend. Compiled only on Windows; no Qt here.
#include "LNTools/platform/LNPlatform.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
// clang-format off
#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>
#include <dbghelp.h>
#include <iphlpapi.h>
#include <tlhelp32.h>
// clang-format on

#include <cwchar>

namespace LNPlatform {

namespace {

    // Converts in two passes: the first call, with a null buffer, returns the number of wide
    // characters needed, and the second fills a string of exactly that size. Empty input and a
    // failed size query both give an empty string, so callers cannot tell an empty text from one
    // that failed to convert.
    std::wstring toWide(const std::string& text)
    {
        if (text.empty())
            return std::wstring();
        const int n = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
        if (n <= 0)
            return std::wstring();
        std::wstring wide(static_cast<size_t>(n), L'\0');
        ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &wide[0], n);
        return wide;
    }

    // Uses the same two-pass scheme in the other direction. The length is an explicit count, so
    // the result holds no terminating zero. A null pointer or a zero length yields an empty
    // string.
    std::string toUtf8(const wchar_t* text, int length)
    {
        if (!text || length == 0)
            return std::string();
        const int n = ::WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
        if (n <= 0)
            return std::string();
        std::string narrow(static_cast<size_t>(n), '\0');
        ::WideCharToMultiByte(CP_UTF8, 0, text, length, &narrow[0], n, nullptr, nullptr);
        return narrow;
    }

    // Measures the zero-terminated string first; a null pointer becomes length 0 and so an empty
    // result.
    std::string toUtf8(const wchar_t* text)
    {
        return toUtf8(text, text ? static_cast<int>(std::wcslen(text)) : 0);
    }

    // Window handles cross the platform interface as plain integers; this only reinterprets the
    // value, so 0 becomes a null HWND.
    HWND hwndOf(std::uintptr_t window)
    {
        return reinterpret_cast<HWND>(window);
    }

    Rect toRect(const RECT& r)
    {
        Rect out;
        out.left = r.left;
        out.top = r.top;
        out.right = r.right;
        out.bottom = r.bottom;
        return out;
    }

} // namespace

// ---- process ---------------------------------------------------------------

std::string modulePath()
{
    wchar_t buf[MAX_PATH];
    // With a null module the call names the running executable. It returns the number of
    // characters written, without the terminator, or 0 on failure; 0 maps to an empty string.
    const DWORD n = ::GetModuleFileNameW(nullptr, buf, MAX_PATH);
    if (n == 0)
        return std::string();
    return toUtf8(buf, static_cast<int>(n));
}

char pathSeparator()
{
    return '\\';
}

int messageBox(const std::string& title, const std::string& text, int buttons, int icon)
{
    // Any buttons value other than ButtonsOkCancel gives a plain OK box, and an unknown icon adds
    // no icon flag.
    UINT type = buttons == ButtonsOkCancel ? MB_OKCANCEL : MB_OK;
    switch (icon) {
    case IconInformation:
        type |= MB_ICONINFORMATION;
        break;
    case IconWarning:
        type |= MB_ICONWARNING;
        break;
    case IconError:
        type |= MB_ICONERROR;
        break;
    default:
        break;
    }
    const int answer = ::MessageBoxW(nullptr, toWide(text).c_str(), toWide(title).c_str(), type);
    // Only IDOK maps to ResultOk; every other answer, such as Cancel, is reported as ResultCancel.
    return answer == IDOK ? ResultOk : ResultCancel;
}

bool acquireInstanceLock(const std::string& name)
{
    // Held, never closed: the system releases the mutex when the process ends.
    // A handle to a mutex that already exists is kept as well, so that the
    // mutex outlives the first instance while this one runs.
    HANDLE mutex = ::CreateMutexW(nullptr, TRUE, toWide(name).c_str());
    if (!mutex)
        return false;
    // Returns true only when this call created the mutex. When the mutex already existed,
    // CreateMutexW still opens a handle but ignores the request for initial ownership and sets
    // ERROR_ALREADY_EXISTS, which marks this process as a second instance.
    return ::GetLastError() != ERROR_ALREADY_EXISTS;
}

// QLocalServer makes "\\.\pipe\<name>" of it; the session id keeps users apart.
std::string instanceChannelName(const std::string& name)
{
    // If the session id cannot be read it stays 0. Example: name "app" in session 1 gives
    // "app_show_1".
    DWORD session = 0;
    ::ProcessIdToSessionId(::GetCurrentProcessId(), &session);
    return name + "_show_" + std::to_string(session);
}

// The handle acquireInstanceLock() kept holds the mutex open past the first instance.
void takeOverInstanceLock(const std::string&) { }

// ok is cleared first and set only once the first entry has been read, so a failed or empty
// snapshot reports false. Each entry gives only the executable's file name, converted to UTF-8,
// and duplicates are kept.
std::vector<std::string> runningProcessNames(bool* ok)
{
    std::vector<std::string> names;
    if (ok)
        *ok = false;
    HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return names;
    PROCESSENTRY32W entry;
    // dwSize must be set before Process32FirstW, or the call fails.
    entry.dwSize = sizeof entry;
    if (::Process32FirstW(snapshot, &entry)) {
        if (ok)
            *ok = true;
        do {
            names.push_back(toUtf8(entry.szExeFile));
        } while (::Process32NextW(snapshot, &entry));
    }
    ::CloseHandle(snapshot);
    return names;
}

namespace {

    // installCrashHandler fills these before the filter is installed. At crash time the filter
    // therefore only reads ready wide strings and needs no conversion or allocation.
    wchar_t g_dumpFile[MAX_PATH];
    wchar_t g_crashTitle[128];
    wchar_t g_crashText[512];

    // Copies at most size - 1 characters and always writes a terminator, so size must be at least
    // 1. Example: with size 128, a 200-character title keeps its first 127 characters. A null text
    // becomes an empty string.
    void copyWide(wchar_t* target, size_t size, const char* text)
    {
        const std::wstring wide = toWide(text ? text : "");
        const size_t n = wide.size() < size - 1 ? wide.size() : size - 1;
        wide.copy(target, n);
        target[n] = L'\0';
    }

    LONG WINAPI unhandledExceptionFilter(EXCEPTION_POINTERS* pointers)
    {
        // CREATE_ALWAYS overwrites a dump left by an earlier crash. A name without a full path is
        // resolved against the current directory.
        HANDLE file
            = ::CreateFileW(g_dumpFile, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            MINIDUMP_EXCEPTION_INFORMATION info;
            info.ThreadId = ::GetCurrentThreadId();
            info.ExceptionPointers = pointers;
            // ClientPointers marks the exception pointers as belonging to the dumped process,
            // which here is this process itself.
            info.ClientPointers = TRUE;
            ::MiniDumpWriteDump(
                ::GetCurrentProcess(), ::GetCurrentProcessId(), file, MiniDumpNormal, &info, nullptr, nullptr);
            ::CloseHandle(file);
        }
        ::MessageBoxW(nullptr, g_crashText, g_crashTitle, MB_OK);
        // After the dump and the message, returning EXCEPTION_EXECUTE_HANDLER ends the process
        // without the system's own crash dialog.
        return EXCEPTION_EXECUTE_HANDLER;
    }

} // namespace

void installCrashHandler(const char* dumpFileName, const char* title, const char* message)
{
    // A null dump name falls back to "crash.dmp"; a null title or message becomes an empty string.
    copyWide(g_dumpFile, MAX_PATH, dumpFileName ? dumpFileName : "crash.dmp");
    copyWide(g_crashTitle, sizeof g_crashTitle / sizeof g_crashTitle[0], title);
    copyWide(g_crashText, sizeof g_crashText / sizeof g_crashText[0], message);
    ::SetUnhandledExceptionFilter(unhandledExceptionFilter);
}

bool startDetached(const std::string& path, const std::vector<std::string>& arguments)
{
    const std::wstring program = toWide(path);
    // The program path is quoted as the first token so spaces in it survive. CreateProcessW also
    // receives it separately, so the executable is not looked up on the search path.
    std::wstring commandLine = L"\"" + program + L"\"";
    // Quoted the way the C runtime splits a command line: backslashes before a quote doubled.
    for (const std::string& argument : arguments) {
        const std::wstring wide = toWide(argument);
        commandLine += L" \"";
        size_t backslashes = 0;
        for (wchar_t c : wide) {
            if (c == L'\\') {
                ++backslashes;
                continue;
            }
            // Backslashes are held back until the next character shows whether they come before a
            // quote. Example: a, one backslash, quote becomes a, three backslashes, quote, because
            // 1 * 2 + 1 = 3. Backslashes before an ordinary character stay as they were.
            commandLine.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
            backslashes = 0;
            commandLine += c;
        }
        commandLine.append(backslashes * 2, L'\\');
        commandLine += L'"';
    }
    STARTUPINFOW startup;
    ::ZeroMemory(&startup, sizeof startup);
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process;
    ::ZeroMemory(&process, sizeof process);
    // The command line is passed as a writable buffer because CreateProcessW may modify it. No
    // handles are inherited. Both returned handles are closed at once, so the child runs on and
    // nothing waits for it.
    if (!::CreateProcessW(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, CREATE_UNICODE_ENVIRONMENT,
            nullptr, nullptr, &startup, &process))
        return false;
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return true;
}

// ---- windows ---------------------------------------------------------------

std::uint32_t windowStyle(std::uintptr_t window, bool extended)
{
    // A null window gives 0, the same value as a window with no style bits set.
    if (!window)
        return 0;
    return static_cast<std::uint32_t>(::GetWindowLongW(hwndOf(window), extended ? GWL_EXSTYLE : GWL_STYLE));
}

void setWindowStyle(std::uintptr_t window, bool extended, std::uint32_t style)
{
    if (!window)
        return;
    ::SetWindowLongW(hwndOf(window), extended ? GWL_EXSTYLE : GWL_STYLE, static_cast<LONG>(style));
}

Rect monitorWorkArea(std::uintptr_t window)
{
    MONITORINFO info;
    info.cbSize = sizeof info;
    // MONITOR_DEFAULTTONEAREST picks the monitor holding most of the window, or the nearest
    // monitor when the window is off screen. rcWork excludes the taskbar; a failure gives a
    // default Rect.
    HMONITOR monitor = ::MonitorFromWindow(hwndOf(window), MONITOR_DEFAULTTONEAREST);
    if (!monitor || !::GetMonitorInfoW(monitor, &info))
        return Rect();
    return toRect(info.rcWork);
}

Rect windowRect(std::uintptr_t window)
{
    RECT r;
    if (!window || !::GetWindowRect(hwndOf(window), &r))
        return Rect();
    return toRect(r);
}

bool isWindowMaximized(std::uintptr_t window)
{
    if (!window)
        return false;
    WINDOWPLACEMENT placement;
    placement.length = sizeof placement;
    // WINDOWPLACEMENT needs its length set first. Only showCmd SW_SHOWMAXIMIZED counts, so a
    // minimized window reports false.
    return ::GetWindowPlacement(hwndOf(window), &placement) && placement.showCmd == SW_SHOWMAXIMIZED;
}

void setOwnedWithoutTaskbar(std::uintptr_t window, std::uintptr_t owner)
{
    if (!window || !owner)
        return;
    // The window is hidden while its ex-style and owner change, because the shell decides on a
    // taskbar button when a window is shown. With WS_EX_APPWINDOW cleared and an owner set, the
    // window stays off the taskbar once it reappears. GWLP_HWNDPARENT sets the owner, not a
    // parent.
    HWND hwnd = hwndOf(window);
    ::SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
        SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSENDCHANGING | SWP_HIDEWINDOW);
    const LONG ex = ::GetWindowLongW(hwnd, GWL_EXSTYLE);
    ::SetWindowLongW(hwnd, GWL_EXSTYLE, ex & ~WS_EX_APPWINDOW);
    ::SetWindowLongPtrW(hwnd, GWLP_HWNDPARENT, static_cast<LONG_PTR>(owner));
    ::SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_SHOWWINDOW);
}

void setWindowState(std::uintptr_t window, int state)
{
    // Only states 1, 2 and 3 map to a system command; any other value returns before anything is
    // sent.
    WPARAM command;
    switch (state) {
    case 1:
        command = SC_MINIMIZE;
        break;
    case 2:
        command = SC_RESTORE;
        break;
    case 3:
        command = SC_MAXIMIZE;
        break;
    default:
        return;
    }
    if (window)
        ::SendMessageW(hwndOf(window), WM_SYSCOMMAND, command, 0);
}

NativeMessage decodeNativeMessage(void* message)
{
    NativeMessage decoded;
    const MSG* msg = static_cast<const MSG*>(message);
    if (!msg)
        return decoded;
    decoded.window = reinterpret_cast<std::uintptr_t>(msg->hwnd);
    // Messages not listed keep the NativeMessage defaults apart from window; a null pointer
    // returns all defaults.
    switch (msg->message) {
    case WM_DESTROY:
        decoded.kind = MsgDestroy;
        break;
    case WM_CLOSE:
        decoded.kind = MsgClose;
        break;
    case WM_NCCALCSIZE:
        decoded.kind = MsgNcCalcSize;
        break;
    case WM_NCHITTEST:
        decoded.kind = MsgNcHitTest;
        // Signed: monitors left of or above the primary one have negative coordinates.
        decoded.x = static_cast<short>(LOWORD(msg->lParam));
        decoded.y = static_cast<short>(HIWORD(msg->lParam));
        break;
    case WM_NCACTIVATE:
        decoded.kind = MsgNcActivate;
        break;
    case WM_SETTEXT:
    case WM_SETICON:
        decoded.kind = MsgSetTextOrIcon;
        break;
    default:
        break;
    }
    return decoded;
}

std::intptr_t handleNcCalcSize(void* message)
{
    const MSG* msg = static_cast<const MSG*>(message);
    if (!msg)
        return 0;
    // For a maximized window, the client area is set to the monitor's work area, so the window
    // stays inside the screen instead of overhanging its edges. Otherwise the proposed rectangle
    // is left unchanged, which makes the client area cover the whole window and removes the
    // standard frame.
    if (isWindowMaximized(reinterpret_cast<std::uintptr_t>(msg->hwnd))) {
        MONITORINFO info;
        info.cbSize = sizeof info;
        HMONITOR monitor = ::MonitorFromWindow(msg->hwnd, MONITOR_DEFAULTTONEAREST);
        if (monitor && ::GetMonitorInfoW(monitor, &info)) {
            // When wParam is set, lParam points to NCCALCSIZE_PARAMS, whose first rectangle
            // becomes the new client area; when wParam is zero, it points to a single RECT.
            if (msg->wParam)
                reinterpret_cast<NCCALCSIZE_PARAMS*>(msg->lParam)->rgrc[0] = info.rcWork;
            else
                *reinterpret_cast<RECT*>(msg->lParam) = info.rcWork;
        }
    }
    // WVR_REDRAW asks for the whole window to be redrawn after the calculation; the single-RECT
    // form must answer 0.
    return msg->wParam ? WVR_REDRAW : 0;
}

std::intptr_t handleNcActivate(void* message)
{
    const MSG* msg = static_cast<const MSG*>(message);
    if (!msg)
        return 0;
    // Passing -1 as lParam lets the default handling update the activation state without
    // repainting the standard non-client area over the custom frame.
    return ::DefWindowProcW(msg->hwnd, msg->message, msg->wParam, -1);
}

std::intptr_t handleSetTextOrIcon(void* message)
{
    const MSG* msg = static_cast<const MSG*>(message);
    if (!msg)
        return 0;
    // While WS_VISIBLE is cleared, the default handling takes the new title or icon but paints no
    // standard caption. SWP_FRAMECHANGED applies each style change. Re-reading the style
    // afterwards keeps any bits the default handling changed.
    const UINT apply = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED;
    const LONG style = ::GetWindowLongW(msg->hwnd, GWL_STYLE);
    const bool visible = style & WS_VISIBLE;
    if (visible) {
        ::SetWindowLongW(msg->hwnd, GWL_STYLE, style & ~WS_VISIBLE);
        ::SetWindowPos(msg->hwnd, nullptr, 0, 0, 0, 0, apply);
    }
    const LRESULT result = ::DefWindowProcW(msg->hwnd, msg->message, msg->wParam, msg->lParam);
    if (visible) {
        ::SetWindowLongW(msg->hwnd, GWL_STYLE, ::GetWindowLongW(msg->hwnd, GWL_STYLE) | WS_VISIBLE);
        ::SetWindowPos(msg->hwnd, nullptr, 0, 0, 0, 0, apply);
    }
    return result;
}

void screenToClient(std::uintptr_t window, int* x, int* y)
{
    // On null arguments or a failed conversion, x and y keep their screen values.
    if (!window || !x || !y)
        return;
    POINT p;
    p.x = *x;
    p.y = *y;
    if (::ScreenToClient(hwndOf(window), &p)) {
        *x = p.x;
        *y = p.y;
    }
}

// ---- system information ----------------------------------------------------

RenameResult renameNoReplace(const std::string& from, const std::string& to)
{
    // Without MOVEFILE_COPY_ALLOWED the call never copies, and without
    // MOVEFILE_REPLACE_EXISTING it never replaces.
    if (::MoveFileExW(toWide(from).c_str(), toWide(to).c_str(), 0))
        return RenameOk;
    // ERROR_NOT_SAME_DEVICE is reported on its own, so a move across volumes can be told apart
    // from other failures. An existing target and every other error give RenameFailed.
    return ::GetLastError() == ERROR_NOT_SAME_DEVICE ? RenameCrossVolume : RenameFailed;
}

bool replaceFile(const std::string& from, const std::string& to)
{
    // Replaces an existing target. Without MOVEFILE_COPY_ALLOWED, a move to another volume fails
    // and returns false.
    return ::MoveFileExW(toWide(from).c_str(), toWide(to).c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

bool folderAllowsWriting(const std::string& path)
{
    // Without elevation a folder under Program Files refuses new files; the only sure
    // answer is to try one.
    std::wstring probe = toWide(path);
    if (probe.empty())
        return false;
    if (probe.back() != L'\\' && probe.back() != L'/')
        probe += L'\\';
    probe += L"~qyclient-write-probe.tmp";
    // CREATE_NEW never opens an existing file, and FILE_FLAG_DELETE_ON_CLOSE removes the probe
    // when its handle closes, so a successful test leaves nothing behind. An already existing
    // probe file is taken to mean the folder accepts files.
    HANDLE file = ::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
        FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return ::GetLastError() == ERROR_FILE_EXISTS;
    ::CloseHandle(file);
    return true;
}

std::int64_t freeDiskSpace(const std::string& path)
{
    ULARGE_INTEGER available;
    // Reports the bytes available to the calling user, which quotas can make smaller than the
    // volume's free space; -1 means the query failed.
    if (!::GetDiskFreeSpaceExW(toWide(path).c_str(), &available, nullptr, nullptr))
        return -1;
    return static_cast<std::int64_t>(available.QuadPart);
}

OsVersion osVersion()
{
    OsVersion v;
    typedef void(WINAPI * RtlGetNtVersionNumbersFn)(DWORD*, DWORD*, DWORD*);
    // RtlGetNtVersionNumbers is not declared in the SDK headers, so it is looked up at run time.
    // Unlike GetVersionExW, it is not shaped by the application manifest, so ntMajor and ntMinor
    // hold the running system's numbers.
    if (HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll")) {
        auto fn = reinterpret_cast<RtlGetNtVersionNumbersFn>(
            reinterpret_cast<void*>(::GetProcAddress(ntdll, "RtlGetNtVersionNumbers")));
        if (fn) {
            DWORD major = 0, minor = 0, build = 0;
            fn(&major, &minor, &build);
            v.ntOk = true;
            v.ntMajor = static_cast<int>(major);
            v.ntMinor = static_cast<int>(minor);
        }
    }

    SYSTEM_INFO system;
    ::ZeroMemory(&system, sizeof system);
    ::GetSystemInfo(&system);
    OSVERSIONINFOEXW info;
    ::ZeroMemory(&info, sizeof info);
    info.dwOSVersionInfoSize = sizeof info;
#if defined(_MSC_VER)
#pragma warning(suppress : 4996)
#endif
    // If GetVersionExW fails, ok stays false, though the ntdll fields may already be filled.
    if (!::GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&info)))
        return v;
    v.ok = true;
    v.major = static_cast<int>(info.dwMajorVersion);
    v.minor = static_cast<int>(info.dwMinorVersion);
    v.workstation = info.wProductType == VER_NT_WORKSTATION;
    v.x64 = system.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_AMD64;
    v.serverR2 = ::GetSystemMetrics(SM_SERVERR2) != 0;
    v.platformNT = info.dwPlatformId == VER_PLATFORM_WIN32_NT;
    return v;
}

// The name comes from the version table on Windows.
std::string osProductName()
{
    return std::string();
}

std::string firstAdapterAddress(int* error)
{
    ULONG size = 0;
    DWORD ret = ::GetAdaptersInfo(nullptr, &size);
    std::vector<unsigned char> buffer;
    // The first call, with no buffer, returns the size needed. The loop retries until the buffer
    // is large enough, because the adapter list can grow between calls.
    while (ret == ERROR_BUFFER_OVERFLOW) {
        buffer.resize(size);
        ret = ::GetAdaptersInfo(reinterpret_cast<IP_ADAPTER_INFO*>(buffer.data()), &size);
    }
    if (ret != NO_ERROR || buffer.empty()) {
        if (error)
            *error = static_cast<int>(ret == NO_ERROR ? ERROR_NO_DATA : ret);
        return std::string();
    }
    // The first adapter as the system reports them.
    const IP_ADAPTER_INFO* adapter = reinterpret_cast<const IP_ADAPTER_INFO*>(buffer.data());
    if (error)
        *error = 0;
    return formatHardwareAddress(adapter->Address, adapter->AddressLength);
}

// ---- sockets ---------------------------------------------------------------

void setExclusiveListenOptions(std::uintptr_t socket)
{
    // SO_EXCLUSIVEADDRUSE stops any other socket from binding the same address and port, and it
    // takes effect only when set before bind. The result of setsockopt is not checked.
    BOOL yes = TRUE;
    ::setsockopt(static_cast<SOCKET>(socket), SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&yes),
        sizeof yes);
}

// ---- network ---------------------------------------------------------------

int setLowDelayForPeerPort(int peerPort)
{
    // A port outside 1 to 65535 changes nothing and returns 0.
    if (peerPort <= 0 || peerPort > 65535)
        return 0;
    // Socket handles are small multiples of 4 in the process's handle table;
    // getsockopt() refuses anything that is not a socket (WSAENOTSOCK).
    int changed = 0;
    // Scans handle values 4 to 0x3FFC, 4095 candidates in all. A handle is changed only when it is
    // a connected stream socket whose peer port matches and whose TCP_NODELAY is still off.
    // Example: two sockets connected to port 8080, one of them already without delay, give a
    // return value of 1.
    for (UINT_PTR h = 4; h < 0x4000; h += 4) {
        const SOCKET s = static_cast<SOCKET>(h);
        int type = 0;
        int len = sizeof type;
        if (::getsockopt(s, SOL_SOCKET, SO_TYPE, reinterpret_cast<char*>(&type), &len) != 0 || type != SOCK_STREAM)
            continue;
        sockaddr_storage peer;
        len = sizeof peer;
        if (::getpeername(s, reinterpret_cast<sockaddr*>(&peer), &len) != 0)
            continue;
        int port = -1;
        // Address families other than IPv4 and IPv6 leave port at -1, which never matches.
        if (peer.ss_family == AF_INET)
            port = ntohs(reinterpret_cast<const sockaddr_in&>(peer).sin_port);
        else if (peer.ss_family == AF_INET6)
            port = ntohs(reinterpret_cast<const sockaddr_in6&>(peer).sin6_port);
        if (port != peerPort)
            continue;
        DWORD noDelay = 0;
        len = sizeof noDelay;
        if (::getsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<char*>(&noDelay), &len) != 0 || noDelay)
            continue;
        const DWORD one = 1;
        if (::setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&one), sizeof one) == 0)
            ++changed;
    }
    return changed;
}

} // namespace LNPlatform

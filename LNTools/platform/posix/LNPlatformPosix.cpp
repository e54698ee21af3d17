// Portable backend: Qt and POSIX (Linux /proc) in place of the Win32 calls.
#include "LNTools/platform/LNPlatform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QNetworkInterface>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QSysInfo>
#include <QWindow>

#include <dirent.h>
#include <execinfo.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace LNPlatform {

// ---- process ---------------------------------------------------------------

std::string modulePath()
{
    char buf[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

char pathSeparator()
{
    return '/';
}

int messageBox(const std::string& title, const std::string& text, int buttons, int icon)
{
    const int fallback = buttons == ButtonsOkCancel ? ResultCancel : ResultOk;
    // Widgets need a QApplication; a plain QGuiApplication (or none yet) cannot show a box.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
        return fallback;
    }
    QMessageBox box;
    box.setWindowTitle(QString::fromStdString(title));
    box.setText(QString::fromStdString(text));
    switch (icon) {
    case IconInformation:
        box.setIcon(QMessageBox::Information);
        break;
    case IconWarning:
        box.setIcon(QMessageBox::Warning);
        break;
    case IconError:
        box.setIcon(QMessageBox::Critical);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    if (buttons == ButtonsOkCancel) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    return box.exec() == QMessageBox::Ok ? ResultOk : ResultCancel;
}

namespace {

    // "<runtime folder>/<name><suffix>", the folder of the instance lock.
    QString runtimeFile(const std::string& name, const char* suffix)
    {
        QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        QString fileName = QString::fromStdString(name);
        fileName.replace(QLatin1Char('/'), QLatin1Char('_'));
        if (dir.isEmpty() || !QDir().mkpath(dir)) {
            // A folder shared by all users: the user's id keeps the rule one client per user.
            dir = QStringLiteral("/tmp");
            fileName += QStringLiteral("-%1").arg(::getuid());
        }
        return dir + QLatin1Char('/') + fileName + QLatin1String(suffix);
    }

    // Close-on-exec: an updater or a restarted copy started by us must not inherit the lock.
    int openLockFile(const std::string& name)
    {
        const QByteArray path = QFile::encodeName(runtimeFile(name, ".lock"));
        return ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    }

} // namespace

std::string instanceChannelName(const std::string& name)
{
    return runtimeFile(name, ".sock").toStdString();
}

bool acquireInstanceLock(const std::string& name)
{
    const int fd = openLockFile(name);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    // The descriptor stays open for the life of the process; the kernel drops the lock with it.
    return true;
}

void takeOverInstanceLock(const std::string& name)
{
    const int fd = openLockFile(name);
    if (fd < 0)
        return;
    // Blocks until the holder is gone; the descriptor then stays open for good.
    std::thread([fd] {
        while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) { }
    }).detach();
}

namespace {

    std::string readSmallFile(const std::string& path)
    {
        std::string data;
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return data;
        char buf[4096];
        ssize_t n;
        while ((n = ::read(fd, buf, sizeof buf)) > 0)
            data.append(buf, static_cast<size_t>(n));
        ::close(fd);
        return data;
    }

    std::string baseName(const std::string& path)
    {
        const auto slash = path.find_last_of('/');
        return slash == std::string::npos ? path : path.substr(slash + 1);
    }

    // A process that has ended but is not yet reaped (a zombie, e.g. an orphan waiting for
    // init) still has a /proc entry; it is not running and must not count.
    bool hasEnded(const std::string& dir)
    {
        const std::string stat = readSmallFile(dir + "/stat");
        const auto close = stat.rfind(')'); // the name in parentheses may hold anything
        if (close == std::string::npos || close + 2 >= stat.size())
            return true; // gone while we looked
        const char state = stat[close + 2];
        return state == 'Z' || state == 'X' || state == 'x';
    }

    // The executable's file name; /proc/<pid>/comm is cut at 15 characters, so it is the last resort.
    std::string processName(const std::string& pid)
    {
        const std::string dir = "/proc/" + pid;
        if (hasEnded(dir))
            return std::string();
        char buf[PATH_MAX];
        const ssize_t n = ::readlink((dir + "/exe").c_str(), buf, sizeof buf - 1);
        if (n > 0) {
            std::string exe(buf, static_cast<size_t>(n));
            static const std::string deleted = " (deleted)";
            if (exe.size() > deleted.size() && exe.compare(exe.size() - deleted.size(), deleted.size(), deleted) == 0)
                exe.resize(exe.size() - deleted.size());
            return baseName(exe);
        }
        const std::string cmdline = readSmallFile(dir + "/cmdline");
        const std::string argv0 = cmdline.substr(0, cmdline.find('\0'));
        if (!argv0.empty())
            return baseName(argv0);
        std::string comm = readSmallFile(dir + "/comm");
        while (!comm.empty() && comm.back() == '\n')
            comm.pop_back();
        return comm;
    }

} // namespace

std::vector<std::string> runningProcessNames(bool* ok)
{
    std::vector<std::string> names;
    DIR* proc = ::opendir("/proc");
    if (!proc) {
        if (ok)
            *ok = false;
        return names;
    }
    while (const dirent* entry = ::readdir(proc)) {
        const char* p = entry->d_name;
        if (!*p || std::strspn(p, "0123456789") != std::strlen(p))
            continue;
        std::string name = processName(p);
        if (!name.empty())
            names.push_back(std::move(name));
    }
    ::closedir(proc);
    if (ok)
        *ok = true;
    return names;
}

// ---- crash handler ---------------------------------------------------------
// Everything the handler touches is prepared here: it may only use
// async-signal-safe calls (open, write, close, backtrace_symbols_fd, raise).

namespace {

    char g_dumpFile[PATH_MAX];
    char g_crashText[1024];
    const int g_fatalSignals[] = { SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT };

    void writeText(int fd, const char* text)
    {
        size_t left = std::strlen(text);
        while (left > 0) {
            const ssize_t n = ::write(fd, text, left);
            if (n <= 0)
                return;
            text += n;
            left -= static_cast<size_t>(n);
        }
    }

    void writeNumber(int fd, unsigned long long value, unsigned base)
    {
        char buf[32];
        int pos = sizeof buf;
        buf[--pos] = '\0';
        do {
            buf[--pos] = "0123456789abcdef"[value % base];
            value /= base;
        } while (value && pos > 0);
        writeText(fd, buf + pos);
    }

    const char* signalName(int sig)
    {
        switch (sig) {
        case SIGSEGV:
            return "SIGSEGV";
        case SIGBUS:
            return "SIGBUS";
        case SIGFPE:
            return "SIGFPE";
        case SIGILL:
            return "SIGILL";
        case SIGABRT:
            return "SIGABRT";
        default:
            return "signal";
        }
    }

    void crashHandler(int sig, siginfo_t* info, void*)
    {
        const int fd = ::open(g_dumpFile, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd >= 0) {
            writeText(fd, "signal ");
            writeNumber(fd, static_cast<unsigned>(sig), 10);
            writeText(fd, " (");
            writeText(fd, signalName(sig));
            writeText(fd, ")\ncode ");
            writeNumber(fd, static_cast<unsigned>(info ? info->si_code : 0), 10);
            writeText(fd, "\naddress 0x");
            writeNumber(fd, reinterpret_cast<std::uintptr_t>(info ? info->si_addr : nullptr), 16);
            writeText(fd, "\npid ");
            writeNumber(fd, static_cast<unsigned long long>(::getpid()), 10);
            writeText(fd, "\nbacktrace:\n");
            void* frames[64];
            const int count = ::backtrace(frames, 64);
            ::backtrace_symbols_fd(frames, count, fd);
            ::close(fd);
        }
        writeText(STDERR_FILENO, g_crashText);
        // Let the default action end the process (and leave a core where the system keeps them).
        ::signal(sig, SIG_DFL);
        ::raise(sig);
    }

} // namespace

void installCrashHandler(const char* dumpFileName, const char* title, const char* message)
{
    std::snprintf(g_dumpFile, sizeof g_dumpFile, "%s", dumpFileName ? dumpFileName : "crash.dmp");
    std::snprintf(g_crashText, sizeof g_crashText, "%s: %s\n", title ? title : "", message ? message : "");

    // The first backtrace() loads libgcc; do it now, not inside the handler.
    void* warmUp[1];
    ::backtrace(warmUp, 1);

    // A stack of its own so that a stack overflow still reaches the handler.
    static char altStack[64 * 1024];
    stack_t ss {};
    ss.ss_sp = altStack;
    ss.ss_size = sizeof altStack;
    ::sigaltstack(&ss, nullptr);

    struct sigaction action
    {
    };
    action.sa_sigaction = crashHandler;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int sig : g_fatalSignals)
        ::sigaction(sig, &action, nullptr);
}

bool startDetached(const std::string& path, const std::vector<std::string>& arguments)
{
    QStringList list;
    for (const std::string& argument : arguments)
        list << QString::fromStdString(argument);
    return QProcess::startDetached(QString::fromStdString(path), list);
}

// ---- windows ---------------------------------------------------------------
// The handle is QWindow::winId(). The Win32 style words are kept per window as
// dynamic properties; the bits that mean something here are mapped onto Qt
// window flags (WS_EX_TOOLWINDOW: a tool window without task-bar entry).

namespace {

    constexpr std::uint32_t kWsPopup = 0x80000000u;
    constexpr std::uint32_t kWsMinimizeBox = 0x00020000u;
    constexpr std::uint32_t kWsMaximizeBox = 0x00010000u;
    const char kStyleProperty[] = "_ln_win32_style";
    const char kExStyleProperty[] = "_ln_win32_exstyle";

    QWindow* findWindow(std::uintptr_t handle)
    {
        if (!handle || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            return nullptr;
        const auto windows = QGuiApplication::allWindows();
        for (QWindow* w : windows) {
            if (w->handle() && static_cast<std::uintptr_t>(w->winId()) == handle)
                return w;
        }
        return nullptr;
    }

    bool isToolWindow(const QWindow* w)
    {
        return (w->flags() & Qt::WindowType_Mask) == Qt::Tool;
    }

    std::uint32_t initialStyle(const QWindow* w, bool extended)
    {
        if (extended) {
            if (isToolWindow(w))
                return WS_EX_TOOLWINDOW_BIT;
            return w->transientParent() ? 0u : WS_EX_APPWINDOW_BIT;
        }
        if (w->flags() & Qt::FramelessWindowHint)
            return kWsPopup;
        return WS_CAPTION_BITS | WS_SYSMENU_BIT | WS_THICKFRAME_BIT | kWsMinimizeBox | kWsMaximizeBox;
    }

    // Right and bottom lie one past the last pixel, as in a Win32 RECT.
    Rect toRect(const QRect& q)
    {
        Rect r;
        r.left = q.left();
        r.top = q.top();
        r.right = q.left() + q.width();
        r.bottom = q.top() + q.height();
        return r;
    }

} // namespace

std::uint32_t windowStyle(std::uintptr_t window, bool extended)
{
    QWindow* w = findWindow(window);
    if (!w)
        return 0;
    const QVariant stored = w->property(extended ? kExStyleProperty : kStyleProperty);
    std::uint32_t style = stored.isValid() ? stored.toUInt() : initialStyle(w, extended);
    // The bits Qt itself controls are read live.
    if (extended) {
        style = isToolWindow(w) ? (style | WS_EX_TOOLWINDOW_BIT) : (style & ~WS_EX_TOOLWINDOW_BIT);
    } else {
        style = w->isVisible() ? (style | WS_VISIBLE_BIT) : (style & ~WS_VISIBLE_BIT);
    }
    return style;
}

void setWindowStyle(std::uintptr_t window, bool extended, std::uint32_t style)
{
    QWindow* w = findWindow(window);
    if (!w)
        return;
    w->setProperty(extended ? kExStyleProperty : kStyleProperty, QVariant::fromValue<uint>(style));
    if (!extended)
        return; // caption, system menu and visibility bits are only recorded
    const bool tool = style & WS_EX_TOOLWINDOW_BIT;
    if (tool == isToolWindow(w))
        return;
    const Qt::WindowFlags hints = w->flags() & ~Qt::WindowType_Mask;
    w->setFlags(hints | (tool ? Qt::Tool : Qt::Window));
}

Rect monitorWorkArea(std::uintptr_t window)
{
    QWindow* w = findWindow(window);
    QScreen* screen = w ? w->screen() : nullptr;
    if (!screen && qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        screen = QGuiApplication::primaryScreen();
    return screen ? toRect(screen->availableGeometry()) : Rect();
}

Rect windowRect(std::uintptr_t window)
{
    QWindow* w = findWindow(window);
    return w ? toRect(w->frameGeometry()) : Rect();
}

bool isWindowMaximized(std::uintptr_t window)
{
    QWindow* w = findWindow(window);
    return w && (w->windowStates() & Qt::WindowMaximized);
}

void setOwnedWithoutTaskbar(std::uintptr_t window, std::uintptr_t owner)
{
    QWindow* w = findWindow(window);
    QWindow* o = findWindow(owner);
    if (!w || !o)
        return;
    const bool visible = w->isVisible();
    if (visible)
        w->hide();
    // A transient dialog stays above its owner and gets no task-bar entry of its own.
    w->setTransientParent(o);
    if ((w->flags() & Qt::WindowType_Mask) == Qt::Window)
        w->setFlags((w->flags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    setWindowStyle(window, true, windowStyle(window, true) & ~WS_EX_APPWINDOW_BIT);
    if (visible)
        w->show();
}

void setWindowState(std::uintptr_t window, int state)
{
    QWindow* w = findWindow(window);
    if (!w)
        return;
    switch (state) {
    case 1:
        w->showMinimized();
        break;
    case 2:
        w->showNormal();
        break;
    case 3:
        w->showMaximized();
        break;
    default:
        break;
    }
}

// No native messages reach a window here: Qt's own events drive it.
NativeMessage decodeNativeMessage(void*)
{
    return NativeMessage();
}
std::intptr_t handleNcCalcSize(void*)
{
    return 0;
}
std::intptr_t handleNcActivate(void*)
{
    return 0;
}
std::intptr_t handleSetTextOrIcon(void*)
{
    return 0;
}

void screenToClient(std::uintptr_t window, int* x, int* y)
{
    QWindow* w = findWindow(window);
    if (!w || !x || !y)
        return;
    const QPoint p = w->mapFromGlobal(QPoint(*x, *y));
    *x = p.x();
    *y = p.y();
}

// ---- system information ----------------------------------------------------

RenameResult renameNoReplace(const std::string& from, const std::string& to)
{
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return RenameOk;
    // EINVAL/ENOSYS: the file system or kernel lacks the flag; check, then rename.
    if (errno != EINVAL && errno != ENOSYS)
        return errno == EXDEV ? RenameCrossVolume : RenameFailed;
#endif
    struct stat st;
    if (::lstat(to.c_str(), &st) == 0)
        return RenameFailed;
    if (::rename(from.c_str(), to.c_str()) == 0)
        return RenameOk;
    return errno == EXDEV ? RenameCrossVolume : RenameFailed;
}

bool replaceFile(const std::string& from, const std::string& to)
{
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool folderAllowsWriting(const std::string& path)
{
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    // access() also answers for ACLs and read-only mounts, but root passes it regardless of the bits.
    if (::access(path.c_str(), W_OK | X_OK) != 0)
        return false;
    if (::geteuid() != 0)
        return true;
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

std::int64_t freeDiskSpace(const std::string& path)
{
    QStorageInfo info(QString::fromStdString(path));
    if (!info.isValid() || !info.isReady())
        return -1;
    return info.bytesAvailable();
}

OsVersion osVersion()
{
    return OsVersion();
}

std::string osProductName()
{
    return QSysInfo::prettyProductName().toStdString();
}

std::string firstAdapterAddress(int* error)
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& iface : interfaces) {
        if (iface.flags() & QNetworkInterface::IsLoopBack)
            continue;
        const QString hw = iface.hardwareAddress();
        const QStringList parts = hw.split(QLatin1Char(':'));
        if (parts.size() != 6)
            continue;
        unsigned char bytes[6];
        bool allZero = true, valid = true;
        for (int i = 0; i < 6 && valid; ++i) {
            const uint b = parts.at(i).toUInt(&valid, 16);
            bytes[i] = static_cast<unsigned char>(b);
            allZero = allZero && b == 0;
        }
        if (!valid || allZero)
            continue;
        if (error)
            *error = 0;
        return formatHardwareAddress(bytes, 6);
    }
    if (error)
        *error = 232; // ERROR_NO_DATA: no adapter with a hardware address
    return std::string();
}

// ---- sockets ---------------------------------------------------------------

void setExclusiveListenOptions(std::uintptr_t socket)
{
    const int fd = static_cast<int>(socket);
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
#ifdef SO_REUSEPORT
    int no = 0;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEPORT, &no, sizeof no);
#endif
}

// ---- network ---------------------------------------------------------------

namespace {

// A connected TCP socket whose peer port is `port` and that still runs Nagle.
bool isNagledTcpPeer(int fd, int port)
{
    int type = 0;
    socklen_t len = sizeof type;
    if (::getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &len) != 0 || type != SOCK_STREAM)
        return false;
    sockaddr_storage peer;
    len = sizeof peer;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &len) != 0)
        return false;
    int peerPort = -1;
    if (peer.ss_family == AF_INET)
        peerPort = ntohs(reinterpret_cast<const sockaddr_in&>(peer).sin_port);
    else if (peer.ss_family == AF_INET6)
        peerPort = ntohs(reinterpret_cast<const sockaddr_in6&>(peer).sin6_port);
    if (peerPort != port)
        return false;
    int noDelay = 0;
    len = sizeof noDelay;
    return ::getsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, &len) == 0 && noDelay == 0;
}

} // namespace

int setLowDelayForPeerPort(int peerPort)
{
    if (peerPort <= 0 || peerPort > 65535)
        return 0;
    std::vector<int> fds;
    if (DIR* dir = ::opendir("/proc/self/fd")) {
        while (const dirent* e = ::readdir(dir)) {
            char* end = nullptr;
            const long fd = std::strtol(e->d_name, &end, 10);
            if (end != e->d_name && *end == '\0')
                fds.push_back(int(fd));
        }
        ::closedir(dir);
    } else {
        const long max = std::min(::sysconf(_SC_OPEN_MAX), 4096L);
        for (int fd = 0; fd < max; ++fd)
            fds.push_back(fd);
    }
    int changed = 0;
    const int one = 1;
    for (int fd : fds)
        if (isNagledTcpPeer(fd, peerPort) && ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one) == 0)
            ++changed;
    return changed;
}

} // namespace LNPlatform

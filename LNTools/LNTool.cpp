/*
 * Implements static platform helpers: path pieces from the module path, Windows names from version
 * numbers, a mutex-guarded adapter address, native window-style edits, bounded random integers,
 * pattern matches and a JSON dump of an object's own properties. Most of the system work is passed
 * to LNPlatform. The random functions map a uniform draw onto the range by multiplying and
 * shifting rather than taking a modulo.
 */
#include "LNTools/LNTool.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator64>
#include <QWindow>

namespace {

// Guards s_adapterAddress, so that a set and a read from different threads do not interleave.
QMutex s_adapterMutex;
QString s_adapterAddress;

// High 64 bits of a * b, portable (no 128-bit integers on every compiler).
quint64 mulHigh64(quint64 a, quint64 b)
{
    const quint64 aLo = a & 0xFFFFFFFFu, aHi = a >> 32;
    const quint64 bLo = b & 0xFFFFFFFFu, bHi = b >> 32;
    const quint64 loLo = aLo * bLo;
    const quint64 hiLo = aHi * bLo;
    const quint64 loHi = aLo * bHi;
    const quint64 hiHi = aHi * bHi;
    // middle gathers the carries out of the low 32 bits. As a sum of three values below 2^32 it
    // stays below 2^34, so it cannot overflow.
    const quint64 middle = (loLo >> 32) + (hiLo & 0xFFFFFFFFu) + (loHi & 0xFFFFFFFFu);
    return hiHi + (hiLo >> 32) + (loHi >> 32) + (middle >> 32);
}

} // namespace

QString LNTool::appFilePath()
{
    return QString::fromStdString(LNPlatform::modulePath());
}

QString LNTool::appFileName()
{
    const QString path = appFilePath();
    // With no separator, lastIndexOf gives -1, so mid(0) returns the whole path.
    return path.mid(path.lastIndexOf(QLatin1Char(LNPlatform::pathSeparator())) + 1);
}

QString LNTool::appDirPath()
{
    const QString path = appFilePath();
    const int cut = path.lastIndexOf(QLatin1Char(LNPlatform::pathSeparator()));
    // With no separator there is no folder part, so the result is empty rather than the whole
    // path.
    return cut < 0 ? QString() : path.left(cut);
}

QString LNTool::pathBesideExecutable(const QString& name)
{
    return QStringLiteral("%1/%2")
        .arg(QCoreApplication::applicationDirPath(), name)
        .replace(QLatin1String("//"), QLatin1String("/"));
}

QString LNTool::osNameFromVersion(const LNPlatform::OsVersion& v)
{
    // The version numbers of ntdll are not shimmed by the compatibility layer.
    if (v.ntOk) {
        if (v.ntMajor == 10 && v.ntMinor == 0)
            return QStringLiteral("Microsoft Windows 10");
        if (v.ntMajor == 6 && v.ntMinor == 3)
            return QStringLiteral("Microsoft Windows 8.1");
    }
    if (!v.ok)
        return QString();
    // The key is major * 100 + minor. For example, 6.1 gives 601, 4.10 gives 410 and 4.90 gives
    // 490.
    switch (v.major * 100 + v.minor) {
    case 600:
        return v.workstation ? QStringLiteral("Microsoft Windows Vista")
                             : QStringLiteral("Microsoft Windows Server 2008");
    case 601:
        return v.workstation ? QStringLiteral("Microsoft Windows 7")
                             : QStringLiteral("Microsoft Windows Server 2008 R2");
    case 602:
        return v.workstation ? QStringLiteral("Microsoft Windows 8") : QStringLiteral("Microsoft Windows Server 2012");
    case 500:
        return QStringLiteral("Microsoft Windows 2000");
    case 501:
        return QStringLiteral("Microsoft Windows XP");
    case 502:
        if (v.workstation && v.x64)
            return QStringLiteral("Microsoft Windows XP Professional x64 Edition");
        return v.serverR2 ? QStringLiteral("Microsoft Windows Server 2003 R2")
                          : QStringLiteral("Microsoft Windows Server 2003");
    case 400:
        return v.platformNT ? QStringLiteral("Microsoft Windows NT 4.0") : QStringLiteral("Microsoft Windows 95");
    case 410:
        return QStringLiteral("Microsoft Windows 98");
    case 490:
        return QStringLiteral("Microsoft Windows Me");
    default:
        return QString();
    }
}

QString LNTool::getOSName()
{
    const LNPlatform::OsVersion version = LNPlatform::osVersion();
    // When neither version query succeeded, the system is taken as not Windows.
    if (!version.ntOk && !version.ok)
        return QString::fromStdString(LNPlatform::osProductName()); // not Windows
    return osNameFromVersion(version);
}

QString LNTool::getAdapterAddress()
{
    QMutexLocker lock(&s_adapterMutex);
    return s_adapterAddress;
}

void LNTool::setAdapterAddress(const QString& address)
{
    QMutexLocker lock(&s_adapterMutex);
    s_adapterAddress = address;
}

QString LNTool::currentAdapterAddress()
{
    int error = 0;
    const std::string address = LNPlatform::firstAdapterAddress(&error);
    if (address.empty())
        qDebug().noquote() << QStringLiteral("GetAdaptersInfo failed with error: %1").arg(error);
    return QString::fromStdString(address);
}

bool LNTool::modifyStyleWord(QWindow* w, bool extended, uint remove, uint add)
{
    if (!w)
        return false;
    const auto handle = static_cast<std::uintptr_t>(w->winId());
    const std::uint32_t old = LNPlatform::windowStyle(handle, extended);
    // Example: old 0x0F with remove 0x03 and add 0x10 gives 0x0C | 0x10 = 0x1C. An unchanged style
    // skips the native write and returns false.
    const std::uint32_t style = (old & ~remove) | add;
    if (style == old)
        return false;
    LNPlatform::setWindowStyle(handle, extended, style);
    return true;
}

bool LNTool::modifyStyle(QWindow* w, uint remove, uint add)
{
    return modifyStyleWord(w, false, remove, add);
}

bool LNTool::modifyStyleEx(QWindow* w, uint remove, uint add)
{
    return modifyStyleWord(w, true, remove, add);
}

int LNTool::randomInt(int min, int max)
{
    if (max <= min)
        return min;
    QRandomGenerator* generator = QRandomGenerator64::global();
    // The draw is below 2^32 and the range below 2^32, so draw * range fits in 64 bits. The shift
    // gives a value in [0, range). Example: min 10, max 20 and a draw of 2^31 give 10 + (2^31 * 10
    // >> 32) = 15.
    const quint64 draw = generator->generate(); // 32 bits
    // The range is computed in qint64, so min = INT_MIN and max = INT_MAX give 2^32 - 1 instead of
    // overflowing int.
    const quint64 range = quint64(qint64(max) - qint64(min));
    return int(qint64(min) + qint64((draw * range) >> 32));
}

qint64 LNTool::randomInt(qint64 min, qint64 max)
{
    if (max <= min)
        return min;
    const quint64 draw = QRandomGenerator64::global()->generate64();
    // The unsigned subtraction gives the true width even when it exceeds the largest qint64. The
    // high half of draw * range lies in [0, range), so min plus it wraps back into [min, max).
    const quint64 range = quint64(max) - quint64(min);
    return qint64(quint64(min) + mulHigh64(draw, range));
}

bool LNTool::regexMatch(const QString& text, const QString& pattern, QRegularExpression::PatternOptions options)
{
    const QRegularExpression expression(pattern, options);
    return expression.isValid() && expression.match(text).hasMatch();
}

QString LNTool::objectToJson(const QObject* o)
{
    QJsonObject json;
    if (o) {
        const QMetaObject* meta = o->metaObject();
        // Starting at propertyOffset skips the properties of base classes, including QObject's
        // objectName.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            json.insert(QString::fromLatin1(property.name()), QJsonValue::fromVariant(property.read(o)));
        }
    }
    return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact));
}

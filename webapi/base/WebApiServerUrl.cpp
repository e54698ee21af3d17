/*
 * Picks and checks the API server address. choose tries the command line, then the program INI,
 * then the system INI, then the compiled-in default, and stops at the first that gives a value. It
 * then runs that value through normalised, which puts a reason in Choice::error instead of
 * failing, and errorText turns such a Choice into the user message.
 */
#include "webapi/base/WebApiServerUrl.h"

#include <QFileInfo>
#include <QSettings>
#include <QUrl>

namespace {
// "api_url" of an INI; empty when the file or the key is missing.
QString iniValue(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return QString();
    QSettings ini(path, QSettings::IniFormat);
    ini.setIniCodec("UTF-8");
    const QVariant value = ini.value(QLatin1String(WebApiServerUrl::IniKey));
    // An unquoted value with a comma reads as a list.
    return value.type() == QVariant::StringList ? value.toStringList().join(QLatin1Char(',')).trimmed()
                                                : value.toString().trimmed();
}
} // namespace

QString WebApiServerUrl::normalised(const QString& text, QString* error)
{
    // fail writes the reason only when an error pointer was given, and always returns an empty
    // string, so every rejected case below yields an empty URL.
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return QString();
    };
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return fail(QStringLiteral("地址为空"));
    // StrictMode reports stray characters as invalid instead of quietly repairing them.
    QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid())
        return fail(QStringLiteral("不是有效的网址"));
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return fail(QStringLiteral("只支持 http:// 或 https:// 开头的地址"));
    if (url.host().isEmpty())
        return fail(QStringLiteral("缺少服务器名"));
    if (!url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment())
        return fail(QStringLiteral("不能带用户名、密码、“?”参数或“#”片段"));
    url.setScheme(scheme);
    if (!url.path().endsWith(QLatin1Char('/')))
        url.setPath(url.path() + QLatin1Char('/'));
    if (error)
        error->clear();
    return url.toString(QUrl::FullyEncoded);
}

WebApiServerUrl::Choice WebApiServerUrl::choose(
    const QStringList& arguments, const QString& programIni, const QString& systemIni)
{
    Choice choice;
    const QString argument = QLatin1String(Argument);
    const QString withValue = argument + QLatin1Char('=');
    bool fromCommandLine = false;
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments.at(i) == argument) {
            fromCommandLine = true;
            // "--api-url" as the last argument gives an empty value, which normalised then
            // rejects; once the flag is seen, the INIs are never consulted.
            choice.value = i + 1 < arguments.size() ? arguments.at(i + 1) : QString();
            break;
        }
        if (arguments.at(i).startsWith(withValue)) {
            fromCommandLine = true;
            choice.value = arguments.at(i).mid(withValue.size());
            break;
        }
    }
    choice.fromCommandLine = fromCommandLine;
    if (fromCommandLine) {
        choice.source = QStringLiteral("命令行 %1").arg(argument);
    } else if (!(choice.value = iniValue(programIni)).isEmpty()) {
        choice.source = QStringLiteral("%1 的 %2").arg(programIni, QLatin1String(IniKey));
    } else if (!(choice.value = iniValue(systemIni)).isEmpty()) {
        choice.source = QStringLiteral("%1 的 %2").arg(systemIni, QLatin1String(IniKey));
    } else {
        choice.source = QStringLiteral("默认设置");
        choice.value = QStringLiteral(XW_API_BASE_URL);
    }
    choice.url = normalised(choice.value, &choice.error);
    return choice;
}

QString WebApiServerUrl::errorText(const Choice& choice)
{
    return QStringLiteral("服务器地址“%1”无效（来自%2）：%3。\n请改正后再启动青砚堂校外版。")
        .arg(choice.value, choice.source, choice.error);
}

#pragma once
// Which API server the program talks to, chosen at start without rebuilding: the
// command line "--api-url URL", then "api_url" in the INI beside the program, then
// "api_url" in the system configuration folder's INI, then the base URL compiled in.
#include <QString>
#include <QStringList>

class WebApiServerUrl
{
public:
    static constexpr const char* Argument = "--api-url";
    static constexpr const char* IniKey = "api_url";

    struct Choice
    {
        QString url; // normalised; empty when the chosen value is bad
        QString source; // where it came from, for the log and the message
        QString value; // the text as given
        QString error; // why the value cannot be used; empty when it can
        bool fromCommandLine = false;
    };

    // An http or https URL with a host and nothing else after the path: the URL with
    // a "/" added to its path when missing. Empty, and *error says why, otherwise.
    static QString normalised(const QString& text, QString* error);

    // The first source that names a server, checked. `arguments` without the program
    // name; an INI that is missing or has no (or an empty) "api_url" is passed over.
    static Choice choose(const QStringList& arguments, const QString& programIni, const QString& systemIni);

    // The message a user sees when the chosen value cannot be used.
    static QString errorText(const Choice& choice);
};

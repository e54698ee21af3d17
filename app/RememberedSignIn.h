#pragma once
// The last online sign-in on this machine, kept in the settings so that the
// client can start as that user when the server cannot be reached. Held only
// for kMaxAgeDays after the sign-in; the token in it is what the client sends
// once the server answers again (a refused token then asks for a new sign-in).
#include <QDateTime>

class MainDBContext;
class UserInfo;

class RememberedSignIn
{
public:
    static constexpr int kMaxAgeDays = 30;
    static const char* const kConfigKey; // "OfflineSignIn"

    // Keeps the signed-in user's record, stamped now.
    static bool remember(MainDBContext* config, const UserInfo& user, const QDateTime& at = QDateTime::currentDateTime());
    // True when a sign-in younger than kMaxAgeDays is kept.
    static bool available(MainDBContext* config, const QDateTime& now = QDateTime::currentDateTime());
    // Fills user from the kept sign-in; false (user untouched) when none is available.
    static bool restore(MainDBContext* config, UserInfo* user, const QDateTime& now = QDateTime::currentDateTime());
    // Forgets it (signing out).
    static void forget(MainDBContext* config);
};

#pragma once
// The continuation of one HTTP request: called once, on the GUI thread, with
// the request's owner and the finished reply. The reply is only valid during
// the call; do not keep, delete or read it afterwards.
#include <functional>

class QObject;
class QNetworkReply;

using LNHttpCallback = std::function<void(QObject* owner, QNetworkReply* reply)>;

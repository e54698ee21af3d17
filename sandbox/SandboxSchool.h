#pragma once

#include "sandbox/SandboxReply.h"

#include <mutex>

class SandboxStore;

// Client-level calls: the version check, the list of video hosts, feedback and
// log reports, the school version and the pencil flag.
class SandboxSchool
{
public:
    SandboxSchool(SandboxStore& store, int mediaPort, QString updateMode);

    void createSchema();
    bool setUpdateMode(const QString& mode); // none | optional | forced
    static QString packagePath(); // path of the update package on the video host

    SandboxReply checkVersion(const SandboxCall& call);
    SandboxReply schoolVersion(const SandboxCall& call);
    SandboxReply networkList(const SandboxCall& call);
    SandboxReply checkQianbi(const SandboxCall& call);
    SandboxReply feed(const SandboxCall& call);
    SandboxReply reportLog(const SandboxCall& call);

private:
    QJsonObject versionRecord() const;

    SandboxStore& m_store;
    int m_mediaPort;
    mutable std::mutex m_mutex;
    QString m_updateMode;
};

#pragma once

#include "sandbox/SandboxReply.h"

class SandboxAccounts;
class SandboxStore;

// A teacher's classes, their members and the homework with the students'
// submissions. Students have no client here: when homework is assigned, the
// sandbox lets most members of the class hand in photographed pages at once.
class SandboxClasses
{
public:
    SandboxClasses(SandboxStore& store, SandboxAccounts& accounts, QString mediaBase);

    void createSchema();
    void seed(); // demo classes with members and homework, only into an empty store

    SandboxReply createClass(const SandboxCall& call);
    SandboxReply classCount(const SandboxCall& call);
    SandboxReply classList(const SandboxCall& call);
    SandboxReply memberCount(const SandboxCall& call);
    SandboxReply memberList(const SandboxCall& call);
    SandboxReply gradeList(const SandboxCall& call);
    SandboxReply internalClassList(const SandboxCall& call);
    SandboxReply deleteClass(const SandboxCall& call);

    SandboxReply assignHomework(const SandboxCall& call);
    SandboxReply deleteHomework(const SandboxCall& call);
    SandboxReply homeworkList(const SandboxCall& call);
    SandboxReply homeworkCheck(const SandboxCall& call);
    SandboxReply remarkHomework(const SandboxCall& call);
    SandboxReply studentHomeworkDetail(const SandboxCall& call);

    QString fileDomain() const;

private:
    qint64 insertClass(qint64 teacher, const QString& name, const QString& nickname);
    qint64 insertHomework(qint64 bid, qint64 teacher, const QString& remark, int type, const QString& title,
        const QString& materialId, const QString& lessonCode, qint64 start, qint64 end);
    void handIn(qint64 workId, qint64 uid, qint64 when, int files);
    bool ownsClass(qint64 teacher, qint64 bid) const;
    bool ownsHomework(qint64 teacher, qint64 workId) const;
    QString newClassCode() const;

    SandboxStore& m_store;
    SandboxAccounts& m_accounts;
    QString m_mediaBase;
};

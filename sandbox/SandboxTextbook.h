#pragma once

#include "sandbox/SandboxContent.h"

#include <QHash>
#include <QJsonObject>
#include <QPair>
#include <QString>
#include <QVector>
#include <mutex>

// Sandbox content area: textbook lessons: the materials, lesson audio, character search and appreciation, structure
// analysis and the hard-pen textbook volumes. Its endpoints go into the content it is built with; it reads the seed
// data there.
class SandboxTextbook
{
public:
    explicit SandboxTextbook(SandboxContent& content);

private:
    SandboxReply materialList(const SandboxCall&);
    SandboxReply lessonAudio(const SandboxCall&);
    SandboxReply characterEnjoy(const SandboxCall&);
    SandboxReply characterSearch(const SandboxCall&);
    SandboxReply characterSearchHistory(const SandboxCall&);
    SandboxReply jiegouList(const SandboxCall&);
    SandboxReply shengziList(const SandboxCall&);
    SandboxReply highCate(const SandboxCall&);
    SandboxReply middleCateInfo(const SandboxCall&);
    SandboxReply highCateInfo(const SandboxCall&);
    SandboxReply fanziList(const SandboxCall&);
    SandboxReply softExit(const SandboxCall&);
    QJsonObject fanziItem2(const QString& ch, const SandboxContent::Lesson& l);

    SandboxContent& m_content;
    std::mutex m_mutex; // guards m_history
    QHash<qint64, QVector<QPair<QString, QString>>> m_history; // uid -> (material, character)
};

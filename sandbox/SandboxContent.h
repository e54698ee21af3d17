#pragma once

#include "sandbox/SandboxReply.h"

#include <QHash>
#include <QJsonObject>
#include <QStringList>
#include <QVector>
#include <functional>
#include <mutex>

// The teaching content: textbook catalogues, courses, classics, character
// families, strokes, radicals, posture training and copybooks. Built from the
// seed files in the resources (:/sandbox/*.json); repetitive parts (lesson
// records, character groups, family lists) are generated here. Media URLs
// point at the sandbox's video host.
class SandboxContent
{
public:
    struct Endpoint
    {
        QString prefix;
        QString path;
        bool needsToken;
    };

    explicit SandboxContent(QString mediaBase);

    bool load(QString* error);
    QVector<Endpoint> endpoints() const;
    SandboxReply answer(const QString& path, const SandboxCall& call);

private:
    struct Lesson
    {
        QString number;
        QString id;
        QString kwbt;
        QString chars;
        int catalogue = 1;
    };

    // URLs on the video host.
    QString common(const QString& relative) const; // http://host/ruda_data/common/...
    QString sz(const QString& kind, const QString& id) const; // /sz/fenbi/f_{id}.mp4 and friends
    QString charId(const QString& ch);
    QString structureOf(const QString& ch) const;
    const Lesson* lesson(const QString& number) const;
    QJsonObject fanziItem2(const QString& ch, const Lesson& l);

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
    SandboxReply chujiCategory(const SandboxCall&);
    SandboxReply chujiCategoryInfo(const SandboxCall&);
    SandboxReply primaryCategory(const SandboxCall&);
    SandboxReply primaryCategoryInfo(const SandboxCall&);
    SandboxReply xingkaiCategory(const SandboxCall&);
    SandboxReply xingkaiCategoryInfo(const SandboxCall&);
    SandboxReply qimengList(const SandboxCall&);
    SandboxReply guoxueList(const SandboxCall&);
    SandboxReply guoxueCatalogList(const SandboxCall&);
    SandboxReply guoxueOffschoolCatalogList(const SandboxCall&);
    SandboxReply guoxueSentenceList(const SandboxCall&);
    SandboxReply tvClass(const SandboxCall&);
    SandboxReply tvClassInfo(const SandboxCall&);
    SandboxReply zuopinList(const SandboxCall&);
    SandboxReply jbbh(const SandboxCall&);
    SandboxReply fhbh(const SandboxCall&);
    SandboxReply pianpangList(const SandboxCall&);
    SandboxReply zishiList(const SandboxCall&);
    SandboxReply zishiCatalogList(const SandboxCall&);
    SandboxReply zishiSectionList(const SandboxCall&);

    QJsonObject strokeSubCate(
        int id, const QString& cate, const QString& cateName, const QString& code, const QString& name, int sort);

    QString m_mediaBase;
    QJsonObject m_textbook;
    QJsonObject m_courses;
    QVector<Lesson> m_lessons;
    QHash<QString, int> m_lessonIndex; // number -> index in m_lessons
    QHash<QString, QString> m_structure; // character -> structure type
    QStringList m_structureTypes;
    QHash<QString, int> m_charIds;
    QHash<QString, std::function<SandboxReply(SandboxContent*, const SandboxCall&)>> m_handlers;
    QVector<Endpoint> m_endpoints;
    std::mutex m_mutex; // guards m_charIds and m_history
    QHash<qint64, QVector<QPair<QString, QString>>> m_history; // uid -> (material, character)
};

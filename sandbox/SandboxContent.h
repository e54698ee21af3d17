#pragma once

#include "sandbox/SandboxReply.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QVector>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>

// The teaching content: textbook catalogues, courses, classics, character
// families, strokes, radicals, posture training and copybooks. Built from the
// seed files in the resources (:/sandbox/*.json); repetitive parts (lesson
// records, character groups, family lists) are generated. Media URLs point at
// the sandbox's video host. Each content area answers its endpoints in a class
// of its own (SandboxTextbook, SandboxCourses, SandboxClassics, SandboxCopybooks,
// SandboxStrokes); this one holds the seed data they share.
class SandboxClassics;
class SandboxCopybooks;
class SandboxCourses;
class SandboxStrokes;
class SandboxTextbook;

class SandboxContent
{
public:
    struct Endpoint
    {
        QString prefix;
        QString path;
        bool needsToken;
    };
    struct Lesson
    {
        QString number;
        QString id;
        QString kwbt;
        QString chars;
        int catalogue = 1;
    };
    // One endpoint of a content area: `handler` answers prefix + path.
    template <class Area> struct Route
    {
        const char* prefix;
        const char* path;
        bool needsToken;
        SandboxReply (Area::*handler)(const SandboxCall&);
    };

    explicit SandboxContent(QString mediaBase);
    ~SandboxContent();

    bool load(QString* error);
    QVector<Endpoint> endpoints() const;
    SandboxReply answer(const QString& path, const SandboxCall& call);

    // For the content areas (SandboxTextbook, SandboxCourses, ...): their endpoints,
    // the seed data and the helpers they share.
    template <class Area> void addRoutes(Area* area, std::initializer_list<Route<Area>> routes)
    {
        for (const Route<Area>& r : routes) {
            addEndpoint(r.prefix, r.path, r.needsToken,
                [area, handler = r.handler](const SandboxCall& call) { return (area->*handler)(call); });
        }
    }
    const QJsonObject& textbook() const { return m_textbook; }
    const QJsonObject& courses() const { return m_courses; }
    const QVector<Lesson>& lessons() const { return m_lessons; }
    const QStringList& structureTypes() const { return m_structureTypes; }
    // URLs on the video host.
    QString common(const QString& relative) const; // http://host/ruda_data/common/...
    QString sz(const QString& kind, const QString& id) const; // /sz/fenbi/f_{id}.mp4 and friends
    QString charId(const QString& ch);
    QString structureOf(const QString& ch) const;
    const Lesson* lesson(const QString& number) const;

    // Every CJK character of the text once, in order (punctuation dropped).
    static QStringList characters(const QString& text);
    static QJsonArray texts(const QStringList& list);
    // Two digits, zero-padded.
    static QString two(int n);
    static SandboxReply notFound();
    // A "data" object that holds only its "list".
    static SandboxReply listReply(const QJsonValue& list);

private:
    void addEndpoint(
        const char* prefix, const char* path, bool needsToken, std::function<SandboxReply(const SandboxCall&)> handler);

    QString m_mediaBase;
    QJsonObject m_textbook;
    QJsonObject m_courses;
    QVector<Lesson> m_lessons;
    QHash<QString, int> m_lessonIndex; // number -> index in m_lessons
    QHash<QString, QString> m_structure; // character -> structure type
    QStringList m_structureTypes;
    std::mutex m_mutex; // guards m_charIds
    QHash<QString, int> m_charIds;
    QHash<QString, std::function<SandboxReply(const SandboxCall&)>> m_handlers;
    QVector<Endpoint> m_endpoints;
    std::unique_ptr<SandboxTextbook> m_pTextbook;
    std::unique_ptr<SandboxCourses> m_pCourses;
    std::unique_ptr<SandboxClassics> m_pClassics;
    std::unique_ptr<SandboxCopybooks> m_pCopybooks;
    std::unique_ptr<SandboxStrokes> m_pStrokes;
};

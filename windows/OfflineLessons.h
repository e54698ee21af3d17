#pragma once
// What a catalogue tells ahead of a click on a lesson: whether the lesson page
// is kept for use without the network (its reply is in the content store) and
// whether every video it names is completely in the video cache ("已缓存").
// QML reads it as the singleton LNOfflineLessons; `revision` moves whenever
// the answers may have changed (offline state, a finished download).
#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

class WebApiMaterials;

class OfflineLessons : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)

public:
    static OfflineLessons* instance();

    int revision() const { return m_nRevision; }

    // A textbook lesson of catalogue `cs` (1, 2 or 3) by its number:
    // {"saved": kept for offline use, "cached": all its videos cached,
    //  "reason": why it cannot open now (empty when it can)}.
    Q_INVOKABLE QVariantMap textbookLesson(int cs, const QString& number);
    // Tells the screens to ask again (a download finished, a screen came back).
    Q_INVOKABLE void refresh();

    // The video URLs ("http://....mp4") a lesson reply names, each once.
    static QStringList videoUrlsIn(const QByteArray& reply);
    // True when the reply names at least one video and every one is completely cached.
    static bool allVideosCached(const QByteArray& reply);

signals:
    void revisionChanged();

private:
    explicit OfflineLessons(QObject* parent = nullptr);

    WebApiMaterials* m_pMaterials = nullptr;
    int m_nRevision = 0;
};

/*
 * Exposes one character group as read-only properties, filled once when the reply is parsed at
 * construction. The fzjj items are raw pointers owned by this result: they are deleted on
 * destruction or on a re-parse, so anyone holding that list must not use it after either happens.
 */
#pragma once

#include "LNTools/LNJsonResult.h"
#include "webapi/materials/WebApiKWFZItem2.h"

#include <QList>
#include <QString>
#include <QStringList>

class QNetworkReply;

// One character group of a lesson of the second textbook catalogue in
// detail. The main window keeps the result itself and QML reads its
// properties; the result owns its `fzjj` items.
class WebApiKWFZ2Result : public LNJsonResult
{
    Q_OBJECT
    Q_PROPERTY(QString jxsfz READ jxsfz CONSTANT)
    Q_PROPERTY(QString ppyb READ ppyb CONSTANT)
    Q_PROPERTY(QStringList ppyb_aside READ ppyb_aside CONSTANT)
    Q_PROPERTY(QString ppjj READ ppjj CONSTANT)
    Q_PROPERTY(QStringList ppjj_aside READ ppjj_aside CONSTANT)
    Q_PROPERTY(QString pplx READ pplx CONSTANT)
    Q_PROPERTY(QString pplx_video READ pplx_video CONSTANT)
    Q_PROPERTY(QStringList pplx_aside READ pplx_aside CONSTANT)
    Q_PROPERTY(QList<WebApiKWFZItem2*> fzjj READ fzjj CONSTANT)
    Q_PROPERTY(QStringList fzlx READ fzlx CONSTANT)

public:
    // All properties are CONSTANT, so QML does not re-read them if the result is parsed again.
    explicit WebApiKWFZ2Result(QNetworkReply* reply, QObject* parent = nullptr);
    // Deletes the fzjj items, since nothing else owns them.
    ~WebApiKWFZ2Result() override;

    QString jxsfz() const { return m_strJxsfz; }
    QString ppyb() const { return m_strPpyb; }
    QStringList ppyb_aside() const { return m_lstPpybAside; }
    QString ppjj() const { return m_strPpjj; }
    QStringList ppjj_aside() const { return m_lstPpjjAside; }
    QString pplx() const { return m_strPplx; }
    QString pplx_video() const { return m_strPplxVideo; }
    QStringList pplx_aside() const { return m_lstPplxAside; }
    // Returns a copy of the pointer list; the pointed-to items stay owned by this result.
    QList<WebApiKWFZItem2*> fzjj() const { return m_lstFzjj; }
    QStringList fzlx() const { return m_lstFzlx; }

protected:
    void deserializeContinue() override;

private:
    QString m_strJxsfz;
    QString m_strPpyb;
    QStringList m_lstPpybAside;
    QString m_strPpjj;
    QStringList m_lstPpjjAside;
    QString m_strPplx;
    QString m_strPplxVideo;
    QStringList m_lstPplxAside;
    QList<WebApiKWFZItem2*> m_lstFzjj;
    QStringList m_lstFzlx;
};

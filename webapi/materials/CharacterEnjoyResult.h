#pragma once

#include "LNTools/LNJsonResult.h"

#include <QMap>
#include <QString>
#include <QStringList>

class QNetworkReply;

// Appreciation of one character: its image file and, per script style, the
// calligraphers whose writing of it is shown.
class CharacterEnjoyResult : public LNJsonResult
{
public:
    explicit CharacterEnjoyResult(QNetworkReply* reply, QObject* parent = nullptr);

    QString file() const { return m_strFile; }
    QString word() const { return m_strWord; }
    // Style number 1..5 (in the order of styleNames()) to the names of the authors.
    const QMap<int, QStringList>& authors() const { return m_mapAuthors; }
    QStringList authors(int style) const { return m_mapAuthors.value(style); }
    // "楷书", "行书", "草书", "隶书", "篆书": the styles 1 to 5.
    const QStringList& styleNames() const { return m_lstStyleNames; }

protected:
    void deserializeContinue() override;

private:
    QString m_strFile;
    QString m_strWord;
    QMap<int, QStringList> m_mapAuthors;
    QStringList m_lstStyleNames;
};

/*
 * Declares a one-flag result: is_show() returns the integer parsed from the reply's data object.
 */
#pragma once

#include "LNTools/LNJsonResult.h"

#include <QList>
#include <QString>
#include <QStringList>

class QNetworkReply;

// Whether the pencil material is shown.
class ClassGangQianBiResult : public LNJsonResult
{
public:
    explicit ClassGangQianBiResult(QNetworkReply* reply, QObject* parent = nullptr);

    int is_show() const { return m_nIsShow; }

protected:
    void deserializeContinue() override;

private:
    // Stays zero until a parse succeeds.
    int m_nIsShow = 0;
};

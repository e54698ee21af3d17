/*
 * Declares a length validator whose bounds, error text and empty-text rule are plain stored
 * properties that validate reads on each call.
 */
#pragma once
#include <QValidator>
#include <climits>

// Validates a text by its length in UTF-16 units.
class LNStringLengthValidator : public QValidator
{
    Q_OBJECT
    Q_PROPERTY(int min READ min WRITE setMin)
    Q_PROPERTY(int max READ max WRITE setMax)
    Q_PROPERTY(QString error READ error WRITE setError)
    Q_PROPERTY(bool allowEmptyString READ allowEmptyString WRITE setAllowEmptyString)

public:
    explicit LNStringLengthValidator(QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;

    int min() const { return m_min; }
    // Text shorter than min is Intermediate, so typing can go on. Text longer than max is Invalid.
    void setMin(int v) { m_min = v; }
    int max() const { return m_max; }
    void setMax(int v) { m_max = v; }
    // Only stored, for the QML that shows it.
    QString error() const { return m_error; }
    void setError(const QString& v) { m_error = v; }
    bool allowEmptyString() const { return m_allowEmptyString; }
    void setAllowEmptyString(bool v) { m_allowEmptyString = v; }

private:
    int m_min = 0;
    // The defaults accept any length from 0 up to INT_MAX.
    int m_max = INT_MAX;
    // The default message for the QML to show; validate never reads it.
    QString m_error = QStringLiteral("输入内容长度超出范围！");
    // False by default, so an empty text is Intermediate even when min is 0.
    bool m_allowEmptyString = false;
};

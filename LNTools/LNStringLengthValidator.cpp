/*
 * Classifies a text by its length against the min and max bounds and the empty-text rule.
 */
#include "LNTools/LNStringLengthValidator.h"

LNStringLengthValidator::LNStringLengthValidator(QObject* parent)
    : QValidator(parent)
{ }

QValidator::State LNStringLengthValidator::validate(QString& input, int& pos) const
{
    Q_UNUSED(pos)
    const int n = input.length();
    if (n < m_min)
        return Intermediate;
    if (n > m_max)
        return Invalid;
    // With min 0, an empty text reaches here and stays Intermediate unless empty strings are
    // allowed.
    if (n > 0 || m_allowEmptyString)
        return Acceptable;
    return Intermediate;
}

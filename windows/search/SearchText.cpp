/*
 * Holds the process-wide text converters and a per-character pinyin cache behind one mutex. The
 * instance is created on the first instance() call. Its constructor opens ICU's Han-Latin
 * transliterator and OpenCC's t2s configuration once; if either fails, it only logs a warning and
 * leaves that conversion off. syllable() and tonelessSyllable() go through lookUp(), which fills
 * m_syllables once per character, while toneless() and hasToneMarks() keep no state.
 */
#include "windows/search/SearchText.h"

#include <QMutexLocker>
#include <QVector>

#include <opencc/opencc.h>
#include <unicode/translit.h>
#include <unicode/unistr.h>

Q_LOGGING_CATEGORY(lcSearch, "qyt.search")

struct SearchText::Converters
{
    std::unique_ptr<icu::Transliterator> hanLatin;
    // This is the value the constructor tests after opening, standing for no converter, so the
    // destructor closes only a handle that was actually opened.
    opencc_t t2s = reinterpret_cast<opencc_t>(-1);

    ~Converters()
    {
        if (t2s != reinterpret_cast<opencc_t>(-1))
            opencc_close(t2s);
    }
};

SearchText& SearchText::instance()
{
    // A function-local static is constructed once, on first call, even when several threads call
    // at the same time.
    static SearchText text;
    return text;
}

SearchText::SearchText()
    : m_pConverters(new Converters)
{
    UErrorCode status = U_ZERO_ERROR;
    m_pConverters->hanLatin.reset(icu::Transliterator::createInstance("Han-Latin", UTRANS_FORWARD, status));
    if (U_FAILURE(status)) {
        m_pConverters->hanLatin.reset();
        qCWarning(lcSearch) << "no Han-Latin transliteration:" << u_errorName(status);
    }
    m_pConverters->t2s = opencc_open("t2s.json");
    if (m_pConverters->t2s == reinterpret_cast<opencc_t>(-1))
        qCWarning(lcSearch) << "no traditional-to-simplified conversion:" << opencc_error();
}

SearchText::~SearchText() = default;

bool SearchText::isHan(uint c)
{
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x20000 && c <= 0x3134F)
        || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x2E80 && c <= 0x2FDF);
}

QString SearchText::syllable(uint ucs4)
{
    if (!isHan(ucs4))
        return QString();
    // The hash and the transliterator are shared, so look-ups lock; the returned string is copied
    // out of the cache before the lock is released.
    QMutexLocker locker(&m_mutex);
    return lookUp(ucs4).toned;
}

QString SearchText::tonelessSyllable(uint ucs4)
{
    if (!isHan(ucs4))
        return QString();
    QMutexLocker locker(&m_mutex);
    return lookUp(ucs4).toneless;
}

// Caches every character looked up, including those without a reading. Those are stored as empty,
// so the transliterator is not asked about them again.
const SearchText::Syllable& SearchText::lookUp(uint ucs4)
{
    auto found = m_syllables.constFind(ucs4);
    if (found != m_syllables.constEnd())
        return *found;
    QString latin;
    if (m_pConverters->hanLatin) {
        icu::UnicodeString text(static_cast<UChar32>(ucs4));
        m_pConverters->hanLatin->transliterate(text);
        latin = QString::fromUtf16(reinterpret_cast<const ushort*>(text.getBuffer()), text.length()).trimmed();
        // No reading: the transliteration leaves the character as it was.
        for (const QChar ch : latin) {
            // A high surrogate means a supplementary character came back untranslated, just as a
            // BMP Han character does.
            if (ch.isHighSurrogate() || isHan(ch.unicode())) {
                latin.clear();
                break;
            }
        }
    }
    // NFC lets toned syllables compare with queries, which find() normalizes the same way.
    latin = latin.normalized(QString::NormalizationForm_C);
    return *m_syllables.insert(ucs4, Syllable { latin, toneless(latin) });
}

QStringList SearchText::syllables(const QString& text)
{
    QStringList out;
    const QVector<uint> codes = text.toUcs4();
    for (uint c : codes) {
        const QString s = syllable(c);
        if (!s.isEmpty())
            out.append(s);
    }
    return out;
}

QString SearchText::simplified(const QString& text)
{
    // Any code unit at or above 0x2E80, surrogates included, sends the text to OpenCC; plain Latin
    // text returns at once without locking.
    bool han = false;
    for (const QChar ch : text)
        han = han || ch.unicode() >= 0x2E80;
    if (!han)
        return text;
    QMutexLocker locker(&m_mutex);
    if (m_pConverters->t2s == reinterpret_cast<opencc_t>(-1))
        return text;
    const QByteArray utf8 = text.toUtf8();
    // OpenCC takes UTF-8 with an explicit length and returns a buffer that must be released with
    // opencc_convert_utf8_free.
    char* converted = opencc_convert_utf8(m_pConverters->t2s, utf8.constData(), size_t(utf8.size()));
    if (!converted)
        return text;
    const QString out = QString::fromUtf8(converted);
    opencc_convert_utf8_free(converted);
    return out;
}

QString SearchText::toneless(const QString& latin)
{
    // NFD splits a toned vowel into its letter and a combining mark. That mark is non-spacing and
    // is dropped, and the diaeresis of ü goes the same way.
    const QString decomposed = latin.toLower().normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar ch : decomposed) {
        if (ch.category() != QChar::Mark_NonSpacing)
            out.append(ch);
    }
    return out;
}

bool SearchText::hasToneMarks(const QString& latin)
{
    const QString decomposed = latin.normalized(QString::NormalizationForm_D);
    for (const QChar ch : decomposed) {
        // Combining macron, acute, caron, grave (the diaeresis of ü is no tone).
        const ushort u = ch.unicode();
        if (u == 0x0304 || u == 0x0301 || u == 0x030C || u == 0x0300)
            return true;
    }
    return false;
}

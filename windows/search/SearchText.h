#pragma once
// The text forms search compares: pinyin of Han characters (ICU's Han-to-Latin
// transliteration), simplified forms (OpenCC's traditional-to-simplified
// conversion) and toneless, lower-case Latin. Thread-safe; one instance per
// process, the converters are built on first use.
#include <QHash>
#include <QLoggingCategory>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <memory>

// The search index, its feed and its refresh.
Q_DECLARE_LOGGING_CATEGORY(lcSearch)

class SearchText
{
public:
    static SearchText& instance();
    ~SearchText();

    // True for a character of the CJK ideograph blocks (and the radical supplements).
    static bool isHan(uint ucs4);
    // "sēn lín" for "森林": the toned pinyin of every Han character, one
    // syllable each, empty for any other character.
    QStringList syllables(const QString& text);
    // The toned syllable of one Han character ("lín"); empty when it has none.
    QString syllable(uint ucs4);
    // The same without its tone ("lin").
    QString tonelessSyllable(uint ucs4);
    // The simplified form of a text ("論語" gives "论语"); the text itself when
    // the converter is missing.
    QString simplified(const QString& text);
    // Lower case without tone marks: "Lǜ" gives "lu".
    static QString toneless(const QString& latin);
    // True when the text carries a tone mark.
    static bool hasToneMarks(const QString& latin);

private:
    SearchText();
    struct Converters;

    QMutex m_mutex;
    std::unique_ptr<Converters> m_pConverters;
    struct Syllable
    {
        QString toned;
        QString toneless;
    };
    const Syllable& lookUp(uint ucs4); // under m_mutex
    QHash<uint, Syllable> m_syllables;
};

#pragma once
// The search index: an immutable set of entries with the look-up structures
// built once (on a worker thread) so that a query after every key stays far
// below the time of a scan. Han characters are looked up by the character's
// simplified form; Latin input by toneless pinyin from the start of any
// syllable, by initials, or by a Latin word of a title.
#include "windows/search/SearchEntry.h"

#include <QHash>
#include <QVector>
#include <string>
#include <vector>

class SearchIndex
{
public:
    struct Hit
    {
        int entry = -1;
        int score = 0;
    };
    // A screenful of results.
    static constexpr int kMaxResults = 12;
    // Longer input is cut: nobody types more, and hostile input stays cheap.
    static constexpr int kMaxQueryChars = 64;

    SearchIndex() = default;
    explicit SearchIndex(QVector<SearchEntry> entries);

    const QVector<SearchEntry>& entries() const { return m_entries; }
    int size() const { return m_entries.size(); }

    // The best matches, grouped: groups (modules) in the order of their best
    // match, best first within a group; at most `limit`.
    QVector<Hit> find(const QString& query, int limit = kMaxResults) const;

    // About the bytes the look-up structures and entries hold.
    qint64 memoryBytes() const;

    // The entries, and the keys of the replies they came from, to a file of
    // their own (owner-only, replaced atomically); false when it could not be written.
    bool save(const QString& path, const QStringList& sources = {}) const;
    // The entries of a file written by save(); empty (ok false) for a missing
    // or damaged file.
    static QVector<SearchEntry> load(const QString& path, QStringList* sources = nullptr, bool* ok = nullptr);

private:
    struct Key
    {
        quint32 pos; // start of the suffix in the pool
        quint32 entry;
        quint8 rank; // 0 start of the title, 1 inside the title, 2 the characters
    };
    enum Rank : quint8 { TitleStart = 0, TitleInside = 1, InChars = 2 };

    void addLatin(std::string& pool, std::vector<Key>& keys, const QStringList& parts, quint32 entry, bool inTitle);
    static void sortKeys(const std::string& pool, std::vector<Key>& keys);
    // Best rank per entry of the keys starting with `prefix`.
    void collect(
        const std::string& pool, const std::vector<Key>& keys, const std::string& prefix, QHash<int, int>& best) const;

    QVector<SearchEntry> m_entries;
    QVector<QString> m_simpleTitle;
    QVector<QString> m_simpleChars;
    QVector<QString> m_toned; // the toned syllables of title and characters, for a toned query
    QHash<uint, std::vector<quint32>> m_byChar;
    std::string m_pinyin;
    std::vector<Key> m_pinyinKeys;
    std::string m_initials;
    std::vector<Key> m_initialKeys;
};

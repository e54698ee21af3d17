/*
 * Builds, queries and stores the search index. The constructor simplifies each entry's title and
 * characters. It records, for every Han character, the ascending list of entries holding it. It
 * also writes toneless pinyin and title initials into NUL-separated pools, whose keys point at the
 * start of each syllable and are sorted by the text from there on. find() splits a query into Han
 * and Latin parts, intersects the per-character lists, and looks up each Latin word by binary
 * search over the sorted keys; it then scores and trims the candidates and groups them by module.
 * save() and load() handle only the entries, so a loaded set must go through the constructor again
 * to be searchable.
 */
#include "windows/search/SearchIndex.h"

#include "windows/search/SearchText.h"

#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <algorithm>
#include <cstring>

namespace {
const quint32 kFileMagic = 0x58575349; // "XWSI"
const qint32 kFileVersion = 1;
// A prefix of one or two letters matches a large part of any index: looking
// further than this adds nothing a screenful could show.
const int kMaxKeysPerLookup = 5000;

// The searchable parts of a text: one toneless syllable per Han character,
// one lower-case word per run of Latin letters and digits.
struct Parts
{
    // One item per Han syllable or Latin word, in text order; addLatin() makes each item the start
    // of a key.
    QStringList toneless;
    // The toned syllables and lower-cased words run together without separators, so a toned query
    // word is found by substring.
    QString toned;
};

// Characters that are neither Han nor a BMP letter or digit only close the current word, and a Han
// character with no reading adds nothing. Example: "森林 ABC" gives toneless ["sen","lin","abc"] and
// toned "sēnlínabc".
Parts partsOf(const QString& text)
{
    Parts parts;
    SearchText& st = SearchText::instance();
    QString word;
    auto endWord = [&] {
        if (!word.isEmpty()) {
            parts.toneless.append(SearchText::toneless(word));
            parts.toned.append(word.toLower());
            word.clear();
        }
    };
    const QVector<uint> codes = text.toUcs4();
    for (uint c : codes) {
        if (SearchText::isHan(c)) {
            endWord();
            const QString s = st.syllable(c);
            if (!s.isEmpty()) {
                parts.toneless.append(st.tonelessSyllable(c));
                parts.toned.append(s);
            }
        } else if (c < 0x10000 && QChar(c).isLetterOrNumber()) {
            word.append(QChar(c));
        } else {
            endWord();
        }
    }
    endWord();
    return parts;
}

// Only what a Latin key can hold: a-z and digits.
std::string latinKey(const QString& toneless)
{
    std::string out;
    out.reserve(size_t(toneless.size()));
    for (const QChar ch : toneless) {
        const ushort u = ch.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9'))
            out.push_back(char(u));
    }
    return out;
}
} // namespace

// The derived vectors are indexed like m_entries, so an entry's number is its position and stays
// fixed once the index is built.
SearchIndex::SearchIndex(QVector<SearchEntry> entries)
    : m_entries(std::move(entries))
{
    SearchText& st = SearchText::instance();
    const int n = m_entries.size();
    m_simpleTitle.resize(n);
    m_simpleChars.resize(n);
    m_toned.resize(n);
    for (int i = 0; i < n; ++i) {
        const SearchEntry& e = m_entries.at(i);
        m_simpleTitle[i] = st.simplified(e.title);
        m_simpleChars[i] = st.simplified(e.chars);
        const QVector<uint> codes = (m_simpleTitle[i] + m_simpleChars[i]).toUcs4();
        for (uint c : codes) {
            if (!SearchText::isHan(c))
                continue;
            // Entries are visited in increasing order, and the back() check catches a character
            // repeated within one entry, so every list stays ascending and free of duplicates,
            // which the set_intersection in find() needs.
            std::vector<quint32>& list = m_byChar[c];
            if (list.empty() || list.back() != quint32(i))
                list.push_back(quint32(i));
        }
        const Parts title = partsOf(m_simpleTitle[i]);
        const Parts chars = partsOf(m_simpleChars[i]);
        m_toned[i] = title.toned + QLatin1Char('|') + chars.toned;
        // Title and characters go in separate calls, each ending in its own NUL, so a pinyin
        // prefix cannot run from a title into the characters.
        addLatin(m_pinyin, m_pinyinKeys, title.toneless, quint32(i), true);
        addLatin(m_pinyin, m_pinyinKeys, chars.toneless, quint32(i), false);
        // Initials come only from the title: "森林" gives the pool run "sl", with keys "sl" and "l".
        QStringList titleInitials;
        for (const QString& s : title.toneless)
            titleInitials.append(s.left(1));
        addLatin(m_initials, m_initialKeys, titleInitials, quint32(i), true);
    }
    sortKeys(m_pinyin, m_pinyinKeys);
    sortKeys(m_initials, m_initialKeys);
}

// Appends the entry's parts back to back, each key pointing at where its part begins, then one
// NUL. Example: parts ["sen","lin"] at pool size 10 give "...senlin\0" with keys at 10 (TitleStart
// when inTitle) and 13 (TitleInside), so the keys compare as "senlin" and "lin". A part that
// reduces to nothing adds no key and does not use up the TitleStart rank.
void SearchIndex::addLatin(
    std::string& pool, std::vector<Key>& keys, const QStringList& parts, quint32 entry, bool inTitle)
{
    if (parts.isEmpty())
        return;
    bool first = true;
    for (const QString& part : parts) {
        const std::string latin = latinKey(part);
        if (latin.empty())
            continue;
        const quint8 rank = inTitle ? (first ? TitleStart : TitleInside) : InChars;
        keys.push_back(Key { quint32(pool.size()), entry, rank });
        pool.append(latin);
        first = false;
    }
    pool.push_back('\0');
}

// Orders keys by their suffix up to the NUL, then by entry. This is the same order that the
// lower_bound in collect() assumes.
void SearchIndex::sortKeys(const std::string& pool, std::vector<Key>& keys)
{
    const char* base = pool.c_str();
    std::sort(keys.begin(), keys.end(), [base](const Key& a, const Key& b) {
        const int c = std::strcmp(base + a.pos, base + b.pos);
        return c != 0 ? c < 0 : a.entry < b.entry;
    });
    keys.shrink_to_fit();
}

// Every suffix starting with the prefix sorts at or after it and before any suffix that does not,
// so the run from lower_bound ends at the first mismatch. At most kMaxKeysPerLookup keys are read,
// so a short prefix can leave out matching entries. An entry reached through several keys keeps
// its lowest, best rank.
void SearchIndex::collect(
    const std::string& pool, const std::vector<Key>& keys, const std::string& prefix, QHash<int, int>& best) const
{
    const char* base = pool.c_str();
    const char* p = prefix.c_str();
    const size_t len = prefix.size();
    auto it = std::lower_bound(
        keys.begin(), keys.end(), p, [base](const Key& k, const char* q) { return std::strcmp(base + k.pos, q) < 0; });
    int seen = 0;
    for (; it != keys.end() && seen < kMaxKeysPerLookup; ++it, ++seen) {
        if (std::strncmp(base + it->pos, p, len) != 0)
            break;
        auto found = best.find(int(it->entry));
        if (found == best.end())
            best.insert(int(it->entry), it->rank);
        else if (it->rank < *found)
            *found = it->rank;
    }
}

// Returns nothing for an empty index, a non-positive limit, or a query with neither a Han
// character nor a usable Latin word.
QVector<SearchIndex::Hit> SearchIndex::find(const QString& rawQuery, int limit) const
{
    QVector<Hit> hits;
    if (m_entries.isEmpty() || limit <= 0)
        return hits;
    // The query is cut first and trimmed after, so at most 64 characters are considered before the
    // spaces at either end are removed.
    const QString query = rawQuery.left(kMaxQueryChars).trimmed();
    if (query.isEmpty())
        return hits;

    SearchText& st = SearchText::instance();
    // The Han part, simplified; the Latin words, each as toneless pinyin.
    QString han;
    QStringList words;
    QString word;
    // Han characters are gathered from anywhere in the query, so "森 林" searches "森林". A run of
    // non-Han BMP letters and digits forms one word, and any other character ends it.
    for (const uint c : query.toUcs4()) {
        const bool latin = c < 0x10000 && !SearchText::isHan(c) && QChar(c).isLetterOrNumber();
        if (latin) {
            word.append(QChar(c));
            continue;
        }
        if (!word.isEmpty())
            words.append(word);
        word.clear();
        if (SearchText::isHan(c))
            han.append(QString::fromUcs4(&c, 1));
    }
    if (!word.isEmpty())
        words.append(word);
    if (!han.isEmpty())
        han = st.simplified(han);
    std::vector<std::string> keys;
    QStringList toned;
    for (const QString& w : qAsConst(words)) {
        const std::string key = latinKey(SearchText::toneless(w));
        if (key.empty())
            continue;
        keys.push_back(key);
        // Only words carrying a tone mark are checked against the toned text later: "lín" must
        // match its tone, while "lin" matches any tone.
        if (SearchText::hasToneMarks(w))
            toned.append(w.toLower().normalized(QString::NormalizationForm_C));
    }
    if (han.isEmpty() && keys.empty())
        return hits;

    // Candidates of the Han part: entries holding every one of its characters.
    QVector<int> candidates;
    bool hanFiltered = false;
    if (!han.isEmpty()) {
        hanFiltered = true;
        QVector<const std::vector<quint32>*> lists;
        QSet<uint> distinct;
        for (const uint c : han.toUcs4()) {
            if (distinct.contains(c))
                continue;
            distinct.insert(c);
            // A character found in no entry empties the result at once.
            auto found = m_byChar.constFind(c);
            if (found == m_byChar.constEnd())
                return hits;
            lists.append(&found.value());
        }
        // Starting from the shortest list keeps each intersection small; each step keeps only the
        // entries present in both lists.
        std::sort(lists.begin(), lists.end(), [](auto* a, auto* b) { return a->size() < b->size(); });
        std::vector<quint32> common = *lists.first();
        for (int i = 1; i < lists.size() && !common.empty(); ++i) {
            std::vector<quint32> next;
            std::set_intersection(
                common.begin(), common.end(), lists[i]->begin(), lists[i]->end(), std::back_inserter(next));
            common.swap(next);
        }
        for (quint32 e : common)
            candidates.append(int(e));
        if (candidates.isEmpty())
            return hits;
    }

    // Ranks of the Latin words (pinyin from the start of a syllable, or
    // initials): every word must match, an entry's rank is its worst word's.
    QHash<int, int> latinRank;
    for (size_t k = 0; k < keys.size(); ++k) {
        // Within one word, the pinyin and initials look-ups share a map, so an entry takes its
        // better rank from either. Across words, only entries matched by every word stay, at their
        // worst rank: ranks 0 and 2 for two words give 2.
        QHash<int, int> rank;
        collect(m_pinyin, m_pinyinKeys, keys[k], rank);
        collect(m_initials, m_initialKeys, keys[k], rank);
        if (k == 0) {
            latinRank = rank;
        } else {
            for (auto it = latinRank.begin(); it != latinRank.end();) {
                auto found = rank.constFind(it.key());
                if (found == rank.constEnd()) {
                    it = latinRank.erase(it);
                } else {
                    it.value() = qMax(it.value(), found.value());
                    ++it;
                }
            }
        }
        if (latinRank.isEmpty())
            return hits;
    }
    // Without Han characters, the Latin matches become the candidates. With them, any Han
    // candidate missing from latinRank is dropped below.
    if (!keys.empty() && !hanFiltered) {
        candidates.reserve(latinRank.size());
        for (auto it = latinRank.cbegin(); it != latinRank.cend(); ++it)
            candidates.append(it.key());
    }

    for (int e : qAsConst(candidates)) {
        int score = 0;
        // Han scores are 100 for an equal title, 90 for the title's start, 80 inside the title, 70
        // inside the characters, and 50 when the characters are all present but not together.
        if (!han.isEmpty()) {
            const QString& title = m_simpleTitle.at(e);
            if (title == han)
                score += 100;
            else if (title.startsWith(han))
                score += 90;
            else if (title.contains(han))
                score += 80;
            else if (m_simpleChars.at(e).contains(han))
                score += 70;
            else
                score += 50;
        }
        if (!keys.empty()) {
            auto found = latinRank.constFind(e);
            if (found == latinRank.constEnd())
                continue;
            // Latin rank 0, 1 or 2 adds 30, 20 or 10. Example: title "森林" with query "森 lin" gets
            // 90 for the title start plus 20 for "lin" inside the title, 110 in all.
            score += 30 - 10 * found.value();
            bool tonesMatch = true;
            for (const QString& t : qAsConst(toned))
                tonesMatch = tonesMatch && m_toned.at(e).contains(t);
            if (!tonesMatch)
                continue;
        }
        hits.append(Hit { e, score });
    }

    // Best first; among equals the shorter title, then the earlier entry.
    auto better = [this](const Hit& a, const Hit& b) {
        if (a.score != b.score)
            return a.score > b.score;
        const int la = m_entries.at(a.entry).title.size();
        const int lb = m_entries.at(b.entry).title.size();
        return la != lb ? la < lb : a.entry < b.entry;
    };
    // Only the first `limit` hits need ordering, so partial_sort avoids sorting every candidate.
    if (hits.size() > limit) {
        std::partial_sort(hits.begin(), hits.begin() + limit, hits.end(), better);
        hits.resize(limit);
    } else {
        std::sort(hits.begin(), hits.end(), better);
    }
    // Grouped by module, the groups in the order of their best hit.
    QHash<QString, int> groupOrder;
    // Modules are numbered in the order their first hit appears in the sorted list. The stable
    // sort then groups them without changing the order inside a group.
    for (const Hit& h : qAsConst(hits)) {
        const QString& module = m_entries.at(h.entry).module;
        if (!groupOrder.contains(module))
            groupOrder.insert(module, groupOrder.size());
    }
    std::stable_sort(hits.begin(), hits.end(), [this, &groupOrder](const Hit& a, const Hit& b) {
        return groupOrder.value(m_entries.at(a.entry).module) < groupOrder.value(m_entries.at(b.entry).module);
    });
    return hits;
}

// Gives an estimate: capacities rather than sizes, plus fixed additions per string, per character
// list and per entry argument.
qint64 SearchIndex::memoryBytes() const
{
    auto textBytes = [](const QString& s) { return qint64(sizeof(QString)) + 2 * qint64(s.capacity()) + 24; };
    qint64 bytes = qint64(m_pinyin.capacity() + m_initials.capacity());
    bytes += qint64((m_pinyinKeys.capacity() + m_initialKeys.capacity()) * sizeof(Key));
    for (auto it = m_byChar.cbegin(); it != m_byChar.cend(); ++it)
        bytes += 32 + qint64(it.value().capacity() * sizeof(quint32));
    for (int i = 0; i < m_entries.size(); ++i) {
        const SearchEntry& e = m_entries.at(i);
        bytes += qint64(sizeof(SearchEntry)) + textBytes(e.module) + textBytes(e.screen) + textBytes(e.catalogue)
            + textBytes(e.item) + textBytes(e.title) + textBytes(e.chars) + 64 * e.args.size();
        bytes += textBytes(m_simpleTitle.at(i)) + textBytes(m_simpleChars.at(i)) + textBytes(m_toned.at(i));
    }
    return bytes;
}

// Only the entries and sources are written, because the look-up structures are rebuilt from them.
// QSaveFile writes beside the target and replaces it only on commit, so a failed write leaves an
// existing file unchanged.
bool SearchIndex::save(const QString& path, const QStringList& sources) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcSearch) << "cannot write the index file:" << file.errorString();
        return false;
    }
    QDataStream out(&file);
    // The stream version is pinned, and load() sets the same one, so strings and entries are
    // encoded alike on both sides.
    out.setVersion(QDataStream::Qt_5_15);
    out << kFileMagic << kFileVersion << sources << qint32(m_entries.size());
    for (const SearchEntry& e : m_entries)
        out << e;
    if (out.status() != QDataStream::Ok || !file.commit()) {
        qCWarning(lcSearch) << "cannot write the index file:" << file.errorString();
        return false;
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return true;
}

// sources and ok are set only after every entry has been read cleanly. A file that cannot be
// opened returns empty without a warning.
QVector<SearchEntry> SearchIndex::load(const QString& path, QStringList* sources, bool* ok)
{
    if (ok)
        *ok = false;
    QVector<SearchEntry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_5_15);
    quint32 magic = 0;
    qint32 version = 0;
    qint32 count = 0;
    QStringList keys;
    in >> magic >> version;
    // Sources and count are read only behind a matching header.
    if (magic == kFileMagic && version == kFileVersion)
        in >> keys >> count;
    // A count no file of this size could hold marks a damaged file as well.
    if (magic != kFileMagic || version != kFileVersion || count < 0 || count > file.size() / 8) {
        qCWarning(lcSearch) << "index file not readable, starting empty:" << path;
        return entries;
    }
    // Example: a 4000-byte file admits at most 500 entries, which bounds this reserve.
    entries.reserve(count);
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        SearchEntry e;
        in >> e;
        entries.append(e);
    }
    if (in.status() != QDataStream::Ok) {
        qCWarning(lcSearch) << "index file damaged, starting empty:" << path;
        // A partial read returns nothing rather than the entries that came before the damage.
        return {};
    }
    if (sources)
        *sources = keys;
    if (ok)
        *ok = true;
    return entries;
}

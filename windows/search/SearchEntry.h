#pragma once
// One thing the search field can open: a lesson, a catalogue entry, a stroke,
// a radical, a copybook. It knows the screen that lists it, the catalogue and
// item there, and — for a lesson — the tab that shows its characters.
#include <QDataStream>
#include <QString>
#include <QVariantMap>

struct SearchEntry
{
    QString module; // group of the results: "kaishu", "families", ...
    QString screen; // the module's view file under Views/ ("ViewKaishukuaixie.qml")
    QVariantMap args; // properties that screen takes besides wnd ({"type": 2})
    QString catalogue; // the catalogue that listed the item ("kaishu/2")
    QString item; // the item's id in that catalogue
    int tab = -1; // the tab that shows the characters, -1 when none
    QString title;
    QString chars; // the characters it teaches

    // Same key, same thing: a later reply replaces the entry.
    QString key() const { return module + QChar(0x1f) + catalogue + QChar(0x1f) + item; }
};

inline QDataStream& operator<<(QDataStream& out, const SearchEntry& e)
{
    return out << e.module << e.screen << e.args << e.catalogue << e.item << qint32(e.tab) << e.title << e.chars;
}

inline QDataStream& operator>>(QDataStream& in, SearchEntry& e)
{
    qint32 tab = -1;
    in >> e.module >> e.screen >> e.args >> e.catalogue >> e.item >> tab >> e.title >> e.chars;
    e.tab = tab;
    return in;
}

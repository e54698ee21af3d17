#pragma once
// Every media URL of the program, built in one place: the video host the user
// chose, the server's folders, the player forms ("lnpb://" streams through
// the video cache, "lnfs://" names a cache file) and the thumbnail query.
// QML reaches it as the singleton MediaUrls.
//
//     MediaUrls.common("music/3.mp3")   // "http://<host>/ruda_data/common/music/3.mp3"
//     MediaUrls.playable(url, LNGlobal.playerType)
#include <QObject>
#include <QString>

class MediaUrls : public QObject
{
    Q_OBJECT
public:
    explicit MediaUrls(QObject* parent = nullptr);

    // The chosen video host ("host[:port]"), empty when none is known.
    Q_INVOKABLE static QString host();
    // "http://<host>/<path>": copybook pages, the character-family files.
    Q_INVOKABLE static QString onHost(const QString& path);
    // "http://<host>/ruda_data/common/<path>": lesson videos, posture
    // sections, background music.
    Q_INVOKABLE static QString common(const QString& path);

    // A stroke or radical video of the hard-pen basics: "spjj" is the
    // introduction of the kind (`type` 102 character, 103 other, else
    // stroke), any other name the video of that name under the type's key.
    // Empty for a type without a key.
    Q_INVOKABLE static QString strokeVideo(const QString& path, int type, const QString& name);
    // One of the six background tunes (1..6).
    Q_INVOKABLE static QString backgroundMusic(int tune);
    // A character-family video: `kind` 0 chalk, 1 hard pen, 2 etymology; empty otherwise.
    Q_INVOKABLE static QString familyVideo(int kind, const QString& id);
    // The stroke-order animation of a character-family entry.
    Q_INVOKABLE static QString familyStrokeOrder(const QString& id);

    // What the player of `playerType` opens for an online URL: player 1 (the
    // one with the video cache) gets "lnpb://" for "http://", the other the URL.
    Q_INVOKABLE static QString playable(const QString& url, int playerType);
    // The online form of a cache-player URL: "lnpb://h/p" -> "http://h/p";
    // empty for anything else.
    Q_INVOKABLE static QString online(const QString& url);
    // "lnfs://" followed by a cache file's path with forward slashes.
    Q_INVOKABLE static QString cacheFile(const QString& localPath);
    Q_INVOKABLE static bool isCacheFile(const QString& url);
    // The cache file form the video cache answers a lookup of `source` with
    // (NT_CacheReady 0), so a player can tell its own answer from a late one.
    Q_INVOKABLE static QString cacheAnswer(const QString& source);
    // The frame at 8 s of a lesson video, as the server renders it.
    Q_INVOKABLE static QString thumbnail(const QString& url);
};

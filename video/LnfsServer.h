#pragma once
// The media engines open plain http URLs only. This loopback server lets them
// play a cache file ("lnfs://" + local path): it listens on 127.0.0.1 on a
// port the system picks, serves only files that were published to it and lie
// below the cache root, under a random path prefix chosen per run, and
// deciphers the enciphered segments on the fly (HEAD, GET, byte ranges).
// It also gives web pages of the program an http origin of their own: a
// published folder of plain files (the Flash emulator's scripts and
// WebAssembly) and relays of single remote http files (a page may only fetch
// a movie from its own origin).
// One instance per process, running on its own threads.

#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

class LnfsServer
{
public:
    static LnfsServer& instance();

    bool isListening() const;
    quint16 port() const;

    // The cache root the published files must lie below. The provider is asked
    // on every publish (GUI thread) so a moved cache is followed.
    void setCacheRootProvider(std::function<QString()> provider);
    QString cacheRoot() const;

    // What a media engine should open for `source`: "lnfs://" becomes a
    // loopback URL of the cache file, "lnpb://" becomes "http://", anything
    // else stays. An empty URL when a cache path is refused.
    QUrl playableUrl(const QUrl& source);
    // Loopback URL of a cache file; empty when the file is missing or outside the cache root.
    QUrl publish(const QString& localPath);

    // Base URL (ending in "/") under which the plain files directly inside
    // `dir` are served as `name`; empty when not listening or `dir` is missing.
    QUrl publishFolder(const QString& name, const QString& dir);
    // Loopback URL that answers with the remote http(s) file `remote`, fetched
    // when asked for; empty for other schemes or when not listening.
    QUrl relay(const QUrl& remote);

    // Local path named by an "lnfs://" URL. The URL parser takes a Windows
    // drive letter for the host and drops its colon; it is put back here.
    static QString localPathOf(const QUrl& lnfsUrl);
    static QString localPathOf(const QString& lnfsText);
    // "lnpb://host/path" -> "http://host/path".
    static QUrl onlineUrlOf(const QUrl& lnpbUrl);
    // Whether `path` lies inside the folder `root`, both taken as written
    // (cleaned, links not resolved). Never for an empty root.
    static bool isInside(const QString& path, const QString& root);

    ~LnfsServer();

private:
    LnfsServer();
    QUrl loopbackUrl(const QString& rest) const;
    LnfsServer(const LnfsServer&) = delete;
    LnfsServer& operator=(const LnfsServer&) = delete;

    struct Private;
    std::unique_ptr<Private> d;
};

/*
 * Serves the copybook work list from the "mingtie" seed map, keyed by typeface code. Each work is
 * a seed array read by position: title, author, and a third field placed before the author in the
 * combined "work" line.
 */
#include "sandbox/SandboxCopybooks.h"

#include "sandbox/SandboxContent.h"

#include <QJsonArray>

SandboxCopybooks::SandboxCopybooks(SandboxContent& content)
    : m_content(content)
{
    using C = SandboxCopybooks;
    content.addRoutes<C>(this,
        {
            { "pc/v1/", "mingjiamingtie/zuopin/list", true, &C::zuopinList },
        });
}

SandboxReply SandboxCopybooks::zuopinList(const SandboxCall& call)
{
    // After trimming, the code must be an exact key of the seed map; any other value answers 404.
    const QString code = call.field("ziti_code").trimmed();
    const QJsonObject all = m_content.courses().value(QStringLiteral("mingtie")).toObject();
    if (!all.contains(code))
        return SandboxContent::notFound();
    const QJsonArray works = all.value(code).toArray();
    QJsonArray list;
    for (int i = 0; i < works.size(); ++i) {
        const QJsonArray w = works[i].toArray();
        QJsonObject o;
        o.insert(QStringLiteral("title"), w[0].toString());
        o.insert(QStringLiteral("author"), w[1].toString());
        o.insert(QStringLiteral("work"),
            QStringLiteral("%1·%2《%3》").arg(w[2].toString(), w[1].toString(), w[0].toString()));
        // Work codes append a two-digit position to the typeface code, starting at 01.
        o.insert(QStringLiteral("zuopin"), QStringLiteral("%1%2").arg(code, SandboxContent::two(i + 1)));
        // This path is left relative, unlike the others built through common.
        o.insert(QStringLiteral("path"), QStringLiteral("ruda_data/common/mjmt/%1/").arg(code));
        // Page totals cycle through 8 + (i * 5) % 9, giving 8, 13, 9, 14, 10 for the first five
        // works.
        o.insert(QStringLiteral("total"), 8 + (i * 5) % 9);
        list.append(o);
    }
    return SandboxReply::ok(list);
}

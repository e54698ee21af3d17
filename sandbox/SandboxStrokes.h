#pragma once

#include "sandbox/SandboxReply.h"

#include <QJsonObject>

class SandboxContent;

// Sandbox content area: hard-pen strokes, radicals and writing posture.
// Its endpoints go into the content it is built with; it reads the seed data there.
class SandboxStrokes
{
public:
    explicit SandboxStrokes(SandboxContent& content);

private:
    SandboxReply jbbh(const SandboxCall&);
    SandboxReply fhbh(const SandboxCall&);
    SandboxReply pianpangList(const SandboxCall&);
    SandboxReply zishiList(const SandboxCall&);
    SandboxReply zishiCatalogList(const SandboxCall&);
    SandboxReply zishiSectionList(const SandboxCall&);
    QJsonObject strokeSubCate(
        int id, const QString& cate, const QString& cateName, const QString& code, const QString& name, int sort);

    SandboxContent& m_content;
};

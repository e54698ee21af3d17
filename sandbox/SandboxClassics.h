#pragma once

#include "sandbox/SandboxReply.h"

class SandboxContent;

// Sandbox content area: the recited classics and the character families.
// Its endpoints go into the content it is built with; it reads the seed data there.
class SandboxClassics
{
public:
    explicit SandboxClassics(SandboxContent& content);

private:
    SandboxReply guoxueList(const SandboxCall&);
    SandboxReply guoxueCatalogList(const SandboxCall&);
    SandboxReply guoxueOffschoolCatalogList(const SandboxCall&);
    SandboxReply guoxueSentenceList(const SandboxCall&);
    SandboxReply tvClass(const SandboxCall&);
    SandboxReply tvClassInfo(const SandboxCall&);

    SandboxContent& m_content;
};

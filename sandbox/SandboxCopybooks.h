#pragma once

#include "sandbox/SandboxReply.h"

class SandboxContent;

// Sandbox content area: the famous copybooks.
// Its endpoints go into the content it is built with; it reads the seed data there.
class SandboxCopybooks
{
public:
    explicit SandboxCopybooks(SandboxContent& content);

private:
    SandboxReply zuopinList(const SandboxCall&);

    SandboxContent& m_content;
};

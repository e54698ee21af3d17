#pragma once

#include "sandbox/SandboxReply.h"

class SandboxContent;

// Sandbox content area: the course catalogues: beginner, regular script, running script and enlightenment.
// Its endpoints go into the content it is built with; it reads the seed data there.
class SandboxCourses
{
public:
    explicit SandboxCourses(SandboxContent& content);

private:
    SandboxReply chujiCategory(const SandboxCall&);
    SandboxReply chujiCategoryInfo(const SandboxCall&);
    SandboxReply primaryCategory(const SandboxCall&);
    SandboxReply primaryCategoryInfo(const SandboxCall&);
    SandboxReply xingkaiCategory(const SandboxCall&);
    SandboxReply xingkaiCategoryInfo(const SandboxCall&);
    SandboxReply qimengList(const SandboxCall&);

    SandboxContent& m_content;
};

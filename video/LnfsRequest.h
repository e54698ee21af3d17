#pragma once
// The parts of a request that the loopback lnfs server reads from a client:
// the target path and the byte ranges. Pure functions, so hostile inputs can
// be tested and fuzzed without a socket.

#include <QtGlobal>
#include <httplib.h>
#include <string>

class LnfsRequest
{
public:
    // "<prefix><id>/<name>" (the path as the server decoded it) -> id and name.
    // False for anything else: another prefix, an id that is not a plain
    // positive decimal number, a name that is empty, "." or "..", or that
    // holds a '/', '\' or NUL.
    static bool parseTarget(const std::string& path, const std::string& prefix, quint64* id, std::string* name);

    enum RangeCheck {
        WholeBody, // no range asked for
        Ranged, // one range, now within the body
        Unsatisfiable, // answer 416
    };
    // Checks the ranges cpp-httplib parsed (its form: {first, -1} for "first-",
    // {-1, n} for the last n bytes) against a body of `size` bytes and writes
    // back the one range to serve with both ends inside the body. More than
    // one range is refused: a media engine asks for one, and a list of
    // overlapping ranges would make the answer many times the file.
    static RangeCheck checkRanges(httplib::Ranges& ranges, qint64 size);
};

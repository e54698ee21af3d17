/*
 * Parses and checks the request parts the loopback server takes from clients. parseTarget splits a
 * decoded path into a numeric id and a single file name, and checkRanges turns cpp-httplib's one
 * range into inclusive bounds inside the body.
 */
#include "video/LnfsRequest.h"

bool LnfsRequest::parseTarget(const std::string& path, const std::string& prefix, quint64* id, std::string* name)
{
    if (prefix.empty() || path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0)
        return false;
    const size_t idStart = prefix.size();
    const size_t slash = path.find('/', idStart);
    // The id must hold between 1 and 20 characters; 20 is the number of digits in the largest
    // quint64, 18446744073709551615.
    if (slash == std::string::npos || slash == idStart || slash - idStart > 20)
        return false;
    quint64 value = 0;
    for (size_t i = idStart; i < slash; ++i) {
        const char c = path[i];
        if (c < '0' || c > '9')
            return false;
        const quint64 digit = quint64(c - '0');
        // value*10+digit fits only if value <= (max-digit)/10. For example, 1844674407370955161
        // followed by 5 gives exactly the maximum, while followed by 6 it is refused.
        if (value > (~quint64(0) - digit) / 10)
            return false; // overflow
        value = value * 10 + digit;
    }
    // Ids start at 1. Leading zeros still pass, so "007" gives 7.
    if (value == 0)
        return false;
    const std::string rest = path.substr(slash + 1);
    if (rest.empty() || rest == "." || rest == ".." || rest.find_first_of(std::string("/\\\0", 3)) != std::string::npos)
        return false;
    *id = value;
    *name = rest;
    return true;
}

// With size 1000: {-1,300} gives 700..999, {100,-1} gives 100..999, {100,5000} is clipped to
// 100..999, and {1000,-1} is Unsatisfiable. Any range against an empty body is Unsatisfiable.
LnfsRequest::RangeCheck LnfsRequest::checkRanges(httplib::Ranges& ranges, qint64 size)
{
    if (ranges.empty())
        return WholeBody;
    if (ranges.size() != 1 || size <= 0)
        return Unsatisfiable;
    qint64 first = qint64(ranges.front().first);
    qint64 last = qint64(ranges.front().second);
    if (first < 0) { // the last `last` bytes
        if (first != -1 || last <= 0)
            return Unsatisfiable;
        first = size - qMin(last, size);
        last = size - 1;
    } else {
        if (first >= size || (last != -1 && last < first) || last < -1)
            return Unsatisfiable;
        if (last == -1 || last >= size)
            last = size - 1;
    }
    ranges.front() = httplib::Range(first, last);
    return Ranged;
}

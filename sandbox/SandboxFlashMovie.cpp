#include "sandbox/SandboxFlashMovie.h"

#include <QRect>
#include <QVector>
#include <QtEndian>
#include <climits>

namespace {

constexpr int kTwips = 20;
constexpr int kStage = 400; // pixels, square
constexpr int kFramesPerStroke = 8;
constexpr int kHoldFrames = 4;

// SWF bit fields are packed most significant bit first.
class Bits
{
public:
    void put(quint32 value, int count)
    {
        for (int i = count - 1; i >= 0; --i) {
            m_cur = quint8((m_cur << 1) | ((value >> i) & 1u));
            if (++m_used == 8)
                flush();
        }
    }
    void putSigned(qint32 value, int count)
    {
        put(quint32(value) & ((count == 32) ? 0xffffffffu : ((1u << count) - 1)), count);
    }
    QByteArray bytes()
    {
        if (m_used)
            put(0, 8 - m_used);
        return m_out;
    }

private:
    void flush()
    {
        m_out.append(char(m_cur));
        m_cur = 0;
        m_used = 0;
    }
    QByteArray m_out;
    quint8 m_cur = 0;
    int m_used = 0;
};

// Bits needed for the signed values.
int signedBits(std::initializer_list<qint32> values)
{
    int bits = 1;
    for (qint32 v : values) {
        int n = 1;
        while (v < -(1 << (n - 1)) || v >= (1 << (n - 1)))
            ++n;
        bits = qMax(bits, n);
    }
    return bits;
}

void u16(QByteArray& b, quint16 v)
{
    char x[2];
    qToLittleEndian(v, x);
    b.append(x, 2);
}

QByteArray rect(qint32 xMin, qint32 xMax, qint32 yMin, qint32 yMax)
{
    Bits bits;
    const int n = signedBits({ xMin, xMax, yMin, yMax });
    bits.put(quint32(n), 5);
    for (qint32 v : { xMin, xMax, yMin, yMax })
        bits.putSigned(v, n);
    return bits.bytes();
}

QByteArray tag(int code, const QByteArray& body)
{
    QByteArray out;
    if (body.size() < 0x3f) {
        u16(out, quint16((code << 6) | body.size()));
    } else {
        u16(out, quint16((code << 6) | 0x3f));
        char x[4];
        qToLittleEndian(quint32(body.size()), x);
        out.append(x, 4);
    }
    return out + body;
}

// DefineShape (id) of filled axis-aligned rectangles (in twips), one colour.
QByteArray shape(quint16 id, const QVector<QRect>& rects, quint32 rgb)
{
    QByteArray body;
    u16(body, id);
    qint32 x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
    for (const QRect& r : rects) {
        x0 = qMin(x0, r.left());
        y0 = qMin(y0, r.top());
        x1 = qMax(x1, r.left() + r.width());
        y1 = qMax(y1, r.top() + r.height());
    }
    body.append(rect(x0, x1, y0, y1));
    body.append(char(1)); // one fill style
    body.append(char(0)); // solid
    body.append(char((rgb >> 16) & 0xff));
    body.append(char((rgb >> 8) & 0xff));
    body.append(char(rgb & 0xff));
    body.append(char(0)); // no line styles
    Bits bits;
    bits.put(1, 4); // fill index bits
    bits.put(0, 4); // line index bits
    for (const QRect& r : rects) {
        // Style change: move to the corner and select fill style 1.
        bits.put(0, 1);
        bits.put(0, 1); // new styles
        bits.put(0, 1); // line style
        bits.put(1, 1); // fill style 1
        bits.put(0, 1); // fill style 0
        bits.put(1, 1); // move to
        const int mb = signedBits({ r.left(), r.top() });
        bits.put(quint32(mb), 5);
        bits.putSigned(r.left(), mb);
        bits.putSigned(r.top(), mb);
        bits.put(1, 1); // fill style 1 index
        const qint32 w = r.width(), h = r.height();
        const qint32 steps[4][2] = { { w, 0 }, { 0, h }, { -w, 0 }, { 0, -h } };
        for (const auto& s : steps) {
            const bool vertical = s[0] == 0;
            const qint32 d = vertical ? s[1] : s[0];
            const int nb = qMax(2, signedBits({ d }));
            bits.put(1, 1); // edge
            bits.put(1, 1); // straight
            bits.put(quint32(nb - 2), 4);
            bits.put(0, 1); // not general: horizontal or vertical
            bits.put(vertical ? 1 : 0, 1);
            bits.putSigned(d, nb);
        }
    }
    bits.put(0, 6); // end of shape
    body.append(bits.bytes());
    return tag(2, body);
}

// PlaceObject2 of `id` at `depth` (new when `place`, else moved) scaled by
// sx, sy (16.16) and translated to (tx, ty) twips.
QByteArray placeObject(quint16 depth, quint16 id, bool place, double sx, double sy, qint32 tx, qint32 ty)
{
    QByteArray body;
    body.append(char(0x04 | (place ? 0x02 : 0x01))); // has matrix; character or move
    u16(body, depth);
    if (place)
        u16(body, id);
    Bits m;
    const qint32 fx = qint32(sx * 65536.0), fy = qint32(sy * 65536.0);
    m.put(1, 1);
    const int sb = signedBits({ fx, fy });
    m.put(quint32(sb), 5);
    m.putSigned(fx, sb);
    m.putSigned(fy, sb);
    m.put(0, 1); // no rotation
    const int tb = signedBits({ tx, ty });
    m.put(quint32(tb), 5);
    m.putSigned(tx, tb);
    m.putSigned(ty, tb);
    body.append(m.bytes());
    return tag(26, body);
}

} // namespace

QByteArray SandboxFlashMovie::strokeOrder()
{
    const int s = kStage * kTwips;
    const int t = 28 * kTwips; // stroke thickness
    // Grid of the practice square: border, two centre lines.
    const int g = 2 * kTwips;
    QVector<QRect> grid { QRect(0, 0, s, g), QRect(0, s - g, s, g), QRect(0, 0, g, s), QRect(s - g, 0, g, s),
        QRect(0, s / 2 - g / 2, s, g), QRect(s / 2 - g / 2, 0, g, s) };
    // The strokes of "王" in writing order; each shape starts at its local
    // origin so that scaling it grows it from where the brush starts.
    struct Stroke
    {
        QRect local;
        qint32 x, y;
        bool vertical;
    };
    const int left = 90 * kTwips, width = 220 * kTwips;
    const QVector<Stroke> strokes {
        { QRect(0, 0, width, t), left, 80 * kTwips, false },
        { QRect(0, 0, width - 30 * kTwips, t), left + 15 * kTwips, 186 * kTwips, false },
        { QRect(0, 0, t, 240 * kTwips), s / 2 - t / 2, 80 * kTwips, true },
        { QRect(0, 0, width + 40 * kTwips, t), left - 20 * kTwips, 292 * kTwips, false },
    };

    QByteArray tags;
    QByteArray bg;
    bg.append(char(0xf3));
    bg.append(char(0xe9));
    bg.append(char(0xd2));
    tags.append(tag(9, bg)); // SetBackgroundColor
    tags.append(shape(1, grid, 0xd08080));
    for (int i = 0; i < strokes.size(); ++i)
        tags.append(shape(quint16(2 + i), { strokes[i].local }, 0x202020));
    int frames = 0;
    tags.append(placeObject(1, 1, true, 1.0, 1.0, 0, 0));
    for (int i = 0; i < strokes.size(); ++i) {
        const Stroke& st = strokes[i];
        for (int f = 1; f <= kFramesPerStroke; ++f) {
            const double k = double(f) / kFramesPerStroke;
            tags.append(placeObject(
                quint16(2 + i), quint16(2 + i), f == 1, st.vertical ? 1.0 : k, st.vertical ? k : 1.0, st.x, st.y));
            tags.append(tag(1, QByteArray())); // ShowFrame
            ++frames;
        }
    }
    for (int f = 0; f < kHoldFrames; ++f) {
        tags.append(tag(1, QByteArray()));
        ++frames;
    }
    tags.append(tag(0, QByteArray())); // End

    QByteArray body = rect(0, s, 0, s);
    u16(body, quint16(12 << 8)); // 12.0 frames per second (8.8 fixed)
    u16(body, quint16(frames));
    body.append(tags);
    QByteArray swf("FWS", 3);
    swf.append(char(10)); // version
    char len[4];
    qToLittleEndian(quint32(8 + body.size()), len);
    swf.append(len, 4);
    swf.append(body);
    return swf;
}

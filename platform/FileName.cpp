// A file's name as the system gives it, bytes in no promised encoding: kept as they are, shown readably.
#include "FileName.h"

#include <QStringView>

#include <algorithm>

namespace pilvoro {

namespace {

// Where a byte outside valid UTF-8 goes in text that keeps bytes.
constexpr char16_t kByteSurrogates = 0xDC00;

// A byte of a name as the number it is, whatever char's sign.
unsigned char byteAt(const QByteArray& bytes, qsizetype i) { return static_cast<unsigned char>(bytes[i]); }

// The length of the valid UTF-8 sequence that starts at bytes[at]; 0 when none does there. Overlong forms,
// surrogates and code points beyond U+10FFFF are not valid.
int sequenceLength(const QByteArray& bytes, qsizetype at)
{
    const unsigned char lead = byteAt(bytes, at);
    if (lead < 0x80)
        return 1;
    int length;
    char32_t point, smallest;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, point = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, point = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, point = lead & 0x07, smallest = 0x10000;
    } else {
        return 0;
    }
    if (bytes.size() - at < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((byteAt(bytes, at + i) & 0xC0) != 0x80)
            return 0;
        point = point << 6 | (byteAt(bytes, at + i) & 0x3F);
    }
    if (point < smallest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return 0;
    return length;
}

// A control character (C0, DEL or C1) at bytes[at], a valid sequence of that length: in a message it would
// break the line or steer the terminal that shows it.
bool isControl(const QByteArray& bytes, qsizetype at, int length)
{
    if (length == 1)
        return byteAt(bytes, at) < 0x20 || byteAt(bytes, at) == 0x7F;
    return length == 2 && byteAt(bytes, at) == 0xC2 && byteAt(bytes, at + 1) < 0xA0;
}

// The valid UTF-8 of bytes as text, and each other byte (and, if asked, each byte of a control character) as
// otherByte makes it.
template <typename OtherByte>
QString textOf(const QByteArray& bytes, bool controlsAsBytes, OtherByte otherByte)
{
    QString text;
    qsizetype valid = 0;  // where the run of valid UTF-8 not yet in text starts
    for (qsizetype i = 0; i < bytes.size();) {
        const int length = sequenceLength(bytes, i);
        if (length && !(controlsAsBytes && isControl(bytes, i, length))) {
            i += length;
            continue;
        }
        text += QString::fromUtf8(bytes.constData() + valid, i - valid);
        for (const qsizetype end = i + std::max(length, 1); i < end; ++i)
            text += otherByte(byteAt(bytes, i));
        valid = i;
    }
    return text + QString::fromUtf8(bytes.constData() + valid, bytes.size() - valid);
}

}  // namespace

QString readableName(const QByteArray& name)
{
    return textOf(name, true, [](unsigned char byte) {
        return QStringLiteral("\\x%1").arg(QString::number(byte, 16).toUpper(), 2, QLatin1Char('0'));
    });
}

QString textKeepingBytes(const QByteArray& bytes)
{
    return textOf(bytes, false, [](unsigned char byte) { return QChar(char16_t(kByteSurrogates + byte)); });
}

QByteArray bytesOfText(const QString& text)
{
    QByteArray bytes;
    qsizetype valid = 0;  // where the text not yet in bytes starts
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is one character of valid UTF-8, whatever its second half.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        if (const char16_t unit = text[i].unicode(); unit >= kByteSurrogates + 0x80 && unit <= kByteSurrogates + 0xFF) {
            bytes += QStringView(text).sliced(valid, i - valid).toUtf8();
            bytes += char(unit - kByteSurrogates);
            valid = i + 1;
        }
    }
    return bytes + QStringView(text).sliced(valid).toUtf8();
}

}  // namespace pilvoro

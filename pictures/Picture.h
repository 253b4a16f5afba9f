// A picture as the windows hold it: the compressed JPEG stream, decoded on first draw, or a picture held decoded.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>

#include <memory>
#include <stdexcept>

namespace pilvoro {

// A stream the decoder rejects; what() is "JPEG error #N" with the decoder's message number.
class JpegError : public std::runtime_error {
public:
    explicit JpegError(int messageNumber);
    int messageNumber() const { return messageNumber_; }

private:
    int messageNumber_;
};

// Decodes a whole JPEG stream at full scale into 24-bit colour (QImage::Format_RGB888).
// Throws JpegError; never ends the process.
QImage decodeJpeg(const unsigned char* data, std::size_t size);

// The pixels of a part of an image, shared rather than copied; the image's pixels live as long as the part does.
QImage sharedPart(const QImage& image, const QRect& part);

// Copies share the stream and, once decoded, the decoded image. Assigning another picture to a copy
// leaves the others untouched.
class Picture {
public:
    Picture() = default;  // the empty picture
    static Picture fromJpeg(QByteArray stream);
    // A picture compiled into the program: the stream is used in place, not copied.
    static Picture fromResource(const QString& path);
    // A picture with no stream behind it (a player's own): held decoded for the whole run.
    static Picture fromImage(QImage image);

    bool isEmpty() const { return !data_; }
    bool isDecoded() const;
    // Decodes on the first call; a stream that fails throws the same JpegError on every call.
    const QImage& image() const;
    // Frees the decoded image for every copy; the next image() decodes the stream again. A stream that
    // failed keeps its error. A picture made from an image keeps it: there is nothing to decode again.
    void releaseImage() const;
    const QByteArray& stream() const;

    // Same stream held (copies of one picture).
    bool sharesStreamWith(const Picture& other) const { return data_ == other.data_; }

private:
    struct Data;
    std::shared_ptr<Data> data_;
};

}  // namespace pilvoro

// Reads a HEIF or AVIF picture with libheif into the whole picture.
#include "HeifDecoder.h"

#include "OptionalFormats.h"
#include "PlaneAverage.h"

#include <QByteArrayView>
#include <QtEndian>

#include <libheif/heif.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace pilvoro {

namespace {

using Reason = PictureProblem::Reason;

// No camera writes more items: a phone's photo in 512-pixel tiles holds a few hundred with its thumbnails, depth
// and gain maps. libheif takes a time that grows with the square of the count (10 s for 19,000).
constexpr quint32 mostItems = 1000;
// The item list is looked for among the file's first boxes and the first boxes of its meta box.
constexpr int boxesLookedAt = 64;

PictureProblem problemOf(const heif_error& error, PictureKind kind, qint64 width = 0, qint64 height = 0)
{
    switch (error.code) {
    case heif_error_Unsupported_filetype:
    case heif_error_Unsupported_feature:
        return {Reason::Unsupported, qint64(kind)};
    case heif_error_Memory_allocation_error:
        return width > 0 ? tooLarge(QSize(int(width), int(height)), 1) : PictureProblem{Reason::Damaged};
    default:
        return {Reason::Damaged};
    }
}

// How the HEVC picture stores its chroma, from the first HEVC configuration among the file's first bytes, where
// phones put the boxes that describe the pictures; it is the primary image's or a thumbnail's from the same
// camera. Asking libheif for the chroma as stored spares it a conversion of the whole picture; a wrong guess costs
// only that conversion. The input is left at the file's start.
heif_chroma storedChroma(PictureInput& input)
{
    QByteArray start(64 * 1024, Qt::Uninitialized);
    const qint64 held = input.readUpTo(start.data(), start.size());
    input.seek(0);
    const qsizetype at = QByteArrayView(start.constData(), held).indexOf("hvcC");
    if (at < 0 || at + 20 >= held)
        return heif_chroma_420;
    switch (start[at + 20] & 0x03) {  // chroma_format_idc
    case 0: return heif_chroma_monochrome;
    case 2: return heif_chroma_422;
    case 3: return heif_chroma_444;
    default: return heif_chroma_420;
    }
}

// The boxes of an ISO media file held in memory, one after another.
struct Boxes {
    QByteArrayView bytes;

    static quint32 u32(QByteArrayView at) { return qFromBigEndian<quint32>(at.data()); }
    // The next box: its type and what it holds; false at the end or where a box does not fit.
    bool next(QByteArrayView& type, QByteArrayView& content)
    {
        if (bytes.size() < 8)
            return false;
        const quint32 size = u32(bytes);
        if (size < 8 || size > quint64(bytes.size()))
            return false;
        type = bytes.sliced(4, 4);
        content = bytes.sliced(8, size - 8);
        bytes = bytes.sliced(size);
        return true;
    }
};

// What the meta box says of the primary image.
struct PrimaryBoxes {
    // Its size as its container's transforms leave it: its size box, then its crop and rotation boxes in their
    // order, wherever the size box is listed; invalid where the boxes cannot be read. libheif 1.15 takes the boxes
    // in the order they are listed, so a rotation or crop before the size is lost on it.
    QSize transformed;
    // Where in the meta box its size box holds its width and height, when a quarter turn is listed before it; -1
    // elsewhere. libheif 1.15 wrote such files with the turned size there, which later libheif refuses.
    qsizetype turnedSizeAt = -1;
};

PrimaryBoxes primaryBoxes(QByteArrayView meta)
{
    quint32 primary = 0;
    QByteArrayView properties, associations, type, content;
    for (Boxes boxes{meta.size() >= 4 ? meta.sliced(4) : QByteArrayView()}; boxes.next(type, content);) {
        if (type == "pitm" && content.size() >= 6 && (content[0] == 0 || content.size() >= 8))
            primary = content[0] == 0 ? qFromBigEndian<quint16>(content.data() + 4) : Boxes::u32(content.sliced(4));
        QByteArrayView innerType, innerContent;
        if (type == "iprp")
            for (Boxes inner{content}; inner.next(innerType, innerContent);) {
                if (innerType == "ipco")
                    properties = innerContent;
                else if (innerType == "ipma")
                    associations = innerContent;
            }
    }
    std::vector<std::pair<QByteArrayView, QByteArrayView>> listed;
    for (Boxes boxes{properties}; boxes.next(type, content);)
        listed.emplace_back(type, content);
    if (associations.size() < 8)
        return {};
    const bool longIds = associations[0] != 0, longIndexes = associations[3] & 1;
    qsizetype at = 8;
    for (quint32 entries = Boxes::u32(associations.sliced(4)); entries > 0; --entries) {
        if (at + (longIds ? 5 : 3) > associations.size())
            return {};
        const quint32 item =
            longIds ? Boxes::u32(associations.sliced(at)) : qFromBigEndian<quint16>(associations.data() + at);
        at += longIds ? 4 : 2;
        const int count = quint8(associations[at++]);
        if (at + count * (longIndexes ? 2 : 1) > associations.size())
            return {};
        if (item != primary) {
            at += count * (longIndexes ? 2 : 1);
            continue;
        }
        QSize size;
        bool turnedFirst = false;
        qsizetype sizeAt = -1;
        std::vector<std::pair<QByteArrayView, QByteArrayView>> transforms;
        for (int i = 0; i < count; ++i) {
            const int index = longIndexes ? qFromBigEndian<quint16>(associations.data() + at) & 0x7FFF
                                          : quint8(associations[at]) & 0x7F;
            at += longIndexes ? 2 : 1;
            if (index < 1 || index > int(listed.size()))
                continue;
            const auto& [kind, held] = listed[std::size_t(index - 1)];
            if (kind == "ispe" && held.size() >= 12) {
                size = QSize(int(std::min<quint32>(Boxes::u32(held.sliced(4)), INT_MAX)),
                             int(std::min<quint32>(Boxes::u32(held.sliced(8)), INT_MAX)));
                sizeAt = held.data() + 4 - meta.data();
            } else if (kind == "irot" || kind == "clap") {
                transforms.emplace_back(kind, held);
                turnedFirst = turnedFirst || (kind == "irot" && size.isEmpty() && !held.isEmpty() && (held[0] & 1));
            }
        }
        if (size.isEmpty())
            return {};
        PrimaryBoxes boxes;
        boxes.turnedSizeAt = turnedFirst ? sizeAt : -1;
        for (const auto& transform : transforms) {
            // Named, not bound: clang before 16 lets no lambda capture a structured binding.
            const QByteArrayView kind = transform.first, held = transform.second;
            if (kind == "irot" && !held.isEmpty() && (held[0] & 1))
                size.transpose();
            const auto fraction = [&](int i) {
                const quint32 denominator = Boxes::u32(held.sliced(8 * i + 4));
                return denominator ? std::lround(double(Boxes::u32(held.sliced(8 * i))) / denominator) : 0;
            };
            if (kind == "clap" && held.size() >= 16 && fraction(0) > 0 && fraction(1) > 0)
                size = QSize(int(std::min<long>(fraction(0), size.width())),
                             int(std::min<long>(fraction(1), size.height())));
        }
        boxes.transformed = size;
        return boxes;
    }
    return {};
}

bool readWhole(PictureInput& input, qint64 at, uchar* into, qint64 size)
{
    return input.seek(at) && input.readUpTo(reinterpret_cast<char*>(into), size) == size;
}

// A box among the first boxesLookedAt of those in [from, end): where its contents start and end; null where
// there is none, or the boxes before it do not add up.
std::optional<std::pair<qint64, qint64>> findBox(PictureInput& input, qint64 from, qint64 end, QByteArrayView wanted)
{
    for (int box = 0; box < boxesLookedAt && from + 8 <= end; ++box) {
        uchar header[16];
        if (!readWhole(input, from, header, 8))
            return {};
        quint64 size = qFromBigEndian<quint32>(header);
        qint64 headerSize = 8;
        if (size == 1) {
            if (!readWhole(input, from + 8, header + 8, 8))
                return {};
            size = qFromBigEndian<quint64>(header + 8);
            headerSize = 16;
        } else if (size == 0) {
            size = quint64(end - from);  // to the end
        }
        if (size < quint64(headerSize) || size > quint64(end - from))
            return {};
        if (QByteArrayView(reinterpret_cast<const char*>(header + 4), 4) == wanted)
            return std::pair(from + headerSize, from + qint64(size));
        from += qint64(size);
    }
    return {};
}

// The content of the file's top-level meta box, up to 4 MiB, and where in the file it starts; empty where there is
// none. The input is left at the file's start.
QByteArray metaBox(PictureInput& input, qint64& at)
{
    QByteArray meta;
    if (const auto box = findBox(input, 0, input.size(), "meta"); box && box->second - box->first <= 4 * 1024 * 1024) {
        at = box->first;
        meta.resize(box->second - box->first);
        if (!readWhole(input, box->first, reinterpret_cast<uchar*>(meta.data()), meta.size()))
            meta.clear();
    }
    input.seek(0);
    return meta;
}

// The number of items the file's item list declares, read from its boxes before libheif parses them; 0 where no
// list is found where one belongs. The input is left at the file's start.
quint32 declaredItems(PictureInput& input)
{
    quint32 items = 0;
    // Both are full boxes: a version and flags come first, then a count of 2 bytes in version 0, of 4 after.
    uchar count[8];
    if (const auto meta = findBox(input, 0, input.size(), "meta"))
        if (const auto list = findBox(input, meta->first + 4, meta->second, "iinf");
            list && readWhole(input, list->first, count, 1)) {
            const int countSize = count[0] == 0 ? 2 : 4;
            if (readWhole(input, list->first, count, 4 + countSize))
                items = countSize == 2 ? qFromBigEndian<quint16>(count + 4) : qFromBigEndian<quint32>(count + 4);
        }
    input.seek(0);
    return items;
}

// libheif reads the file through the input, the parts it needs as it needs them, rather than from a copy of the
// whole file; read and seek answer 0 when they could.
// Later versions of libheif add members, which a reader of version 1 leaves empty.
const heif_reader readerOfSource = [] {
    heif_reader reader{};
    reader.reader_api_version = 1;
    reader.get_position = [](void* source) -> int64_t { return static_cast<HeifSource*>(source)->input.position(); };
    reader.read = [](void* data, size_t size, void* from) -> int {
        HeifSource& source = *static_cast<HeifSource*>(from);
        const qint64 at = source.input.position(), wanted = qint64(size);
        if (source.input.readUpTo(static_cast<char*>(data), wanted) != wanted)
            return 1;
        const qint64 start = std::max(at, source.replacedAt),
                     end = std::min(at + wanted, source.replacedAt + qint64(source.replacement.size()));
        if (source.replacedAt >= 0 && start < end)
            std::memcpy(static_cast<char*>(data) + (start - at),
                        source.replacement.constData() + (start - source.replacedAt), std::size_t(end - start));
        return 0;
    };
    reader.seek = [](int64_t position, void* source) -> int {
        return static_cast<HeifSource*>(source)->input.seek(position) ? 0 : 1;
    };
    reader.wait_for_file_size = [](int64_t size, void* source) {
        return size <= static_cast<HeifSource*>(source)->input.size() ? heif_reader_grow_status_size_reached
                                                                      : heif_reader_grow_status_size_beyond_eof;
    };
    return reader;
}();

Colours coloursOfProfile(const heif_image* decoded, const heif_image_handle* handle)
{
    heif_color_profile_nclx* said = nullptr;
    if (heif_image_get_nclx_color_profile(decoded, &said).code != heif_error_Ok)
        heif_image_handle_get_nclx_color_profile(handle, &said);
    const std::unique_ptr<heif_color_profile_nclx, HeifRelease> nclx(said);
    if (!nclx)
        return {};
    return coloursOf(int(nclx->matrix_coefficients), nclx->full_range_flag);
}

// The decoded luma and chroma planes averaged down to the whole picture, and only then turned into RGB: the
// photo is never held whole in RGB at its full size. Null where the planes are laid out in another way.
QImage wholePictureOfPlanes(const heif_image* decoded, const heif_image_handle* handle, QRect crop)
{
    const heif_colorspace colourspace = heif_image_get_colorspace(decoded);
    const heif_chroma chroma = heif_image_get_chroma_format(decoded);
    Planes planes;
    if (colourspace == heif_colorspace_monochrome)
        planes.across = planes.down = 0;
    else if (colourspace != heif_colorspace_YCbCr)
        return {};
    else if (chroma == heif_chroma_420)
        planes.across = planes.down = 2;
    else if (chroma == heif_chroma_422)
        planes.across = 2;
    else if (chroma != heif_chroma_444)
        return {};
    planes.bits = heif_image_get_bits_per_pixel_range(decoded, heif_channel_Y);
    const auto planeOf = [&](heif_channel channel) {
        SamplePlane plane;
        if (heif_image_get_bits_per_pixel_range(decoded, channel) != planes.bits)
            return plane;
        plane.samples = heif_image_get_plane_readonly(decoded, channel, &plane.bytesPerRow);
        plane.width = heif_image_get_width(decoded, channel);
        plane.height = heif_image_get_height(decoded, channel);
        plane.twoBytes = heif_image_get_bits_per_pixel(decoded, channel) == 16;
        return plane;
    };
    planes.luma = planeOf(heif_channel_Y);
    if (planes.across) {
        planes.blue = planeOf(heif_channel_Cb);
        planes.red = planeOf(heif_channel_Cr);
    }
    planes.colours = coloursOfProfile(decoded, handle);
    return pictureOfPlanes(planes, heif_image_get_primary_width(decoded), heif_image_get_primary_height(decoded), crop,
                           QSize(wholeWidth, wholeHeight));
}

}  // namespace

void prepareHeifDecoders()
{
    heif_init(nullptr);
}

std::unique_ptr<PictureDecoder> heifDecoder(PictureInput& input, PictureKind kind)
{
    return std::make_unique<HeifDecoder>(input, kind);
}

HeifDecoder::HeifDecoder(PictureInput& input, PictureKind kind)
    : PictureDecoder(input), kind_(kind), source_{input, -1, {}}
{
}

HeifDecoder::~HeifDecoder() = default;

bool HeifDecoder::readHeader()
{
    chroma_ = kind_ == PictureKind::Avif ? heif_chroma_undefined : storedChroma(input_);
    if (declaredItems(input_) > mostItems)
        return false;
    qint64 metaAt = 0;
    const QByteArray meta = metaBox(input_, metaAt);
    if (!open())
        return false;
    const PrimaryBoxes boxes = primaryBoxes(meta);
    orderedSize_ = boxes.transformed;
    if (boxes.turnedSizeAt >= 0) {
        turnedSizeAt_ = metaAt + boxes.turnedSizeAt;
        turnedSize_ = meta.mid(boxes.turnedSizeAt + 4, 4) + meta.mid(boxes.turnedSizeAt, 4);
    }
    return true;
}

bool HeifDecoder::open()
{
    decoded_.reset();
    handle_.reset();
    context_.reset(heif_context_alloc());
    heif_context_set_max_decoding_threads(context_.get(), decodingThreads);
    heif_error error = heif_context_read_from_reader(context_.get(), &readerOfSource, &source_, nullptr);
    heif_image_handle* primary = nullptr;
    if (error.code == heif_error_Ok)
        error = heif_context_get_primary_image_handle(context_.get(), &primary);
    handle_.reset(primary);
    if (error.code != heif_error_Ok) {
        problem_ = problemOf(error, kind_);
        return false;
    }
    // As the container's transforms leave it: upright.
    size_ = QSize(heif_image_handle_get_width(primary), heif_image_handle_get_height(primary));
    return true;
}

// The size judged is the size decoded, or the file lied about it.
bool HeifDecoder::decode(heif_colorspace colourspace, heif_chroma chroma)
{
    const std::unique_ptr<heif_decoding_options, HeifRelease> options(heif_decoding_options_alloc());
    options->convert_hdr_to_8bit = colourspace == heif_colorspace_RGB;
#ifdef PILVORO_HEIF_CODEC_THREADS
    options->num_codec_threads = decodingThreads;
#endif
    heif_image* decoded = nullptr;
    const heif_error decoding = heif_decode_image(handle_.get(), &decoded, colourspace, chroma, options.get());
    decoded_.reset(decoded);
    // A photo of libheif 1.15 turned by a quarter, its size box holding the turned size, is read once more with
    // that size swapped back to the coded one, which later libheif wants there.
    if (decoding.subcode == heif_suberror_Invalid_image_size && turnedSizeAt_ >= 0 && source_.replacedAt < 0) {
        source_.replacement = turnedSize_;
        source_.replacedAt = turnedSizeAt_;
        return input_.seek(0) && open() && decode(colourspace, chroma);
    }
    if (decoding.code != heif_error_Ok) {
        problem_ = problemOf(decoding, kind_, size_.width(), size_.height());
        return false;
    }
    const QSize decodedSize(heif_image_get_primary_width(decoded), heif_image_get_primary_height(decoded));
    if (decodedSize != size_ && decodedSize != orderedSize_)
        return false;
    size_ = decodedSize;
    return true;
}

QImage HeifDecoder::readPixels()
{
    // Decoding may read the file again, into another handle.
    const bool alpha = heif_image_handle_has_alpha_channel(handle_.get());
    const QRect crop = centreCrop(size_, 1);
    // An opaque HEVC photo no smaller than the whole picture is read as its planes come, straight into the whole
    // picture; anything else, or planes laid out another way, as 8-bit RGB. libheif turns AV1's planes into RGB
    // sooner than it hands them over as they are.
    if (!alpha && kind_ != PictureKind::Avif && crop.width() >= wholeWidth) {
        if (!decode(chroma_ == heif_chroma_monochrome ? heif_colorspace_monochrome : heif_colorspace_YCbCr, chroma_))
            return {};
        if (QImage whole = wholePictureOfPlanes(decoded_.get(), handle_.get(), centreCrop(size_, 1)); !whole.isNull())
            return whole;
    }
    if (!decode(heif_colorspace_RGB, alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB))
        return {};
    int stride = 0;
    const uint8_t* pixels = heif_image_get_plane_readonly(decoded_.get(), heif_channel_interleaved, &stride);
    if (!pixels)
        return {};
    // A view of libheif's pixels, turned into 32-bit ones premultiplied as smooth scaling wants them.
    const QImage view(pixels, size_.width(), size_.height(), stride,
                      !alpha                                               ? QImage::Format_RGB888
                      : heif_image_handle_is_premultiplied_alpha(handle_.get()) ? QImage::Format_RGBA8888_Premultiplied
                                                                           : QImage::Format_RGBA8888);
    const QImage stored = view.convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    decoded_.reset();
    if (stored.isNull())
        noteTooLarge();
    return stored;
}

}  // namespace pilvoro

// Writes a photo-like picture for bench/picture.sh, as a binary PPM or a PNG of a given layout: sky and hills in
// soft gradients, foliage-like texture and sensor noise, so that it compresses like a camera's photo and not like
// flat colour.
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct PngLayout {
    const char* name;
    int colourType, bitDepth;
    bool interlaced;
};

const PngLayout layouts[] = {
    {"rgb8", PNG_COLOR_TYPE_RGB, 8, false},
    {"grey16", PNG_COLOR_TYPE_GRAY, 16, false},
    {"rgba16", PNG_COLOR_TYPE_RGB_ALPHA, 16, false},
    {"interlaced", PNG_COLOR_TYPE_RGB, 8, true},
};

}  // namespace

int main(int argc, char** argv)
{
    const PngLayout* png = nullptr;
    if (argc == 4)
        for (const PngLayout& layout : layouts)
            if (std::strcmp(argv[3], layout.name) == 0)
                png = &layout;
    if (argc != 3 && !png) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT [rgb8|grey16|rgba16|interlaced] > photo.ppm or .png\n", argv[0]);
        return 2;
    }
    const int width = std::atoi(argv[1]), height = std::atoi(argv[2]);
    if (width <= 0 || height <= 0)
        return 2;

    png_structp writer = nullptr;
    png_infop info = nullptr;
    int channels = 3, bytesPerSample = 1;
    if (png) {
        writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        info = png_create_info_struct(writer);
        png_init_io(writer, stdout);
        png_set_compression_level(writer, 3);
        png_set_IHDR(writer, info, png_uint_32(width), png_uint_32(height), png->bitDepth, png->colourType,
                     png->interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_write_info(writer, info);
        channels = png_get_channels(writer, info);
        bytesPerSample = png->bitDepth / 8;
    } else {
        std::printf("P6\n%d %d\n255\n", width, height);
    }

    // Texture is a product of a column and a row wave, so no sine is taken per pixel.
    std::vector<float> columnWave(width), rowWave(height), hill(width);
    for (int x = 0; x < width; ++x) {
        const float u = float(x) / float(width);
        columnWave[x] = std::sin(float(x) * 0.21f) + 0.5f * std::sin(float(x) * 0.047f + 1.0f);
        hill[x] = 0.55f + 0.08f * std::sin(u * 9.0f) + 0.05f * std::sin(u * 23.0f + 2.0f);
    }
    for (int y = 0; y < height; ++y)
        rowWave[y] = std::sin(float(y) * 0.17f) + 0.5f * std::sin(float(y) * 0.061f + 0.5f);

    std::uint32_t state = 2463534242u;  // xorshift: cheap noise, the same file every run
    const auto noise = [&] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The sum of two uniform draws: roughly bell-shaped, about ±15.
        return int(state & 15) + int((state >> 4) & 15) - 15;
    };
    std::vector<unsigned char> line(std::size_t(width) * 3);
    // A PNG's pixels as it stores them; an interlaced one is written whole.
    const std::size_t pngRowBytes = std::size_t(width) * channels * bytesPerSample;
    std::vector<unsigned char> pngRows(png ? pngRowBytes * (png->interlaced ? height : 1) : 0);
    for (int y = 0; y < height; ++y) {
        const float v = float(y) / float(height);
        for (int x = 0; x < width; ++x) {
            float r, g, b;
            if (v < hill[x]) {  // sky, lighter towards the horizon
                r = 90 + 120 * v;
                g = 140 + 90 * v;
                b = 230 - 20 * v;
            } else {  // foliage and ground, textured
                const float t = 30 * columnWave[x] * rowWave[y];
                r = 60 + 90 * (v - hill[x]) + t;
                g = 110 - 40 * (v - hill[x]) + 1.3f * t;
                b = 40 + t * 0.5f;
            }
            const float channel[3] = {r, g, b};
            for (int c = 0; c < 3; ++c)
                line[std::size_t(x) * 3 + c] =
                    static_cast<unsigned char>(std::clamp(int(channel[c]) + noise(), 0, 255));
        }
        if (!png) {
            std::fwrite(line.data(), 1, line.size(), stdout);
            continue;
        }
        unsigned char* out = pngRows.data() + (png->interlaced ? pngRowBytes * y : 0);
        for (int x = 0; x < width; ++x) {
            const unsigned char* rgb = &line[std::size_t(x) * 3];
            // Grey from green; alpha from a slow wave, so that all of it counts.
            const int samples[4] = {rgb[0], rgb[1], rgb[2], 128 + int(127 * columnWave[x] / 1.5f)};
            const int grey[1] = {rgb[1]};
            const int* values = channels == 1 ? grey : samples;
            for (int c = 0; c < channels; ++c)
                for (int b = 0; b < bytesPerSample; ++b)  // 16 bits: the low byte from the noise again
                    *out++ = static_cast<unsigned char>(b == 0 ? values[c] : (values[c] ^ noise()) & 0xFF);
        }
        if (!png->interlaced)
            png_write_row(writer, pngRows.data());
    }
    if (png) {
        if (png->interlaced) {
            std::vector<png_bytep> rows(height);
            for (int y = 0; y < height; ++y)
                rows[y] = pngRows.data() + pngRowBytes * y;
            png_write_image(writer, rows.data());
        }
        png_write_end(writer, info);
        png_destroy_write_struct(&writer, &info);
    }
    return 0;
}

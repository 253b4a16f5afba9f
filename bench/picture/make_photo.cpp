// Writes a photo-like picture as a binary PPM for bench/picture.sh: sky and hills in soft gradients, foliage-like
// texture and sensor noise, so that it compresses like a camera's photo and not like flat colour.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT > photo.ppm\n", argv[0]);
        return 2;
    }
    const int width = std::atoi(argv[1]), height = std::atoi(argv[2]);
    if (width <= 0 || height <= 0)
        return 2;
    std::printf("P6\n%d %d\n255\n", width, height);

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
        std::fwrite(line.data(), 1, line.size(), stdout);
    }
    return 0;
}

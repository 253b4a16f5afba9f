#!/usr/bin/python3
"""Draws Pilvoro's pictures and icons into this folder; rerunning it rewrites the same bytes."""
import math
import os
import struct

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))

WHOLE_W, WHOLE_H = 600, 450
TILE_W, TILE_H = 200, 150
SPLASH_W, SPLASH_H = 640, 480
ICON_SIZES = (16, 32, 48, 64, 128, 256)
# Scenes are drawn this many times larger and scaled down, which smooths every edge.
SS = 4
JPEG_OPTIONS = dict(quality=90, subsampling=0, progressive=False, optimize=False)


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def colour_at(stops, t):
    for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
        if t <= t1:
            return mix(c0, c1, (t - t0) / (t1 - t0))
    return stops[-1][1]


def gradient(size, stops, vertical):
    n = size[1] if vertical else size[0]
    line = Image.new("RGB", (1, n) if vertical else (n, 1))
    line.putdata([colour_at(stops, i / (n - 1)) for i in range(n)])
    return line.resize(size, Image.Resampling.NEAREST)


class Pen:
    """ImageDraw in picture coordinates, on a canvas SS times larger."""

    def __init__(self, image):
        self.image = image
        self.draw = ImageDraw.Draw(image)

    @staticmethod
    def pts(points):
        return [(x * SS, y * SS) for x, y in points]

    def polygon(self, points, fill):
        self.draw.polygon(self.pts(points), fill=fill)

    def ellipse(self, cx, cy, rx, ry, fill, outline=None, width=0):
        self.draw.ellipse(self.pts([(cx - rx, cy - ry), (cx + rx, cy + ry)]),
                          fill=fill, outline=outline, width=width * SS)

    def rect(self, x0, y0, x1, y1, fill):
        self.draw.rectangle(self.pts([(x0, y0), (x1, y1)]), fill=fill)

    def line(self, points, fill, width):
        self.draw.line(self.pts(points), fill=fill, width=round(width * SS), joint="curve")

    def arc(self, cx, cy, r, start, end, fill, width):
        self.draw.arc(self.pts([(cx - r, cy - r), (cx + r, cy + r)]), start, end,
                      fill=fill, width=round(width * SS))


def curve(x0, x1, f, step=4):
    return [(x, f(x)) for x in range(x0, x1 + 1, step)]


def cloud(pen, cx, cy, scale):
    for dx, dy, r in ((-22, 4, 14), (-8, -6, 18), (10, -4, 16), (24, 5, 12), (0, 6, 16)):
        pen.ellipse(cx + dx * scale, cy + dy * scale, r * scale, r * scale * 0.8, (250, 250, 252))


def draw_sky(img):
    w, h = img.size
    sky = gradient((w, h), [(0.0, (255, 150, 70)), (0.25, (255, 200, 120)), (0.42, (150, 205, 245)),
                            (0.72, (80, 130, 215)), (1.0, (40, 65, 160))], vertical=False)
    haze = gradient((w, h), [(0.0, (0, 0, 0)), (0.5, (110, 110, 110)), (1.0, (110, 110, 110))],
                    vertical=True).convert("L")
    img.paste(Image.composite(Image.new("RGB", (w, h), (255, 250, 240)), sky, haze))


def draw_sun(pen):
    cx, cy = 78, 64
    for i in range(12):
        a = math.pi * 2 * i / 12 + 0.13
        pen.line([(cx + 46 * math.cos(a), cy + 46 * math.sin(a)),
                  (cx + 64 * math.cos(a), cy + 64 * math.sin(a))], (255, 236, 110), 5)
    pen.ellipse(cx, cy, 38, 38, (255, 222, 50), outline=(250, 170, 30), width=3)
    pen.ellipse(cx - 12, cy - 12, 10, 8, (255, 240, 150))


def draw_balloon(pen):
    cx, cy = 300, 56
    stripes = Image.new("RGB", pen.image.size, (0, 0, 0))
    sd = ImageDraw.Draw(stripes)
    colours = [(220, 40, 50), (255, 210, 40), (40, 90, 200), (255, 210, 40)]
    for i in range(-4, 5):
        x0 = cx + i * 11 - 5.5
        sd.rectangle([x0 * SS, 0, (x0 + 11) * SS, 130 * SS], fill=colours[i % 4])
    mask = Image.new("L", pen.image.size, 0)
    md = ImageDraw.Draw(mask)
    md.ellipse(Pen.pts([(cx - 46, cy - 48), (cx + 46, cy + 42)]), fill=255)
    md.polygon(Pen.pts([(cx - 40, cy + 20), (cx + 40, cy + 20), (cx + 13, cy + 60), (cx - 13, cy + 60)]),
               fill=255)
    pen.image.paste(stripes, (0, 0), mask)
    for side in (-1, 1):
        pen.line([(cx + side * 12, cy + 60), (cx + side * 10, cy + 74)], (90, 60, 30), 1.5)
    pen.rect(cx - 11, cy + 73, cx + 11, cy + 88, (150, 95, 40))
    pen.rect(cx - 11, cy + 73, cx + 11, cy + 76, (110, 65, 25))


def draw_rainbow(pen):
    colours = [(230, 50, 50), (250, 140, 30), (250, 230, 50), (60, 190, 70),
               (50, 120, 230), (90, 60, 190), (160, 70, 200)]
    for i, c in enumerate(colours):
        pen.arc(540, 185, 125 - i * 7, 180, 360, c, 7.5)


def draw_birds(pen):
    for x, y, s in ((150, 30, 1.0), (172, 42, 0.8), (135, 48, 0.7)):
        pen.line([(x - 9 * s, y - 4 * s), (x, y), (x + 9 * s, y - 4 * s)], (90, 50, 40), 2)


def draw_mountains(pen):
    pen.polygon([(110, 300), (190, 178), (215, 196), (300, 300)], (95, 112, 160))
    pen.polygon([(190, 178), (176, 199), (186, 195), (195, 204), (203, 192), (215, 196)], (245, 248, 255))
    pen.polygon([(-60, 300), (92, 150), (130, 185), (150, 175), (250, 300)], (128, 100, 152))
    pen.polygon([(92, 150), (70, 172), (82, 168), (90, 180), (101, 168), (114, 176), (130, 185),
                 (150, 175)], (248, 248, 255))
    pen.polygon([(92, 150), (60, 300), (20, 300)], (108, 84, 132))
    pen.polygon([(-10, 300)] + curve(-10, 210, lambda x: 272 - 14 * math.sin(x / 35)) + [(210, 300)],
                (105, 160, 80))


def draw_hills(pen):
    pen.polygon([(190, 310)] + curve(190, 610, lambda x: 212 - 16 * math.sin((x - 190) / 70)) +
                [(610, 310)], (120, 196, 86))
    pen.polygon([(400, 310)] + curve(400, 610, lambda x: 236 - 10 * math.cos((x - 400) / 40)) +
                [(610, 310)], (62, 138, 70))


def draw_house(pen):
    for i, (dx, r) in enumerate(((2, 6), (8, 8), (15, 10), (24, 12))):
        pen.ellipse(328 + dx, 186 - i * 13, r, r * 0.85, (215, 215, 222))
    pen.rect(321, 186, 333, 212, (120, 60, 50))
    pen.rect(258, 216, 342, 278, (210, 55, 45))
    pen.polygon([(246, 220), (300, 178), (354, 220)], (110, 60, 40))
    for x in (268, 316):
        pen.rect(x, 228, x + 18, 246, (255, 225, 90))
        pen.line([(x + 9, 228), (x + 9, 246)], (110, 60, 40), 2)
        pen.line([(x, 237), (x + 18, 237)], (110, 60, 40), 2)
    pen.rect(290, 248, 310, 278, (40, 80, 170))
    pen.ellipse(306, 264, 2, 2, (250, 220, 80))
    pen.rect(372, 238, 378, 276, (110, 70, 40))
    pen.ellipse(375, 226, 20, 22, (50, 150, 60))
    pen.ellipse(368, 218, 8, 7, (80, 180, 80))


def draw_pine(pen, x, base, height, shade):
    pen.rect(x - 3, base - 10, x + 3, base + 4, (95, 60, 35))
    for i in range(3):
        top = base - height + i * height * 0.28
        half = height * (0.22 + 0.09 * i)
        pen.polygon([(x, top), (x - half, top + height * 0.42), (x + half, top + height * 0.42)], shade)


def draw_forest(pen):
    shades = [(25, 95, 50), (35, 120, 60), (20, 80, 45), (45, 130, 70)]
    trees = [(418, 268, 70), (452, 258, 96), (490, 272, 78), (522, 254, 112), (560, 266, 88),
             (592, 256, 104), (436, 296, 64), (474, 300, 74), (540, 298, 70), (582, 302, 80)]
    for i, (x, base, height) in enumerate(trees):
        draw_pine(pen, x, base, height, shades[i % len(shades)])


def draw_meadow(pen):
    pen.rect(-5, 290, 605, 455, (118, 192, 72))
    pen.polygon([(290, 278), (310, 278), (322, 320), (352, 370), (356, 455), (292, 455), (300, 380),
                 (292, 330)], (232, 205, 150))
    heads = [(220, 40, 60), (250, 120, 170), (150, 60, 190), (250, 90, 40)]
    n = 0
    for row, y in enumerate(range(312, 450, 22)):
        for x in range(206 + (row % 2) * 12, 400, 24):
            if 286 <= x <= 362:
                continue
            yy = y + (x * 7 % 9)
            pen.line([(x, yy), (x, yy + 14)], (40, 120, 40), 2)
            pen.ellipse(x - 3, yy + 8, 3, 2, (60, 150, 50))
            head = heads[n % len(heads)]
            pen.polygon([(x - 5, yy - 6), (x - 2, yy - 2), (x, yy - 7), (x + 2, yy - 2), (x + 5, yy - 6),
                         (x + 5, yy + 1), (x - 5, yy + 1)], head)
            pen.ellipse(x, yy, 5, 3, head)
            n += 1


def draw_lake(pen):
    pen.polygon([(-5, 455), (-5, 300)] + curve(0, 240, lambda x: 300 + 40 * (x / 240) ** 3) +
                [(215, 400), (190, 455)], (45, 115, 195))
    for x, y, w in ((30, 320, 40), (150, 330, 30), (20, 420, 50), (120, 432, 36), (165, 400, 24),
                    (50, 360, 20), (175, 360, 18)):
        pen.line([(x, y), (x + w, y)], (150, 200, 240), 2)
    pen.polygon([(56, 388), (146, 388), (132, 406), (70, 406)], (200, 40, 40))
    pen.line([(100, 388), (100, 318)], (80, 50, 30), 2.5)
    pen.polygon([(103, 320), (103, 384), (146, 384)], (252, 252, 250))
    pen.polygon([(97, 330), (97, 384), (64, 384)], (255, 236, 160))
    pen.polygon([(100, 318), (100, 306), (114, 311)], (250, 200, 40))


def draw_sunflower(pen, cx, cy, r):
    pen.line([(cx, cy), (cx + 4, cy + 90)], (50, 120, 40), 4)
    pen.ellipse(cx + 14, cy + 40, 12, 5, (60, 140, 50))
    for i in range(14):
        a = math.pi * 2 * i / 14
        pen.ellipse(cx + r * 0.95 * math.cos(a), cy + r * 0.95 * math.sin(a), r * 0.5, r * 0.5,
                    (255, 205, 20))
    pen.ellipse(cx, cy, r * 0.7, r * 0.7, (110, 65, 25))
    pen.ellipse(cx - r * 0.15, cy - r * 0.15, r * 0.3, r * 0.3, (140, 85, 35))


def draw_field(pen):
    pen.polygon([(386, 455)] + curve(386, 610, lambda x: 304 + 6 * math.sin(x / 30)) + [(610, 455)],
                (228, 186, 68))
    for x in range(392, 600, 9):
        for y in range(318, 450, 16):
            dx = (x * 3 + y) % 5 - 2
            pen.line([(x + dx, y), (x + dx + 2, y - 9)], (196, 148, 45), 1.5)
    for x in range(400, 600, 30):
        pen.rect(x, 318, x + 7, 362, (250, 250, 245))
    for y in (326, 346):
        pen.rect(392, y, 605, y + 6, (245, 245, 240))
    for cx, cy, r in ((440, 392, 22), (508, 364, 26), (572, 402, 20), (536, 430, 14)):
        draw_sunflower(pen, cx, cy, r)


def whole_picture():
    img = Image.new("RGB", (WHOLE_W * SS, WHOLE_H * SS))
    pen = Pen(img)
    draw_sky(img)
    draw_rainbow(pen)
    cloud(pen, 470, 40, 1.3)
    cloud(pen, 236, 118, 0.8)
    draw_sun(pen)
    draw_birds(pen)
    draw_balloon(pen)
    draw_hills(pen)
    draw_house(pen)
    draw_forest(pen)
    draw_mountains(pen)
    draw_meadow(pen)
    draw_lake(pen)
    draw_field(pen)
    return img.resize((WHOLE_W, WHOLE_H), Image.Resampling.LANCZOS)


def tile_box(k):
    """Tile k (1..9) counts down the columns, then across."""
    x = TILE_W * ((k - 1) // 3)
    y = TILE_H * ((k - 1) % 3)
    return (x, y, x + TILE_W, y + TILE_H)


def font(size):
    return ImageFont.truetype("DejaVuSans-Bold.ttf", size)


def splash_picture(whole):
    img = gradient((SPLASH_W * SS, SPLASH_H * SS), [(0.0, (22, 30, 78)), (1.0, (18, 112, 128))],
                   vertical=True)
    d = ImageDraw.Draw(img)
    title = font(104 * SS)
    cx = SPLASH_W * SS // 2
    d.text((cx + 5 * SS, 92 * SS + 5 * SS), "Pilvoro", font=title, fill=(8, 12, 40), anchor="mm")
    d.text((cx, 92 * SS), "Pilvoro", font=title, fill=(255, 214, 90), anchor="mm")
    d.text((cx, 168 * SS), "a sliding picture puzzle", font=font(24 * SS), fill=(220, 236, 255),
           anchor="mm")
    cell_w, cell_h, gap = 108, 81, 4
    left, top = (SPLASH_W - 3 * cell_w - 2 * gap) // 2, 198
    d.rounded_rectangle([(left - 8) * SS, (top - 8) * SS, (left + 3 * cell_w + 2 * gap + 8) * SS,
                         (top + 3 * cell_h + 2 * gap + 8) * SS], radius=10 * SS, fill=(240, 240, 235))
    big = whole.resize((WHOLE_W * SS, WHOLE_H * SS), Image.Resampling.LANCZOS)
    for k in range(1, 10):
        col, row = (k - 1) // 3, (k - 1) % 3
        x, y = (left + col * (cell_w + gap)) * SS, (top + row * (cell_h + gap)) * SS
        if k == 9:
            d.rectangle([x, y, x + cell_w * SS - 1, y + cell_h * SS - 1], fill=(255, 255, 255))
            continue
        part = big.crop(tuple(v * SS for v in tile_box(k)))
        img.paste(part.resize((cell_w * SS, cell_h * SS), Image.Resampling.LANCZOS), (x, y))
    return img.resize((SPLASH_W, SPLASH_H), Image.Resampling.LANCZOS)


def icon(whole, size):
    """The board in miniature with its bottom-right cell empty, on a rounded square."""
    big = 8 * size
    img = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([0, 0, big - 1, big - 1], radius=round(big * 0.18), fill=(28, 38, 92, 255))
    pad, gap = round(big * 0.1), round(big * 0.035)
    cell = (big - 2 * pad - 2 * gap) // 3
    for k in range(1, 10):
        col, row = (k - 1) // 3, (k - 1) % 3
        x, y = pad + col * (cell + gap), pad + row * (cell + gap)
        if k == 9:
            d.rectangle([x, y, x + cell - 1, y + cell - 1], fill=(60, 74, 140, 255))
            continue
        part = whole.crop(tile_box(k)).resize((cell, cell), Image.Resampling.LANCZOS)
        img.paste(part, (x, y))
    return img.resize((size, size), Image.Resampling.LANCZOS)


def ico_bytes(rgba):
    """One 32x32 entry with 8 bits per pixel: header, 256-colour table, pixels, AND mask."""
    w, h = rgba.size
    transparent_index = 255
    paletted = rgba.convert("RGB").quantize(colors=255, method=Image.Quantize.MEDIANCUT,
                                             dither=Image.Dither.NONE)
    palette = paletted.getpalette()[:255 * 3]
    palette += [0] * (256 * 3 - len(palette))
    alpha = rgba.getchannel("A").tobytes()
    indices = bytearray(paletted.tobytes())
    for i, a in enumerate(alpha):
        if a < 128:
            indices[i] = transparent_index
    table = b"".join(struct.pack("<BBBB", palette[3 * i + 2], palette[3 * i + 1], palette[3 * i], 0)
                     for i in range(256))
    xor = b"".join(bytes(indices[y * w:(y + 1) * w]) for y in reversed(range(h)))
    mask_row_bytes = ((w + 31) // 32) * 4
    mask = bytearray()
    for y in reversed(range(h)):
        row = bytearray(mask_row_bytes)
        for x in range(w):
            if alpha[y * w + x] < 128:
                row[x // 8] |= 0x80 >> (x % 8)
        mask += row
    header = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, 8, 0, len(xor) + len(mask), 0, 0, 256, 0)
    image = header + table + xor + bytes(mask)
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", w, h, 0, 0, 1, 8, len(image), 6 + 16)
    return directory + entry + image


def main():
    whole = whole_picture()
    whole.save(os.path.join(HERE, "whole.jpg"), "JPEG", **JPEG_OPTIONS)
    for k in range(1, 10):
        whole.crop(tile_box(k)).save(os.path.join(HERE, f"w{k:02d}.jpg"), "JPEG", **JPEG_OPTIONS)
    splash_picture(whole).save(os.path.join(HERE, "splash.jpg"), "JPEG", **JPEG_OPTIONS)
    os.makedirs(os.path.join(HERE, "icons"), exist_ok=True)
    for size in ICON_SIZES:
        icon(whole, size).save(os.path.join(HERE, "icons", f"pilvoro-{size}.png"), "PNG")
    with open(os.path.join(HERE, "pilvoro.ico"), "wb") as f:
        f.write(ico_bytes(icon(whole, 32)))


if __name__ == "__main__":
    main()

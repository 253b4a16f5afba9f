#!/bin/sh
# Makes the pictures other programs wrote for the picture tests, with Debian's ImageMagick, avifenc and cwebp,
# each beside the picture it shows. Run in this folder; the files are committed.
set -e
im=/usr/bin/convert
[ -x "$im" ] || im=convert
avif() { avifenc -s 10 --min 0 --max 10 --ignore-exif "$@" >/dev/null; }

# Four coloured quarters with a line and two rings, so that a wrong crop, turn or palette shows.
"$im" -size 160x120 xc:white \
      -fill '#d03030' -draw 'rectangle 0,0 79,59' -fill '#30a040' -draw 'rectangle 80,0 159,59' \
      -fill '#3040c0' -draw 'rectangle 0,60 79,119' -fill '#e0c020' -draw 'rectangle 80,60 159,119' \
      -fill black -draw 'line 0,0 159,119' -draw 'circle 40,30 50,30' -fill white -draw 'circle 120,90 128,90' \
      -colors 16 -type Palette PNG8:quarters.png

# BMP, as Windows and OS/2 write them.
"$im" quarters.png -compress RLE BMP3:quarters-rle8.bmp
"$im" quarters.png BMP2:quarters-os2.bmp

"$im" quarters.png -colorspace Gray quarters-grey.png
# A picture with every alpha level, and the same over white.
"$im" -size 160x120 gradient:'#ff000000-#2040ffff' \( quarters.png -alpha set -channel A -evaluate set 60% +channel \) \
      -compose over -composite PNG32:see-through.png
"$im" see-through.png -background white -alpha remove -alpha off PNG24:see-through-over-white.png
# A 640×480 photo of the quarters, smoothly scaled, and the same lying on its side.
"$im" quarters.png -filter Triangle -resize 640x480 PNG24:photo.png
"$im" photo.png -rotate -90 photo-turned.png

# AVIF: a sequence (two frames; the first is shown), the container's turn, mirror and crop, deeper samples,
# a grid, transparency, and a photo large enough to be averaged down from its planes.
"$im" quarters.png -flop quarters-flopped.png
avif quarters.png quarters-flopped.png quarters-sequence.avifs
"$im" quarters.png -rotate 90 quarters-turned.png
avif --irot 1 quarters-turned.png quarters-irot.avif
"$im" quarters.png -flip quarters-flipped.png
avif --imir 0 quarters-flipped.png quarters-imir.avif
"$im" quarters.png -flop -rotate -90 quarters-flopped-turned.png
avif --irot 3 --imir 1 quarters-flopped-turned.png quarters-irot-imir.avif
"$im" quarters.png -bordercolor '#ff00ff' -border 16x12 quarters-framed.png
avif --crop 16,12,160,120 quarters-framed.png quarters-clap.avif
avif -d 10 quarters.png quarters-10bit.avif
avif -d 12 -y 444 quarters.png quarters-12bit.avif
avif -g 2x1 quarters.png quarters-grid.avif
avif -y 400 quarters-grey.png quarters-grey.avif
avif see-through.png see-through.avif
avif -d 10 -y 420 --irot 3 photo-turned.png photo-irot.avif

# WebP whose transparency is stored with a prediction filter (gradient, vertical), tall so that the crop starts
# below the first row.
"$im" -size 160x200 gradient:'#ff000000-#2040ffff' \( -size 160x200 xc:none -fill '#30a040' \
      -draw 'rectangle 0,0 79,99' -fill '#3040c080' -draw 'rectangle 80,100 159,199' -fill '#00000040' \
      -draw 'circle 80,100 120,100' \) -compose over -composite PNG32:tall-see-through.png
"$im" tall-see-through.png -background white -alpha remove -alpha off PNG24:tall-over-white.png
cwebp -quiet -q 90 -alpha_filter fast tall-see-through.png -o tall-gradient-alpha.webp
cwebp -quiet -q 90 -alpha_filter best tall-see-through.png -o tall-vertical-alpha.webp
# Bands of a few levels of transparency, which cwebp stores through a palette and filters horizontally; the
# band across the crop's first row is not clear.
"$im" -size 160x200 xc:'#30a040' \( -size 160x200 xc:black -fill '#303030' -draw 'rectangle 0,0 159,9' \
      -draw 'rectangle 0,50 159,59' -draw 'rectangle 0,130 159,149' -fill '#c0c0c0' -draw 'rectangle 0,20 159,44' \
      -draw 'rectangle 0,90 159,109' -draw 'rectangle 40,160 159,199' -fill white -draw 'rectangle 0,70 99,79' \
      -draw 'rectangle 0,115 159,125' \) -alpha off -compose copy_opacity -composite PNG32:tall-bands.png
"$im" tall-bands.png -background white -alpha remove -alpha off PNG24:tall-bands-over-white.png
cwebp -quiet -m 0 -q 90 -alpha_filter best -alpha_method 1 tall-bands.png -o tall-horizontal-alpha.webp
rm tall-bands.png

# TIFF of the samples scanners and HDR tools write: floating point (one with predictor 3), 12-bit grey, 32-bit
# integers. (ImageMagick's signed samples are its unsigned ones marked signed, so the tests write their own.)
tiff() { "$im" "$@" 2>/dev/null; }
tiff quarters.png -type TrueColor -define quantum:format=floating-point -depth 32 -compress zip \
     -define tiff:predictor=3 quarters-float32.tif
tiff quarters.png -type TrueColor -define quantum:format=floating-point -depth 64 -compress zip quarters-float64.tif
tiff see-through.png -define quantum:format=floating-point -depth 32 -compress zip see-through-float32.tif
tiff quarters-grey.png -depth 12 -compress zip quarters-grey12.tif
tiff quarters.png -type TrueColor -depth 32 -compress lzw quarters-uint32.tif
# Inks of 16 bits, as print shops' files hold them.
tiff quarters.png -colorspace CMYK -depth 16 -compress zip quarters-cmyk16.tif

rm quarters-flopped.png quarters-turned.png quarters-flipped.png quarters-flopped-turned.png quarters-framed.png \
   photo-turned.png

"""Writes each edition's app icons (192 and 512 pixels, scaled from its
128-pixel icon) and web app manifest into the output folder."""

import json
import os
import struct
import sys
import zlib

EDITIONS = {"norda": "NORDA", "talma-one": "TALMA ONE", "talma-two": "TALMA TWO"}
THEME = "#1B2945"
BACKGROUND = "#F3F5F9"


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    if depth != 8 or colour not in (2, 6):
        raise SystemExit("unexpected PNG format in " + path)
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            upper_left = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - upper_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - upper_left)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else upper_left)) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return rows


def scaled(rows, size):
    """Bilinear scaling of RGB rows to size x size."""
    height, width = len(rows), len(rows[0])
    out = []
    for y in range(size):
        fy = max(0.0, (y + 0.5) * height / size - 0.5)
        y0 = min(int(fy), height - 1)
        y1, wy = min(y0 + 1, height - 1), fy - int(fy)
        line = bytearray()
        for x in range(size):
            fx = max(0.0, (x + 0.5) * width / size - 0.5)
            x0 = min(int(fx), width - 1)
            x1, wx = min(x0 + 1, width - 1), fx - int(fx)
            for c in range(3):
                top = rows[y0][x0][c] * (1 - wx) + rows[y0][x1][c] * wx
                bottom = rows[y1][x0][c] * (1 - wx) + rows[y1][x1][c] * wx
                line.append(int(top * (1 - wy) + bottom * wy + 0.5))
        out.append(bytes(line))
    return out


def write_png(path, rows):
    size = len(rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    raw = b"".join(b"\0" + row for row in rows)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def main():
    assets, output = sys.argv[1], sys.argv[2]
    os.makedirs(output, exist_ok=True)
    for edition, name in EDITIONS.items():
        source = read_png(os.path.join(assets, edition, "Icons", edition + ".png"))
        icons = []
        for size in (192, 512):
            file = "icon-%s-%d.png" % (edition, size)
            write_png(os.path.join(output, file), scaled(source, size))
            icons.append({"src": file, "sizes": "%dx%d" % (size, size), "type": "image/png",
                          "purpose": "any"})
        manifest = {
            "name": name,
            "short_name": name,
            "description": "Oefentoetsen voor de brugklas",
            "lang": "nl",
            "start_url": "index.html?edition=" + edition,
            "scope": "./",
            "display": "standalone",
            "orientation": "portrait",
            "theme_color": THEME,
            "background_color": BACKGROUND,
            "icons": icons,
        }
        names = ["manifest-%s.webmanifest" % edition]
        if edition == "norda":
            names.append("manifest.webmanifest")  # the default edition's, linked by index.html
        for name in names:
            with open(os.path.join(output, name), "w") as f:
                json.dump(manifest, f, indent=2)


if __name__ == "__main__":
    main()

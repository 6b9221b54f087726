"""Writes each edition's app icons (192 and 512 pixels, scaled from its
128-pixel icon, and a 512-pixel maskable one) and web app manifest into the
output folder.

    make_icons.py ASSETS OUTPUT EDITION=NAME...

The build passes the editions (cmake/Editions.cmake), the default first:
its manifest is also manifest.webmanifest, which index.html links."""

import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
import pngfile  # noqa: E402

THEME = "#1B2945"
BACKGROUND = "#F3F5F9"
THEME_RGB = (0x1B, 0x29, 0x45)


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


def is_light(pixel):
    return min(pixel) > 200


def maskable(rows, size):
    """A full-bleed icon for launchers that cut their own shape: the light margin
    around the icon's tile takes the tile's colour, and the tile is scaled to
    three quarters of `size` in the middle, inside the 80% circle every mask keeps."""
    height, width = len(rows), len(rows[0])
    middle = rows[height // 2]
    tile = next((p for p in middle if not is_light(p)), THEME_RGB)
    filled = [list(row) for row in rows]

    def margin(pixel):
        return max(abs(a - b) for a, b in zip(pixel, tile)) > 24

    # What is not the tile and reachable from the edge is the margin (with the
    # tile's smoothed rim); the letters lie within the tile.
    todo = [(x, y) for x in range(width) for y in (0, height - 1)] + \
           [(x, y) for y in range(height) for x in (0, width - 1)]
    while todo:
        x, y = todo.pop()
        if not (0 <= x < width and 0 <= y < height) or not margin(filled[y][x]):
            continue
        filled[y][x] = tile
        todo += [(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)]
    inner = size * 3 // 4
    scaled_rows = scaled(filled, inner)
    offset = (size - inner) // 2
    background = bytes(tile) * size
    out = []
    for y in range(size):
        if offset <= y < offset + inner:
            out.append(bytes(tile) * offset + scaled_rows[y - offset] + bytes(tile) * (size - inner - offset))
        else:
            out.append(background)
    return out


def main():
    if len(sys.argv) < 4 or not all("=" in a for a in sys.argv[3:]):
        raise SystemExit(__doc__.split("\n\n")[1])
    assets, output = sys.argv[1], sys.argv[2]
    editions = [a.split("=", 1) for a in sys.argv[3:]]
    os.makedirs(output, exist_ok=True)
    for edition, name in editions:
        try:
            source = pngfile.read_rgb(os.path.join(assets, edition, "Icons", edition + ".png"))
        except (OSError, ValueError) as error:
            raise SystemExit(str(error))
        icons = []
        for size in (192, 512):
            file = "icon-%s-%d.png" % (edition, size)
            pngfile.write_rgb(os.path.join(output, file), scaled(source, size))
            icons.append({"src": file, "sizes": "%dx%d" % (size, size), "type": "image/png",
                          "purpose": "any"})
        file = "icon-%s-maskable-512.png" % edition
        pngfile.write_rgb(os.path.join(output, file), maskable(source, 512))
        icons.append({"src": file, "sizes": "512x512", "type": "image/png", "purpose": "maskable"})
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
        if edition == editions[0][0]:
            names.append("manifest.webmanifest")
        for name in names:
            with open(os.path.join(output, name), "w") as f:
                json.dump(manifest, f, indent=2)


if __name__ == "__main__":
    main()

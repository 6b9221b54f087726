"""Writes each edition's app icons (192 and 512 pixels, scaled from its
128-pixel icon) and web app manifest into the output folder.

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

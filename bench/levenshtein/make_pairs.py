"""Writes bench/levenshtein/pairs.txt: typed answers against accepted ones.

    python3 bench/levenshtein/make_pairs.py > bench/levenshtein/pairs.txt

The mix a marking run sees: most typed answers are the accepted one with a
slip or two anywhere in it (so they share long beginnings and ends with it),
some are exact, 10% are wholly different answers, and 18% of the pairs hold
a character beyond ASCII (nearly all Latin-1, a few beyond). Fixed seed, so
the file only changes when this script does.
"""
import random

ASCII = [
    "Amsterdam", "Rotterdam", "Den Haag", "Utrecht", "Maastricht", "Groningen",
    "de Rijn", "de Maas", "de Waal", "de IJssel", "Noordzee", "Waddenzee",
    "fotosynthese", "chlorofyl", "koolstofdioxide", "zuurstof", "mitochondrien",
    "Karel de Grote", "Willem van Oranje", "Johan de Witt", "Michiel de Ruyter",
    "Tachtigjarige Oorlog", "Vrede van Westfalen", "de Gouden Eeuw", "1648",
    "1568", "1813", "de Verlichting", "de Franse Tijd", "de Beeldenstorm",
    "vulkaan", "aardbeving", "klimaat", "neerslag", "verdamping", "grondwater",
    "Rijksmuseum", "Afsluitdijk", "Deltawerken", "polder", "gemaal", "dijk",
    "Europese Unie", "Verenigde Naties", "hoofdstad", "provincie", "gemeente",
    "celkern", "celwand", "bladgroenkorrel", "huidmondje", "wortelhaar",
    "Verenigde Oostindische Compagnie", "Staten-Generaal", "republiek",
    "de Slag bij Waterloo", "het Verdrag van Maastricht", "de Industriele Revolutie",
    "de Koude Oorlog", "de Tweede Wereldoorlog", "de evenaar", "de Noordpool",
    "het broeikaseffect", "de waterkringloop", "de Randstad", "het Binnenhof",
    "de bloedsomloop", "de spijsvertering", "het zenuwstelsel", "rode bloedcellen",
    "de Vrede van Utrecht in 1713", "het Koninkrijk der Nederlanden",
    "de Verenigde Staten van Amerika", "de Eerste Kamer der Staten-Generaal",
]
NON_ASCII = [
    "Belgi\u00eb", "Cura\u00e7ao", "co\u00f6peratie", "re\u00fcnie", "id\u00ee\u00ebn",
    "het caf\u00e9", "\u00e9\u00e9n miljoen", "Vrede van M\u00fcnster", "Z\u00fcrich",
    "mitochondri\u00ebn", "Napole\u00f3n", "na\u00efef", "pati\u00ebnt", "ge\u00efnd",
    "S\u00e3o Paulo", "K\u00f6ln", "D\u00fcsseldorf", "Gen\u00e8ve",
    "de Industri\u00eble Revolutie", "de Belgische Opstand in Li\u00e8ge", "het Caf\u00e9 de Paris",
    "een co\u00f6peratieve vereniging", "Cura\u00e7ao en de Benedenwindse Eilanden",
    "\u0152uvre", "\u20ac 25", "\u2013 de Maas",  # beyond Latin-1
]
LETTERS = "abcdefghijklmnopqrstuvwxyz "


def slip(text, rng):
    """One insertion, deletion or substitution at any place."""
    i = rng.randrange(len(text) + 1)
    kind = rng.choice("isd")
    if kind == "i" or not text:
        return text[:i] + rng.choice(LETTERS) + text[i:]
    i = min(i, len(text) - 1)
    if kind == "s":
        return text[:i] + rng.choice(LETTERS) + text[i + 1:]
    return text[:i] + text[i + 1:]


def main():
    rng = random.Random(20261225)
    pairs = []
    count = 1000
    for n in range(count):
        non_ascii = n % 50 < 9  # 18%
        words = NON_ASCII if non_ascii else ASCII
        accepted = rng.choice(words)
        roll = n % 10
        if roll == 0:  # 10% wholly different
            typed = rng.choice([w for w in words if w != accepted])
        elif roll == 1:
            typed = accepted
        else:
            typed = accepted
            for _ in range(1 + rng.randrange(3)):
                typed = slip(typed, rng)
            if non_ascii and rng.random() < 0.3:
                # Typed without the accent: the non-ASCII side is the accepted one.
                typed = typed.translate(str.maketrans("\u00eb\u00e7\u00f6\u00fc\u00e9\u00ee\u00ef",
                                                      "ecoueii"))
        pairs.append((typed.replace("\t", " "), accepted))
    rng.shuffle(pairs)
    for typed, accepted in pairs:
        print(typed + "\t" + accepted)


if __name__ == "__main__":
    main()

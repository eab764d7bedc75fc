#!/usr/bin/python3
"""The bright stars' table (posizioni/stelle_luminose.inc) from the Yale Bright Star Catalogue.

The Bright Star Catalogue, 5th Revised Edition (Hoffleit & Warren 1991), is the file
"catalog" of the NASA Astronomical Data Center's catalogue V/50 (also at the CDS as V/50),
fixed-width records of 197 bytes. This keeps every star to visual magnitude 2.5 and writes,
for each, its number (HR), an Italian name, the J2000 place (FK5), the proper motions
(arc-seconds a year, the one in right ascension times cos dec), the parallax (arc-seconds),
the radial velocity (km/s) and V.

T Coronae Borealis (HR 5958) is left out: the catalogue gives its 1946 outburst's
magnitude, and it shines at about 10 between outbursts.

    /usr/bin/python3 tools/stelle_luminose.py catalog > posizioni/stelle_luminose.inc
"""

import sys

MAGNITUDE_MASSIMA = 2.5
ESCLUSE = {5958}

# The name each star goes by in Italian; the Greek letter and the constellation's genitive
# where no name is usual.
NOMI = {
    15: "Alpheratz", 21: "Caph", 99: "Ankaa", 168: "Schedar", 188: "Diphda",
    264: "γ Cassiopeiae", 337: "Mirach", 424: "Stella Polare", 472: "Achernar",
    603: "Almach", 617: "Hamal", 936: "Algol", 1017: "Mirfak", 1457: "Aldebaran",
    1708: "Capella", 1713: "Rigel", 1790: "Bellatrix", 1791: "Elnath", 1852: "Mintaka",
    1903: "Alnilam", 1948: "Alnitak", 2004: "Saiph", 2061: "Betelgeuse",
    2088: "Menkalinan", 2294: "Mirzam", 2326: "Canopo", 2421: "Alhena", 2491: "Sirio",
    2618: "Adhara", 2693: "Wezen", 2827: "Aludra", 2891: "Castore", 2943: "Procione",
    2990: "Polluce", 3165: "Naos", 3207: "Regor", 3307: "Avior", 3485: "δ Velorum",
    3634: "Suhail", 3685: "Miaplacidus", 3699: "Aspidiske", 3734: "κ Velorum",
    3748: "Alphard", 3982: "Regolo", 4295: "Merak", 4301: "Dubhe", 4534: "Denebola",
    4554: "Phecda", 4730: "Acrux", 4731: "Acrux B", 4763: "Gacrux", 4819: "γ Centauri",
    4853: "Mimosa", 4905: "Alioth", 5054: "Mizar", 5056: "Spica", 5132: "ε Centauri",
    5191: "Alkaid", 5267: "Hadar", 5288: "Menkent", 5340: "Arturo", 5440: "η Centauri",
    5459: "Alfa Centauri", 5460: "Alfa Centauri B", 5469: "α Lupi", 5563: "Kochab",
    5793: "Alphecca", 5953: "Dschubba", 6134: "Antares", 6217: "Atria",
    6241: "ε Scorpii", 6378: "Sabik", 6527: "Shaula", 6553: "Sargas",
    6556: "Rasalhague", 6580: "κ Scorpii", 6705: "Eltanin", 6879: "Kaus Australis",
    7001: "Vega", 7121: "Nunki", 7557: "Altair", 7790: "Peacock", 7796: "Sadr",
    7924: "Deneb", 7949: "Aljanah", 8162: "Alderamin", 8308: "Enif", 8425: "Alnair",
    8636: "β Gruis", 8728: "Fomalhaut", 8775: "Scheat", 8781: "Markab",
}


def campo(riga, primo, ultimo):
    """Bytes primo..ultimo (1-based, inclusive) as the catalogue's byte-by-byte notes number them."""
    return riga[primo - 1:ultimo].strip()


def numero(testo):
    return float(testo) if testo else 0.0


def main():
    if len(sys.argv) != 2:
        sys.exit("uso: stelle_luminose.py CATALOGO")
    righe = []
    with open(sys.argv[1], encoding="ascii") as catalogo:
        for riga in catalogo:
            v = campo(riga, 103, 107)
            if not v or float(v) > MAGNITUDE_MASSIMA:
                continue
            hr = int(campo(riga, 1, 4))
            if hr in ESCLUSE:
                continue
            ar = 15 * (int(campo(riga, 76, 77)) + int(campo(riga, 78, 79)) / 60
                       + float(campo(riga, 80, 83)) / 3600)
            dec = (int(campo(riga, 85, 86)) + int(campo(riga, 87, 88)) / 60
                   + int(campo(riga, 89, 90)) / 3600)
            if campo(riga, 84, 84) == "-":
                dec = -dec
            righe.append((hr, NOMI[hr], ar, dec, numero(campo(riga, 149, 154)),
                          numero(campo(riga, 155, 160)), numero(campo(riga, 162, 166)),
                          numero(campo(riga, 167, 170)), float(v)))
    print("// Written by tools/stelle_luminose.py from the Yale Bright Star Catalogue, 5th Revised")
    print("// Edition (Hoffleit & Warren 1991; NASA ADC / CDS catalogue V/50, public domain): every")
    print("// star to V 2.5. HR, name, J2000 right ascension and declination (degrees), proper")
    print("// motions (arc-seconds a year; in right ascension times cos dec), parallax (arc-seconds),")
    print("// radial velocity (km/s), V.")
    for r in righe:
        print('{%d, "%s", %.6f, %.6f, %.3f, %.3f, %.3f, %.0f, %.2f},' % r)


if __name__ == "__main__":
    main()

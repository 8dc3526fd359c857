#!/usr/bin/env python3
"""Writes the postal and municipality data files that the programs read at start-up.

    make_pbk_xml.py SOURCE_FOLDER OUT_FOLDER          writes the files into OUT_FOLDER
    make_pbk_xml.py --check SOURCE_FOLDER OUT_FOLDER  exit 1 when a file there differs

SOURCE_FOLDER holds municipalities.csv, postcodes.csv and postcodes_not_in_2014.txt
(see its SOURCES.md). The files are Windows-1252, as the programs keep their files on disk.
"""

import csv
import re
import sys
from pathlib import Path
from xml.sax.saxutils import escape, quoteattr

ENCODING = "windows-1252"

# File name, data version and the income years whose rates it holds.
FILES = [
    ("pbk2011.xml", "2011.1", range(2011, 2014)),
    ("pbk2014.xml", "2014.1", range(2011, 2015)),
]

# The 98 municipalities of the structure that took effect on 1 January 2007.
FIRST_YEAR = 2007

DECIMAL = re.compile(r"^-?[0-9]+(\.[0-9]+)?$")


class DataError(Exception):
    pass


def read_csv(path, columns):
    with open(path, encoding="utf-8", newline="") as f:
        reader = csv.DictReader(f, delimiter=";")
        if reader.fieldnames != columns:
            raise DataError(f"{path}: columns {reader.fieldnames}, expected {columns}")
        rows = []
        for line, row in enumerate(reader, start=2):
            if None in row or any(v is None for v in row.values()):
                raise DataError(f"{path}:{line}: wrong number of fields")
            rows.append({k: v.strip() for k, v in row.items()} | {"_line": line})
        return rows


def number(path, row, key):
    text = row[key]
    if not text.isdigit():
        raise DataError(f"{path}:{row['_line']}: {key} '{text}' is not a number")
    return int(text)


def rate(path, row, key):
    text = row[key]
    if text and not DECIMAL.match(text):
        raise DataError(f"{path}:{row['_line']}: {key} '{text}' is not a decimal number")
    return text


def load(source):
    mun_path = source / "municipalities.csv"
    municipalities = {}
    for row in read_csv(mun_path, ["komnr", "name", "year", "kommune_pct", "kirke_pct",
                                   "grundskyld_promille"]):
        nr = number(mun_path, row, "komnr")
        entry = municipalities.setdefault(nr, {"name": row["name"], "rates": {}})
        if entry["name"] != row["name"]:
            raise DataError(f"{mun_path}:{row['_line']}: two names for {nr}")
        year = number(mun_path, row, "year")
        if year in entry["rates"]:
            raise DataError(f"{mun_path}:{row['_line']}: {nr} {year} given twice")
        kom = rate(mun_path, row, "kommune_pct")
        grund = rate(mun_path, row, "grundskyld_promille")
        if not kom or not grund:
            raise DataError(f"{mun_path}:{row['_line']}: municipal or land-tax rate missing")
        entry["rates"][year] = (kom, rate(mun_path, row, "kirke_pct"), grund)

    left_out = set()
    for line in (source / "postcodes_not_in_2014.txt").read_text(encoding="utf-8").splitlines():
        line = line.strip()
        if line and not line.startswith("#"):
            left_out.add(int(line))

    post_path = source / "postcodes.csv"
    postcodes = {}
    for row in read_csv(post_path, ["postnr", "town", "komnr"]):
        code = number(post_path, row, "postnr")
        entry = postcodes.setdefault(code, {"town": row["town"], "komnr": []})
        if entry["town"] != row["town"]:
            raise DataError(f"{post_path}:{row['_line']}: two towns for {code}")
        entry["komnr"].append(number(post_path, row, "komnr"))
    return municipalities, {c: e for c, e in postcodes.items() if c not in left_out}


def document(version, years, municipalities, postcodes):
    out = [f'<?xml version="1.0" encoding="{ENCODING}"?>',
           "<PostByKom>",
           f"  <Version versno={quoteattr(version)}/>",
           "  <Postnumre>"]
    for code in sorted(postcodes):
        entry = postcodes[code]
        out.append(f'    <Postnummer postnr="{code:04d}">')
        out.append(f"      <ByNavn>{escape(entry['town'])}</ByNavn>")
        for nr in sorted(set(entry["komnr"])):
            out.append(f'      <KommuneNr komnr="{nr}"/>')
        out.append("    </Postnummer>")
    out.append("  </Postnumre>")
    out.append("  <Kommuner>")
    for nr in sorted(municipalities):
        entry = municipalities[nr]
        out.append(f'    <Kommune komnr="{nr}" startAar="{FIRST_YEAR}">')
        out.append(f"      <KommuneNavn>{escape(entry['name'])}</KommuneNavn>")
        for year in years:
            if year not in entry["rates"]:
                continue
            kom, kirke, grund = entry["rates"][year]
            # An unknown church rate is left out, never written as 0.
            kirke_attr = f' kirkePct="{kirke}"' if kirke else ""
            out.append(f'      <KomPct aarstal="{year}" kommunePct="{kom}"{kirke_attr}'
                       f' grundskyldPr="{grund}"/>')
        out.append("    </Kommune>")
    out.append("  </Kommuner>")
    out.append("</PostByKom>")
    return ("\n".join(out) + "\n").encode(ENCODING)


def main(argv):
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    if len(args) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    source, target = Path(args[0]), Path(args[1])
    try:
        municipalities, postcodes = load(source)
    except (OSError, DataError, ValueError) as e:
        print(f"make_pbk_xml: {e}", file=sys.stderr)
        return 1
    status = 0
    for name, version, years in FILES:
        data = document(version, years, municipalities, postcodes)
        path = target / name
        if check:
            if not path.is_file() or path.read_bytes() != data:
                print(f"make_pbk_xml: {path} differs from what the script writes", file=sys.stderr)
                status = 1
        else:
            target.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
